#include "engine/text/breaks.h"

#include <unicode/ubrk.h>
#include <unicode/utf16.h>

#include <memory>

#include "engine/core/log.h"

namespace engine::text {
namespace {

struct IteratorClose {
    void operator()(UBreakIterator* it) const { ubrk_close(it); }
};
using Iterator = std::unique_ptr<UBreakIterator, IteratorClose>;

// Opening an iterator reads its rules; one of each kind is kept and given each text in turn (text layout
// runs on the main thread only).
UBreakIterator* Shared(UBreakIteratorType type) {
    static Iterator iterators[2];
    Iterator& it = iterators[type == UBRK_CHARACTER ? 0 : 1];
    if (!it) {
        UErrorCode status = U_ZERO_ERROR;
        it.reset(ubrk_open(type, "", nullptr, 0, &status));
        if (U_FAILURE(status)) {
            log::Error("text: ICU's {} break iterator cannot be opened ({})",
                       type == UBRK_CHARACTER ? "cluster" : "line", u_errorName(status));
            it.reset();
        }
    }
    return it.get();
}

// Marks, for each boundary the iterator finds, the code point that starts there.
void Mark(UBreakIteratorType type, const std::vector<UChar>& utf16, const std::vector<int>& codePointAt,
          std::vector<bool>& flags) {
    UBreakIterator* it = Shared(type);
    if (!it || utf16.empty()) return;
    UErrorCode status = U_ZERO_ERROR;
    ubrk_setText(it, utf16.data(), static_cast<int32_t>(utf16.size()), &status);
    if (U_FAILURE(status)) return;
    for (int32_t at = ubrk_first(it); at != UBRK_DONE; at = ubrk_next(it))
        if (at > 0 && at < static_cast<int32_t>(utf16.size()) &&
            codePointAt[static_cast<std::size_t>(at)] >= 0)
            flags[static_cast<std::size_t>(codePointAt[static_cast<std::size_t>(at)])] = true;
    // The text must not outlive the call in the shared iterator.
    ubrk_setText(it, nullptr, 0, &status);
}

}  // namespace

TextBreaks FindBreaks(std::span<const char32_t> text) {
    TextBreaks out;
    out.clusterStart.assign(text.size(), false);
    out.lineBreakBefore.assign(text.size(), false);
    if (text.empty()) return out;
    std::vector<UChar> utf16;
    std::vector<int> codePointAt;  // per UTF-16 unit: the code point it starts, or -1 for a trail unit
    utf16.reserve(text.size() + 8);
    codePointAt.reserve(text.size() + 8);
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t cp = text[i];
        if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = 0xFFFD;
        codePointAt.push_back(static_cast<int>(i));
        if (cp <= 0xFFFF) {
            utf16.push_back(static_cast<UChar>(cp));
        } else {
            utf16.push_back(U16_LEAD(cp));
            utf16.push_back(U16_TRAIL(cp));
            codePointAt.push_back(-1);
        }
    }
    Mark(UBRK_CHARACTER, utf16, codePointAt, out.clusterStart);
    Mark(UBRK_LINE, utf16, codePointAt, out.lineBreakBefore);
    out.clusterStart[0] = true;
    out.lineBreakBefore[0] = false;
    return out;
}

}  // namespace engine::text
