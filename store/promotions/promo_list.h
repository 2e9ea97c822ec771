#pragma once
// The promotion lists the maker's server sends: '*'-separated tokens of store links and image URLs, no
// header, no escaping. Everything in them is outside input, so every entry is checked before it is kept:
// a store link must be exactly "market://details?id=" and an app id of the package-name form, an image
// URL must be an http or https address. An entry that fails either check is skipped: never cached, never
// opened, never used as a preference key. Pure functions: the fuzz targets drive them with any text.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace promo {

inline constexpr std::string_view kStoreLinkPrefix = "market://details?id=";
inline constexpr std::size_t kMostAppIdLength = 255;
inline constexpr std::size_t kMostCachedIdLength = 100;
inline constexpr std::size_t kMostImageUrlLength = 2048;
// The application's own id on the store, and its number on the maker's server.
inline constexpr std::string_view kOwnAppId = "fernquill";
inline constexpr std::string_view kProjId = "177";
// The icon list has no limit of its own: no more than this many entries are queued.
inline constexpr std::size_t kMostIconEntries = 16;

struct Entry {
    std::string link;      // the validated store link (the tap counters' key)
    std::string appId;     // its id
    std::string imageUrl;  // a validated http(s) address
    bool big = false;      // more-games list: a big entry (its image URL ends in "b.jpg")
    bool load = true;      // big list: false for the app's own id (the entry counts but is not shown)
};

// The id of a store link in exactly the accepted form; nullopt for anything else.
std::optional<std::string> AppIdOfLink(std::string_view link);
// The token, trimmed of surrounding white space, as a store link; nullopt when it is not one.
std::optional<std::string> StoreLinkOf(std::string_view token);
// An absolute http:// or https:// address of printable characters without spaces.
bool ValidImageUrl(std::string_view url);
// An id that may name a cache file: letters, digits, '.', '_' and '-', 1 to kMostCachedIdLength
// characters, not "." or "..".
bool CacheableId(std::string_view id);

std::vector<std::string_view> SplitTokens(std::string_view text);

// The icon list: store links and image URLs counted apart (a token containing "market:" is a link, one
// containing "http:" an image URL), the k-th link with the k-th URL, up to the shorter count. Entries whose
// image URL holds the app's server number are passed over; at most kMostIconEntries are returned.
std::vector<Entry> ParseIconList(std::string_view text);
// The left list: pairs (link, image URL) from the start; the app's own id is skipped.
std::vector<Entry> ParseLeftList(std::string_view text);
// The more-games list: the whole text trimmed, pairs (image URL, link), the first eight pairs only; the
// app's own id is skipped.
std::vector<Entry> ParseMoreList(std::string_view text);
// The big list: pairs (link, image URL). Image URLs holding "177" or "147" are passed over (they count
// for nothing); the app's own id is kept with load = false (it counts as an attempt).
std::vector<Entry> ParseBigList(std::string_view text);

// Text from outside as it may go to the log: printable ASCII, cut to a few dozen characters.
std::string Shown(std::string_view text);

}  // namespace promo
