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

// Best fit tries several sizes, each a font; beyond this the least recently used ones are closed.
constexpr std::size_t kMaxOpenFonts = 96;

struct FontKeyHash {
    std::size_t operator()(const FontKey& k) const {
        std::size_t h = std::hash<std::string>{}(k.path);
        for (int v : {k.index, k.size, k.style, k.outline})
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
    std::list<FontKey> recency;  // most recent first
    struct Entry {
        FontPtr font;
        std::list<FontKey>::iterator place;
    };
    std::unordered_map<FontKey, Entry, FontKeyHash> fonts;
    std::unordered_set<std::string> failedFiles;

    ~OpenFonts() { CloseAll(); }

    void CloseAll() {
        fonts.clear();
        recency.clear();
        if (initialised) TTF_Quit();
        initialised = false;
    }

    bool Init() {
        if (initialised) return true;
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
    if (auto it = all.fonts.find(key); it != all.fonts.end()) {
        all.recency.splice(all.recency.begin(), all.recency, it->second.place);
        return it->second.font.get();
    }
    if (!all.Init() || all.failedFiles.contains(key.path) || key.size <= 0) return nullptr;
    FontPtr font{TTF_OpenFontIndex(key.path.c_str(), key.size, key.index)};
    if (!font) {
        log::Error("font {} (face {}) could not be opened: {}", key.path, key.index, TTF_GetError());
        all.failedFiles.insert(key.path);
        return nullptr;
    }
    TTF_SetFontSDF(font.get(), SDL_FALSE);
    TTF_SetFontKerning(font.get(), 1);
    if (key.style != TTF_STYLE_NORMAL) TTF_SetFontStyle(font.get(), key.style);
    if (key.outline > 0) TTF_SetFontOutline(font.get(), key.outline);
    all.recency.push_front(key);
    TTF_Font* raw = font.get();
    all.fonts.emplace(key, OpenFonts::Entry{std::move(font), all.recency.begin()});
    return raw;
}

void TrimFonts() {
    OpenFonts& all = Fonts();
    while (all.fonts.size() > kMaxOpenFonts) {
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
