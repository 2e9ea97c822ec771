/*
 * Keeps opened faces in one shared map, with a list that orders the same keys by last use.
 * OpenFont looks in the map first, moves a hit to the front of the list and resizes it when
 * needed; a miss starts SDL_ttf, opens the file and enters the face in both. Map and list must
 * hold the same keys, since a map entry carries its place in the list and TrimFonts picks what to
 * close from the list's end. OpenFont itself closes nothing, so the count can exceed the limit
 * until TrimFonts runs.
 */
#include "engine/text/font_cache.h"

#include <cstdint>
#include <functional>
#include <list>
#include <memory>
#include <unordered_map>
#include <unordered_set>

#include "engine/core/log.h"

namespace engine::text {
namespace {

// Beyond this many faces the least recently used ones are closed.
constexpr std::size_t kMaxOpenFonts = 96;
// A face opened for a question of any size is opened at this size.
constexpr int kFirstSize = 16;

// A face: a font key without its size.
struct FaceKey {
    std::string path;
    int index = 0;
    int style = TTF_STYLE_NORMAL;
    int outline = 0;
    bool operator==(const FaceKey&) const = default;
};

struct FaceKeyHash {
    std::size_t operator()(const FaceKey& k) const {
        std::size_t h = std::hash<std::string>{}(k.path);
        for (int v : {k.index, k.style, k.outline})
            h = h * 1000003u ^ std::hash<int>{}(v);
        return h;
    }
};

struct FontCloser {
    void operator()(TTF_Font* font) const { TTF_CloseFont(font); }
};
using FontPtr = std::unique_ptr<TTF_Font, FontCloser>;

struct OpenFonts {
    bool initialised = false;
    bool initFailed = false;
    std::list<FaceKey> recency;  // most recent first
    struct Entry {
        FontPtr font;
        int size = 0;  // the size the font is set to now
        std::list<FaceKey>::iterator place;
    };
    std::unordered_map<FaceKey, Entry, FaceKeyHash> fonts;
    std::unordered_set<std::string> failedFiles;

    ~OpenFonts() { CloseAll(); }

    // The fonts go first because TTF_CloseFont needs SDL_ttf still running. A second call finds
    // nothing to close and skips TTF_Quit, so ShutDownFonts followed by the destructor is
    // balanced.
    void CloseAll() {
        fonts.clear();
        recency.clear();
        if (initialised) TTF_Quit();
        initialised = false;
    }

    bool Init() {
        if (initialised) return true;
        // A failed start is remembered, so it is logged once and not tried again until
        // ShutDownFonts clears the flag.
        if (initFailed) return false;
        if (TTF_Init() != 0) {
            log::Error("SDL_ttf could not start: {}", TTF_GetError());
            initFailed = true;
            return false;
        }
        initialised = true;
        return true;
    }
};

OpenFonts& Fonts() {
    static OpenFonts fonts;
    return fonts;
}

}  // namespace

TTF_Font* OpenFont(const FontKey& key) {
    OpenFonts& all = Fonts();
    if (key.size <= 0 && key.size != kAnyFontSize) return nullptr;
    const FaceKey face{key.path, key.index, key.style, key.outline};
    if (auto it = all.fonts.find(face); it != all.fonts.end()) {
        OpenFonts::Entry& entry = it->second;
        // Splicing moves the list node without copying it, so the iterator stored in entry.place
        // stays valid.
        all.recency.splice(all.recency.begin(), all.recency, entry.place);
        if (key.size != kAnyFontSize && key.size != entry.size) {
            // Sets the size as opening the font at it would (and empties the face's glyph cache).
            if (TTF_SetFontSize(entry.font.get(), key.size) != 0) {
                log::Error("font {} (face {}) cannot be set to size {}: {}", key.path, key.index, key.size,
                           TTF_GetError());
                entry.size = kAnyFontSize;  // unknown now: the next use sets its size again
                return nullptr;
            }
            entry.size = key.size;
        }
        return entry.font.get();
    }
    if (!all.Init() || all.failedFiles.contains(key.path)) return nullptr;
    const int size = key.size == kAnyFontSize ? kFirstSize : key.size;
    FontPtr font{TTF_OpenFontIndex(key.path.c_str(), size, key.index)};
    if (!font) {
        log::Error("font {} (face {}) could not be opened: {}", key.path, key.index, TTF_GetError());
        all.failedFiles.insert(key.path);
        return nullptr;
    }
    TTF_SetFontSDF(font.get(), SDL_FALSE);
    TTF_SetFontKerning(font.get(), 1);
    if (key.style != TTF_STYLE_NORMAL) TTF_SetFontStyle(font.get(), key.style);
    if (key.outline > 0) TTF_SetFontOutline(font.get(), key.outline);
    // The key enters the list before the map because the new entry stores begin() as its place.
    all.recency.push_front(face);
    TTF_Font* raw = font.get();
    all.fonts.emplace(face, OpenFonts::Entry{std::move(font), size, all.recency.begin()});
    return raw;
}

void TrimFonts() {
    OpenFonts& all = Fonts();
    while (all.fonts.size() > kMaxOpenFonts) {
        // The map entry is erased while the list still owns the key passed by reference; popping
        // the list first would leave no key to erase by.
        all.fonts.erase(all.recency.back());
        all.recency.pop_back();
    }
}

void ShutDownFonts() {
    OpenFonts& all = Fonts();
    all.CloseAll();
    all.failedFiles.clear();
    all.initFailed = false;
}

int OpenFontCount() {
    return static_cast<int>(Fonts().fonts.size());
}

}  // namespace engine::text
