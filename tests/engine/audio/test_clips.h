#pragma once
// Clips synthesised in the test: a sine tone as WAV bytes, in memory or written under a temporary
// assets folder that Resources then reads.
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "engine/audio/clip_format.h"

namespace test_clips {

inline std::vector<std::uint8_t> ToneWav(double seconds, int frequency = 22050, int channels = 1,
                                         double hertz = 440, double amplitude = 0.5) {
    const auto frames = static_cast<std::size_t>(seconds * frequency);
    std::vector<std::int16_t> samples;
    samples.reserve(frames * channels);
    for (std::size_t i = 0; i < frames; ++i) {
        const double v =
            amplitude * std::sin(2 * 3.14159265358979 * hertz * static_cast<double>(i) / frequency);
        for (int c = 0; c < channels; ++c)
            samples.push_back(static_cast<std::int16_t>(v * 32767));
    }
    return engine::audio::EncodeWav16(samples, frequency, channels);
}

inline void WriteFile(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// A fresh assets folder for this test process.
inline std::filesystem::path FreshAssets(const std::string& tag) {
    auto root =
        std::filesystem::temp_directory_path() / ("corvane-audio-" + tag + "-" + std::to_string(::getpid()));
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root);
    return root;
}

}  // namespace test_clips
