/*
 * Turns a text request into a cached texture or a cached size. A request is paired with the font
 * library's generation number to form a key. On a miss it is sanitised, split into styled
 * characters, fitted to its box by trying sizes, laid out and, when an image is wanted,
 * rasterised. One process-wide cache object holds the kept images, the measured sizes and a single
 * unkept image for painted art. Both lists drop the entry unused for longest, and images are
 * limited by memory as well as by number.
 */
#include "engine/text/text_layout.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <list>
#include <optional>
#include <unordered_map>

#include "engine/core/log.h"
#include "engine/text/font_cache.h"
#include "engine/text/font_library.h"
#include "engine/text/line_layout.h"
#include "engine/text/text_raster.h"

namespace engine {
namespace {

constexpr int kMinFontSize = 1;
constexpr int kMaxFontSize = 512;
constexpr std::size_t kMaxImages = 256;
// 64 MiB, counted at four bytes a pixel: a 1024x1024 image takes 4 MiB, so sixteen of them just
// fit.
constexpr std::size_t kMaxImageBytes = 64u << 20;
constexpr std::size_t kMaxMeasures = 512;

// The request is stored as the caller gave it, before clamping. A new font generation makes every
// older entry miss; those entries then age out through eviction.
struct CacheKey {
    TextRequest request;
    std::uint64_t generation = 0;
    bool operator==(const CacheKey&) const = default;
};

// The shifts and the constant make the result depend on order. With a bare xor, two equal values
// such as a box of 100 by 100 would cancel out.
void Mix(std::size_t& h, std::size_t v) {
    h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
}

// Has to agree with the defaulted equality of CacheKey: equal keys must hash alike. A field added
// to TextRequest joins the comparison by itself, but must be added here to help spread the hashes.
struct CacheKeyHash {
    std::size_t operator()(const CacheKey& k) const {
        const TextRequest& r = k.request;
        std::size_t h = std::hash<std::string>{}(r.text);
        Mix(h, std::hash<std::string>{}(r.font));
        for (float f : {r.boxWidth, r.boxHeight, r.lineSpacing, r.outlineColor.r, r.outlineColor.g,
                        r.outlineColor.b, r.outlineColor.a})
            Mix(h, std::hash<float>{}(f));
        for (int i : {r.size, r.outlineWidth, r.minSize, static_cast<int>(r.align)})
            Mix(h, std::hash<int>{}(i));
        // Packs the four switches into separate bits, so rich text with wrapping gives 1 + 2 = 3.
        Mix(h, (r.richText ? 1u : 0u) | (r.wrap ? 2u : 0u) | (r.outline ? 4u : 0u) | (r.bestFit ? 8u : 0u));
        Mix(h, std::hash<std::uint64_t>{}(k.generation));
        return h;
    }
};

// Least recently used first out.
template <class Value>
class Lru {
  public:
    Value* Find(const CacheKey& key) {
        auto it = index_.find(key);
        if (it == index_.end()) return nullptr;
        // Splicing moves the node to the front without copying it, so the iterator in the index
        // and references to the value stay valid.
        entries_.splice(entries_.begin(), entries_, it->second);
        return &it->second->second;
    }
    // The key must not be present yet, so callers try Find first. A second insert would repoint
    // the index and leave the old list entry behind it.
    Value& Insert(const CacheKey& key, Value value) {
        entries_.emplace_front(key, std::move(value));
        index_[key] = entries_.begin();
        return entries_.front().second;
    }
    // Drops the oldest entries while `tooMany` says so, never the newest one.
    template <class Pred>
    void Evict(Pred tooMany) {
        while (entries_.size() > 1 && tooMany(entries_.size())) {
            // The callback needs the value and the index needs the key, so both steps come before
            // the node is popped.
            onEvict(entries_.back().second);
            index_.erase(entries_.back().first);
            entries_.pop_back();
        }
    }
    // Does not call onEvict, so totals kept through that callback must be reset by the caller.
    void Clear() {
        entries_.clear();
        index_.clear();
    }
    // The default does nothing rather than being empty, because calling an empty std::function
    // throws.
    std::function<void(const Value&)> onEvict = [](const Value&) {};

  private:
    // Most recently used at the front. A list is needed because the index holds iterators that
    // must survive inserts and reordering.
    std::list<std::pair<CacheKey, Value>> entries_;
    std::unordered_map<CacheKey, typename std::list<std::pair<CacheKey, Value>>::iterator, CacheKeyHash>
        index_;
};

struct Measured {
    Vec2 size;
    int usedSize = 0;
};

struct Caches {
    Lru<TextImage> images;
    Lru<Measured> measures;
    std::size_t imageBytes = 0;
    // The last text drawn for painted art, not kept in `images` (see RenderOnce).
    std::optional<CacheKey> onceKey;
    // Meaningful only while onceKey is set.
    TextImage once;

