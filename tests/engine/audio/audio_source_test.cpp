/*
 * Checks AudioSource and the Audio front by the events that reach a RecordingBackend, so nothing
 * is heard and no device is needed. A source turns its settings into Play, Gain and Stop events;
 * the volume in an event is the source's volume times the one-shot's scale times the master
 * volume, or 0 when muted. Clips end by engine time, which moves only when a test runs frames.
 * Sources set up before Scene::Boot stay quiet until it enables them.
 */
#include "engine/audio/audio_source.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/audio.h"
#include "engine/audio/recording_backend.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/time/time.h"
#include "tests/engine/audio/test_clips.h"

using namespace engine;
using Kind = AudioEvent::Kind;

namespace {

class AudioSourceTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Time, master volume and mute are static and keep what the last test left. Event times
        // are compared with plain numbers such as 0.5, so the clock has to start from zero.
        Time::Reset();
        Audio::SetMasterVolume(1);
        Audio::SetMuted(false);
        rec_ = &RecordingBackend::Install();
    }
    // This runs before the members are destroyed, so scene_ outlives the recording backend's time
    // as the installed one. From here on rec_ must not be used.
    void TearDown() override { Audio::Install(nullptr); }

    void Run(double seconds, float frame = 0.02f) {
        // Runs whole frames: 0.5 s at 0.02 s is 25 of them. The step is a float and the quotient
        // is not exact, so it is rounded rather than cut, which could lose a frame.
        for (long i = std::lround(seconds / frame); i > 0; --i)
            scene_.Frame(frame);
    }

    int CountOf(Kind kind) const {
        int n = 0;
        for (const auto& e : rec_->Events())
            n += e.kind == kind;
        return n;
    }

    Scene scene_;
    RecordingBackend* rec_ = nullptr;
    // Events report the part of the name after the slash, here "BGM", as the clip, and the whole
    // as the resource name.
    AudioClipPtr music_ = AudioClip::FromBytes("Music/BGM", test_clips::ToneWav(1.0));
    AudioClipPtr click_ = AudioClip::FromBytes("Sound/Click", test_clips::ToneWav(0.2));
};

}  // namespace

TEST_F(AudioSourceTest, PlayOnEnableStartsTheClipAtBoot) {
    auto* source = scene_.CreateObject("Music")->AddComponent<AudioSource>();
    source->SetClip(music_);
    source->SetLoop(true);
    source->SetVolume(0.8f);
    // Nothing has been sent yet, so clip, loop and volume can be set in any order before Boot and
    // still arrive together in a single Play.
    EXPECT_TRUE(rec_->Events().empty());
    scene_.Boot();
    const auto plays = rec_->Plays();
    ASSERT_EQ(plays.size(), 1u);
    const AudioEvent& play = plays[0];
    EXPECT_EQ(play.clip, "BGM");
    EXPECT_EQ(play.resourceName, "Music/BGM");
    EXPECT_FLOAT_EQ(play.volume, 0.8f);
    EXPECT_TRUE(play.loop);
    EXPECT_TRUE(source->isPlaying());
}

TEST_F(AudioSourceTest, WithoutPlayOnEnableNothingStarts) {
    auto* source = scene_.CreateObject("Sound")->AddComponent<AudioSource>();
    source->SetClip(click_);
    source->SetPlayOnEnable(false);
    scene_.Boot();
    EXPECT_TRUE(rec_->Plays().empty());
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, SwitchingTheObjectOffStopsAndOnRestarts) {
    GameObject* object = scene_.CreateObject("Music");
    auto* source = object->AddComponent<AudioSource>();
    source->SetClip(music_);
    source->SetLoop(true);
    scene_.Boot();
    Run(0.5);
    object->SetActive(false);
    EXPECT_FALSE(source->isPlaying());
    ASSERT_EQ(CountOf(Kind::Stop), 1);
    EXPECT_EQ(rec_->Events().back().kind, Kind::Stop);
    EXPECT_EQ(rec_->Events().back().clip, "BGM");
    object->SetActive(true);
    EXPECT_TRUE(source->isPlaying());
    // Switching on again is a second Play with a voice of its own, not a resume of the first. Its
    // time is 0.5 because Run(0.5) made 25 frames of 0.02 s and nothing else moved the clock.
    ASSERT_EQ(rec_->Plays().size(), 2u);
    EXPECT_NEAR(rec_->Plays()[1].time, 0.5, 1e-5);
}

