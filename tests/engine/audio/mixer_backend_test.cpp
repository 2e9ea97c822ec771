/*
 * Runs the real SDL mixer backend, alone and behind AudioSource, on SDL's dummy audio driver.
 * Voices here play in real time on the audio thread, so engine frames do not end them and the
 * tests poll with a time limit instead. Each test names its driver in the environment before it
 * opens the mixer, because the setting lasts for the whole process and one test picks a driver
 * that does not exist.
 */
#include "engine/audio/mixer_backend.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/core/scene.h"
#include "tests/engine/audio/test_clips.h"

using namespace engine;

namespace {

// Polls every 5 ms until the condition holds or the limit passes. A steady clock is used so that a
// change of the system time can neither cut the wait short nor stretch it.
bool WaitFor(const std::function<bool()>& done, std::chrono::milliseconds limit) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < end) {
        if (done()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // Asks once more, since the condition may have come true during the last sleep.
    return done();
}

}  // namespace

// The dummy driver gives a working device without a sound card (CI), so the whole mixer path runs:
// decoding, channels, the gain effect on the audio thread.
TEST(MixerBackend, OpensOnTheDummyDriverAndPlaysAGeneratedClip) {
    ASSERT_EQ(setenv("SDL_AUDIODRIVER", "dummy", 1), 0);
    auto opened = MixerBackend::Open();
    // Open gives a silent backend when there is no device, so the name has to be checked, and the
    // test ended on a mismatch, before the cast below is valid.
    ASSERT_EQ(opened->Name(), "mixer");
    auto* mixer = static_cast<MixerBackend*>(opened.get());
    auto clip = AudioClip::FromBytes("Sound/Tone", test_clips::ToneWav(0.15, 22050, 1));
    ASSERT_TRUE(clip);

    mixer->Play(1, clip, 10.0f, false);  // amplified and saturated by the effect
    mixer->Play(2, clip, 0.5f, true);
    EXPECT_TRUE(mixer->IsPlaying(1));
    EXPECT_TRUE(mixer->IsPlaying(2));
    mixer->SetGain(2, 2.5f);
    // The once-only voice ends by itself, in real time.
    EXPECT_TRUE(WaitFor([&] { return !mixer->IsPlaying(1); }, std::chrono::seconds(3)));
    EXPECT_TRUE(mixer->IsPlaying(2));
    mixer->Stop(2);
    EXPECT_FALSE(mixer->IsPlaying(2));
    mixer->Stop(2);  // twice is harmless
    // An id that was never played is ignored in the same way.
    mixer->Stop(99);
}

TEST(MixerBackend, AddsChannelsAsVoicesNeedThem) {
    ASSERT_EQ(setenv("SDL_AUDIODRIVER", "dummy", 1), 0);
    MixerBackend::Options options;
    options.initialChannels = 2;
    auto opened = MixerBackend::Open(options);
    ASSERT_EQ(opened->Name(), "mixer");
    auto* mixer = static_cast<MixerBackend*>(opened.get());
    auto clip = AudioClip::FromBytes("Sound/Tone", test_clips::ToneWav(1.0));
    // The voices loop so that none can end and free its channel before the count. Five voices on
    // two initial channels force the mixer to add more.
    for (VoiceId v = 1; v <= 5; ++v)
        mixer->Play(v, clip, 1.0f, true);
    EXPECT_GE(mixer->channelCount(), 5);
    for (VoiceId v = 1; v <= 5; ++v)
        EXPECT_TRUE(mixer->IsPlaying(v));
}

TEST(MixerBackend, InstalledBehindSourcesAndUndecodableClipIsSkipped) {
    ASSERT_EQ(setenv("SDL_AUDIODRIVER", "dummy", 1), 0);
    Audio::Install(MixerBackend::Open());
    ASSERT_EQ(Audio::Backend().Name(), "mixer");
    {
        Scene scene;
        auto* source = scene.CreateObject("Music")->AddComponent<AudioSource>();
        source->SetClip(AudioClip::FromBytes("Music/BGM", test_clips::ToneWav(0.5, 44100, 2)));
        source->SetLoop(true);
        scene.Boot();
        EXPECT_TRUE(source->isPlaying());
        source->PlayOneShot(AudioClip::FromBytes("Sound/Tone", test_clips::ToneWav(0.05)), 10.0f);
        Audio::SetMasterVolume(0.5f);
        // A WAV header the decoder refuses (a format tag it does not know): nothing plays, no crash.
        auto bytes = test_clips::ToneWav(0.1);
        // Byte 20 is the low byte of the format tag. The header reader lets it pass, so the clip
        // is created and the failure only comes when it is decoded for playing.
        bytes[20] = 0x55;
        auto odd = AudioClip::FromBytes("Sound/Odd", bytes);
        ASSERT_TRUE(odd);
        log::Capture capture;
        source->PlayOneShot(odd, 1.0f);
        EXPECT_TRUE(capture.Contains("Odd"));
        // The audio thread mixes the voices (the gain effect, the master volume) until a short one has
        // played to its end; the looping music plays on.
        const VoiceId shortVoice =
            Audio::Play(AudioClip::FromBytes("Sound/Short", test_clips::ToneWav(0.05)), 2, false);
        EXPECT_TRUE(Audio::IsPlaying(shortVoice));
        EXPECT_TRUE(WaitFor([&] { return !Audio::IsPlaying(shortVoice); }, std::chrono::seconds(3)));
        // The loop is what keeps the music going; the clip itself lasts only 0.5 s.
        EXPECT_TRUE(source->isPlaying());
    }
    // The block above has ended the scene by now, so its source stopped its voices on the mixer
    // they were playing on.
    Audio::Install(nullptr);
    // The master volume is static and would carry over into later tests.
    Audio::SetMasterVolume(1);
}

