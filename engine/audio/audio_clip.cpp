#include "engine/audio/audio_clip.h"

#include <algorithm>
#include <map>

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

AudioClipPtr AudioClip::FromBytes(std::string_view resourceName, std::vector<std::uint8_t> bytes) {
    auto info = audio::ReadClipInfo(bytes);
    if (!info) {
        log::Warn("audio clip \"{}\" is neither WAV nor Ogg Vorbis", resourceName);
        return nullptr;
    }
    // The backend decodes a clip whole into memory at the device's rate: a small file at a tiny rate
    // would cost gigabytes.
    constexpr double kRichestBytesPerSecond = 48000.0 * 2 * 4;
    const double decoded =
        info->lengthSeconds *
        std::max<double>(kRichestBytesPerSecond, double(info->frequency) * info->channels * 4);
    if (info->frequency < kMinFrequency || info->frequency > kMaxFrequency || info->channels < 1 ||
        info->channels > kMaxChannels || !(decoded <= kMaxDecodedBytes)) {
        log::Warn(
            "audio clip \"{}\" is refused: {} Hz, {} channels, {:.1f} s would decode to {:.0f} MB (at most "
            "{} Hz, {} channels and {:.0f} MB)",
            resourceName, info->frequency, info->channels, info->lengthSeconds, decoded / 1e6, kMaxFrequency,
            kMaxChannels, kMaxDecodedBytes / 1e6);
        return nullptr;
    }
    return std::make_shared<const AudioClip>(std::string(resourceName), std::move(bytes), *info);
}

AudioClipPtr AudioClip::Load(std::string_view resourceName) {
    auto& cache = Cache();
    if (auto it = cache.find(resourceName); it != cache.end()) return it->second;
    AudioClipPtr clip;
    if (auto bytes = Resources::LoadBytes(resourceName))
        clip = FromBytes(resourceName, std::move(*bytes));
    else
        log::Warn("audio clip \"{}\" not found", resourceName);
    cache.emplace(std::string(resourceName), clip);
    return clip;
}

void AudioClip::ClearCache() {
    Cache().clear();
}

}  // namespace engine
