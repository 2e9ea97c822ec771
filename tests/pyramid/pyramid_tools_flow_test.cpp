// The pyramid tools played from the play screen's tool bar and as pre-level tools, end to end in the
// headless world: counts, unlimited slots, the shop, the host's item reports, each tool on a shipped
// level, the armed hammer and how it is put down, and the start offer of the joker and the hammer.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "engine/host/recording_host.h"
#include "engine/input/input.h"
#include "engine/render/sprite_renderer.h"
#include "engine/storage/preference_store.h"
#include "foundation/data/data_manager.h"
#include "foundation/data/level_data_manager.h"
#include "foundation/panels/panel_manager.h"
#include "foundation/panels/ui_manager.h"
#include "foundation/remote/layout_download.h"
#include "foundation/scene/scene_mngr.h"
#include "match/board/level_tool_picks.h"
#include "match/results/panel_tool_unlock.h"
#include "pyramid/card.h"
#include "pyramid/display/game_ui_manager.h"
#include "pyramid/game_manager.h"
#include "pyramid/tools/card_turn.h"
#include "pyramid/tools/tool_in_play.h"
#include "pyramid/tutorial/tip_manager.h"
#include "store/shops/panel_tool_shop.h"
#include "tests/support/pyramid_harness.h"
#include "tools/pyramidgen/design.h"

