/*
 * Drives the mascot's reactions and checks which animation plays on track 0 and what follows it.
 * The fixture hands the Avatar a SkeletonGraphic, boots the scene and then steps that figure's
 * animation state through Run instead of running frames. One table covers the reactions singly,
 * and further tests cover one reaction interrupting another. The last two tests do without the
 * fixture: one uses an Avatar with no figure, the other reads the skeleton data and its sprites.
 */
#include "foundation/avatar/avatar.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/anim/skeleton_data.h"
#include "engine/anim/skeleton_graphic.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "foundation/art/art_library.h"
#include "foundation/avatar/avatar_art.h"

namespace {

// The mascot on the shipped skeleton, its animation state stepped by hand.
class AvatarTest : public ::testing::Test {
  protected:
    // The figure is given to the avatar before Boot, so it is in place when the creation hooks
    // run. If the skeleton did not load, the assertion ends the setup and gtest skips the test
    // body, which would otherwise use a null state.
    void SetUp() override {
        auto* figure = scene.CreateObject("Mascot")->AddComponent<engine::SkeletonGraphic>();
        figure->SetSkeletonData(engine::SkeletonData::Load("anim/avatar"));
        ASSERT_NE(figure->animation().data(), nullptr);
        avatar = scene.CreateObject("Avatar")->AddComponent<Avatar>();
        avatar->sg = engine::Handle<engine::SkeletonGraphic>(figure);
        scene.Boot();
        state = &figure->animation();
    }
    // Small steps, as frames would come.
    void Run(float seconds) {
        // Adding a half makes the cast round to the nearest step: a product that lands just under
        // a whole number does not lose its last step.
        for (int i = 0, n = static_cast<int>(seconds * 100 + 0.5f); i < n; ++i)
            state->Update(0.01f);
    }
    std::string Playing() const {
        auto entry = state->GetCurrent(0);
        return entry ? entry->animationName() : "";
    }
    bool Looping() const { return state->GetCurrent(0) && state->GetCurrent(0)->loop(); }

    engine::Scene scene;
    Avatar* avatar = nullptr;
    engine::SkeletonAnimation* state = nullptr;
};

struct Reaction {
    const char* name;
    std::function<void(Avatar&)> call;
    const char* first;
    bool firstLoops;
    const char* then;  // nullptr: nothing is queued
    bool thenLoops;
    // Seconds from the call to the change to the queued animation; 0 where nothing is queued.
    float after;
};

}  // namespace

TEST_F(AvatarTest, EachReactionSetsItsAnimationAndQueuesItsReturnFromItsStart) {
    const Reaction reactions[] = {
        {"DoInit", [](Avatar& a) { a.DoInit(); }, "init", false, nullptr, false, 0},
        {"DoShowUp", [](Avatar& a) { a.DoShowUp(); }, "show_up", false, "idle", true, 2.233f},
        {"DoIdle", [](Avatar& a) { a.DoIdle(); }, "idle", true, nullptr, false, 0},
        {"DoFear1", [](Avatar& a) { a.DoFear1(false); }, "fear1", false, "idle", true, 5},
        {"DoFear2", [](Avatar& a) { a.DoFear2(false); }, "fear2", false, "idle", true, 5},
        {"DoGiveUp", [](Avatar& a) { a.DoGiveUp(false); }, "give_up", false, "init", false, 1.667f},
        {"DoNotMatch", [](Avatar& a) { a.DoNotMatch(); }, "not_match", false, "idle", true, 2},
        {"DoPointDown", [](Avatar& a) { a.DoPointDown(); }, "point_down", false, "idle", true, 2.7f},
        {"DoPoor", [](Avatar& a) { a.DoPoor(false); }, "poor", false, "idle", true, 4},
        {"DoRateUs", [](Avatar& a) { a.DoRateUs(false); }, "rate_us", false, "idle", true, 2},
        {"DoSad1", [](Avatar& a) { a.DoSad1(); }, "sad1_1", false, "sad1_2", true, 3.333f},
        {"DoSad2", [](Avatar& a) { a.DoSad2(false); }, "sad2", false, "idle", true, 4},
        {"DoSmile1", [](Avatar& a) { a.DoSmile1(false); }, "smile1", false, "idle", true, 2},
        {"DoSmile2", [](Avatar& a) { a.DoSmile2(false); }, "smile2", false, "idle", true, 2},
        {"DoSmile3", [](Avatar& a) { a.DoSmile3(false); }, "smile3", false, "idle", true, 2},
        {"DoSmile4 once", [](Avatar& a) { a.DoSmile4(false); }, "smile4", false, "smile1", true, 2},
        {"DoSmile4 looping", [](Avatar& a) { a.DoSmile4(true); }, "smile4", false, "smile1", true, 2},
        {"DoSleep", [](Avatar& a) { a.DoSleep(false); }, "sleepy", false, "idle", true, 2},
        // Looping reactions queue nothing and run until the next one.
        {"DoFear1 looping", [](Avatar& a) { a.DoFear1(true); }, "fear1", true, nullptr, false, 0},
        {"DoFear2 looping", [](Avatar& a) { a.DoFear2(true); }, "fear2", true, nullptr, false, 0},
        {"DoGiveUp looping", [](Avatar& a) { a.DoGiveUp(true); }, "give_up", true, nullptr, false, 0},
        {"DoPoor looping", [](Avatar& a) { a.DoPoor(true); }, "poor", true, nullptr, false, 0},
        {"DoRateUs looping", [](Avatar& a) { a.DoRateUs(true); }, "rate_us", true, nullptr, false, 0},
        {"DoSad2 looping", [](Avatar& a) { a.DoSad2(true); }, "sad2", true, nullptr, false, 0},
        {"DoSmile1 looping", [](Avatar& a) { a.DoSmile1(true); }, "smile1", true, nullptr, false, 0},
        {"DoSmile2 looping", [](Avatar& a) { a.DoSmile2(true); }, "smile2", true, nullptr, false, 0},
        {"DoSmile3 looping", [](Avatar& a) { a.DoSmile3(true); }, "smile3", true, nullptr, false, 0},
        {"DoSleep looping", [](Avatar& a) { a.DoSleep(true); }, "sleepy", true, nullptr, false, 0},
    };
    engine::log::Capture log;
    for (const Reaction& r : reactions) {
        SCOPED_TRACE(r.name);
        // Each row starts half a second into idle, so a return timed from anything but the
        // reaction's own start would miss the window checked below.
        avatar->DoIdle();
        Run(0.5f);
        r.call(*avatar);
        EXPECT_EQ(Playing(), r.first);
        EXPECT_EQ(Looping(), r.firstLoops);
        if (!r.then) {
            // Six seconds outlast the longest return in the table, 5 s, so a wrongly queued one
            // would show.
            Run(6);
            EXPECT_EQ(Playing(), r.first);
            continue;
        }
        // The change must fall in a window of about 0.1 s: for DoNotMatch, 1.95 s still shows
        // not_match and 2.05 s shows idle.
        Run(r.after - 0.05f);
        EXPECT_EQ(Playing(), r.first);
        Run(0.1f);
        EXPECT_EQ(Playing(), r.then);
        EXPECT_EQ(Looping(), r.thenLoops);
    }
    // gtest evaluates the streamed part only on failure, so front() is not called on an empty
    // list.
    EXPECT_TRUE(log.Lines().empty()) << log.Lines().front();
}

