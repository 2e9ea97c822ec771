/*
 * Checks how the audio manager turns stored settings into volumes, picks sources for effects and
 * fades between music tracks. A recording backend notes what would be played, and an in-memory
 * store stands in for the saved preferences, so tests change a setting in the store and read the
 * result from the recorded plays. Both are installed globally before a manager is built and
 * removed after each test. The last test needs no manager and checks only that the clips exist.
 */
#include "foundation/audio/audio_manager.h"

#include <gtest/gtest.h>

#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/recording_backend.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/core/scene.h"
#include "engine/storage/memory_store.h"
#include "engine/tween/tween_manager.h"

namespace {

class AudioManagerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::PlayerPrefs::Install(&store);
        audio = &engine::RecordingBackend::Install();
        engine::TweenManager::Attach(scene);
    }
    void TearDown() override {
        // The globals are reset here, before the fixture's store member is destroyed, so that no
        // pointer to it is left behind.
        engine::Audio::Install(nullptr);
        engine::PlayerPrefs::Install(nullptr);
    }
    AudioManager* Boot() {
        auto* m = AudioManager::Build(*scene.CreateObject("Managers"));
        scene.Boot();
        scene.Frame(0.01f);
        // Whatever starting up played is thrown away, so tests count only their own sounds.
        audio->Clear();
        return m;
    }
    void Run(float seconds) {
        // Time moves in whole steps of 0.05 s, so a run can overshoot slightly.
        for (float t = 0; t < seconds; t += 0.05f)
            scene.Frame(0.05f);
    }

    engine::MemoryStore store;
    engine::RecordingBackend* audio = nullptr;
    engine::Scene scene;
};

}  // namespace

TEST_F(AudioManagerTest, SoundsPlayAtTheSettingTimesTheirFactor) {
    struct Case {
        SoundName sound;
        float setting;
        float expected;
    };
    // The factor is expected over setting: PanelEnter gives 1 / 0.5 = 2. Volumes above 1 are not
    // capped, and a setting of 0 still records a play, at volume 0.
    const Case cases[] = {
        {SoundName::button_taped, 1, 1}, {SoundName::PassScore, 1, 0.25f},
        {SoundName::LevelNext, 1, 0.2f}, {SoundName::Fertilizer, 1, 10},
        {SoundName::Knife, 1, 10},       {SoundName::PanelEnter, 0.5f, 1},
        {SoundName::button_taped, 0, 0}, {SoundName::PassStar1, 0.5f, 1.25f},
    };
    auto* m = Boot();
    for (const auto& c : cases) {
        store.SetFloat("Sound", c.setting);
        audio->Clear();
        m->PlaySound(c.sound);
        auto plays = audio->Plays();
        ASSERT_EQ(plays.size(), 1u) << SoundNameText(c.sound);
        EXPECT_EQ(plays[0].clip, SoundNameText(c.sound));
        EXPECT_NEAR(plays[0].volume, c.expected, 1e-5) << SoundNameText(c.sound);
    }
}

TEST_F(AudioManagerTest, EffectsPlayOnlyAtFullSoundAndRotateOverFiveSources) {
    auto* m = Boot();
    store.SetFloat("Sound", 0.5f);
    m->PlayEffect("button_taped");
    EXPECT_TRUE(audio->Plays().empty());
    // A skipped effect does not use up a turn.
    EXPECT_EQ(m->effectIndex(), 0);

    store.SetFloat("Sound", 1);
    for (int i = 0; i < 6; ++i)
        m->PlayEffect("button_taped");
    EXPECT_EQ(audio->Plays().size(), 6u);
    // The index keeps counting past the five sources instead of wrapping to 1.
    EXPECT_EQ(m->effectIndex(), 6);

    engine::log::Capture log;
    m->PlayEffect("no_such_effect");
    EXPECT_TRUE(log.Contains("no_such_effect"));
    // A missing clip still advances the index, though nothing is played.
    EXPECT_EQ(m->effectIndex(), 7);
    EXPECT_EQ(audio->Plays().size(), 6u);
}

TEST_F(AudioManagerTest, MusicFollowsTheSettingAndCrossFades) {
    store.SetFloat("Music", 1);
    auto* m = Boot();
    // The music source sits on the manager's second child, so the order in which Build creates
    // children matters here.
    auto* music = m->gameObject().child(1)->GetComponent<engine::AudioSource>();
    EXPECT_FLOAT_EQ(music->volume(), 0.8f);

    // The music already assigned: nothing changes, not even the volume.
    m->PlayMusic(MusicName::BGM);
    Run(0.5f);
    EXPECT_FLOAT_EQ(music->volume(), 0.8f);

    m->PlayMusic(MusicName::BGM1);
    Run(0.5f);
    // The old clip fades out first and is swapped only afterwards: still BGM at 0.5 s, BGM1 by 1.1
    // s.
    EXPECT_LT(music->volume(), 0.8f);
    EXPECT_EQ(music->clip()->name(), "BGM");
    Run(0.6f);
    EXPECT_EQ(music->clip()->name(), "BGM1");
    Run(1.1f);
    // The fade ends at 1.0. ChangeBGMVolume then brings the music to 0.8, the level it had after
    // startup.
    EXPECT_FLOAT_EQ(music->volume(), 1.0f);
    m->ChangeBGMVolume();
    EXPECT_FLOAT_EQ(music->volume(), 0.8f);
}

TEST_F(AudioManagerTest, TheFirstManagerCreatedStaysTheInstance) {
    auto* first = Boot();
    auto* second = AudioManager::Build(*scene.CreateObject("More"));
    EXPECT_EQ(AudioManager::instance(), first);
    EXPECT_EQ(AudioManager::Instance(), first);
    EXPECT_NE(second, first);
}

TEST(SoundSet, EveryNamedSoundEffectAndMusicHasAClip) {
    for (int i = 0; i < kSoundNameCount; ++i) {
        // The cast relies on the sound names being numbered from 0 without gaps.
        auto name = SoundNameText(static_cast<SoundName>(i));
        EXPECT_TRUE(engine::Resources::Exists("Sound/" + std::string(name))) << name;
    }
    for (auto name : EffectNames())
        EXPECT_TRUE(engine::Resources::Exists("Sound/" + std::string(name))) << name;
    EXPECT_TRUE(engine::Resources::Exists("Music/BGM"));
    EXPECT_TRUE(engine::Resources::Exists("Music/BGM1"));
}
