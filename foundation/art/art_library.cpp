/*
 * Turns named recipes into shared sprites. The first use builds one book out of all the recipe
 * groups; Get then looks a name up, makes a sprite from its recipe and keeps it, so later calls
 * return the same object. Pixels come later: the sprite's texture asks the engine's art cache,
 * which is given Paint as the way to make them, and StoreAhead can fill that cache beforehand for
 * sprites not yet painted. Draw goes past both caches. The shared maps have no lock of their own,
 * so callers must not use them from several threads at once.
 */
#include "foundation/art/art_library.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <set>
#include <system_error>
#include <unordered_map>

#include "engine/core/log.h"
#include "engine/render/art_cache.h"
#include "engine/render/texture.h"
#include "engine/text/font_library.h"
#include "foundation/art/art_recipes.h"
#include "foundation/art/palette.h"
#include "foundation/core/process_reset.h"

using engine::Pixmap;
using engine::Sprite;
using engine::SpritePtr;

namespace {

struct Library {
    // Textures keep pointers to the recipes in here, so entries must not be removed or replaced
    // once sprites exist.
    art::RecipeBook book;
    std::unordered_map<std::string, SpritePtr> cache;
    // Unknown names already warned about, so that a name asked for every frame is logged once per
    // run.
    std::set<std::string, std::less<>> reported;
    // Sprites looked at by StoreAhead (stored, or found in the cache already).
    std::set<std::string, std::less<>> ahead;
    // Held apart from the cache so that Clear can put the same sprite back.
    SpritePtr missing;

    // Groups that assign by name, as the flags and the level scene do, replace an earlier entry
    // with the same name, so the order of these calls decides which one wins.
    Library() {
        art::AddCardRecipes(book);
        art::AddOverlayRecipes(book);
        art::AddUiRecipes(book);
        art::AddBoardRecipes(book);
        art::AddPlayRecipes(book);
        art::AddResultsRecipes(book);
        art::AddStoreRecipes(book);
        art::AddLevelSceneRecipes(book);
        art::AddFlagRecipes(book);
        art::AddFarmRecipes(book);
        art::AddDailyRewardRecipes(book);
        art::AddPyramidRecipes(book);
        art::AddBoxRecipes(book);
        art::AddPyramidPlayRecipes(book);
        art::AddPyramidMapRecipes(book);
        art::AddDesertAnimalRecipes(book);
        art::AddPyramidDisplayRecipes(book);
    }
};

Library& Lib() {
    static Library* const lib = new Library();  // never destroyed: sprites may outlive static teardown
    // The drawn art stays (it is the same every run); a new run reports an unknown name again.
    [[maybe_unused]] static const bool registered = process_reset::OnReset([] {
        // Clearing both sets makes a new run warn again and lets StoreAhead look at every
        // unpainted sprite afresh.
        lib->reported.clear();
        lib->ahead.clear();
    });
    return *lib;
}

Pixmap Paint(const art::Recipe& r) {
    // Recipe units times scale, rounded to whole pixels: 104 x 72 at scale 2 gives 208 x 144.
    const int w = static_cast<int>(std::lround(r.width * r.scale));
    const int h = static_cast<int>(std::lround(r.height * r.scale));
    Pixmap image(w, h);
    art::Painter painter(image, r.scale);
    if (r.draw) r.draw(painter);
    return image;
}

// The sprite's size is known from its recipe; its pixels are painted when it is first drawn, so the
// many sprites a start builds into hidden panels cost nothing until they show.
SpritePtr MakeSprite(const std::string& name, const art::Recipe& r) {
    // Must round exactly as Paint does, since the texture's size is promised here before any pixel
    // exists.
    const int w = static_cast<int>(std::lround(r.width * r.scale));
    const int h = static_cast<int>(std::lround(r.height * r.scale));
    auto texture = engine::Texture::CreatePainted(
        w, h,
        [name, w, h, recipe = &r] {
            // Runs when the pixels are first needed. It reads the recipe through a pointer into
            // the library's book, which works because the library is never destroyed.
            return engine::ArtCache::LoadOrPaint(name, w, h, [recipe] { return Paint(*recipe); });
        },
        name);
    auto sprite = std::make_shared<Sprite>();
    sprite->name = name;
    sprite->texture = std::move(texture);
    sprite->pivot = r.pivot;
    sprite->pixelsPerUnit = r.pixelsPerUnit;
    // Borders are given in recipe units but the sprite's are in texture pixels: 30 at scale 2
    // becomes 60.
    sprite->borderL = r.borderL * r.scale;
    sprite->borderB = r.borderB * r.scale;
    sprite->borderR = r.borderR * r.scale;
    sprite->borderT = r.borderT * r.scale;
    return sprite;
}

}  // namespace

