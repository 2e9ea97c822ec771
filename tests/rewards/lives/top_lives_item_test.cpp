/*
 * Checks that the lives widget shows the count, the countdown and the unlimited state of
 * LivesModel, and that its button asks for the shop. The tests wire a widget by hand or take the
 * one from BuildTopLivesItem, boot the world and then change the model or let time pass. The model
 * measures time by the phone's clock while the widget refreshes with the game's frames, so both
 * have to be moved for a countdown to be right.
 */
#include "rewards/lives/top_lives_item.h"

#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/core/utility.h"
#include "foundation/panels/panel_prefabs.h"
#include "localisation/multi_language.h"
#include "rewards/lives/lives_model.h"
#include "rewards/lives/top_lives_item_prefab.h"
#include "tests/foundation/effects/widget_world.h"

namespace {

class LivesWidget : public ::testing::Test {
  protected:
    LivesWidget() { world.clock.SetNow({2026, 12, 27, 12, 0, 0}); }

    TopLivesItem& Widget() {
        engine::GameObject& object = world.Ui("TopLivesItem");
        auto* item = object.AddComponent<TopLivesItem>();
        item->textLivesCount = world.Ui("Count", &object).AddComponent<engine::Text>();
        item->textCountDown = world.Ui("CountDown", &object).AddComponent<engine::Text>();
        item->textUnlimited = &world.Ui("Unlimited", &object);
        return *item;
    }
    // The phone's clock and the game's frames move together.
    void Pass(float seconds) {
        // The clock jumps first, so the frames that follow already see the new time.
        world.clock.Advance(seconds);
        world.Run(seconds);
    }
    // Taken from the language table by id, so the checks do not depend on the wording.
    static std::string Full() { return MultiLanguage::GetLanguageStringById(3); }

    widgets_test::WidgetWorld world;
};

TEST_F(LivesWidget, CountsDownToTheNextLifeAndShowsFullWhenItArrives) {
    TopLivesItem& item = Widget();
    world.Boot();
    world.Step();
    EXPECT_EQ(item.textLivesCount->text(), "5");
    EXPECT_EQ(item.textCountDown->text(), Full());
    EXPECT_FALSE(item.textUnlimited->activeSelf());

    ASSERT_TRUE(LivesModel::Instance().SubtracALife());
    EXPECT_EQ(item.textLivesCount->text(), "4");  // at once, not at the next second
    EXPECT_EQ(item.textCountDown->text(), "30:00");
    Pass(1);
    EXPECT_EQ(item.textCountDown->text(), "29:59");
    // Together with the second above this makes the full 1800.
    Pass(1799);
    EXPECT_EQ(item.textLivesCount->text(), "5");
    EXPECT_EQ(item.textCountDown->text(), Full());
}

TEST_F(LivesWidget, TwoWidgetsShowTheSameTimeAndDoNotDoubleTheRefill) {
    TopLivesItem& menu = Widget();
    TopLivesItem& game = Widget();
    world.Boot();
    world.Step();
    ASSERT_TRUE(LivesModel::Instance().SubtracALife());
    // If each widget advanced the refill by itself, ten seconds would count twice and show 29:40.
    Pass(10);
    EXPECT_EQ(menu.textCountDown->text(), "29:50");
    EXPECT_EQ(game.textCountDown->text(), "29:50");
    // 910 seconds have passed, leaving 890, or 14:50. Counted twice they would be 1820, enough to
    // bring the life back, so the count of 4 is a check too.
    Pass(900);
    EXPECT_EQ(LivesModel::Instance().CurrentLives(), 4);
    EXPECT_EQ(menu.textCountDown->text(), "14:50");
}

TEST_F(LivesWidget, AnUnlimitedPeriodShowsItsTimeLeftInPlaceOfTheCount) {
    TopLivesItem& item = Widget();
    world.Boot();
    world.Step();
    LivesModel::Instance().AddUnlimitedLivesTime(7200);
    EXPECT_TRUE(item.textUnlimited->activeSelf());
    // The whole object of the count is hidden, not just its text emptied.
    EXPECT_FALSE(item.textLivesCount->gameObject().activeSelf());
    EXPECT_EQ(item.textCountDown->text(), Utility::GetTimeSting(7200));
    // At exactly the end the normal view returns, and the countdown reads full because no life was
    // spent.
    Pass(7200);
    EXPECT_FALSE(item.textUnlimited->activeSelf());
    EXPECT_TRUE(item.textLivesCount->gameObject().activeSelf());
    EXPECT_EQ(item.textCountDown->text(), Full());
}

TEST_F(LivesWidget, TheButtonSoundsAndAsksForTheLivesShop) {
    AudioManager::Build(*world.scene.CreateObject("Manager"));
    BuildPanelManager(*world.canvas);
    TopLivesItem& item = Widget();
    world.Boot();
    // Forgets earlier sounds, so that exactly one can be expected from the tap.
    world.audio->Clear();
    item.OnButtonLivesTaped();
    world.Step();
    EXPECT_EQ(world.audio->PlaysOf("button_taped").size(), 1u);
    EXPECT_TRUE(world.log.Contains("LivesShop"));
}

TEST_F(LivesWidget, TheBuiltWidgetIsWiredToItsTextsAndItsShopButton) {
    BuildPanelManager(*world.canvas);
    engine::GameObject& root = BuildTopLivesItem(*world.canvas);
    auto* item = root.GetComponent<TopLivesItem>();
    ASSERT_NE(item, nullptr);
    world.Boot();
    world.Step();
    EXPECT_EQ(item->textLivesCount->text(), "5");
    EXPECT_EQ(item->textCountDown->text(), Full());
    EXPECT_FALSE(item->textUnlimited->activeSelf());

    engine::GameObject* plus = root.FindChild("AddButton");
    ASSERT_NE(plus, nullptr);
    // Goes through the button's own event, so it fails if the builder left the handler
    // unconnected, which a direct call would not show.
    plus->GetComponent<engine::Button>()->onClick.Invoke();
    world.Step();
    EXPECT_TRUE(world.log.Contains("LivesShop"));
}

}  // namespace
