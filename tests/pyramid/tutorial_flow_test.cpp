// The pyramid tutorials played through the play screen in the headless world: level 1's six highlighted
// takes, level 10 on its first and second play, level 17's park, take, fetch and take, level 34's combo
// hint, the blue-goal hint of the first level with blue cards, level 4's pinch hint, and a step whose
// highlighted card cannot be taken.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>

#include "engine/core/game_object.h"
#include "engine/storage/preference_store.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "foundation/ciphers/cipher_keys.h"
#include "foundation/ciphers/encrypt_data.h"
#include "foundation/data/level_data_manager.h"
#include "foundation/remote/layout_download.h"
#include "foundation/scene/scene_mngr.h"
#include "localisation/multi_language.h"
#include "pyramid/card.h"
#include "pyramid/game_manager.h"
#include "pyramid/tutorial/tip_manager.h"
#include "tests/support/pyramid_harness.h"
#include "tools/pyramidgen/design.h"

namespace {

using testing_support::HeadlessWorld;
using testing_support::PyramidHarness;

class PyramidTutorial : public testing_support::PyramidFlowTest {
  protected:
    GameManager& game() { return pyramid.controller(); }
    pyramid::TipManager& tips() { return *pyramid::TipManager::instance(); }
    const pyramid::Board& board() { return game().board(); }
    int LastTableCard() { return board().tableCardList().back(); }
    // The cards a tap can reach now.
    std::vector<int> Tappable() {
        std::vector<int> ids;
        for (const pyramid::Card* view : game().cardViews())
            if (view->colliderOn && board().PileOf(view->cardId) != pyramid::Pile::None &&
                board().PileOf(view->cardId) != pyramid::Pile::Used)
                ids.push_back(view->cardId);
        return ids;
    }
    bool Raised(int id) { return game().cardViews()[static_cast<std::size_t>(id)]->sortingLayer() == "Tip"; }
    // The tutorials run as a player meets them.
    bool tutorialsOn = (pyramid.tutorials = true);
};

TEST_F(PyramidTutorial, LevelOneHighlightsSixTakesOneAfterAnotherThenGivesTheTableBack) {
    ASSERT_TRUE(pyramid.Enter(1, pyramidgen::DealSeed(1)));
    EXPECT_TRUE(world.Find("Guide1")->activeSelf());
    for (int step = 1; step <= 6; ++step) {
        SCOPED_TRACE(step);
        ASSERT_TRUE(game().isTiping);
        EXPECT_EQ(game().currentTipStep, step);
        const int card = LastTableCard();
        // Only the highlighted card takes a tap; the draw pile is locked too.
        EXPECT_EQ(Tappable(), std::vector<int>{card});
        EXPECT_TRUE(Raised(card));
        EXPECT_TRUE(Raised(board().usedCardList().back()));
        ASSERT_EQ(tips().tipLightList().size(), 2u);
        EXPECT_TRUE(tips().tipLightList()[0]->FindChild("Hand")->activeSelf());
        EXPECT_FALSE(tips().tipLightList()[1]->FindChild("Hand")->activeSelf());
        EXPECT_FALSE(board().CanUnDo());
        pyramid.Draw(0);
        EXPECT_EQ(board().usedCardList().size(), static_cast<std::size_t>(step));
        pyramid.TapCard(card, 0.1);
        ASSERT_EQ(board().PileOf(card), pyramid::Pile::Used);
        // The next highlight follows 0.3 s after the take.
        EXPECT_TRUE(tips().tipLightList().empty());
        world.Advance(0.3);
    }
    world.Advance(0.3);
    EXPECT_FALSE(game().isTiping);
    EXPECT_FALSE(tips().maskShown());
    EXPECT_FALSE(Raised(board().usedCardList().back()));
    // Every card on the table and the draw pile takes taps again.
    EXPECT_EQ(Tappable().size(), board().tableCardList().size() + board().handCardList().size());
    const std::size_t drawn = board().usedCardList().size();
    pyramid.Draw();
    EXPECT_EQ(board().usedCardList().size(), drawn + 1);
}

TEST_F(PyramidTutorial, LevelTenTeachesOnItsFirstPlayOnly) {
    ASSERT_TRUE(pyramid.Enter(10, pyramidgen::DealSeed(10)));
    EXPECT_EQ(LevelDataManager::Instance().GetLevelPlayTimes(10), 1);
    world.Advance(0.4);
    ASSERT_TRUE(game().isTiping);
    const int card = LastTableCard();
    EXPECT_EQ(Tappable(), std::vector<int>{card});
    pyramid.TapCard(card, 0.6);
    EXPECT_FALSE(game().isTiping);
    EXPECT_GT(Tappable().size(), 1u);

    // The second play: the switcher raised the play count again, and no step shows.
    ASSERT_TRUE(pyramid.Enter(10, pyramidgen::DealSeed(10)));
    EXPECT_EQ(LevelDataManager::Instance().GetLevelPlayTimes(10), 2);
    world.Advance(1);
    EXPECT_FALSE(game().isTiping);
    EXPECT_TRUE(tips().tipLightList().empty());
    EXPECT_EQ(Tappable().size(), board().tableCardList().size() + board().handCardList().size());
}

TEST_F(PyramidTutorial, LevelSeventeenParksTakesFetchesAndTakes) {
    // A player who met the blue cards on level 12 already.
    ASSERT_TRUE(world.EnterLevelScene());
    engine::PlayerPrefs::SetInt("BlueTip", 1);
    engine::PlayerPrefs::SetInt("BlueTipStage", 12);
    // The shipped level as it is dealt: its lesson runs all four steps.
    ASSERT_TRUE(pyramid.Enter(17, pyramidgen::DealSeed(17)));
    world.Advance(0.4);
    ASSERT_TRUE(game().isTiping);
    // 1: park the waste top; the hand points at the slot and the table waits.
    EXPECT_TRUE(tips().isSaveAreaTip);
    EXPECT_TRUE(tips().maskShown());
    EXPECT_TRUE(Tappable().empty());
    const int parked = board().usedCardList().back();
    pyramid.TapSaveSlot(1.0);
    ASSERT_EQ(board().savedCard(), parked);
    // 2: take the last table card; the slot waits meanwhile.
    EXPECT_EQ(game().currentTipStep, 2);
    EXPECT_FALSE(board().canSave);
    int card = LastTableCard();
    EXPECT_EQ(Tappable(), std::vector<int>{card});
    pyramid.TapSaveSlot(0);
    EXPECT_EQ(board().savedCard(), parked);
    pyramid.TapCard(card, 1.2);
    ASSERT_EQ(board().PileOf(card), pyramid::Pile::Used);
    // 3: fetch the parked card back; the card it fits glows beside it.
    EXPECT_EQ(game().currentTipStep, 3);
    EXPECT_TRUE(board().canSave);
    EXPECT_TRUE(Raised(parked));
    card = board().tableCardList()[board().tableCardList().size() - 4];
    EXPECT_TRUE(Raised(card));
    pyramid.TapSaveSlot(1.0);
    ASSERT_EQ(board().savedCard(), -1);
    EXPECT_EQ(board().usedCardList().back(), parked);
    // 4: take that card onto it.
    EXPECT_EQ(game().currentTipStep, 4);
    EXPECT_EQ(Tappable(), std::vector<int>{card});
    pyramid.TapCard(card, 0.6);
    ASSERT_EQ(board().PileOf(card), pyramid::Pile::Used);
    EXPECT_FALSE(game().isTiping);
    EXPECT_TRUE(board().canSave);
    EXPECT_FALSE(tips().maskShown());
    EXPECT_EQ(Tappable().size(), board().tableCardList().size() + board().handCardList().size());
}

TEST_F(PyramidTutorial, LevelThirtyFourExplainsTheComboGoalUntilATapAndEndsWithTheNextTake) {
    ASSERT_TRUE(pyramid.Enter(34, pyramidgen::DealSeed(34)));
    world.Advance(0.4);
    ASSERT_TRUE(game().isTiping);
    EXPECT_TRUE(tips().comboTip->activeSelf());
    EXPECT_TRUE(tips().maskShown());
    EXPECT_TRUE(Tappable().empty());
    // The combo goal's slot stands above the mask while the hint shows.
    EXPECT_EQ(tips().goalSlots[pyramid::TipManager::kComboSlot]->sortingLayerName(), "Tip");
    world.TapScreen({5, 5});
    world.Advance(0.4);
    EXPECT_FALSE(tips().comboTip->activeSelf());
    EXPECT_EQ(tips().goalSlots[pyramid::TipManager::kComboSlot]->sortingLayerName(), "Default");
    EXPECT_FALSE(tips().maskShown());
    ASSERT_FALSE(Tappable().empty());
    ASSERT_TRUE(game().isTiping);
    // The next move (a take, or a draw where nothing fits) ends the lesson.
    const auto takeable = board().HaveCardToPick();
    if (takeable.empty())
        pyramid.Draw();
    else
        pyramid.TapCard(takeable.front(), 0.4);
    EXPECT_FALSE(game().isTiping);
    EXPECT_EQ(Tappable().size(), board().tableCardList().size() + board().handCardList().size());
}

TEST_F(PyramidTutorial, TheBlueHintBelongsToTheFirstLevelWithBlueCards) {
    ASSERT_TRUE(pyramid.Enter(12, pyramidgen::DealSeed(12)));
    world.Advance(0.4);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("BlueTip", 0), 1);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("BlueTipStage", 0), 12);
    EXPECT_EQ(tips().blueTipPage(), 1);
    EXPECT_EQ(tips().goalSlots[pyramid::TipManager::kBlueSlot]->sortingLayerName(), "Tip");
    world.TapScreen({5, 5});
    world.Advance(0.1);
    EXPECT_EQ(tips().blueTipPage(), 2);
    EXPECT_EQ(tips().goalSlots[pyramid::TipManager::kBlueSlot]->sortingLayerName(), "Default");
    EXPECT_EQ(tips().goalSlots[pyramid::TipManager::kGoldSlot]->sortingLayerName(), "Tip");
    world.TapScreen({5, 5});
    world.Advance(0.4);
    EXPECT_EQ(tips().blueTipPage(), 0);
    EXPECT_FALSE(tips().maskShown());
    EXPECT_EQ(tips().goalSlots[pyramid::TipManager::kGoldSlot]->sortingLayerName(), "Default");

    // Level 22 has blue cards too, but the hint stays with level 12, where it shows on every play.
    engine::PlayerPrefs::SetInt("EnterLevel22Count", 0);
    ASSERT_TRUE(pyramid.Enter(22, pyramidgen::DealSeed(22)));
    world.Advance(1);
    EXPECT_EQ(tips().blueTipPage(), 0);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("BlueTipStage", 0), 12);
    ASSERT_TRUE(pyramid.Enter(12, pyramidgen::DealSeed(12)));
    world.Advance(0.4);
    EXPECT_EQ(tips().blueTipPage(), 1);
}

