// The level-start banner and the one-time booster hint.
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/storage/memory_store.h"
#include "engine/storage/preference_store.h"
#include "foundation/data/data_manager.h"
#include "match/banner/banner_prefabs.h"
#include "match/banner/booster_guide.h"
#include "match/banner/start_tip.h"
#include "tests/support/ui_test_scene.h"

namespace {

// Runs the banner under a game object that starts inactive, so that activating it plays the part
// of a level start. Tests then advance the clock with Run and read the banner's height, speed and
// running state.
class Banner : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::PlayerPrefs::Install(&store);
        game = ui.canvas->CreateChild("objGame");
        // Switched off before the banner is built and the scene boots, so the drop starts only
        // when a test activates it.
        game->SetActive(false);
        tip = BuildStartTip(*game);
        ui.Boot();
    }
    // The preferences hold a pointer to this fixture's store, so it is withdrawn before the store
    // is destroyed.
    void TearDown() override { engine::PlayerPrefs::Install(nullptr); }
    float Y() const { return tip->transform().localPosition().y; }
    // A press and a release, each in a frame of its own so that components get to see both. This
    // also moves the clock on by two frames.
    void Press() {
        engine::Input::BeginFrame();
        engine::Input::PointerDown({360, 640});
        ui.scene.Frame(testing_support::UiTestScene::kFrame);
        engine::Input::BeginFrame();
        engine::Input::PointerUp({360, 640});
        ui.scene.Frame(testing_support::UiTestScene::kFrame);
    }

    // Declared before the scene, so it is destroyed after it.
    engine::MemoryStore store;
    testing_support::UiTestScene ui;
    engine::GameObject* game = nullptr;
    StartTip* tip = nullptr;
};

TEST_F(Banner, ItDropsInRestsAndLeavesAtEveryLevelStart) {
    for (int start = 0; start < 2; ++start) {
        game->SetActive(true);
        EXPECT_TRUE(tip->objCorvane->activeSelf());
        EXPECT_FALSE(tip->comboSlot->activeSelf());
        ui.Run(1.0f);
        EXPECT_NEAR(Y(), 0, 1e-3);
        ui.Run(1.5f);
        EXPECT_FALSE(tip->running());
        EXPECT_FALSE(tip->objCorvane->activeSelf());
        // The next pass needs a fresh activation to start the banner again.
        game->SetActive(false);
    }
}

TEST_F(Banner, ATapWhileItIsOnScreenHurriesIt) {
    game->SetActive(true);
    ui.Run(0.5f);
    Press();
    EXPECT_FLOAT_EQ(tip->speed(), StartTip::kHurrySpeed);
    // One second in all: an untapped banner is still resting at height 0 by then.
    ui.Run(0.5f);
    EXPECT_FALSE(tip->running());
}

TEST_F(Banner, ATapAfterItHasGoneUpChangesNothing) {
    game->SetActive(true);
    // Nearly gone: past the rest and most of the way up.
    ui.Run(StartTip::kInSeconds + StartTip::kRestSeconds + StartTip::kOutSeconds * 0.96f);
    // Both conditions must hold first, or the tap would not test a banner that is still running
    // but already too high to hurry.
    ASSERT_TRUE(tip->running());
    ASSERT_GE(Y(), StartTip::kHurryBelowY);
    Press();
    EXPECT_FLOAT_EQ(tip->speed(), 1);
}

TEST_F(Banner, ABoosterHintShowsOnceItsToolIsUnlockedUntilTapped) {
    engine::GameObject* object = ui.canvas->CreateChild("Guide");
    engine::GameObject* content = object->CreateChild("Content");
    // Inactive while its fields are filled in, so that activation finds the content and the index
    // set.
    object->SetActive(false);
    auto* guide = object->AddComponent<BoosterGuide>();
    guide->objContent = content;
    guide->index = 6;
    object->SetActive(true);
    EXPECT_FALSE(content->activeSelf());
    // False means unlocked. The hint appears at once, without a frame being run.
    DataManager::SetToolStatus(6, false);
    EXPECT_TRUE(content->activeSelf());
    guide->OnButtonTaped();
    EXPECT_FALSE(content->activeSelf());
    EXPECT_EQ(engine::PlayerPrefs::GetInt("guide_finish_6"), 1);
    // Activating again must respect the saved flag, although the tool is still unlocked.
    object->SetActive(false);
    object->SetActive(true);
    EXPECT_FALSE(content->activeSelf());
}

}  // namespace
