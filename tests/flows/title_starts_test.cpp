// Which title a start meets: the title screen on a player's first start, the title overlay over the level
// scene on every later one, its card rain and decorations, and its Play going on into the next level.
// Set CORVANE_SHOTS to a folder to keep the overlay's frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <utility>

#include "engine/core/game_object.h"
#include "engine/storage/memory_store.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "foundation/data/level_data_manager_cv.h"
#include "foundation/scene/scene_mngr.h"
#include "levelscene/decorations/decorations.h"
#include "levelscene/titles/start_game_panel.h"
#include "tests/support/headless_world.h"

namespace {

using testing_support::HeadlessWorld;

std::filesystem::path ShotDir() {
    const char* dir = std::getenv("CORVANE_SHOTS");
    return dir && *dir ? std::filesystem::path(dir) : std::filesystem::path(::testing::TempDir());
}

// The store of a player who has started the game before, with `open` levels open.
void StartedBefore(engine::MemoryStore& saved, int open) {
    HeadlessWorld first;
    first.store().SetInt("IsTalk", 1);
    first.Start();
    first.Advance(0.5);
    LevelDataManagerCV::Instance().SetOpenLevelsCount(open);
    saved.CopyFrom(first.store());
}

int ActiveChildren(const engine::GameObject& parent) {
    int n = 0;
    for (std::size_t i = 0; i < parent.childCount(); ++i)
        n += parent.child(i)->activeSelf();
    return n;
}

}  // namespace

TEST(TitleStarts, AFirstStartMeetsTheTitleScreenAloneAndItsPlayLeadsToTheLevelScene) {
    HeadlessWorld world;
    world.store().SetInt("IsTalk", 1);
    world.Start();
    world.Advance(1);
    EXPECT_NE(world.Find("/Canvas/MainScene/PlayButton"), nullptr);
    EXPECT_EQ(world.Find("/Canvas/StartGamePanel"), nullptr);
    EXPECT_EQ(world.Find("/Canvas/objLevel"), nullptr);
    ASSERT_TRUE(world.TapObject("/Canvas/MainScene/PlayButton"));
    world.Advance(1.5);
    EXPECT_NE(world.Find("/Canvas/objLevel"), nullptr);
    EXPECT_EQ(world.Find("/Canvas/MainScene"), nullptr);
    // The overlay never follows the title screen.
    world.Advance(2);
    EXPECT_EQ(world.Find("/Canvas/StartGamePanel"), nullptr);
}

TEST(TitleStarts, ALaterStartOpensOnTheLevelSceneUnderTheOverlayWithItsCardRain) {
    engine::MemoryStore saved;
    StartedBefore(saved, 12);
    HeadlessWorld world;
    world.store().CopyFrom(saved);
    world.store().SetInt("UFO", 1);
    world.Start();
    world.Advance(0.1);
    EXPECT_EQ(world.Find("/Canvas/MainScene"), nullptr);
    EXPECT_NE(world.Find("/Canvas/objLevel"), nullptr);
    engine::GameObject* mask = world.Find("/Canvas/StartGamePanel/Mask");
    ASSERT_NE(mask, nullptr);
    // Four rows of three at once, one row more every 1.5 s; each card is gone once it has landed.
    EXPECT_EQ(ActiveChildren(*mask), 12);
    world.Advance(1.5);
    EXPECT_GE(ActiveChildren(*mask), 13);
    world.Advance(12);
    EXPECT_LE(ActiveChildren(*mask), 30);
    EXPECT_GE(ActiveChildren(*mask), 6);

    // The next level in digits on the badge, the teaser shown with the pyramid's flag set.
    engine::GameObject* digits = world.Find("/Canvas/StartGamePanel/Panel/LevelBadge/Digits");
    ASSERT_NE(digits, nullptr);
    EXPECT_TRUE(digits->FindChild("Num0")->activeSelf());
    EXPECT_TRUE(digits->FindChild("Num1")->activeSelf());
    EXPECT_FALSE(digits->FindChild("Num2")->activeSelf());
    EXPECT_NE(world.Find("/Canvas/StartGamePanel/Panel/UFOIcon/UFO"), nullptr);
    // The badge pulses every 2 s, the first time after 1 s.
    engine::GameObject* badge = world.Find("/Canvas/StartGamePanel/Panel/LevelBadge");
    ASSERT_NE(badge, nullptr);
    float largest = 0;
    for (int i = 0; i < 40; ++i) {
        largest = std::max(largest, badge->transform().localScale().x);
        world.Advance(0.05);
    }
    EXPECT_GT(largest, 1.15f);
    // The charm swings.
    engine::GameObject* charm = world.Find("/Canvas/StartGamePanel/Panel/Charm");
    ASSERT_NE(charm, nullptr);
    const float z0 = charm->transform().localEulerAngles().z;
    world.Advance(0.35);
    EXPECT_NE(charm->transform().localEulerAngles().z, z0);
    // The stars under the badge twinkle: each shows both its pictures within one turn of 1.2 s.
    engine::GameObject* star = world.Find("/Canvas/StartGamePanel/Panel/Stars/Star0");
    ASSERT_NE(star, nullptr);
    std::set<const void*> shown;
    for (int i = 0; i < 7; ++i) {
        shown.insert(star->GetComponent<engine::Image>()->sprite().get());
        world.Advance(0.2);
    }
    EXPECT_EQ(shown.size(), 2u);
    world.Screenshot(ShotDir() / "title_overlay.png");

    // Play: the overlay shrinks away and, with twelve open levels, the level start panel opens.
    ASSERT_TRUE(world.TapObject("/Canvas/StartGamePanel/Panel/PlayButton"));
    world.Advance(1);
    EXPECT_EQ(world.Find("/Canvas/StartGamePanel"), nullptr);
    const auto panels = world.ActivePanels();
    EXPECT_NE(std::find(panels.begin(), panels.end(), "UIPlayGoal"), panels.end());
}

