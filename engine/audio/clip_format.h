#pragma once
// The headers of the clip files we read (WAV and Ogg Vorbis) and the one file format we write (16-bit
// PCM WAV). Only what the engine needs without decoding is read: sample rate, channels and length, so that
// a clip knows how long it plays even when no audio device decodes it (the recording backend, CI).
// Every read is bounds-checked: the bytes come from packaged files and may be damaged.
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace engine::audio {

enum class ClipEncoding { Wav, OggVorbis };

struct ClipInfo {
    ClipEncoding encoding = ClipEncoding::Wav;
    int frequency = 0;  // sample frames per second
    int channels = 0;
    double lengthSeconds = 0;
};

// RIFF/WAVE with a "fmt " and a "data" chunk (PCM, float or extensible); nullopt otherwise.
std::optional<ClipInfo> ReadWavInfo(std::span<const std::uint8_t> bytes);
// Ogg Vorbis: the identification header of the first page, the length from the last page's granule.
std::optional<ClipInfo> ReadOggVorbisInfo(std::span<const std::uint8_t> bytes);
// Either of the above, by the file's magic bytes.
std::optional<ClipInfo> ReadClipInfo(std::span<const std::uint8_t> bytes);

// A 16-bit PCM WAV file of interleaved samples (tests and the sound-synthesis tool write these).
std::vector<std::uint8_t> EncodeWav16(std::span<const std::int16_t> interleaved, int frequency, int channels);

}  // namespace engine::audio