    Caches() {
        // The callback captures this object's address, so a Caches must stay where it was built;
        // Cache() keeps it as a function static.
        images.onEvict = [this](const TextImage& image) { imageBytes -= Bytes(image); };
    }
    static std::size_t Bytes(const TextImage& image) {
        return image.texture ? static_cast<std::size_t>(image.texture->width()) * image.texture->height() * 4
                             : 0;
    }
};

Caches& Cache() {
    static Caches caches;
    return caches;
}

// NaN, infinite and negative sides become 0, which means no limit on that side.
float BoxSide(float v) {
    return std::isfinite(v) && v > 0 ? v : 0.0f;
}

// Sizes and box sides made sane, so everything after can trust them.
TextRequest Sanitised(const TextRequest& request) {
    TextRequest r = request;
    if (r.size < kMinFontSize || r.size > kMaxFontSize) {
        log::Error("text size {} is outside {}..{}; clamped", r.size, kMinFontSize, kMaxFontSize);
        r.size = std::clamp(r.size, kMinFontSize, kMaxFontSize);
    }
    // Comes after the size is clamped, since the size is the upper bound here: size 8 with minSize
    // 10 gives minSize 8.
    r.minSize = std::clamp(r.minSize, kMinFontSize, r.size);
    r.boxWidth = BoxSide(r.boxWidth);
    r.boxHeight = BoxSide(r.boxHeight);
    return r;
}

bool Fits(const text::PlacedText& placed, const TextRequest& r) {
    // Half a pixel of tolerance: a layout 101 wide still fits a box of 100.5.
    constexpr float kSlack = 0.5f;
    return (r.boxWidth <= 0 || placed.width <= r.boxWidth + kSlack) &&
           (r.boxHeight <= 0 || placed.height <= r.boxHeight + kSlack);
}

// The largest size from minSize to size at which the text fits the box.
int BestFitSize(const TextRequest& r, const std::vector<text::StyledChar>& chars) {
    if (!r.bestFit || (r.boxWidth <= 0 && r.boxHeight <= 0)) return r.size;
    const auto fits = [&](int size) { return Fits(text::LayOutText(r, chars, size, false), r); };
    if (fits(r.size)) return r.size;
    // Binary search, which relies on a smaller size fitting whenever a larger one does. From 10 to
    // 32 with 23 the largest that fits: 32 fails, 20 fits, 26 fails, 23 fits, 24 fails, so 23 is
    // returned. If nothing fits, the result is minSize.
    int lo = r.minSize, hi = r.size - 1;  // answer in [minSize, size - 1]
    int best = r.minSize;
    while (lo <= hi) {
        const int mid = lo + (hi - lo) / 2;
        if (fits(mid)) {
            best = mid;
            lo = mid + 1;
        } else {
            hi = mid - 1;
        }
    }
    return best;
}

}  // namespace

namespace {
TextImage DrawText(const TextRequest& request) {
    const TextRequest r = Sanitised(request);
    const std::vector<text::StyledChar> chars = text::LayoutCharacters(r);
    const int size = BestFitSize(r, chars);
    TextImage image = text::RasterizeText(text::LayOutText(r, chars, size, true), r, size);
    text::TrimFonts();
    return image;
}

// Adds the bytes before the image is moved away. Each eviction lowers imageBytes through onEvict,
// so the limit test sees the new total every round. The returned reference holds because the
// newest entry is never evicted.
const TextImage& Keep(Caches& caches, const CacheKey& key, TextImage image) {
    caches.imageBytes += Caches::Bytes(image);
    TextImage& stored = caches.images.Insert(key, std::move(image));
    caches.images.Evict(
        [&](std::size_t count) { return count > kMaxImages || caches.imageBytes > kMaxImageBytes; });
    return stored;
}
}  // namespace

const TextImage& TextLayout::Render(const TextRequest& request) {
    Caches& caches = Cache();
    const CacheKey key{request, FontLibrary::Generation()};
    if (TextImage* cached = caches.images.Find(key)) return *cached;
    if (caches.onceKey == key) {  // drawn once already: now it is kept
        // The key is cleared because the image is moved out next; a later RenderOnce must not
        // match the emptied slot.
        caches.onceKey.reset();
        return Keep(caches, key, std::move(caches.once));
    }
    return Keep(caches, key, DrawText(request));
}

const TextImage& TextLayout::RenderOnce(const TextRequest& request) {
    Caches& caches = Cache();
    const CacheKey key{request, FontLibrary::Generation()};
    if (TextImage* cached = caches.images.Find(key)) return *cached;
    // An empty optional differs from any key, so the first call always draws.
    if (caches.onceKey != key) {
        caches.once = DrawText(request);
        caches.onceKey = key;
    }
    return caches.once;
}

// A kept image already knows its size, so it is tried before the measured sizes. Otherwise this
// takes the same steps as DrawText up to the layout, so both settle on the same font size.
Vec2 TextLayout::Measure(const TextRequest& request) {
    Caches& caches = Cache();
    const CacheKey key{request, FontLibrary::Generation()};
    if (const TextImage* image = caches.images.Find(key)) return {image->width, image->height};
    if (const Measured* measured = caches.measures.Find(key)) return measured->size;

    const TextRequest r = Sanitised(request);
    const std::vector<text::StyledChar> chars = text::LayoutCharacters(r);
    const int size = BestFitSize(r, chars);
    const text::PlacedText placed = text::LayOutText(r, chars, size, false);
    text::TrimFonts();
    const Vec2 result{static_cast<float>(placed.width), static_cast<float>(placed.height)};
    caches.measures.Insert(key, {result, size});
    caches.measures.Evict([](std::size_t count) { return count > kMaxMeasures; });
    return result;
}

void TextLayout::ClearCache() {
    Caches& caches = Cache();
    caches.onceKey.reset();
    caches.once = TextImage{};
    caches.images.Clear();
    caches.measures.Clear();
    // Set by hand, because Clear does not run the eviction callback.
    caches.imageBytes = 0;
}

}  // namespace engine