TEST(TitleStarts, TheRainReusesItsLandedCardsSoALongTitleMakesNoNewOnes) {
    engine::MemoryStore saved;
    StartedBefore(saved, 12);
    HeadlessWorld world;
    world.store().CopyFrom(saved);
    world.Start();
    world.Advance(0.1);
    engine::GameObject* overlay = world.Find("/Canvas/StartGamePanel");
    ASSERT_NE(overlay, nullptr);
    const StartGamePanel& rain = *overlay->GetComponent<StartGamePanel>();
    engine::GameObject& mask = *world.Find("/Canvas/StartGamePanel/Mask");
    // A card falls for at most 8.5 s and a row comes every 1.5 s: once the first ones land, every new row
    // is dealt from the pool.
    world.Advance(12);
    const int made = rain.cardsMade();
    const std::size_t objects = mask.childCount();
    world.Advance(30);
    // Twenty more rows of three, and not one more card made.
    EXPECT_LE(rain.cardsMade(), made + 6);
    EXPECT_LE(mask.childCount(), objects + 6);
    EXPECT_LE(rain.cardsMade(), 40);
    EXPECT_GE(ActiveChildren(mask), 6);
    // Pooled cards wait hidden; every card on show is falling.
    for (const auto& pooled : rain.cardPool) {
        ASSERT_NE(pooled.Get(), nullptr);
        EXPECT_FALSE(pooled->activeSelf());
    }
}

TEST(TitleStarts, OnAScreenNarrowerThanNineBySixteenTheOverlaysFrameStretches) {
    engine::MemoryStore saved;
    StartedBefore(saved, 12);
    struct Case {
        int width, height;
        float frameHeight;
    };
    // 720 x 1600 is 0.8 of 9:16's width for its height: the frame grows by 1 / 0.8.
    for (const Case c :
         {Case{720, 1600, TableFrame::kDesignHeight / 0.8f}, Case{720, 1280, TableFrame::kDesignHeight},
          Case{900, 1280, TableFrame::kDesignHeight}}) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        HeadlessWorld::Options options;
        options.width = c.width;
        options.height = c.height;
        HeadlessWorld world(options);
        world.store().CopyFrom(saved);
        world.Start();
        world.Advance(0.5);
        engine::GameObject* frame = world.Find("/Canvas/StartGamePanel/Panel");
        ASSERT_NE(frame, nullptr);
        EXPECT_NEAR(engine::RectTransform::Of(*frame).sizeDelta().y, c.frameHeight, 0.5f);
        if (c.height == 1600) world.Screenshot(ShotDir() / "title_overlay_narrow.png");
    }
}

TEST(TitleStarts, TheOverlaysPlayWithFewLevelsOpenGoesStraightIntoTheLevelAndNeverComesBack) {
    engine::MemoryStore saved;
    StartedBefore(saved, 3);
    HeadlessWorld world;
    world.store().CopyFrom(saved);
    world.Start();
    world.Advance(1);
    EXPECT_EQ(world.Find("/Canvas/StartGamePanel/Panel/UFOIcon/UFO"), nullptr);
    ASSERT_TRUE(world.TapObject("/Canvas/StartGamePanel/Panel/PlayButton"));
    world.Advance(2);
    EXPECT_NE(world.Find("/Canvas/objGame"), nullptr);
    EXPECT_EQ(SceneMngr::currentScene, CurrentScene::Game);
    EXPECT_EQ(world.Find("/Canvas/StartGamePanel"), nullptr);
}

// Read right to left, the overlay's corners swap: the teaser stands on the right, the charm on the left.
TEST(TitleStarts, InArabicTheOverlaysCornersAreMirrored) {
    engine::MemoryStore saved;
    StartedBefore(saved, 8);
    saved.SetString("Language", "Arabic");
    HeadlessWorld world;
    world.store().CopyFrom(saved);
    world.Start();
    world.Advance(0.2);
    engine::GameObject* teaser = world.Find("/Canvas/StartGamePanel/Panel/UFOIcon");
    engine::GameObject* charm = world.Find("/Canvas/StartGamePanel/Panel/Charm");
    ASSERT_TRUE(teaser && charm);
    EXPECT_GT(teaser->transform().localPosition().x, 0);
    EXPECT_LT(charm->transform().localPosition().x, 0);
}