TEST_F(PyramidTutorial, LevelFourShowsThePinchHintUntilTheFirstPress) {
    ASSERT_TRUE(pyramid.Enter(4, pyramidgen::DealSeed(4)));
    EXPECT_TRUE(tips().scaleTipShown());
    EXPECT_FALSE(game().canMove());
    EXPECT_TRUE(tips().maskShown());
    world.TapScreen({5, 5});
    world.Advance(0.1);
    EXPECT_FALSE(tips().scaleTipShown());
    EXPECT_TRUE(game().canMove());
    EXPECT_FALSE(tips().maskShown());
}

// A level-1 layout whose last table card does not adjoin the first draw: the step cannot be taken.
std::string UntakeableFirstStep() {
    return "<LevelData><handCardCount>6</handCardCount><bossCardCount>0</bossCardCount>"
           "<isUseSave>0</isUseSave><targetScore>1000</targetScore><targetCombo>0</targetCombo>"
           "<kelpMax>0</kelpMax><mapSize>2,2,6</mapSize>"
           "<map>0,0,4,0,0,0, 0,0,0,0,0,0, 0,0,0,0,0,0, 1,0,1,0,1,0</map><cardPos></cardPos>"
           "<cardAngle></cardAngle><fixedCard>0|5,1,3,6</fixedCard></LevelData>";
}

