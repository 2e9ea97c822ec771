#include "engine/audio/audio_clip.h"

#include <algorithm>
#include <map>
#include <optional>
#include <span>

#include "engine/core/log.h"
#include "engine/core/process_reset.h"
#include "engine/core/resources.h"

namespace engine {
namespace {

std::uint64_t g_nextClipId = 1;

// nullptr entries remember a miss, so that it is logged once.
std::map<std::string, AudioClipPtr, std::less<>>& Cache() {
    static std::map<std::string, AudioClipPtr, std::less<>> cache;
    // A new run logs a missing clip again.
    [[maybe_unused]] static const bool registered =
        process_reset::OnReset([] { std::erase_if(cache, [](const auto& entry) { return !entry.second; }); });
    return cache;
}

std::string ClipNameOf(std::string_view resourceName) {
    auto slash = resourceName.rfind('/');
    if (slash != std::string_view::npos) resourceName.remove_prefix(slash + 1);
    auto dot = resourceName.rfind('.');
    if (dot != std::string_view::npos && dot > 0) resourceName = resourceName.substr(0, dot);
    return std::string(resourceName);
}

}  // namespace

AudioClip::AudioClip(std::string resourceName, std::vector<std::uint8_t> bytes, audio::ClipInfo info)
    : resourceName_(std::move(resourceName)),
      name_(ClipNameOf(resourceName_)),
      bytes_(std::move(bytes)),
      info_(info),
      id_(g_nextClipId++) {}

namespace {

// What the bytes say, when they are a clip the backends may decode; nullopt (logged) otherwise.
std::optional<audio::ClipInfo> PlayableInfo(std::string_view resourceName,
                                            std::span<const std::uint8_t> bytes) {
    auto info = audio::ReadClipInfo(bytes);
    if (!info) {
        log::Warn("audio clip \"{}\" is neither WAV nor Ogg Vorbis", resourceName);
        return std::nullopt;
    }
    // The backend decodes a clip whole into memory at the device's rate: a small file at a tiny rate
    // would cost gigabytes.
    constexpr double kRichestBytesPerSecond = 48000.0 * 2 * 4;
    const double decoded =
        info->lengthSeconds *
        std::max<double>(kRichestBytesPerSecond, double(info->frequency) * info->channels * 4);
    if (info->frequency < AudioClip::kMinFrequency || info->frequency > AudioClip::kMaxFrequency ||
        info->channels < 1 || info->channels > AudioClip::kMaxChannels ||
        !(decoded <= AudioClip::kMaxDecodedBytes)) {
        log::Warn(
            "audio clip \"{}\" is refused: {} Hz, {} channels, {:.1f} s would decode to {:.0f} MB (at most "
            "{} Hz, {} channels and {:.0f} MB)",
            resourceName, info->frequency, info->channels, info->lengthSeconds, decoded / 1e6,
            AudioClip::kMaxFrequency, AudioClip::kMaxChannels, AudioClip::kMaxDecodedBytes / 1e6);
        return std::nullopt;
    }
    return info;
}

bool SameClip(const audio::ClipInfo& a, const audio::ClipInfo& b) {
    return a.encoding == b.encoding && a.frequency == b.frequency && a.channels == b.channels &&
           a.lengthSeconds == b.lengthSeconds;
}

}  // namespace

AudioClipPtr AudioClip::FromBytes(std::string_view resourceName, std::vector<std::uint8_t> bytes) {
    const auto info = PlayableInfo(resourceName, bytes);
    if (!info) return nullptr;
    return std::make_shared<const AudioClip>(std::string(resourceName), std::move(bytes), *info);
}

std::vector<std::uint8_t> AudioClip::ReadBytes() const {
    if (!bytes_.empty()) return bytes_;
    auto bytes = Resources::LoadBytes(resourceName_);
    if (!bytes) {
        log::Warn("audio clip \"{}\" can no longer be read", resourceName_);
        return {};
    }
    // Checked again: what is decoded must be what was checked when the clip was loaded.
    const auto info = PlayableInfo(resourceName_, *bytes);
    if (!info || !SameClip(*info, info_)) {
        if (info) log::Warn("audio clip \"{}\" changed since it was loaded; not played", resourceName_);
        return {};
    }
    return std::move(*bytes);
}

AudioClipPtr AudioClip::Load(std::string_view resourceName) {
    auto& cache = Cache();
    if (auto it = cache.find(resourceName); it != cache.end()) return it->second;
    AudioClipPtr clip;
    if (const auto bytes = Resources::LoadBytes(resourceName)) {
        // The file is read once here to check it; its samples are read again when it is first decoded.
        if (const auto info = PlayableInfo(resourceName, *bytes))
            clip = std::make_shared<const AudioClip>(std::string(resourceName), std::vector<std::uint8_t>{},
                                                     *info);
    } else {
        log::Warn("audio clip \"{}\" not found", resourceName);
    }
    cache.emplace(std::string(resourceName), clip);
    return clip;
}

void AudioClip::ClearCache() {
    Cache().clear();
}

}  // namespace engine