SpritePtr ArtLibrary::Get(std::string_view name) {
    Library& lib = Lib();
    const std::string key(name);
    if (auto it = lib.cache.find(key); it != lib.cache.end()) return it->second;
    // Sent to Missing so that only one such sprite is ever made, and without a warning.
    if (name == "missing") return Missing();
    auto recipe = lib.book.find(name);
    if (recipe == lib.book.end()) {
        if (lib.reported.insert(key).second) engine::log::Warn("ArtLibrary: no art is named \"{}\"", key);
        return Missing();
    }
    SpritePtr sprite = MakeSprite(key, recipe->second);
    lib.cache.emplace(key, sprite);
    return sprite;
}

// Tells whether a recipe exists, not whether its sprite has been made.
bool ArtLibrary::Has(std::string_view name) {
    const Library& lib = Lib();
    return lib.book.find(name) != lib.book.end();
}

std::vector<std::string> ArtLibrary::Names() {
    std::vector<std::string> names;
    for (const auto& [name, recipe] : Lib().book)
        names.push_back(name);
    // Numbers in names compare by value: card/face/hearts/2 comes before card/face/hearts/10.
    std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
        // Two cursors, because runs of digits with equal values can differ in length, as in "02"
        // and "2".
        std::size_t i = 0, j = 0;
        while (i < a.size() && j < b.size()) {
            if (std::isdigit(static_cast<unsigned char>(a[i])) &&
                std::isdigit(static_cast<unsigned char>(b[j]))) {
                std::size_t ie = i, je = j;
                while (ie < a.size() && std::isdigit(static_cast<unsigned char>(a[ie])))
                    ++ie;
                while (je < b.size() && std::isdigit(static_cast<unsigned char>(b[je])))
                    ++je;
                // std::stol throws when a run of digits does not fit in a long, so names must keep
                // their numbers within that range.
                const long na = std::stol(a.substr(i, ie - i)), nb = std::stol(b.substr(j, je - j));
                if (na != nb) return na < nb;
                i = ie;
                j = je;
            } else {
                if (a[i] != b[j]) return a[i] < b[j];
                ++i;
                ++j;
            }
        }
        // One name has run out here: the one with less left comes first, so a name sorts before
        // its own extensions.
        return a.size() - i < b.size() - j;
    });
    return names;
}

SpritePtr ArtLibrary::Missing() {
    Library& lib = Lib();
    if (!lib.missing) {
        // The result is used unchecked, so one of the recipe groups has to supply "missing".
        auto recipe = lib.book.find("missing");
        lib.missing = MakeSprite("missing", recipe->second);
        lib.cache.emplace("missing", lib.missing);
    }
    return lib.missing;
}

// Paints anew on each call and keeps nothing; an unknown name gives an empty pixmap and no
// warning.
Pixmap ArtLibrary::Draw(std::string_view name) {
    const Library& lib = Lib();
    auto recipe = lib.book.find(name);
    if (recipe == lib.book.end()) return {};
    return Paint(recipe->second);
}

