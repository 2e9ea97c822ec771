/*
 * Cuts '*'-separated text into tokens and pairs them into entries, with one parser for each list's
 * order and exclusions. Each parser runs SplitTokens and then MakeEntry, which checks the link and
 * the address, so no entry comes out with only one of them valid. Tokens are views into the
 * caller's text and become strings only in MakeEntry, so the text must stay alive during the call.
 * A rejected pair is dropped alone: later pairs keep their places.
 */
#include "store/promotions/promo_list.h"

#include "engine/core/strings.h"
#include "engine/host/host_text.h"

namespace promo {
namespace {

constexpr std::size_t kMorePairs = 8;

std::string_view Trim(std::string_view text) {
    return engine::TrimBlanks(text);
}

// The dash is allowed for cache file names but not for ids in store links.
bool IdChar(char c, bool allowDash) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
           c == '_' || (allowDash && c == '-');
}

bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

// A pair of tokens as an entry, or nullopt when either fails its check.
std::optional<Entry> MakeEntry(std::string_view linkToken, std::string_view urlToken) {
    std::optional<std::string> link = StoreLinkOf(linkToken);
    const std::string_view url = Trim(urlToken);
    if (!link || !ValidImageUrl(url)) return std::nullopt;
    Entry entry;
    // The dereference cannot fail, since StoreLinkOf accepts a link only if AppIdOfLink does. The
    // id is read before the next line moves the link away.
    entry.appId = *AppIdOfLink(*link);
    entry.link = std::move(*link);
    entry.imageUrl = std::string(url);
    return entry;
}

}  // namespace

std::optional<std::string> AppIdOfLink(std::string_view link) {
    if (!link.starts_with(kStoreLinkPrefix)) return std::nullopt;
    const std::string_view id = link.substr(kStoreLinkPrefix.size());
    // Ids of 101 to 255 characters pass here but not in CacheableId, so such entries are
    // downloaded without being cached.
    if (id.empty() || id.size() > kMostAppIdLength) return std::nullopt;
    for (const char c : id)
        if (!IdChar(c, false)) return std::nullopt;
    return std::string(id);
}

std::optional<std::string> StoreLinkOf(std::string_view token) {
    const std::string_view link = Trim(token);
    if (!AppIdOfLink(link)) return std::nullopt;
    return std::string(link);
}

bool ValidImageUrl(std::string_view url) {
    if (url.size() > kMostImageUrlLength) return false;
    std::string_view rest;
    if (url.starts_with("http://")) {
        rest = url.substr(7);
    } else if (url.starts_with("https://")) {
        rest = url.substr(8);
    } else {
        return false;
    }
    if (rest.empty() || rest.front() == '/') return false;
    for (const char c : url) {
        const auto u = static_cast<unsigned char>(c);
        // Rejects control characters, the space, delete and, after the unsigned cast, every byte
        // outside ASCII.
        if (u <= 0x20 || u >= 0x7f) return false;
    }
    return true;
}

bool CacheableId(std::string_view id) {
    if (id.empty() || id.size() > kMostCachedIdLength || id == "." || id == "..") return false;
    // No path separator passes IdChar, so an id cannot point into another folder.
    for (const char c : id)
        if (!IdChar(c, true)) return false;
    return true;
}

// Empty tokens are kept, so positions stay true: "a**b" gives "a", "" and "b", and an empty text
// gives one empty token.
std::vector<std::string_view> SplitTokens(std::string_view text) {
    std::vector<std::string_view> tokens;
    while (true) {
        const std::size_t star = text.find('*');
        tokens.push_back(text.substr(0, star));
        if (star == std::string_view::npos) break;
        text.remove_prefix(star + 1);
    }
    return tokens;
}

std::vector<Entry> ParseIconList(std::string_view text) {
    std::vector<std::string_view> links;
    std::vector<std::string_view> urls;
    for (const std::string_view token : SplitTokens(text)) {
        // Tokens that match neither test are dropped, and one that matches both joins both lists.
        if (Contains(token, "market:")) links.push_back(token);
        if (Contains(token, "http:") || Contains(token, "https:")) urls.push_back(token);
    }
    std::vector<Entry> entries;
    const std::size_t pairs = links.size() < urls.size() ? links.size() : urls.size();
    for (std::size_t k = 0; k < pairs && entries.size() < kMostIconEntries; ++k) {
        // k still advances on a skip, so the third link stays with the third URL. The limit counts
        // kept entries, not pairs read.
        if (Contains(urls[k], kProjId)) continue;
        if (auto entry = MakeEntry(links[k], urls[k])) entries.push_back(std::move(*entry));
    }
    return entries;
}

std::vector<Entry> ParseLeftList(std::string_view text) {
    const std::vector<std::string_view> tokens = SplitTokens(text);
    std::vector<Entry> entries;
    // An odd last token has no partner and is ignored: five tokens give the pairs (0,1) and (2,3).
    for (std::size_t k = 0; k + 1 < tokens.size(); k += 2) {
        auto entry = MakeEntry(tokens[k], tokens[k + 1]);
        if (entry && entry->appId != kOwnAppId) entries.push_back(std::move(*entry));
    }
    return entries;
}

std::vector<Entry> ParseMoreList(std::string_view text) {
    const std::vector<std::string_view> tokens = SplitTokens(Trim(text));
    std::vector<Entry> entries;
    // Counts pairs read, not entries kept: k stops at 16, and a skipped pair still uses up one of
    // the eight places.
    for (std::size_t k = 0; k + 1 < tokens.size() && k / 2 < kMorePairs; k += 2) {
        auto entry = MakeEntry(tokens[k + 1], tokens[k]);
        if (!entry || entry->appId == kOwnAppId) continue;
        entry->big = entry->imageUrl.ends_with("b.jpg");
        entries.push_back(std::move(*entry));
    }
    return entries;
}

std::vector<Entry> ParseBigList(std::string_view text) {
    const std::vector<std::string_view> tokens = SplitTokens(text);
    std::vector<Entry> entries;
    for (std::size_t k = 0; k + 1 < tokens.size(); k += 2) {
        // Both numbers are matched anywhere in the raw URL, before the pair is validated.
        if (Contains(tokens[k + 1], kProjId) || Contains(tokens[k + 1], "147")) continue;
        auto entry = MakeEntry(tokens[k], tokens[k + 1]);
        if (!entry) continue;
        entry->load = entry->appId != kOwnAppId;
        entries.push_back(std::move(*entry));
    }
    return entries;
}

std::string Shown(std::string_view text) {
    return engine::ShownHostText(text);
}

}  // namespace promo