namespace {

using pyramid::CardType;
using testing_support::HeadlessWorld;
using testing_support::PyramidHarness;

// Keys, locks, moss, vines, arrows, a chain and a leaf: every tool has something to act on.
constexpr int kLevel = 170;

class PyramidTools : public testing_support::PyramidFlowTest {
  protected:
    void EnterWithTools(int level = kLevel, int count = 2) {
        ASSERT_TRUE(pyramid.Enter(level, pyramidgen::DealSeed(level)));
        for (int t = 0; t < 7; ++t)
            DataManager::ChangeToolCount(t, count);
    }
    GameManager& game() { return pyramid.controller(); }
    const pyramid::Board& board() { return game().board(); }
    int Uses() { return engine::PlayerPrefs::GetInt("ToolUseCount", 0); }
    bool Reported(const std::string& item) {
        const auto& calls = world.host().calls();
        return std::any_of(calls.begin(), calls.end(),
                           [&](const auto& c) { return c.method == "onUse" && c.text == item; });
    }
    engine::GameObject* Part(const char* object, const char* child) {
        engine::GameObject* o = world.Find(object);
        return o ? o->FindChild(child) : nullptr;
    }
    pyramid::Card& View(int id) { return *game().cardViews()[static_cast<std::size_t>(id)]; }
    static bool Shows(const engine::SpriteRenderer* part) { return part && part->gameObject().activeSelf(); }
    static float TurnAngle(const pyramid::Card& view) { return view.transform().localEulerAngles().y; }
    // Lets the frames pass until `done` holds (at most `limit` seconds).
    void AdvanceUntil(const std::function<bool()>& done, double limit = 5) {
        for (double t = 0; t < limit && !done(); t += 0.02)
            world.Advance(0.02);
    }
    pyramid::UI_ToolInPlay& Bar() { return *pyramid::GameUIManager::instance()->toolInPlay.Get(); }
    static bool Open(const std::string& name) {
        const auto open = PanelManager::instance()->OpenPanelNames();
        return std::find(open.begin(), open.end(), name) != open.end();
    }
    int FirstTable(bool covered) {
        for (int id : board().tableCardList())
            if (board().card(id).isPressed == covered) return id;
        return -1;
    }
};

TEST_F(PyramidTools, UnlimitedSlotsSpendNothingUntilMarkedLimitedAndEveryUseIsCountedAndReported) {
    EnterWithTools();
    // Fresh install: the joker's slot shows the unlimited mark and spends nothing.
    EXPECT_TRUE(Part("ToolSlot0", "Unlimited")->activeSelf());
    pyramid.TapTool(0, 0.8);
    EXPECT_EQ(DataManager::GetToolCount(0), 2);
    EXPECT_EQ(board().currentValue, 100);
    EXPECT_EQ(Uses(), 1);
    EXPECT_TRUE(Reported("tool1"));
    // The pre-level tools' slots have no unlimited mark and always spend.
    EXPECT_EQ(Part("ToolSlot3", "Unlimited"), nullptr);
    pyramid.TapTool(3);
    pyramid.WaitForTools();
    EXPECT_EQ(DataManager::GetToolCount(3), 1);
    EXPECT_TRUE(Reported("tool4"));
    // A won level marks the slot limited: from then on a use spends one.
    pyramid::UI_ToolInPlay::Setlimited(0);
    DataManager::OnToolChange();
    EXPECT_FALSE(Part("ToolSlot0", "Unlimited")->activeSelf());
    pyramid.TapTool(0, 0.8);
    EXPECT_EQ(DataManager::GetToolCount(0), 1);
    EXPECT_EQ(Uses(), 3);
    EXPECT_FALSE(board().CanUnDo());
}

TEST_F(PyramidTools, NoneOwnedOpensTheShopAndALockedToolDoesNothing) {
    ASSERT_TRUE(pyramid.Enter(kLevel, pyramidgen::DealSeed(kLevel)));
    // An unlimited slot with none owned still opens the shop; nothing is spent or counted.
    EXPECT_TRUE(Part("ToolSlot6", "Unlimited")->activeSelf());
    EXPECT_FALSE(Part("ToolSlot6", "NoBoosters")->activeSelf());
    pyramid.TapTool(6);
    EXPECT_TRUE(Open("ToolShop2"));
    EXPECT_EQ(PanelToolShop2::toolIndex, 6);
    EXPECT_EQ(Uses(), 0);
    PanelManager::instance()->ExitPanel();
    world.Advance(1);
    DataManager::SetToolStatus(5, true);
    DataManager::ChangeToolCount(5, 1);
    pyramid.TapTool(5, 3);
    EXPECT_EQ(DataManager::GetToolCount(5), 1);
    EXPECT_EQ(Uses(), 0);
    EXPECT_FALSE(Open("ToolShop2"));
}

TEST_F(PyramidTools, JokerAddFiveAndFireworksActOnTheWasteTheDrawPileAndTheTable) {
    EnterWithTools();
    const std::size_t used = board().usedCardList().size();
    pyramid.TapTool(0, 0.8);
    EXPECT_EQ(board().usedCardList().size(), used + 1);
    EXPECT_EQ(board().card(board().usedCardList().back()).cardValue, 100);
    EXPECT_TRUE(game().canTouch);

    const std::size_t hand = board().handCardList().size();
    const auto& table = board().tableCardList();
    const int last = board().card(table.back()).cardValue;
    const int second = board().card(table[table.size() - 2]).cardValue;
    pyramid.TapTool(2, 0.6);
    EXPECT_FALSE(game().canTouch);  // cards in flight
    pyramid.WaitForTools();
    ASSERT_EQ(board().handCardList().size(), hand + 5);
    const auto match = [](int v) { return v == 0 ? 1 : (v + 12) % 13; };
    // The newest card lies on top: the 5th added matches the last table card, the 4th the one before.
    EXPECT_EQ(board().card(board().handCardList().back()).cardValue, match(last));
    EXPECT_EQ(board().card(board().handCardList()[hand + 3]).cardValue, match(second));
    EXPECT_EQ(Part("HandCount", "Text")->GetComponent<engine::Text>()->text(), std::to_string(hand + 5));
    EXPECT_TRUE(game().canTouch);

    const std::size_t before = table.size();
    const int score = board().currentScore;
    pyramid.TapTool(6, 0.3);
    EXPECT_FALSE(game().canTouch);
    pyramid.WaitForTools();
    EXPECT_EQ(board().tableCardList().size(), before - 5);
    EXPECT_GT(board().currentScore, score);
    EXPECT_EQ(board().currentCombo, 5);
    EXPECT_TRUE(game().canTouch || game().isGameOver);
}

TEST_F(PyramidTools, FaceUpSeeNextAndRemoveBlockersFromTheBar) {
    EnterWithTools();
    const auto faceDown = [&] {
        return std::count_if(board().tableCardList().begin(), board().tableCardList().end(),
                             [&](int id) { return board().card(id).isBack; });
    };
    ASSERT_GT(faceDown(), 0);
    const int down = *std::find_if(board().tableCardList().begin(), board().tableCardList().end(),
                                   [&](int id) { return board().card(id).isBack; });
    pyramid.TapTool(3);
    EXPECT_TRUE(Open("ToolUseTip"));
    // Each face-down card turns over: its back shows until it stands edge-on, then its face.
    AdvanceUntil([&] { return !board().card(down).isBack; });
    ASSERT_TRUE(pyramid::IsTurning(View(down)));
    world.Advance(0.1);
    EXPECT_TRUE(Shows(View(down).back));
    EXPECT_LT(TurnAngle(View(down)), -30);
    world.Advance(0.1);
    EXPECT_FALSE(Shows(View(down).back));
    EXPECT_TRUE(Shows(View(down).face));
    EXPECT_GT(TurnAngle(View(down)), 0);
    pyramid.WaitForTools();
    EXPECT_EQ(faceDown(), 0);
    EXPECT_FALSE(Open("ToolUseTip"));
    EXPECT_FALSE(pyramid::IsTurning(View(down)));
    EXPECT_EQ(TurnAngle(View(down)), 0);

    pyramid.TapTool(4);
    const int top = board().handCardList().back();
    AdvanceUntil([&] { return board().canSeeNext; });
    world.Advance(0.15);
    EXPECT_TRUE(Shows(View(top).back));
    world.Advance(0.15);
    EXPECT_TRUE(Shows(View(top).face));
    pyramid.WaitForTools();
    EXPECT_TRUE(board().canSeeNext);
    EXPECT_FALSE(board().card(board().handCardList().back()).isBack);
    EXPECT_EQ(TurnAngle(View(top)), 0);
    // A second see-next in the level is refused before anything is spent or counted.
    const int uses = Uses();
    pyramid.TapTool(4, 2);
    EXPECT_EQ(DataManager::GetToolCount(4), 1);
    EXPECT_EQ(Uses(), uses);
    pyramid.Draw();
    EXPECT_FALSE(board().card(board().handCardList().back()).isBack);

    ASSERT_TRUE(std::any_of(board().tableCardList().begin(), board().tableCardList().end(),
                            [&](int id) { return board().card(id).cardType != CardType::Normal; }));
    pyramid.TapTool(5);
    pyramid.WaitForTools();
    for (int id : board().tableCardList()) {
        EXPECT_EQ(board().card(id).cardType, CardType::Normal) << id;
        EXPECT_FALSE(board().card(id).Blocked()) << id;
    }
}

TEST_F(PyramidTools, TheHammerRefusesCoveredCardsTakesAnUncoveredOneAndIsPutDownByBackOrItsSlot) {
    EnterWithTools();
    pyramid::UI_ToolInPlay::Setlimited(1);
    // Armed, then put down by the back key: the count and the use come back and input is on again.
    pyramid.TapTool(1);
    EXPECT_TRUE(game().isUseTool2);
    EXPECT_FALSE(game().canTouch);
    EXPECT_FALSE(pyramid::GameUIManager::instance()->canTouchUI());
    EXPECT_EQ(DataManager::GetToolCount(1), 1);
    // Its targets stand above the dimmed table, each in its own frame.
    pyramid::TipManager& tips = *pyramid::TipManager::instance();
    const std::vector<int> targets = game().tool2CardList;
    ASSERT_FALSE(targets.empty());
    EXPECT_TRUE(tips.maskShown());
    EXPECT_EQ(tips.tool2TipLight().size(), targets.size());
    for (int id : targets)
        EXPECT_EQ(View(id).sortingLayer(), "Tip") << id;
    world.PressKey(engine::Key::Escape);
    world.Advance(0.2);
    world.Advance(0.2);
    EXPECT_TRUE(tips.tool2TipLight().empty());
    EXPECT_FALSE(tips.maskShown());
    for (int id : targets)
        EXPECT_EQ(View(id).sortingLayer(), "Card") << id;
    EXPECT_FALSE(game().isUseTool2);
    EXPECT_TRUE(game().canTouch);
    EXPECT_TRUE(pyramid::GameUIManager::instance()->canTouchUI());
    EXPECT_EQ(DataManager::GetToolCount(1), 2);
    EXPECT_EQ(Uses(), 0);
    EXPECT_FALSE(Open("UISetting"));
    // A second tap on its slot puts it down too.
    pyramid.TapTool(1);
    EXPECT_TRUE(game().isUseTool2);
    pyramid.TapTool(1);
    EXPECT_FALSE(game().isUseTool2);
    EXPECT_EQ(DataManager::GetToolCount(1), 2);

    pyramid.TapTool(1);
    const int covered = FirstTable(true);
    ASSERT_GE(covered, 0);
    pyramid.TapCard(covered, 0.6);
    EXPECT_TRUE(game().isUseTool2);  // refused, still armed
    pyramid.Draw(0.6);               // the draw pile is refused as well
    EXPECT_TRUE(game().isUseTool2);
    const int target = FirstTable(false);
    const std::size_t table = board().tableCardList().size();
    pyramid.TapCard(target, 0.1);
    EXPECT_FALSE(game().isUseTool2);
    pyramid.WaitForTools();
    EXPECT_EQ(board().tableCardList().size(), table - 1);
    EXPECT_EQ(board().usedCardList().back(), target);
    EXPECT_EQ(DataManager::GetToolCount(1), 1);
    EXPECT_TRUE(game().canTouch);
    // A use that was taken is not given back by a later back key.
    world.PressKey(engine::Key::Escape);
    world.Advance(0.5);
    EXPECT_EQ(DataManager::GetToolCount(1), 1);
}

TEST_F(PyramidTools, PreLevelToolsPickedOnTheStartPanelRunOnceAfterTheDeal) {
    ASSERT_TRUE(world.EnterLevelScene());
    for (int t = 3; t <= 5; ++t)
        DataManager::ChangeToolCount(t, 1);
    const int uses = Uses();
    // The level starts from the start panel, its three tiles tapped: Play spends one of each.
    pyramid.PickLevelTools(true, true, true);
    ASSERT_TRUE(pyramid.Enter(kLevel, pyramidgen::DealSeed(kLevel)));
    for (int t = 3; t <= 5; ++t)
        EXPECT_EQ(DataManager::GetToolCount(t), 0) << t;
    EXPECT_EQ(Uses(), uses + 3);
    EXPECT_EQ(LevelToolPicks::isUseLevelTool, (std::array<bool, 3>{}));
    for (int id : board().tableCardList()) {
        EXPECT_FALSE(board().card(id).isBack) << id;
        EXPECT_EQ(board().card(id).cardType, CardType::Normal) << id;
    }
    EXPECT_TRUE(board().canSeeNext);
    EXPECT_FALSE(board().card(board().handCardList().back()).isBack);
    EXPECT_FALSE(board().CanUnDo());

    // One pick alone, on the next entry.
    PanelManager::instance()->OnLoadScene();
    pyramid.PickLevelTools(false, true, false);
    ASSERT_TRUE(pyramid.Enter(kLevel, pyramidgen::DealSeed(kLevel)));
    world.Advance(4);  // (a level entered from the play screen itself starts a frame later)
    EXPECT_TRUE(board().canSeeNext);
    EXPECT_TRUE(std::any_of(board().tableCardList().begin(), board().tableCardList().end(),
                            [&](int id) { return board().card(id).cardType != CardType::Normal; }));
}

TEST_F(PyramidTools, TheStartOffersTheJokerFirstThenTheHammerWithTheArrow) {
    pyramid.keepToolsLocked = true;
    ASSERT_TRUE(pyramid.Enter(18, pyramidgen::DealSeed(18)));
    EXPECT_TRUE(Open("ToolUnLock"));
    EXPECT_EQ(PanelToolUnLock::toolIndex, 0);
    world.TapObject("ButtonClaim");
    world.Advance(1);
    EXPECT_FALSE(DataManager::IsToolLocked(0));
    EXPECT_FALSE(Bar().arrowShown());

    PanelManager::instance()->OnLoadScene();
    ASSERT_TRUE(pyramid.Enter(18, pyramidgen::DealSeed(18)));
    world.Advance(4);
    EXPECT_EQ(PanelToolUnLock::toolIndex, 1);
    world.TapObject("ButtonClaim");
    world.Advance(1);
    EXPECT_TRUE(Bar().arrowShown());
    EXPECT_FALSE(game().canTouch);
    // Any slot dismisses the arrow and frees the table, then does its own work.
    DataManager::ChangeToolCount(4, 1);
    DataManager::SetToolStatus(4, false);
    pyramid.TapTool(4);
    EXPECT_FALSE(Bar().arrowShown());
    pyramid.WaitForTools();
    EXPECT_TRUE(board().canSeeNext);
    EXPECT_TRUE(game().canTouch);
}

}  // namespace
