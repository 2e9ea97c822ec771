/*
 * Turns a list entry into a sprite, from the data folder first and the network second, and fetches
 * the raw text of the lists. LoadImage asks ReadCached and downloads only when that returns null;
 * downloaded bytes must decode before they are cached or shown. The routines hand results back
 * through shared pointers, which keep their earlier contents on failure, so a caller passes in an
 * empty one. KeepReply comes after FetchList has ended and stores only a reply marked ok.
 */
#include "store/promotions/promo_images.h"

#include <cstdint>
#include <span>

#include "engine/core/log.h"
#include "engine/net/http.h"
#include "engine/render/pixmap.h"
#include "engine/render/texture.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/preference_store.h"

namespace promo {
namespace {

constexpr int kJpegQuality = 75;

// Cached files and downloads both pass through here, so the same side limit holds for each.
std::optional<engine::Pixmap> DecodeBytes(std::string_view bytes) {
    const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.data());
    return engine::Pixmap::Decode(std::span<const std::uint8_t>(data, bytes.size()), kMostImageSide);
}

engine::SpritePtr ToSprite(engine::Pixmap pixels, const std::string& name) {
    return engine::Sprite::FromTexture(engine::Texture::Create(std::move(pixels), name), name);
}

// Best effort: a missing name, folder or encoding means no file, and the caller still shows the
// decoded picture.
void WriteCache(const std::string& fileName, const engine::Pixmap& pixels, Encoding encoding) {
    if (fileName.empty() || engine::DataFolder::Get().empty()) return;
    const std::vector<std::uint8_t> encoded =
        encoding == Encoding::Jpeg ? pixels.EncodeJpeg(kJpegQuality) : pixels.EncodePng();
    if (encoded.empty()) return;
    engine::DataFolder::Write(
        fileName, std::string_view(reinterpret_cast<const char*>(encoded.data()), encoded.size()));
}

}  // namespace

// For example, kLeftCache with the id "abc" gives "leftabcPause.png".
std::string CacheFileName(const CacheName& cache, std::string_view appId) {
    if (!CacheableId(appId)) return {};
    return std::string(cache.prefix) + std::string(appId) + std::string(cache.suffix);
}

engine::SpritePtr ReadCached(const std::string& fileName) {
    if (fileName.empty()) return nullptr;
    const std::optional<std::string> bytes = engine::DataFolder::Read(fileName, kMostImageBytes);
    if (!bytes) return nullptr;
    std::optional<engine::Pixmap> pixels = DecodeBytes(*bytes);
    if (!pixels) return nullptr;
    return ToSprite(std::move(*pixels), fileName);
}

engine::Routine LoadImage(Entry entry, CacheName cache, std::shared_ptr<engine::SpritePtr> image) {
    const std::string fileName = CacheFileName(cache, entry.appId);
    // A cached file that no longer decodes also lands in the download below, which writes over it.
    if (engine::SpritePtr cached = ReadCached(fileName)) {
        *image = std::move(cached);
        co_return;
    }
    engine::HttpRequestPtr request = engine::Http::GetUrl(entry.imageUrl, kMostImageBytes);
    co_await *request;
    const engine::HttpResponse& response = request->response();
    if (!response.ok) {
        engine::log::Warn("promotions: the image of {} could not be fetched: {}", Shown(entry.appId),
                          response.error);
        co_return;
    }
    std::optional<engine::Pixmap> pixels = DecodeBytes(response.body);
    if (!pixels) {
        engine::log::Warn("promotions: the image of {} is not a readable image", Shown(entry.appId));
        co_return;
    }
    // Must come before the next line, which moves the pixels away.
    WriteCache(fileName, *pixels, cache.encoding);
    *image = ToSprite(std::move(*pixels), entry.appId);
}

// The path is taken by value because the routine still uses it after the wait, when a caller's
// string may be gone.
engine::Routine FetchList(std::string path, std::shared_ptr<ListReply> reply) {
    engine::HttpRequestPtr request = engine::Http::Get(path, engine::Http::kSmallReply);
    co_await *request;
    const engine::HttpResponse& response = request->response();
    if (!response.ok) {
        engine::log::Warn("promotions: {} failed: {}", path, response.error);
        co_return;
    }
    if (response.body.find_first_not_of(" \t\r\n") == std::string::npos) {
        engine::log::Warn("promotions: {} answered with nothing", path);
        co_return;
    }
    reply->ok = true;
    reply->body = response.body;
}

bool KeepReply(const char* cacheKey, const ListReply& reply) {
    if (!reply.ok) return false;
    engine::PlayerPrefs::SetString(cacheKey, reply.body);
    return true;
}

}  // namespace promo