TEST_F(AvatarTest, AReactionCutsTheRunningOneShortAndDropsItsReturn) {
    avatar->DoFear1(true);
    Run(1.3f);
    avatar->DoSmile1(false);
    EXPECT_EQ(Playing(), "smile1");
    // smile1 gives way 2 s after its own call, so it still plays at 1.95 s and is gone at 2.05 s;
    // the 1.3 s spent in fear1 do not count.
    Run(1.95f);
    EXPECT_EQ(Playing(), "smile1");
    Run(0.1f);
    EXPECT_EQ(Playing(), "idle");

    // The second of two quick reactions keeps only its own return.
    avatar->DoSmile2(false);
    Run(0.5f);
    avatar->DoPointDown();
    // The return of smile2 was due 1.5 s into this run and must not cut point_down short.
    // point_down's own return comes at 2.7 s, between the checks at 2.0 and 2.75.
    Run(2.0f);
    EXPECT_EQ(Playing(), "point_down");
    Run(0.75f);
    EXPECT_EQ(Playing(), "idle");

    avatar->DoFear2(true);
    Run(3);
    avatar->DoIdle();
    EXPECT_EQ(Playing(), "idle");
}

TEST_F(AvatarTest, InitHoldsThroughTheReturnItCancelled) {
    avatar->DoShowUp();
    Run(1);
    avatar->DoInit();
    // The return queued by show_up was due 2.233 s after its call; this run goes on to 6 s, well
    // past it.
    Run(5);
    EXPECT_EQ(Playing(), "init");
    EXPECT_FALSE(Looping());
}

TEST_F(AvatarTest, GivingUpEndsHiddenRatherThanResting) {
    avatar->DoGiveUp(false);
    Run(1.7f);
    EXPECT_EQ(Playing(), "init");
    // give_up leads to init at 1.667 s, not to idle, and the ten extra seconds show that nothing
    // is queued behind init.
    Run(10);
    EXPECT_EQ(Playing(), "init");
}

TEST(AvatarWithoutFigure, ReactionsAreLoggedNotCrashed) {
    engine::Scene scene;
    auto* avatar = scene.CreateObject("Avatar")->AddComponent<Avatar>();
    scene.Boot();
    // Opened after Boot, so only the reaction itself can supply the expected line.
    engine::log::Capture log;
    avatar->DoSmile3(false);
    EXPECT_TRUE(log.Contains("no figure to play \"smile3\""));
}

TEST(AvatarSkeleton, ShipsEveryAnimationAndDrawsEveryPart) {
    engine::log::Capture log;
    const auto data = engine::SkeletonData::Load("anim/avatar");
    ASSERT_NE(data, nullptr);
    EXPECT_TRUE(log.Lines().empty()) << log.Lines().front();
    // These are the names the reaction table expects, including those that are only returned to,
    // such as sad1_2.
    for (const char* name :
         {"init", "show_up", "idle", "fear1", "fear2", "give_up", "not_match", "point_down", "poor",
          "rate_us", "sad1_1", "sad1_2", "sad2", "smile1", "smile2", "smile3", "smile4", "sleepy"})
        EXPECT_NE(data->FindAnimation(name), nullptr) << name;
    for (const engine::SlotData& slot : data->slots) {
        if (slot.part.shape != engine::PartShape::Sprite) continue;
        const auto sprite = AvatarArt::Get(slot.part.sprite);
        ASSERT_NE(sprite, nullptr) << slot.part.sprite;
        // A sprite that is not null is not enough: it must also differ from the library's missing
        // one.
        EXPECT_NE(sprite, ArtLibrary::Missing()) << slot.part.sprite;
        EXPECT_GT(sprite->PixelSize().x, 0) << slot.part.sprite;
    }
}