TEST_F(AudioSourceTest, ParentSwitchedOffStopsTheSourceToo) {
    GameObject* parent = scene_.CreateObject("Audio");
    GameObject* child = parent->CreateChild("Music");
    auto* source = child->AddComponent<AudioSource>();
    source->SetClip(music_);
    source->SetLoop(true);
    scene_.Boot();
    // The child's own switch is never touched; it is stopped and restarted purely through its
    // parent's state.
    parent->SetActive(false);
    EXPECT_FALSE(source->isPlaying());
    parent->SetActive(true);
    EXPECT_TRUE(source->isPlaying());
}

TEST_F(AudioSourceTest, OnceOnlyClipEndsAfterItsLengthLoopedOneDoesNot) {
    auto* once = scene_.CreateObject("Once")->AddComponent<AudioSource>();
    once->SetClip(click_);  // 0.2 s
    auto* looped = scene_.CreateObject("Looped")->AddComponent<AudioSource>();
    looped->SetClip(click_);
    looped->SetLoop(true);
    scene_.Boot();
    // The checks fall at 0.1 s and 0.3 s, well to either side of the clip's end at 0.2 s, where
    // float rounding of the summed frames could tip the answer.
    Run(0.1);
    EXPECT_TRUE(once->isPlaying());
    Run(0.2);
    EXPECT_FALSE(once->isPlaying());
    EXPECT_TRUE(looped->isPlaying());
    // The plays are in the order the objects were created, so index 0 is the once-only source and
    // 1 the looped one.
    EXPECT_FALSE(rec_->Plays()[0].loop);
    EXPECT_TRUE(rec_->Plays()[1].loop);
}

TEST_F(AudioSourceTest, PlayStopAndRestart) {
    auto* source = scene_.CreateObject("Sound")->AddComponent<AudioSource>();
    source->SetPlayOnEnable(false);
    source->SetClip(music_);
    scene_.Boot();
    source->Play();
    EXPECT_TRUE(source->isPlaying());
    source->Play();  // restarts: the first voice stops, a second starts
    EXPECT_EQ(rec_->Plays().size(), 2u);
    EXPECT_EQ(CountOf(Kind::Stop), 1);
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(CountOf(Kind::Stop), 2);
    source->Stop();  // nothing left to stop
    EXPECT_EQ(CountOf(Kind::Stop), 2);
}

TEST_F(AudioSourceTest, OneShotsLayerWithTheirOwnScale) {
    auto* source = scene_.CreateObject("Sound")->AddComponent<AudioSource>();
    source->SetClip(music_);
    source->SetLoop(true);
    source->SetVolume(0.5f);
    scene_.Boot();
    source->PlayOneShot(click_, 10.0f);
    source->PlayOneShot(click_, 0.0f);
    source->PlayOneShot(click_, 0.25f);
    source->PlayOneShot(click_, 25.0f);  // beyond the range: 10
    auto plays = rec_->PlaysOf("Click");
    // Scale 0 still starts a voice, so all four shots are recorded.
    ASSERT_EQ(plays.size(), 4u);
    // The scale is limited to 10 and then multiplied by the source's 0.5: 10 gives 5, 0.25 gives
    // 0.125, and 25 is cut to 10 and gives 5 again.
    EXPECT_FLOAT_EQ(plays[0].volume, 5.0f);
    EXPECT_FLOAT_EQ(plays[1].volume, 0.0f);
    EXPECT_FLOAT_EQ(plays[2].volume, 0.125f);
    EXPECT_FLOAT_EQ(plays[3].volume, 5.0f);
    for (const auto& p : plays)
        EXPECT_FALSE(p.loop);
    // The source's own clip plays on under them.
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(CountOf(Kind::Stop), 0);
}

TEST_F(AudioSourceTest, ScaleOfTenAtFullVolumeReachesTheBackendAsTen) {
    auto* source = scene_.CreateObject("Sound")->AddComponent<AudioSource>();
    scene_.Boot();
    source->PlayOneShot(click_, 10.0f);
    // The source has no clip of its own, so Boot played nothing and the last play can only be the
    // one-shot. Its gain is 1 x 10 x 1: the limit of 1 on a source's volume does not apply to the
    // product.
    ASSERT_TRUE(rec_->LastPlay());
    EXPECT_FLOAT_EQ(rec_->LastPlay()->volume, 10.0f);
}

