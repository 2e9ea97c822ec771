#pragma once
// A sound clip: the encoded file (WAV or Ogg Vorbis) and what its header says. Backends decode it
// themselves (the mixer to the device's format, once per clip); nothing here needs an audio device. A clip
// loaded by name does not hold its file: it is read again when a backend first decodes it, so the clips
// a run assigns but never plays (all of them without a sound device) cost no memory for their samples. The
// clips we ship are 16-bit PCM WAV: no decoder library to depend on, and an exact length from the header.
//
// Clips are loaded by resource name ("Sound/Click", "Music/BGM") and cached by that name for the run,
// so the same name gives the same clip. A clip's own name is the file name without its folder and
// extension ("Click"), which is what the game compares when it asks "is this music already assigned".
// A name with no file, or a file that is neither WAV nor Ogg Vorbis, gives nullptr and one log line;
// asking again gives nullptr silently. So does a clip whose decoded size would be absurd: a rate outside
// kMinFrequency..kMaxFrequency, more than kMaxChannels, or more than kMaxDecodedBytes once decoded and
// converted to the richest device format (48 kHz stereo float), whatever its file's size.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/clip_format.h"

namespace engine {

class AudioClip;
using AudioClipPtr = std::shared_ptr<const AudioClip>;

class AudioClip {
  public:
    static constexpr int kMinFrequency = 4000;
    static constexpr int kMaxFrequency = 192000;
    static constexpr int kMaxChannels = 8;
    static constexpr double kMaxDecodedBytes = 64.0 * 1024 * 1024;  // about three minutes

    // Cached by resource name (see the top of this file).
    static AudioClipPtr Load(std::string_view resourceName);
    // A clip made from bytes in memory, not cached (tests, generated sounds). `resourceName` gives the
    // clip's name as for Load. nullptr (logged) when the bytes are not a clip.
    static AudioClipPtr FromBytes(std::string_view resourceName, std::vector<std::uint8_t> bytes);
    // Forgets every cached clip and every remembered miss (clips in use stay alive where they are held).
    static void ClearCache();

    // `bytes` empty: the clip is read from its resource when decoded.
    AudioClip(std::string resourceName, std::vector<std::uint8_t> bytes, audio::ClipInfo info);

    const std::string& name() const { return name_; }
    const std::string& resourceName() const { return resourceName_; }
    // Unique for the run, never reused: backends key their decoded copies by it.
    std::uint64_t id() const { return id_; }
    double length() const { return info_.lengthSeconds; }
    int frequency() const { return info_.frequency; }
    int channels() const { return info_.channels; }
    audio::ClipEncoding encoding() const { return info_.encoding; }
    // The encoded file, for a backend to decode: the bytes of a clip made from bytes, or its resource read
    // again. Empty (logged) when the resource can no longer be read or no longer holds this clip.
    std::vector<std::uint8_t> ReadBytes() const;

  private:
    std::string resourceName_;
    std::string name_;
    std::vector<std::uint8_t> bytes_;
    audio::ClipInfo info_;
    std::uint64_t id_;
};

}  // namespace engine