TEST_F(PyramidTutorial, AStepWhoseHighlightCannotBeTakenEndsTheTutorialInsteadOfLockingTheTable) {
    LayoutDownload::mapData[1] = *EncryptData::EncryptString(UntakeableFirstStep(), CipherKeys::LayoutKey());
    GameManager::dealSeed = nullptr;
    ASSERT_TRUE(pyramid.Enter(1, 10));  // offset 0: the draw is an Ace, the last card a Seven
    world.Advance(0.6);
    EXPECT_FALSE(game().isTiping);
    EXPECT_FALSE(tips().maskShown());
    EXPECT_EQ(Tappable().size(), board().tableCardList().size() + board().handCardList().size());
    const std::size_t drawn = board().usedCardList().size();
    pyramid.Draw();
    EXPECT_EQ(board().usedCardList().size(), drawn + 1);
}

TEST_F(PyramidTutorial, TheHammersHighlightPutsEveryRaisedCardBackWhenItEnds) {
    ASSERT_TRUE(pyramid.Enter(1, pyramidgen::DealSeed(1)));
    ASSERT_TRUE(game().isTiping);
    const int step = LastTableCard();
    // The hammer's targets glow over a tutorial step that still has its cards raised.
    std::vector<pyramid::Card*> targets;
    for (int id : board().tableCardList())
        if (!board().card(id).isPressed)
            targets.push_back(game().tipCardViews()[static_cast<std::size_t>(id)]);
    tips().ShowTool2Tip(targets);
    EXPECT_EQ(tips().tool2TipLight().size(), targets.size());
    for (const pyramid::Card* card : targets) {
        EXPECT_EQ(card->sortingLayer(), "Tip");
        EXPECT_TRUE(card->colliderOn);
    }
    EXPECT_TRUE(Raised(step));
    tips().EixtTool2Tip();
    world.Advance(0.3);
    EXPECT_TRUE(tips().tool2TipLight().empty());
    EXPECT_TRUE(tips().tipLightList().empty());
    for (const pyramid::Card* card : game().cardViews())
        EXPECT_EQ(card->sortingLayer(), "Card") << card->cardId;
    EXPECT_FALSE(tips().maskShown());
    // The lights went back to the pool: the next highlight takes them again.
    const auto lightCount = [this] {
        std::size_t n = 0;
        const engine::GameObject& root = *game().world.Get();
        for (std::size_t i = 0; i < root.childCount(); ++i)
            n += root.child(i)->name() == "TipLight" ? 1 : 0;
        return n;
    };
    const std::size_t lights = lightCount();
    tips().ShowTool2Tip(targets);
    EXPECT_EQ(lightCount(), lights);
    tips().EixtTool2Tip();
}

