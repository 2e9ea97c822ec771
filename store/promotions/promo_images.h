#pragma once
// A promotion's image: the copy cached in the data folder when it decodes, else a download (http or https,
// at most kMostImageBytes, at most kMostImageSide pixels a side), which is then written to the cache. The
// cache file's name is built from a fixed prefix, the entry's app id and a fixed suffix, and only for an
// id that may name a file; any other entry is downloaded only. Files are read straight from the folder,
// never through a URL, and written whole or not at all.
#include <memory>
#include <string>
#include <string_view>

#include "engine/render/sprite.h"
#include "engine/time/routine.h"
#include "store/promotions/promo_list.h"

namespace promo {

inline constexpr std::size_t kMostImageBytes = 2 * 1024 * 1024;
inline constexpr int kMostImageSide = 2048;

enum class Encoding { Png, Jpeg };

struct CacheName {
    std::string_view prefix;
    std::string_view suffix;
    Encoding encoding = Encoding::Png;
};

inline constexpr CacheName kIconCache{"icon_ad", ".png", Encoding::Png};
inline constexpr CacheName kLeftCache{"left", "Pause.png", Encoding::Png};
inline constexpr CacheName kMoreCache{"more", ".jpg", Encoding::Jpeg};
inline constexpr CacheName kBigCache{"bigad", "_h.png", Encoding::Png};

// prefix + id + suffix, or "" when the id may not name a file.
std::string CacheFileName(const CacheName& cache, std::string_view appId);

// The cached image when its file exists and decodes; nullptr otherwise.
engine::SpritePtr ReadCached(const std::string& fileName);

// Fills *image with the entry's image (nullptr when neither the cache nor the download gives one).
engine::Routine LoadImage(Entry entry, CacheName cache, std::shared_ptr<engine::SpritePtr> image);

// A list's reply from the game's server.
struct ListReply {
    bool ok = false;  // a 2xx reply whose body is not blank
    std::string body;
};
// GETs a list (at most 64 KiB); fills *reply.
engine::Routine FetchList(std::string path, std::shared_ptr<ListReply> reply);
// Stores a good reply under the key. A failed or blank one is not stored, so a failed request never wipes
// the copy an earlier launch kept. True when stored.
bool KeepReply(const char* cacheKey, const ListReply& reply);

}  // namespace promo
