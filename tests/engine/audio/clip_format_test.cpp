/*
 * Checks ReadClipInfo and ReadWavInfo, which learn encoding, rate, channels and length from a
 * clip's headers without decoding it, and EncodeWav16, which writes the WAV files the tests use.
 * Valid files are built in memory, then cut, altered or replaced by other bytes to see what is
 * refused.
 */
#include "engine/audio/clip_format.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "tests/engine/audio/test_clips.h"

using namespace engine::audio;

TEST(ClipFormat, WavHeaderGivesRateChannelsAndLength) {
    auto wav = test_clips::ToneWav(0.5, 22050, 2);
    auto info = ReadClipInfo(wav);
    ASSERT_TRUE(info);
    EXPECT_EQ(info->encoding, ClipEncoding::Wav);
    EXPECT_EQ(info->frequency, 22050);
    EXPECT_EQ(info->channels, 2);
    EXPECT_NEAR(info->lengthSeconds, 0.5, 1e-4);
}

TEST(ClipFormat, EncodedWavIsCanonicalPcm16) {
    std::vector<std::int16_t> samples{0, 1000, -1000, 32767};
    auto wav = EncodeWav16(samples, 8000, 1);
    // 44 bytes of header and four samples of two bytes each.
    ASSERT_EQ(wav.size(), 44u + 8u);
    EXPECT_EQ(std::string(wav.begin(), wav.begin() + 4), "RIFF");
    EXPECT_EQ(std::string(wav.begin() + 8, wav.begin() + 12), "WAVE");
    // Samples are little-endian: the second one, 1000 or 0x03E8, is stored as E8 03.
    EXPECT_EQ(wav[44 + 2], 1000 & 0xff);
    EXPECT_EQ(wav[44 + 3], 1000 >> 8);
}

TEST(ClipFormat, DamagedOrForeignBytesAreRefused) {
    EXPECT_FALSE(ReadClipInfo(std::vector<std::uint8_t>{}));
    const std::string text = "not a sound at all";
    EXPECT_FALSE(ReadClipInfo(std::vector<std::uint8_t>(text.begin(), text.end())));
    auto wav = test_clips::ToneWav(0.1);
    // Header cut inside the fmt chunk.
    EXPECT_FALSE(ReadWavInfo(std::span(wav).first(30)));
    // A data chunk cut short plays what is there.
    auto cut = ReadWavInfo(std::span(wav).first(44 + 2205));
    ASSERT_TRUE(cut);
    // The header still promises 4410 bytes, but 2205 are there: 1102 whole frames at 22,050 Hz, or
    // 0.04998 s.
    EXPECT_NEAR(cut->lengthSeconds, 0.05, 1e-3);
}

TEST(ClipFormat, OggVorbisLengthFromTheLastGranule) {
    // Two pages: the identification header, then a last page whose granule is 2 s at 44.1 kHz.
    auto page = [](std::uint64_t granule, std::vector<std::uint8_t> packet) {
        std::vector<std::uint8_t> p{'O', 'g', 'g', 'S', 0, 0};
        for (int i = 0; i < 8; ++i)
            p.push_back(static_cast<std::uint8_t>(granule >> (8 * i)));
        p.insert(p.end(), 12, 0);  // serial, sequence, CRC
        p.push_back(1);            // one segment
        p.push_back(static_cast<std::uint8_t>(packet.size()));
        p.insert(p.end(), packet.begin(), packet.end());
        return p;
    };
    // Packet type, "vorbis", a four-byte version, two channels, then the rate in little-endian
    // order: 0xAC44 is 44,100.
    std::vector<std::uint8_t> ident{1, 'v', 'o', 'r', 'b', 'i', 's', 0, 0, 0, 0, 2, 0x44, 0xAC, 0, 0};
    ident.resize(30, 0);
    auto bytes = page(0, ident);
    // 88,200 / 44,100 gives the 2 s. The packet is only filler, since the length comes from the
    // page header.
    auto last = page(88200, std::vector<std::uint8_t>(10, 0));
    bytes.insert(bytes.end(), last.begin(), last.end());
    auto info = ReadClipInfo(bytes);
    ASSERT_TRUE(info);
    EXPECT_EQ(info->encoding, ClipEncoding::OggVorbis);
    EXPECT_EQ(info->frequency, 44100);
    EXPECT_EQ(info->channels, 2);
    EXPECT_NEAR(info->lengthSeconds, 2.0, 1e-9);
}

TEST(ClipFormat, MutatedHeadersNeverReadOutOfBounds) {
    // Deterministic mutations of a valid WAV: flipped bytes and cuts anywhere. Run under the sanitizers,
    // any read past the end would stop the test.
    const auto wav = test_clips::ToneWav(0.01);
    std::uint32_t state = 12345;
    // The seed is fixed and the unsigned arithmetic wraps, so a failing round comes back on every
    // run.
    auto next = [&] { return state = state * 1664525u + 1013904223u; };
    for (int round = 0; round < 2000; ++round) {
        auto bytes = wav;
        // The flips come before the cut: an index up to 63 is inside the full clip but could lie
        // past the end of a shortened one. They stay near the front, where the header is.
        for (int flips = 1 + next() % 4; flips > 0; --flips)
            bytes[next() % 64] = static_cast<std::uint8_t>(next());
        // The + 1 lets the length be anything from empty to uncut.
        bytes.resize(next() % (bytes.size() + 1));
        auto info = ReadClipInfo(bytes);
        if (info) {
            EXPECT_GT(info->frequency, 0);
            EXPECT_GE(info->lengthSeconds, 0);
        }
        // The same damaged bytes are read again under the Ogg marker, so that the other parser is
        // tried too.
        if (bytes.size() >= 4) std::copy_n("OggS", 4, bytes.begin());
        (void)ReadClipInfo(bytes);
    }
}