TEST_F(PyramidTutorial, TheHintsSpeakThePlayersLanguage) {
    ASSERT_TRUE(world.EnterLevelScene());
    engine::PlayerPrefs::SetString("Language", "German");
    ASSERT_TRUE(pyramid.Enter(12, pyramidgen::DealSeed(12)));
    world.Advance(0.4);
    ASSERT_EQ(tips().blueTipPage(), 1);
    const auto text = [&](const char* hint, const char* part) {
        return world.Find(hint)->FindChild(part)->GetComponent<engine::Text>()->text();
    };
    EXPECT_EQ(text("BlueTip1", "Title"), "Blaue Karten");
    EXPECT_EQ(text("BlueTip1", "TapToGoOn"), "Tippe irgendwo, um fortzufahren");
    // A language chosen while a hint shows fills it again.
    engine::PlayerPrefs::SetString("Language", "French");
    MultiLanguage::languageChangeAction();
    EXPECT_EQ(text("BlueTip1", "Title"), "Cartes bleues");
    EXPECT_EQ(text("BlueTip1", "Text"),
              "Prends toutes les cartes bleues. Après la première, chaque carte rapporte le double !");
    world.TapScreen({5, 5});
    world.Advance(0.1);
    EXPECT_EQ(text("BlueTip2", "Title"), "Cartes dorées");
    const std::filesystem::path shot = std::filesystem::temp_directory_path() /
                                       ("pyramid_hint_french_" + std::to_string(::getpid()) + ".png");
    ASSERT_TRUE(world.Screenshot(shot));
    EXPECT_GT(std::filesystem::file_size(shot), 10000u);
}

TEST_F(PyramidTutorial, ATutorialStepLooksFinished) {
    ASSERT_TRUE(world.EnterLevelScene());
    engine::PlayerPrefs::SetInt("BlueTip", 1);
    engine::PlayerPrefs::SetInt("BlueTipStage", 12);
    ASSERT_TRUE(pyramid.Enter(17, pyramidgen::DealSeed(17)));
    world.Advance(0.8);
    const std::filesystem::path shot =
        std::filesystem::temp_directory_path() / ("pyramid_tutorial_" + std::to_string(::getpid()) + ".png");
    ASSERT_TRUE(world.Screenshot(shot));
    EXPECT_GT(std::filesystem::file_size(shot), 10000u);
}

}  // namespace
