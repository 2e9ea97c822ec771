// A pyramid level's start and the pieces around play, end to end in the headless world: the deal's
// flights and the start banner before the first draw, the UFO joker's flight, the tool a level offers, the
// save slot's slide-in and its lock above level 20, the sounds and the missed-move hint of the taps, and
// the day's streak record and level task the takes feed.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/audio/recording_backend.h"
#include "engine/core/transform.h"
#include "engine/host/recording_host.h"
#include "engine/storage/preference_store.h"
#include "engine/tween/transform_tweens.h"
#include "foundation/data/data_manager.h"
#include "foundation/data/level_data_manager.h"
#include "foundation/panels/panel_manager.h"
#include "foundation/scene/scene_mngr.h"
#include "match/banner/start_tip.h"
#include "match/results/panel_tool_unlock.h"
#include "pyramid/card.h"
#include "pyramid/game_manager.h"
#include "pyramid/save_area.h"
#include "store/notify/system_notify.h"
#include "store/system_porting.h"
#include "tests/support/pyramid_harness.h"
#include "tools/pyramidgen/design.h"

namespace {

using testing_support::HeadlessWorld;
using testing_support::PyramidHarness;
using testing_support::ShippedLine;

class PyramidStart : public testing_support::PyramidFlowTest {
  protected:
    void TearDown() override {
        GameManager::showToolArrow = nullptr;
        PyramidFlowTest::TearDown();
    }
    // The first table card still on the table.
    pyramid::Card& FirstTableView() {
        GameManager& game = pyramid.controller();
        return *game.cardViews()[static_cast<std::size_t>(game.board().tableCardList().front())];
    }
};

TEST_F(PyramidStart, CardsFlyInAndTheBannerShowsTheGoalBeforeTheFirstDraw) {
    // Level 12 brings in the blue card: the banner shows the gold and the blue goal.
    ASSERT_TRUE(pyramid.Open(12, pyramidgen::DealSeed(12)));
    world.Advance(0.4);
    GameManager& game = pyramid.controller();
    ASSERT_FALSE(game.board().tableCardList().empty());
    engine::Transform& flying = FirstTableView().transform();
    EXPECT_TRUE(engine::IsTweening(flying));
    EXPECT_NE(flying.localEulerAngles().z, 0);  // cards turn upright on their way
    EXPECT_FALSE(game.started());
    EXPECT_FALSE(game.canTouch);
    // The banner drops in once the table has been dealt and turned up; no card is drawn under it.
    StartTip* banner = game.startTip.Get();
    ASSERT_NE(banner, nullptr);
    for (int i = 0; i < 60 && !banner->running(); ++i)
        world.Advance(0.1);
    ASSERT_TRUE(banner->running());
    EXPECT_EQ(flying.localEulerAngles().z, 0);
    const engine::Vec3 landed = flying.localPosition();
    EXPECT_TRUE(banner->blueSlot->activeSelf());
    EXPECT_FALSE(banner->normalSlot->activeSelf());
    EXPECT_TRUE(game.board().usedCardList().empty());
    EXPECT_FALSE(game.canTouch);
    world.Advance(3);
    EXPECT_EQ(flying.localPosition(), landed);
    EXPECT_FALSE(banner->running());
    EXPECT_TRUE(game.started());
    EXPECT_TRUE(game.canTouch);
    EXPECT_EQ(game.board().usedCardList().size(), 1u);
    EXPECT_FALSE(game.board().CanUnDo());
}

TEST_F(PyramidStart, TheUfoFliesInTheUfoJokerAboveLevelNineOnly) {
    ASSERT_TRUE(world.EnterLevelScene());
    engine::PlayerPrefs::SetInt("UFO", 1);
    for (int level : {9, 10}) {
        ASSERT_TRUE(pyramid.Open(level, pyramidgen::DealSeed(level))) << level;
        world.Advance(0.2);
        GameManager& game = pyramid.controller();
        const engine::GameObject* ufo = game.ufo.Get();
        ASSERT_NE(ufo, nullptr);
        bool flew = false;
        const std::filesystem::path shot =
            std::filesystem::temp_directory_path() / ("pyramid_ufo_" + std::to_string(::getpid()) + ".png");
        for (int i = 0; i < 100; ++i) {
            world.Advance(0.1);
            // The picture of the UFO lowering its joker.
            if (!flew && ufo->activeSelf() && game.ufoLight.Get()->activeSelf()) {
                world.Advance(0.3);
                ASSERT_TRUE(world.Screenshot(shot));
                EXPECT_GT(std::filesystem::file_size(shot), 10000u);
                flew = true;
            }
        }
        EXPECT_FALSE(ufo->activeSelf()) << level;  // gone again
        if (level == 9) {
            EXPECT_FALSE(flew);
            EXPECT_TRUE(world.audio().PlaysOf("UFOBonus").empty());
            continue;
        }
        EXPECT_TRUE(flew);
        EXPECT_EQ(world.audio().PlaysOf("UFOBonus").size(), 1u);
        ASSERT_FALSE(game.board().bossCardList().empty());
        const engine::Transform& joker =
            game.cardViews()[static_cast<std::size_t>(game.board().bossCardList().back())]->transform();
        EXPECT_NEAR(joker.localScale().x, 1.1f, 1e-4f);
        EXPECT_NEAR(joker.localPosition().y, GameManager::bossPos.y, 1e-3f);
    }
}

TEST_F(PyramidStart, ALevelOffersTheToolItHasReachedAndTheHammersArrowFollowsItsClaim) {
    pyramid.keepToolsLocked = true;
    // Level 7 offers the joker.
    ASSERT_TRUE(pyramid.Enter(7, 4));
    world.Advance(0.5);
    EXPECT_TRUE(pyramid.PanelOpen("ToolUnLock"));
    EXPECT_EQ(PanelToolUnLock::toolIndex, 0);
    EXPECT_FALSE(PanelToolUnLock::showTip);
    ASSERT_TRUE(pyramid.TapPanelButton("ToolUnLock", "Panel/ButtonClaim"));
    world.Advance(1);
    EXPECT_FALSE(DataManager::IsToolLocked(0));
    // Level 18, the joker owned: the hammer, and once claimed the tool bar points at its slot.
    std::vector<int> arrows;
    GameManager::showToolArrow = [&arrows](bool show, int index) {
        if (show) arrows.push_back(index);
    };
    ASSERT_TRUE(pyramid.Enter(18, 4));
    world.Advance(0.5);
    ASSERT_TRUE(pyramid.PanelOpen("ToolUnLock"));
    EXPECT_EQ(PanelToolUnLock::toolIndex, 1);
    ASSERT_TRUE(pyramid.TapPanelButton("ToolUnLock", "Panel/ButtonClaim"));
    world.Advance(1);
    EXPECT_EQ(arrows, std::vector<int>{1});
    EXPECT_FALSE(PanelToolUnLock::showTip);
    EXPECT_FALSE(DataManager::IsToolLocked(1));
    // Both owned: nothing is offered.
    ASSERT_TRUE(pyramid.Enter(19, 4));
    world.Advance(0.5);
    EXPECT_FALSE(pyramid.PanelOpen("ToolUnLock"));
}

TEST_F(PyramidStart, WithoutAToolBarTheHammersOfferLeavesTheTableOpen) {
    pyramid.keepToolsLocked = true;
    DataManager::SetToolStatus(0, false);
    ASSERT_TRUE(pyramid.Enter(18, 4));
    world.Advance(0.5);
    ASSERT_TRUE(pyramid.PanelOpen("ToolUnLock"));
    GameManager::showToolArrow = nullptr;  // the play screen's tool bar taken away
    ASSERT_TRUE(pyramid.TapPanelButton("ToolUnLock", "Panel/ButtonClaim"));
    world.Advance(1);
    EXPECT_TRUE(pyramid.controller().canTouch);
}

TEST_F(PyramidStart, TheSaveSlotSlidesInAndAboveLevelTwentyIsBoughtForTheLevel) {
    // Level 28 uses the slot: it slides in from the right during the start.
    ASSERT_TRUE(pyramid.Open(28, pyramidgen::DealSeed(28)));
    world.Advance(0.3);
    GameManager& game = pyramid.controller();
    pyramid::UI_SaveArea* slot = game.saveArea();
    ASSERT_NE(slot, nullptr);
    EXPECT_FALSE(slot->gameObject().activeSelf());
    EXPECT_GT(slot->transform().localPosition().x, GameManager::savePos.x);
    for (int i = 0; i < 150 && !game.started(); ++i)
        world.Advance(0.1);
    world.Advance(0.5);
    ASSERT_TRUE(slot->gameObject().activeInHierarchy());
    EXPECT_NEAR(slot->transform().localPosition().x, GameManager::savePos.x, 1e-3f);
    // Locked: a tap opens the unlock panel and parks nothing; too few coins send the player to the shop.
    ASSERT_TRUE(pyramid.SaveSlotLocked());
    pyramid.TapSaveSlot(0.6);
    EXPECT_TRUE(pyramid.PanelOpen("SaveArea"));
    EXPECT_EQ(game.board().savedCard(), -1);
    DataManager::ChangeGoldCount(29 - DataManager::GetGoldCount());
    ASSERT_TRUE(pyramid.TapPanelButton("SaveArea", "Panel/ButtonGold"));
    world.Advance(0.6);
    EXPECT_TRUE(pyramid.PanelOpen("GoldShop"));
    EXPECT_TRUE(pyramid.SaveSlotLocked());
    EXPECT_EQ(DataManager::GetGoldCount(), 29);
    PanelManager::instance()->ExitPanel();
    world.Advance(0.6);
    // Thirty coins open it for this level; the slot then parks the waste top.
    DataManager::ChangeGoldCount(1);
    ASSERT_TRUE(pyramid.TapPanelButton("SaveArea", "Panel/ButtonGold"));
    world.Advance(0.8);
    EXPECT_FALSE(pyramid.SaveSlotLocked());
    EXPECT_EQ(DataManager::GetGoldCount(), 0);
    EXPECT_FALSE(pyramid.PanelOpen("SaveArea"));
    pyramid.TapSaveSlot();
    EXPECT_GE(game.board().savedCard(), 0);
    // The next start of the level is locked again; a watched video of kind 2 opens it.
    ASSERT_TRUE(pyramid.Enter(28, pyramidgen::DealSeed(28)));
    EXPECT_TRUE(pyramid.SaveSlotLocked());
    SystemNotify::videoBonusType = pyramid::PanelSaveArea::kVideoBonusType;
    SystemPorting::OpenVideoAd();
    world.host().Inject("NotifyVideoWatched", "");
    world.Advance(0.2);
    EXPECT_FALSE(pyramid.SaveSlotLocked());
}

TEST_F(PyramidStart, BelowLevelSixteenTheSlotIsNeverPrepared) {
    ASSERT_TRUE(pyramid.Enter(15, 4));
    pyramid::UI_SaveArea* slot = pyramid.controller().saveArea();
    ASSERT_NE(slot, nullptr);
    slot->Initialize(15);
    EXPECT_FALSE(slot->prepared());
    EXPECT_FALSE(slot->SlideIn());
    EXPECT_FALSE(slot->gameObject().activeSelf());
}

TEST_F(PyramidStart, TapsSoundByStreakAndADrawHintsTheCardsItPassesOver) {
    ASSERT_TRUE(pyramid.Enter(1, pyramidgen::DealSeed(1)));
    GameManager& game = pyramid.controller();
    world.audio().Clear();
    // Level 1's last table cards take one on another: the streak's sounds rise with it.
    const std::vector<int> table = game.board().tableCardList();
    pyramid.TapCard(table[table.size() - 1]);
    pyramid.TapCard(table[table.size() - 2]);
    EXPECT_EQ(world.audio().PlaysOf("PickTableCard").size(), 2u);
    EXPECT_EQ(world.audio().PlaysOf("PickCombo1").size(), 1u);
    EXPECT_EQ(world.audio().PlaysOf("PickCombo2").size(), 1u);
    // A card that does not adjoin is refused with its sound and stays where it lies.
    const std::vector<int> takeable = game.board().HaveCardToPick();
    ASSERT_FALSE(takeable.empty());
    int refused = -1;
    for (int id : game.board().tableCardList())
        if (!game.board().card(id).isPressed &&
            std::find(takeable.begin(), takeable.end(), id) == takeable.end())
            refused = id;
    if (refused >= 0) {
        const engine::Vec3 at =
            game.cardViews()[static_cast<std::size_t>(refused)]->transform().localPosition();
        pyramid.TapCard(refused, 0.8);
        EXPECT_EQ(world.audio().PlaysOf("CantPickCard").size(), 1u);
        EXPECT_EQ(game.cardViews()[static_cast<std::size_t>(refused)]->transform().localPosition(), at);
    }
    // A draw while cards could be taken: they hop; the draw goes ahead.
    const std::size_t hand = game.board().handCardList().size();
    pyramid.Draw(0.05);
    EXPECT_EQ(game.board().handCardList().size(), hand - 1);
    EXPECT_EQ(world.audio().PlaysOf("PickHandCard").size(), 1u);
    EXPECT_TRUE(
        engine::IsTweening(game.cardViews()[static_cast<std::size_t>(takeable.front())]->transform()));
    EXPECT_EQ(game.MissTip().empty(), game.board().HaveCardToPick().empty());
}

TEST_F(PyramidStart, ATakenCardHopsOntoTheWasteAndAGoldOneBurstsWhereItLands) {
    ASSERT_TRUE(pyramid.Enter(1, pyramidgen::DealSeed(1)));
    GameManager& game = pyramid.controller();
    bool sawGold = false;
    for (const pyramidgen::Move& m : ShippedLine(1)) {
        if (game.isGameOver) break;
        if (m.kind == pyramidgen::Move::Draw) {
            pyramid.Draw();
            continue;
        }
        if (m.kind != pyramidgen::Move::Take) continue;
        const bool gold = game.board().card(m.card).isGold;
        world.audio().Clear();
        pyramid.TapCard(m.card, 0.2);
        const engine::Transform& t = game.cardViews()[static_cast<std::size_t>(m.card)]->transform();
        EXPECT_TRUE(engine::IsTweening(t));
        EXPECT_EQ(world.audio().PlaysOf("CollectGoldCard").size(), 0u);
        world.Advance(0.5);
        EXPECT_NEAR(t.localPosition().x, GameManager::usedPos.x, 1e-3f);
        EXPECT_NEAR(t.localPosition().y, GameManager::usedPos.y, 1e-3f);
        if (!gold) continue;
        sawGold = true;
        EXPECT_EQ(world.audio().PlaysOf("CollectGoldCard").size(), 1u);
        EXPECT_NE(world.Find("CollectGoldCardEffect"), nullptr);
        world.Advance(2.2);
        EXPECT_EQ(world.Find("CollectGoldCardEffect"), nullptr);
    }
    EXPECT_TRUE(sawGold);
}

TEST_F(PyramidStart, TakesRaiseTheDaysStreakRecordAndCountTheLevelTask) {
    struct Case {
        int stored;
        int claimed;
        int expected;  // after a streak of 6
    } cases[] = {{0, 0, 6}, {5, 0, 6}, {7, 0, 7}, {14, 0, 14}, {3, 1, 3}};
    ASSERT_TRUE(world.EnterLevelScene());
    for (const Case& c : cases) {
        engine::PlayerPrefs::SetInt("CompleteCombo", c.stored);
        engine::PlayerPrefs::SetInt("DailyTaskBonus1", c.claimed);
        engine::PlayerPrefs::SetString("LevelTaskType", "CardSpade");
        engine::PlayerPrefs::SetInt("LevelTaskCount", 0);
        ASSERT_TRUE(pyramid.Enter(1, pyramidgen::DealSeed(1)));
        GameManager& game = pyramid.controller();
        const std::vector<int> table = game.board().tableCardList();
        int spades = 0;
        for (std::size_t s = 1; s <= 6; ++s) {
            const int id = table[table.size() - s];
            spades += game.board().card(id).cardColor == 0 ? 1 : 0;
            pyramid.TapCard(id);
        }
        EXPECT_EQ(engine::PlayerPrefs::GetInt("CompleteCombo", -1), c.expected) << c.stored;
        EXPECT_EQ(DataManager::GetTaskCount(), spades);
        // An undone take is counted off again.
        const bool lastWasSpade = game.board().card(table[table.size() - 6]).cardColor == 0;
        DataManager::ChangeUnDoCount(1);
        pyramid.TapUndo();
        EXPECT_EQ(DataManager::GetTaskCount(), spades - (lastWasSpade ? 1 : 0));
    }
}

}  // namespace