TEST(MixerBackend, ALoadedClipIsDecodedFromItsFileAndAVanishedFilePlaysNothing) {
    ASSERT_EQ(setenv("SDL_AUDIODRIVER", "dummy", 1), 0);
    const std::filesystem::path root = test_clips::FreshAssets("mixer");
    test_clips::WriteFile(root / "Sound" / "Click.wav", test_clips::ToneWav(0.5));
    test_clips::WriteFile(root / "Sound" / "Gone.wav", test_clips::ToneWav(0.5));
    // The root is shared by the whole process, so the old one is kept and put back at the end.
    const std::filesystem::path assets = Resources::Root();
    Resources::SetRoot(root);
    AudioClip::ClearCache();
    auto opened = MixerBackend::Open();
    ASSERT_EQ(opened->Name(), "mixer");
    auto* mixer = static_cast<MixerBackend*>(opened.get());
    const auto click = AudioClip::Load("Sound/Click");
    const auto gone = AudioClip::Load("Sound/Gone");
    ASSERT_TRUE(click && gone);
    // Removed after loading and before the first play: the clip object exists, but its samples
    // have not been decoded yet, so playing it has to go back to the file.
    std::filesystem::remove(root / "Sound" / "Gone.wav");
    mixer->Play(1, click, 1.0f, false);
    EXPECT_TRUE(mixer->IsPlaying(1));
    log::Capture capture;
    mixer->Play(2, gone, 1.0f, false);
    EXPECT_FALSE(mixer->IsPlaying(2));
    EXPECT_TRUE(capture.Contains("Sound/Gone"));
    // Decoded once: the file is not needed again.
    std::filesystem::remove(root / "Sound" / "Click.wav");
    // A new voice on the same clip, with its file gone, can only come from the samples kept after
    // the first play.
    mixer->Play(3, click, 1.0f, false);
    EXPECT_TRUE(mixer->IsPlaying(3));
    // The mixer is closed and the cache emptied before the old root returns, so no clip from the
    // temporary tree is left in the cache for later tests.
    opened.reset();
    AudioClip::ClearCache();
    Resources::SetRoot(assets);
    std::filesystem::remove_all(root);
}

TEST(MixerBackend, ClipsAreDecodedToTheDevicesRateAndSpeakers) {
    ASSERT_EQ(setenv("SDL_AUDIODRIVER", "dummy", 1), 0);
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_AUDIO), 0);  // the converter needs no device
    const auto mono = AudioClip::FromBytes("Sound/Tone", test_clips::ToneWav(0.1, 22050, 1));
    ASSERT_TRUE(mono);
    const std::vector<std::int16_t> same = MixerBackend::Decode(*mono, {22050, 1});
    // 0.1 s at 22,050 Hz. With rate and channels already matching, the count stays as it is.
    EXPECT_EQ(same.size(), 2205u);
    const std::vector<std::int16_t> stereo = MixerBackend::Decode(*mono, {44100, 2});
    // Twice the rate and twice the speakers make four times the samples, about 8820. The slack of
    // 8 allows the resampler a few frames more or less at the ends.
    EXPECT_NEAR(static_cast<double>(stereo.size()), 2205.0 * 4, 8);
    for (std::size_t i = 0; i + 1 < stereo.size(); i += 2)
        ASSERT_EQ(stereo[i], stereo[i + 1]) << i;  // the one channel on both speakers

    // Bytes whose header reads as a clip but whose samples do not decode: nothing, logged, no crash.
    std::vector<std::uint8_t> ogg(64, 0);
    const char header[] = "OggS";
    std::copy(header, header + 4, ogg.begin());
    // One segment of 30 bytes, whose packet starts at byte 28 with type 1 and "vorbis". Channels
    // follow at 39 and the rate at 40 (0xAC44, or 44,100), which is enough for the header reader,
    // while the zeros after it are no stream a decoder can use.
    ogg[26] = 1;
    ogg[27] = 30;
    ogg[28] = 1;
    const char vorbis[] = "vorbis";
    std::copy(vorbis, vorbis + 6, ogg.begin() + 29);
    ogg[39] = 2;
    ogg[40] = 0x44;
    ogg[41] = 0xAC;
    const auto damaged = AudioClip::FromBytes("Sound/Damaged", ogg);
    ASSERT_TRUE(damaged);
    log::Capture capture;
    EXPECT_TRUE(MixerBackend::Decode(*damaged, {44100, 2}).empty());
    EXPECT_TRUE(capture.Contains("Sound/Damaged"));
    // Balances the SDL_InitSubSystem call above, as SDL counts them.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

TEST(MixerBackend, NoDeviceFallsBackToSilenceAndLogsOnce) {
    ASSERT_EQ(setenv("SDL_AUDIODRIVER", "no-such-driver", 1), 0);
    log::Capture capture;
    // A failed open still returns a usable backend, so callers need no null check and the program
    // runs on without sound.
    auto first = MixerBackend::Open();
    auto second = MixerBackend::Open();
    EXPECT_EQ(first->Name(), "silent");
    EXPECT_EQ(second->Name(), "silent");
    int lines = 0;
    for (const auto& line : capture.Lines())
        lines += line.find("sound is off") != std::string::npos;
    EXPECT_EQ(lines, 1);
}