std::uint64_t ArtLibrary::CacheIdentity() {
    std::uint64_t id = engine::ArtCache::ProgramIdentity();
    const auto mix = [&id](std::string_view text) {
        // Each hash starts from the previous one, so the order of the mix calls is part of the
        // identity.
        id = engine::ArtCache::Hash(text.data(), text.size(), id);
    };
    mix(kArtVersion);
    // The recipes' texts are drawn with the title family, with the general fallbacks behind it: the
    // files behind them (which font, which version of it) are part of what the art looks like.
    std::vector<std::string> files{"NotoSans-Regular.ttf", "NotoSans-Bold.ttf",
                                   "NotoSansSymbols2-Regular.ttf", "DejaVuSans.ttf", "DejaVuSans-Bold.ttf"};
    if (const auto title = engine::FontLibrary::Family("Title")) {
        mix(title->bold ? "bold" : "regular");
        for (const engine::FontFace& face : title->faces) {
            files.push_back(face.file);
            mix(std::to_string(face.index));
        }
    }
    for (const std::string& file : files) {
        // The name counts even when no file is found; a font that turns up later adds its path,
        // size and time and so changes the identity.
        mix(file);
        const auto path = engine::FontLibrary::FindFile(file);
        if (!path) continue;
        // With an error code these calls report failure instead of throwing.
        std::error_code ec;
        const auto size = std::filesystem::file_size(*path, ec);
        const auto time = std::filesystem::last_write_time(*path, ec).time_since_epoch().count();
        mix(path->string() + "|" + std::to_string(ec ? 0 : size) + "|" + std::to_string(ec ? 0 : time));
    }
    return id;
}

// Returns true when some sprite did not fit into the time left and is worth another call; false
// also when the art cache is closed.
bool ArtLibrary::StoreAhead(double seconds) {
    if (!engine::ArtCache::IsOpen()) return false;
    // About what painting costs a pixel in a release build (a 720 x 1280 backdrop takes some 50 ms).
    constexpr double kSecondsPerPixel = 60e-9;
    constexpr double kLongestAhead = 1.0 / 60;
    Library& lib = Lib();
    const auto start = std::chrono::steady_clock::now();
    bool left = false;
    for (const auto& [name, sprite] : lib.cache) {
        if (!sprite->texture || sprite->texture->painted() || lib.ahead.count(name)) continue;
        const auto recipe = lib.book.find(name);
        if (recipe == lib.book.end()) continue;
        const int w = sprite->texture->width(), h = sprite->texture->height();
        if (engine::ArtCache::Has(name, w, h)) {
            lib.ahead.insert(name);
            continue;
        }
        // A 720 x 1280 image comes to about 55 ms, over the limit of 16.7 ms; the largest that
        // passes has some 277,000 pixels.
        const double cost = static_cast<double>(w) * h * kSecondsPerPixel;
        if (cost > kLongestAhead) {
            lib.ahead.insert(name);  // never fits between two frames: painted when first shown
            continue;
        }
        const double spent = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (cost > seconds - spent) {
            left = true;
            // Goes on instead of stopping, because a smaller sprite further along may still fit.
            continue;
        }
        const Pixmap image = Paint(recipe->second);
        // An image whose size differs from the texture's is not stored, but the name is marked
        // either way, so it is not painted again on each call.
        if (image.width() == w && image.height() == h) engine::ArtCache::Store(name, image);
        lib.ahead.insert(name);
    }
    return left;
}

std::size_t ArtLibrary::CachedCount() {
    return Lib().cache.size();
}

std::size_t ArtLibrary::PaintedCount() {
    std::size_t n = 0;
    // The condition is a bool and adds 1 or 0.
    for (const auto& [name, sprite] : Lib().cache)
        n += sprite->texture && sprite->texture->painted();
    return n;
}

void ArtLibrary::Clear() {
    Library& lib = Lib();
    // Drops only the library's own references: sprites held elsewhere live on, while the next Get
    // makes a new one. The missing sprite goes back in, so it stays the same object.
    lib.cache.clear();
    if (lib.missing) lib.cache.emplace("missing", lib.missing);
}
