/*
 * Reads sample rate, channels and length from the headers of in-memory clips without decoding, and
 * builds WAV files in memory. ReadClipInfo picks a reader by the first four bytes, and each reader
 * checks its magic again, so it can also be called directly. The WAV reader walks the chunks from
 * the front, while the Ogg reader takes the format from the first page and the length from the
 * last. The ReadU helpers do not check bounds, so their callers must do so first.
 */
#include "engine/audio/clip_format.h"

#include <cstring>
#include <string_view>

namespace engine::audio {
namespace {

// Little-endian on every host; b[at] to b[at + 3] must exist. The bytes 44 AC 00 00 give 0xAC44,
// which is 44100.
std::uint32_t ReadU32(std::span<const std::uint8_t> b, std::size_t at) {
    return std::uint32_t(b[at]) | std::uint32_t(b[at + 1]) << 8 | std::uint32_t(b[at + 2]) << 16 |
           std::uint32_t(b[at + 3]) << 24;
}
std::uint16_t ReadU16(std::span<const std::uint8_t> b, std::size_t at) {
    return static_cast<std::uint16_t>(b[at] | b[at + 1] << 8);
}
std::uint64_t ReadU64(std::span<const std::uint8_t> b, std::size_t at) {
    return std::uint64_t(ReadU32(b, at)) | std::uint64_t(ReadU32(b, at + 4)) << 32;
}
// A tag that would run past the end counts as absent, so short or empty input gives false and is
// never read beyond its size.
bool HasTag(std::span<const std::uint8_t> b, std::size_t at, std::string_view tag) {
    return at + tag.size() <= b.size() && std::memcmp(b.data() + at, tag.data(), tag.size()) == 0;
}

void PutU32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}
void PutU16(std::vector<std::uint8_t>& out, std::uint16_t v) {
    out.push_back(static_cast<std::uint8_t>(v));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
}
void PutTag(std::vector<std::uint8_t>& out, std::string_view tag) {
    for (char c : tag)
        out.push_back(static_cast<std::uint8_t>(c));
}

// Ogg page header: "OggS", version, type, granule (8 bytes at 6), serial, sequence, CRC, segment count (at
// 26), then the segment table.
constexpr std::size_t kOggHeader = 27;

}  // namespace

std::optional<ClipInfo> ReadWavInfo(std::span<const std::uint8_t> b) {
    if (b.size() < 12 || !HasTag(b, 0, "RIFF") || !HasTag(b, 8, "WAVE")) return std::nullopt;
    int channels = 0;
    std::uint32_t frequency = 0;
    std::uint16_t blockAlign = 0;
    // Stays empty until a data chunk is found, which tells a file without one (rejected) from one
    // whose data chunk is empty (length 0).
    std::optional<std::uint64_t> dataBytes;
    std::size_t at = 12;
    while (at + 8 <= b.size()) {
        const std::uint64_t size = ReadU32(b, at + 4);
        const std::size_t body = at + 8;
        if (HasTag(b, at, "fmt ")) {
            // The fields read below lie in the first 16 bytes of the body; both the declared size
            // and the bytes really present must cover them.
            if (size < 16 || body + 16 > b.size()) return std::nullopt;
            channels = ReadU16(b, body + 2);
            frequency = ReadU32(b, body + 4);
            blockAlign = ReadU16(b, body + 12);
        } else if (HasTag(b, at, "data")) {
            // A truncated last chunk plays what is there, as decoders do.
            dataBytes = std::min<std::uint64_t>(size, b.size() - body);
        }
        // Chunks are padded to an even size, so a size of 5 advances 6 bytes. The sum is made in
        // 64 bits and capped at the file size, so a huge declared size ends the loop instead of
        // wrapping round to an earlier chunk.
        at = body + static_cast<std::size_t>(std::min<std::uint64_t>(size + (size & 1), b.size()));
    }
    if (channels <= 0 || frequency == 0 || blockAlign == 0 || !dataBytes) return std::nullopt;
    ClipInfo info;
    info.encoding = ClipEncoding::Wav;
    info.frequency = static_cast<int>(frequency);
    info.channels = channels;
    // The integer division drops an incomplete last frame. 176400 data bytes with a block of 4 are
    // 44100 frames, which at 44100 Hz last 1 second.
    info.lengthSeconds = static_cast<double>(*dataBytes / blockAlign) / frequency;
    return info;
}

std::optional<ClipInfo> ReadOggVorbisInfo(std::span<const std::uint8_t> b) {
    if (b.size() < kOggHeader || !HasTag(b, 0, "OggS")) return std::nullopt;
    const std::size_t segments = b[26];
    // The first packet follows the segment table, which has one byte per segment: with 1 segment
    // it starts at 27 + 1 = 28.
    const std::size_t packet = kOggHeader + segments;
    // Identification header: type 1, "vorbis", version (4), channels (1), rate (4).
    if (packet + 16 > b.size() || b[packet] != 1 || !HasTag(b, packet + 1, "vorbis")) return std::nullopt;
    const int channels = b[packet + 11];
    const std::uint32_t frequency = ReadU32(b, packet + 12);
    if (channels == 0 || frequency == 0) return std::nullopt;
    // The last page's granule position is the number of sample frames of the stream.
    std::uint64_t granule = 0;
    // Searches backwards from the last place where a whole page header still fits, which keeps the
    // 8-byte granule read in bounds. The check at the top guarantees a match at 0 at the latest.
    for (std::size_t at = b.size() - kOggHeader + 1; at-- > 0;) {
        if (!HasTag(b, at, "OggS")) continue;
        granule = ReadU64(b, at + 6);
        break;
    }
    if (granule == ~std::uint64_t{0}) granule = 0;  // "no packet ends on this page"
    ClipInfo info;
    info.encoding = ClipEncoding::OggVorbis;
    info.frequency = static_cast<int>(frequency);
    info.channels = channels;
    // A granule of 88200 at 44100 Hz gives 2 seconds.
    info.lengthSeconds = static_cast<double>(granule) / frequency;
    return info;
}

std::optional<ClipInfo> ReadClipInfo(std::span<const std::uint8_t> bytes) {
    if (HasTag(bytes, 0, "RIFF")) return ReadWavInfo(bytes);
    if (HasTag(bytes, 0, "OggS")) return ReadOggVorbisInfo(bytes);
    return std::nullopt;
}

std::vector<std::uint8_t> EncodeWav16(std::span<const std::int16_t> interleaved, int frequency,
                                      int channels) {
    const auto dataBytes = static_cast<std::uint32_t>(interleaved.size() * 2);
    const auto blockAlign = static_cast<std::uint16_t>(channels * 2);
    std::vector<std::uint8_t> out;
    out.reserve(44 + dataBytes);
    PutTag(out, "RIFF");
    // The RIFF size leaves out its own 8-byte tag and size field: the header is 44 bytes, so 36
    // remain plus the data. Four samples make 8 data bytes, a RIFF size of 44 and a file of 52
    // bytes.
    PutU32(out, 36 + dataBytes);
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    PutU32(out, 16);
    PutU16(out, 1);  // PCM
    PutU16(out, static_cast<std::uint16_t>(channels));
    PutU32(out, static_cast<std::uint32_t>(frequency));
    PutU32(out, static_cast<std::uint32_t>(frequency) * blockAlign);
    PutU16(out, blockAlign);
    PutU16(out, 16);
    PutTag(out, "data");
    PutU32(out, dataBytes);
    for (std::int16_t s : interleaved)
        PutU16(out, static_cast<std::uint16_t>(s));
    return out;
}

}  // namespace engine::audio
