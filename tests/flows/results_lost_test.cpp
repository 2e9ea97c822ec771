// A lost level end to end: the more-cards panel's offers (five cards at a rising price, three for a
// video once per level), the two-press give-up, the lost panel and the life it takes.
#include <gtest/gtest.h>

#include "engine/ui/text.h"
#include "match/results/panel_continue.h"
#include "rewards/lives/lives_model.h"
#include "store/notify/system_notify.h"
#include "tests/flows/results_world.h"

namespace {

using results_flow::ResultsWorld;

class ResultsLostFlow : public ::testing::Test {
  protected:
    void SetUp() override {
        r.Start();
        r.PlayLevel(2);
        r.DrawToStuck();
    }
    std::size_t Stock() { return Corvane::Instance()->leftCards.size(); }
    std::string Price() { return PanelContinue::Instance()->peiceText->text(); }

    ResultsWorld r;
};

TEST_F(ResultsLostFlow, FiveCardsCostMoreEachTimeUntilTheCoinShop) {
    r.world.store().SetInt("Gold", 200);
    EXPECT_EQ(Price(), "80");
    ASSERT_TRUE(r.world.TapObject("ButtonAdd5"));
    r.world.Advance(2);
    EXPECT_EQ(r.Int("Gold"), 120);
    EXPECT_EQ(Stock(), 5u);
    EXPECT_FALSE(r.UIOpen("UIAddMovesAndBoosters"));
    const auto& calls = r.world.host().calls();
    EXPECT_TRUE(std::any_of(calls.begin(), calls.end(), [](const engine::HostCall& c) {
        return c.method == "onExchange" && c.text == "tool3" && c.number == 1;
    }));

    r.OfferAgain();
    EXPECT_EQ(Price(), "110");
    ASSERT_TRUE(r.world.TapObject("ButtonAdd5"));
    r.world.Advance(2);
    EXPECT_EQ(r.Int("Gold"), 10);

    r.OfferAgain();
    EXPECT_EQ(Price(), "140");
    ASSERT_TRUE(r.world.TapObject("ButtonAdd5"));
    r.world.Advance(1);
    EXPECT_EQ(r.Int("Gold"), 10);
    EXPECT_TRUE(r.PanelOpen("GoldShop"));
    EXPECT_TRUE(r.UIOpen("UIAddMovesAndBoosters"));  // the offer waits behind the shop
}

TEST_F(ResultsLostFlow, AFreeToolPaysForFiveCardsAndANewPlayStartsTheCountAgain) {
    // The first offer of the level counted: no free tool was held.
    ASSERT_TRUE(r.UIOpen("UIAddMovesAndBoosters"));
    UIManager::Instance().GetPanel(UIPanelType::UIAddMovesAndBoosters)->CloseItself();
    r.world.store().SetInt("Tool2", 2);
    r.OfferAgain();
    EXPECT_EQ(PanelContinue::Instance()->add5Count->text(), "Free x2");
    ASSERT_TRUE(r.world.TapObject("ButtonAdd5"));
    r.world.Advance(2);
    EXPECT_EQ(r.Int("Tool2"), 1);
    EXPECT_EQ(Stock(), 5u);
    EXPECT_EQ(PanelContinue::count, 1);

    r.world.store().SetInt("Tool2", 0);
    r.OfferAgain();
    EXPECT_EQ(Price(), "110");
    UIManager::Instance().GetPanel(UIPanelType::UIAddMovesAndBoosters)->CloseItself();

    SceneMngr::Instance()->GotoSceneLevel();
    r.world.Advance(1.2);
    r.PlayLevel(2);
    r.DrawToStuck();
    EXPECT_EQ(Price(), "80");
}

TEST_F(ResultsLostFlow, ThreeCardsForAVideoOncePerLevelAndOnlyForItsOwnRequest) {
    UIManager::Instance().GetPanel(UIPanelType::UIAddMovesAndBoosters)->CloseItself();
    r.world.host().Inject("NotifyVideoReady", "1");
    r.world.Step();
    ASSERT_TRUE(SystemNotify::isVideoReady);
    r.OfferAgain();
    ASSERT_TRUE(PanelContinue::Instance()->objAddByVideo->activeSelf());

    // A video another screen asked for grants no cards here.
    SystemNotify::videoBonusType = 20;
    SystemPorting::OpenVideoAd();
    r.world.host().Inject("NotifyVideoWatched", "");
    r.world.Advance(0.5);
    EXPECT_EQ(Stock(), 0u);

    ASSERT_TRUE(r.world.TapObject("ButtonWatch"));
    r.world.host().Inject("NotifyVideoWatched", "");
    r.world.Advance(2);
    EXPECT_EQ(Stock(), 3u);
    EXPECT_EQ(PanelContinue::levelVideoAddCardsTimes, 1);
    EXPECT_EQ(PanelContinue::GetTodayAddByVideoTimes(), 1);
    EXPECT_FALSE(r.UIOpen("UIAddMovesAndBoosters"));
    // The same answer again: nothing more.
    r.world.host().Inject("NotifyVideoWatched", "");
    r.world.Advance(1);
    EXPECT_EQ(Stock(), 3u);

    r.OfferAgain();
    EXPECT_FALSE(PanelContinue::Instance()->objAddByVideo->activeSelf());
}

TEST_F(ResultsLostFlow, GivingUpTakesTwoPressesThenTheLostPanelTakesALifeOnce) {
    r.world.Advance(0.9);
    EXPECT_EQ(r.world.Find("ButtonEndGameBig"), nullptr);  // the countdown first
    r.world.Advance(3.3);
    // Eight cards left: the first press warns of the life.
    ASSERT_TRUE(r.world.TapObject("ButtonEndGameBig"));
    EXPECT_TRUE(PanelContinue::Instance()->lifeTip->activeSelf());
    EXPECT_FALSE(PanelContinue::Instance()->goldcardTip->activeSelf());
    UIManager::Instance().GetPanel(UIPanelType::UIAddMovesAndBoosters)->CloseItself();

    // Each opening asks twice again; with few cards left the tip counts them.
    r.OfferAgain(5);
    r.world.Advance(4.2);
    ASSERT_TRUE(r.world.TapObject("ButtonEndGameBig"));
    EXPECT_EQ(PanelContinue::Instance()->textLeftCards->text(), "You are so close! You only left 5 card!");
    EXPECT_FALSE(r.UIOpen("UIFailed"));

    ASSERT_TRUE(r.world.TapObject("ButtonEndGameBig"));
    r.world.Advance(1);
    ASSERT_TRUE(r.UIOpen("UIFailed"));
    EXPECT_FALSE(r.UIOpen("UIAddMovesAndBoosters"));
    EXPECT_EQ(r.CodeCount(40002), 1);
    EXPECT_EQ(LivesModel::Instance().CurrentLives(), 4);
    EXPECT_EQ(r.Int("FailCount"), 1);
    // The match mode counts the failure in its own wallet too.
    EXPECT_EQ(r.Int("failed_times"), 1);
    EXPECT_EQ(r.Int("level_failed_timesCV12"), 1);  // filed under the count of open levels
    EXPECT_TRUE(Corvane::Instance()->tableCards.empty());

    ASSERT_TRUE(r.world.TapObject("ButtonContinue"));
    r.world.Advance(1.2);
    EXPECT_EQ(SceneMngr::currentScene, CurrentScene::Level);
    EXPECT_EQ(r.CodeCount(40002), 1);
    EXPECT_EQ(LivesModel::Instance().CurrentLives(), 4);
}

}  // namespace
