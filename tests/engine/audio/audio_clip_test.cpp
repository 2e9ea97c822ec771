/*
 * Checks how clips are found by resource name, shared, read back from disk and refused. The
 * fixture writes a small asset tree for each test (two tones and one text file), points Resources
 * at it and empties the clip cache, so a test is free to overwrite or delete its files. The tests
 * outside the fixture build clips straight from encoded bytes and need no tree.
 */
#include "engine/audio/audio_clip.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "tests/engine/audio/test_clips.h"

using namespace engine;

class AudioClipTest : public ::testing::Test {
  protected:
    void SetUp() override {
        root_ = test_clips::FreshAssets("clip");
        test_clips::WriteFile(root_ / "Sound" / "Click.wav", test_clips::ToneWav(0.25));
        test_clips::WriteFile(root_ / "Music" / "BGM.wav", test_clips::ToneWav(1.0));
        // The text is saved with a .wav ending, so only the contents can give it away.
        const std::string text = "plain text, not audio";
        test_clips::WriteFile(root_ / "Sound" / "Broken.wav",
                              std::vector<std::uint8_t>(text.begin(), text.end()));
        Resources::SetRoot(root_);
        // The cache is static and outlives the fixture; without this, a clip loaded by the test
        // before could answer for the same name.
        AudioClip::ClearCache();
    }
    void TearDown() override { std::filesystem::remove_all(root_); }
    std::filesystem::path root_;
};

TEST_F(AudioClipTest, LoadsByNameWithoutExtensionAndKnowsItsName) {
    auto click = AudioClip::Load("Sound/Click");
    ASSERT_TRUE(click);
    EXPECT_EQ(click->name(), "Click");
    EXPECT_EQ(click->resourceName(), "Sound/Click");
    // The tolerance is needed because 0.25 s at 22,050 Hz is 5512.5 frames, and a file holds whole
    // frames.
    EXPECT_NEAR(click->length(), 0.25, 1e-3);
    auto music = AudioClip::Load("Music/BGM");
    ASSERT_TRUE(music);
    EXPECT_EQ(music->name(), "BGM");
    EXPECT_NE(click->id(), music->id());
}

TEST_F(AudioClipTest, SameNameGivesTheSameClip) {
    auto a = AudioClip::Load("Sound/Click");
    auto b = AudioClip::Load("Sound/Click");
    ASSERT_TRUE(a);
    EXPECT_EQ(a.get(), b.get());
}

TEST_F(AudioClipTest, MissingClipIsNullAndLoggedOnce) {
    log::Capture capture;
    EXPECT_EQ(AudioClip::Load("Sound/NoSuchSound"), nullptr);
    EXPECT_EQ(AudioClip::Load("Sound/NoSuchSound"), nullptr);
    EXPECT_EQ(AudioClip::Load("Sound/NoSuchSound"), nullptr);
    // The matching lines are counted because Contains would be just as true after three messages
    // as after one.
    int lines = 0;
    for (const auto& line : capture.Lines())
        lines += line.find("NoSuchSound") != std::string::npos;
    EXPECT_EQ(lines, 1);
}

TEST_F(AudioClipTest, FileThatIsNotAudioIsNullAndLogged) {
    log::Capture capture;
    EXPECT_EQ(AudioClip::Load("Sound/Broken"), nullptr);
    EXPECT_TRUE(capture.Contains("Broken"));
}

TEST_F(AudioClipTest, TheFileIsReadAgainWhenDecodedAndAChangedOrMissingOneGivesNothing) {
    const auto fromBytes = AudioClip::FromBytes("Sound/Tone", test_clips::ToneWav(0.1));
    ASSERT_TRUE(fromBytes);
    EXPECT_EQ(fromBytes->ReadBytes(), test_clips::ToneWav(0.1));

    const auto click = AudioClip::Load("Sound/Click");
    ASSERT_TRUE(click);
    EXPECT_EQ(click->ReadBytes(), test_clips::ToneWav(0.25));
    log::Capture capture;
    test_clips::WriteFile(root_ / "Sound" / "Click.wav", test_clips::ToneWav(2.0));
    // The new file is itself a valid WAV, so it is turned down for differing from what was loaded,
    // not for being unreadable.
    EXPECT_TRUE(click->ReadBytes().empty());
    EXPECT_TRUE(capture.Contains("changed since it was loaded"));
    std::filesystem::remove(root_ / "Sound" / "Click.wav");
    EXPECT_TRUE(click->ReadBytes().empty());
    EXPECT_TRUE(capture.Contains("can no longer be read"));
    EXPECT_NEAR(click->length(), 0.25, 1e-3);  // what it was loaded as
}

TEST_F(AudioClipTest, RefusedNamesAreMisses) {
    EXPECT_EQ(AudioClip::Load("../Sound/Click"), nullptr);
    EXPECT_EQ(AudioClip::Load(""), nullptr);
}

// Each call makes a new clip, even for the same name and equal bytes, so a caller that wants to
// share one has to keep the pointer.
TEST(AudioClip, FromBytesIsNotCached) {
    auto a = AudioClip::FromBytes("Sound/Tone", test_clips::ToneWav(0.1));
    auto b = AudioClip::FromBytes("Sound/Tone", test_clips::ToneWav(0.1));
    ASSERT_TRUE(a && b);
    EXPECT_NE(a.get(), b.get());
    EXPECT_EQ(a->name(), "Tone");
}

TEST(AudioClip, AClipWhoseDecodedSizeWouldBeAbsurdIsRefused) {
    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
    };
    const Case cases[] = {
        // 100,000 frames at 1 Hz: a 200 KB file that plays for a day at the device's rate.
        {"one frame a second", engine::audio::EncodeWav16(std::vector<std::int16_t>(100000), 1, 1)},
        {"a rate no device plays", engine::audio::EncodeWav16(std::vector<std::int16_t>(1000), 1000000, 1)},
        {"too many channels", engine::audio::EncodeWav16(std::vector<std::int16_t>(900), 22050, 9)},
        {"four minutes", test_clips::ToneWav(240, 4000, 1)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log::Capture capture;
        EXPECT_EQ(AudioClip::FromBytes("Sound/Absurd", c.bytes), nullptr);
        EXPECT_TRUE(capture.Contains("is refused"));
    }
    // File size alone does not decide: this minute of stereo is about 5.3 MB and accepted, while
    // the four minutes at 4,000 Hz above are 1.9 MB and refused.
    EXPECT_NE(AudioClip::FromBytes("Music/Long", test_clips::ToneWav(60, 22050, 2)), nullptr);
}
