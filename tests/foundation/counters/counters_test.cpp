/*
 * Places coin, card and lives counters in a small UI world and checks what they show after the
 * stored numbers change. Widgets are added before the world boots, and the tests that read a label
 * attach it by then, so the components start with it in place. DataManager and CardGold then
 * change a number, and the result is read back from the label, the store or the log. The pulse and
 * idle-chain tests move time on with Run.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/text.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/counters/card_gold.h"
#include "foundation/counters/gold.h"
#include "foundation/counters/strength.h"
#include "foundation/data/data_manager.h"
#include "foundation/panels/panel_prefabs.h"
#include "tests/foundation/effects/widget_world.h"

namespace {

class Counters : public ::testing::Test {
  protected:
    Gold& CoinCounter() {
        engine::GameObject& object = world.Ui("Gold");
        auto* gold = object.AddComponent<Gold>();
        gold->goldText = world.Ui("Text", &object).AddComponent<engine::Text>();
        return *gold;
    }
    CardGold& CardCounter() {
        engine::GameObject& object = world.Ui("CardGold");
        auto* counter = object.AddComponent<CardGold>();
        counter->cardText = world.Ui("Text", &object).AddComponent<engine::Text>();
        return *counter;
    }
    // Reads the balance back from the store, so the expectations hold whatever the balance was
    // before the change.
    static std::string Coins() { return std::to_string(DataManager::GetGoldCount()); }
    widgets_test::WidgetWorld world;
};

TEST_F(Counters, CoinCountersFollowTheStoreOnlyWhileEnabled) {
    Gold& first = CoinCounter();
    Gold& second = CoinCounter();
    world.Boot();
    world.Step();
    DataManager::ChangeGoldCount(25);
    EXPECT_EQ(first.goldText->text(), Coins());
    EXPECT_EQ(second.goldText->text(), Coins());

    // The disabled counter misses the change of 40 and keeps its old text. Enabling it brings the
    // text up to date without a further change of the balance.
    second.gameObject().SetActive(false);
    const std::string shownWhenDisabled = second.goldText->text();
    DataManager::ChangeGoldCount(40);
    EXPECT_EQ(first.goldText->text(), Coins());
    EXPECT_EQ(second.goldText->text(), shownWhenDisabled);
    second.gameObject().SetActive(true);
    EXPECT_EQ(second.goldText->text(), Coins());
    // Both counters are alive; second is the instance here, having been both created and enabled
    // last.
    EXPECT_EQ(Gold::Instance(), &second);
}

TEST_F(Counters, APulseAskedForWhileOneRunsIsDropped) {
    Gold& gold = CoinCounter();
    world.Boot();
    gold.ShowAni();
    world.Run(0.1f);
    EXPECT_NEAR(gold.transform().localScale().x, 1.1f, 0.01f);
    gold.ShowAni();  // dropped: the running pulse is not restarted or queued
    // This makes 0.25 s in all, enough for one pulse to finish: the scale is back at 1 and a new
    // request is accepted again.
    world.Run(0.15f);
    EXPECT_FALSE(gold.ani());
    EXPECT_FLOAT_EQ(gold.transform().localScale().x, 1);
    gold.ShowAni();
    EXPECT_TRUE(gold.ani());
    world.Run(0.1f);
    EXPECT_GT(gold.transform().localScale().x, 1.05f);
}

TEST_F(Counters, CoinShopMissingIsRefusedWithAMessage) {
    BuildPanelManager(*world.canvas);
    Gold& gold = CoinCounter();
    world.Boot();
    gold.ButtonAdd();
    EXPECT_TRUE(world.log.Contains("GoldShop"));
}

TEST_F(Counters, GoldCardsAreStoredUnclampedAndShownByEveryCounter) {
    EXPECT_EQ(CardGold::Count(), 0);
    CardGold::SetCount(-3);  // stored as it is
    CardGold& counter = CardCounter();
    // The -3 was stored before this counter existed, so its text stays empty until the world has
    // booted and stepped.
    EXPECT_EQ(counter.cardText->text(), "");
    world.Boot();
    world.Step();
    EXPECT_EQ(counter.cardText->text(), "-3");
    // -3 + 12 = 9, shown at once without another step.
    CardGold::SetCount(CardGold::Count() + 12);
    EXPECT_EQ(counter.cardText->text(), "9");
    EXPECT_EQ(world.store.GetInt("gold_card", 0), 9);
    counter.gameObject().SetActive(false);  // listens from creation to destruction
    CardGold::SetCount(4);
    EXPECT_EQ(counter.cardText->text(), "4");
}

TEST_F(Counters, LivesButtonSoundsOnceAndAsksForTheLivesShop) {
    AudioManager::Build(*world.scene.CreateObject("Manager"));
    BuildPanelManager(*world.canvas);
    engine::GameObject& object = world.Ui("Strength");
    auto* lives = object.AddComponent<Strength>();
    lives->strengthText = world.Ui("Text", &object).AddComponent<engine::Text>();
    lives->strengthText->SetText("5");
    world.Boot();
    // Drops what was played during the boot, so the single sound counted below belongs to the
    // button.
    world.audio->Clear();
    lives->ButtonAdd();
    world.Step();
    EXPECT_EQ(world.audio->PlaysOf("button_taped").size(), 1u);
    EXPECT_TRUE(world.log.Contains("LivesShop"));
    EXPECT_EQ(lives->strengthText->text(), "5");
}

TEST_F(Counters, EachEnablingOfTheLivesWidgetStartsOneMoreIdleChain) {
    engine::GameObject& object = world.Ui("Strength");
    auto* lives = object.AddComponent<Strength>();
    world.Boot();
    world.Run(2.5f);
    EXPECT_EQ(lives->timerChains(), 1);
    // Disabling does not end the chain begun at the boot, so enabling again leaves two of them.
    object.SetActive(false);
    object.SetActive(true);
    EXPECT_EQ(lives->timerChains(), 2);
}

}  // namespace