TEST_F(AudioSourceTest, VolumeChangeReachesPlayingVoicesAndOneShots) {
    auto* source = scene_.CreateObject("Music")->AddComponent<AudioSource>();
    source->SetClip(music_);
    source->SetLoop(true);
    scene_.Boot();
    source->PlayOneShot(click_, 2.0f);
    // Drops the two Play events, so that what is left comes from the volume change alone.
    rec_->Clear();
    source->SetVolume(0.25f);
    ASSERT_EQ(rec_->Events().size(), 2u);
    EXPECT_EQ(rec_->Events()[0].kind, Kind::Gain);
    EXPECT_FLOAT_EQ(rec_->Events()[0].volume, 0.25f);
    // The source's own voice is told first, at 0.25; the one-shot keeps its scale of 2 and gets
    // 0.25 x 2 = 0.5.
    EXPECT_FLOAT_EQ(rec_->Events()[1].volume, 0.5f);
    source->SetVolume(3.0f);  // a source's volume is 0..1
    EXPECT_FLOAT_EQ(source->volume(), 1.0f);
}

TEST_F(AudioSourceTest, DisablingStopsOneShotsToo) {
    GameObject* object = scene_.CreateObject("Sound");
    auto* source = object->AddComponent<AudioSource>();
    scene_.Boot();
    source->PlayOneShot(click_, 1.0f);
    object->SetActive(false);
    // The source was given no clip, so this Stop belongs to the one-shot.
    EXPECT_EQ(CountOf(Kind::Stop), 1);
    // Off, the source plays nothing.
    source->PlayOneShot(click_, 1.0f);
    source->Play();
    EXPECT_EQ(rec_->Plays().size(), 1u);
}

TEST_F(AudioSourceTest, MasterVolumeAndMuteScaleEverything) {
    auto* source = scene_.CreateObject("Music")->AddComponent<AudioSource>();
    source->SetClip(music_);
    source->SetLoop(true);
    source->SetVolume(0.8f);
    scene_.Boot();
    Audio::SetMasterVolume(0.5f);
    // 0.8 from the source times 0.5 from the master.
    EXPECT_FLOAT_EQ(rec_->Events().back().volume, 0.4f);
    source->PlayOneShot(click_, 2.0f);
    // A voice started later takes the master volume in as well: 0.8 x 2 x 0.5 = 0.8.
    EXPECT_FLOAT_EQ(rec_->LastPlay()->volume, 0.8f);
    Audio::SetMuted(true);
    // Muting sends the playing voices a gain of 0, and a one-shot begun while muted starts at 0
    // too, so both can come back when the sound does.
    EXPECT_FLOAT_EQ(rec_->Events().back().volume, 0.0f);
    source->PlayOneShot(click_, 1.0f);
    EXPECT_FLOAT_EQ(rec_->LastPlay()->volume, 0.0f);
    EXPECT_TRUE(source->isPlaying());  // muted, not stopped
    Audio::SetMuted(false);
    // 0.4 is what the music (0.8 x 0.5) and the second one-shot (0.8 x 1 x 0.5) both return to;
    // the first one-shot would be 0.8.
    EXPECT_FLOAT_EQ(rec_->Events().back().volume, 0.4f);
    Audio::SetMasterVolume(7);
    EXPECT_FLOAT_EQ(Audio::MasterVolume(), 1.0f);
}

TEST_F(AudioSourceTest, SourceAddedAtRunTimePlaysOnEnable) {
    scene_.Boot();
    GameObject* object = scene_.CreateObject("Effects");
    auto* added = object->AddComponent<AudioSource>();
    EXPECT_TRUE(rec_->Plays().empty());  // no clip yet
    added->PlayOneShot(click_, 1.0f);
    EXPECT_EQ(rec_->Plays().size(), 1u);

    // The music is swapped as the game does it: assign, then switch the source off and on.
    auto* music = scene_.CreateObject("Music")->AddComponent<AudioSource>();
    music->SetLoop(true);
    music->SetClip(music_);
    // In a booted scene the source was enabled inside AddComponent, before it had a clip, so
    // play-on-enable had nothing to start. Off and on gives it a second enable with the clip in
    // place.
    music->SetEnabled(false);
    music->SetEnabled(true);
    EXPECT_TRUE(music->isPlaying());
    EXPECT_EQ(music->clip()->name(), "BGM");
}

TEST_F(AudioSourceTest, AssigningAnotherClipStopsThePlayingOne) {
    auto* source = scene_.CreateObject("Music")->AddComponent<AudioSource>();
    source->SetClip(music_);
    source->SetLoop(true);
    scene_.Boot();
    source->SetClip(click_);
    // The new clip does not take over by itself: the source is left stopped until it is played or
    // enabled again.
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(rec_->Events().back().kind, Kind::Stop);
}

TEST_F(AudioSourceTest, MissingClipIsALoggedNoOp) {
    log::Capture capture;
    auto clip = AudioClip::Load("Sound/DoesNotExist");
    EXPECT_EQ(clip, nullptr);
    EXPECT_TRUE(capture.Contains("DoesNotExist"));
    auto* source = scene_.CreateObject("Sound")->AddComponent<AudioSource>();
    // The null clip is tried by every route a source offers here: play-on-enable at Boot, Play and
    // PlayOneShot. None of them may reach the backend.
    source->SetClip(clip);
    scene_.Boot();
    source->Play();
    source->PlayOneShot(clip, 2.0f);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_TRUE(rec_->Events().empty());
}

TEST_F(AudioSourceTest, DestroyingTheObjectStopsWhatItPlays) {
    GameObject* object = scene_.CreateObject("Music");
    auto* source = object->AddComponent<AudioSource>();
    source->SetClip(music_);
    source->SetLoop(true);
    scene_.Boot();
    Destroy(object);
    // One frame is run before counting, so the test does not depend on whether Destroy acts at
    // once or at the end of a frame.
    scene_.Frame(0.02f);
    EXPECT_EQ(CountOf(Kind::Stop), 1);
}

// This stands outside the fixture because the scene has to die while the recording backend is
// still installed; the inner block sees to that.
TEST(AudioSourceTeardown, SceneTornDownWithoutHooksStillStopsTheVoices) {
    auto& rec = RecordingBackend::Install();
    {
        Scene scene;
        auto* source = scene.CreateObject("Music")->AddComponent<AudioSource>();
        source->SetClip(AudioClip::FromBytes("Music/BGM", test_clips::ToneWav(0.5)));
        source->SetLoop(true);
        scene.Boot();
    }
    // One Play from Boot and one Stop from the scene's destruction. They are read before
    // Install(nullptr), which replaces the backend rec refers to.
    ASSERT_EQ(rec.Events().size(), 2u);
    EXPECT_EQ(rec.Events()[1].kind, AudioEvent::Kind::Stop);
    Audio::Install(nullptr);
}

TEST(AudioFront, DefaultBackendIsSilentAndKeepsTime) {
    Time::Reset();
    Audio::Install(nullptr);
    EXPECT_EQ(Audio::Backend().Name(), "silent");
    auto clip = AudioClip::FromBytes("Sound/Tone", test_clips::ToneWav(0.1));
    const VoiceId voice = Audio::Play(clip, 1.0f, false);
    EXPECT_TRUE(Audio::IsPlaying(voice));
    // A single step of 0.2 s passes the end of the 0.1 s clip. The silent backend has no device to
    // ask, so engine time alone ends the voice.
    Time::BeginFrame(0.2f, 0.2);
    EXPECT_FALSE(Audio::IsPlaying(voice));
    // 0 is the id that stands for no voice.
    EXPECT_EQ(Audio::Play(nullptr, 1.0f, false), 0u);
}

TEST(AudioFront, ReplacingTheBackendForgetsOldVoices) {
    auto& first = RecordingBackend::Install();
    auto clip = AudioClip::FromBytes("Sound/Tone", test_clips::ToneWav(1.0));
    const VoiceId voice = Audio::Play(clip, 1.0f, true);
    EXPECT_TRUE(first.IsPlaying(voice));
    auto& second = RecordingBackend::Install();
    EXPECT_FALSE(Audio::IsPlaying(voice));
    const VoiceId next = Audio::Play(clip, 1.0f, true);
    // A source may still hold an id from the old backend. If numbering began again, that id could
    // stop or fade a voice that belongs to something else.
    EXPECT_NE(next, voice);  // ids are never reused
    EXPECT_EQ(second.Plays().size(), 1u);
    Audio::Install(nullptr);
}
