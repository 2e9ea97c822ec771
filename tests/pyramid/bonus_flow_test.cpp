// The pyramid mode's bonuses played through the play screen in the headless world: the red, blue and
// candy bonus cards drawn from the pile, the leaf, the joker bought onto the waste pile, the card-bonus
// meter filling and paying out, and the combo reward bar paying jokers, cards and coins.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <limits>
#include <string>

#include "engine/core/game_object.h"
#include "engine/host/recording_host.h"
#include "engine/input/input.h"
#include "engine/storage/preference_store.h"
#include "foundation/ciphers/cipher_keys.h"
#include "foundation/ciphers/encrypt_data.h"
#include "foundation/data/data_manager.h"
#include "foundation/data/level_data_manager.h"
#include "foundation/panels/ui_manager.h"
#include "foundation/remote/layout_download.h"
#include "foundation/scene/scene_mngr.h"
#include "pyramid/bonus/ui_card_bonus.h"
#include "pyramid/card.h"
#include "pyramid/combo/combo_bonus.h"
#include "pyramid/game_manager.h"
#include "tests/support/pyramid_harness.h"

namespace {

using testing_support::HeadlessWorld;
using testing_support::PyramidHarness;

// A row of eight face-up cards (Two to Nine, table ids 1 to 8) over one covered gold King (id 0), and a
// draw pile whose first card, drawn by the start, is an Ace: the row can be taken in one streak.
std::string RowLevel(const std::string& hand, int handCount, int bossCount = 0) {
    std::string map = "0,0,0,0,0,0,0,0,4,0,0,0,0,0,0,0, 0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0, ";
    map += "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0, 1,0,1,0,1,0,1,0,1,0,1,0,1,0,1,0";
    return "<LevelData><handCardCount>" + std::to_string(handCount) + "</handCardCount><bossCardCount>" +
           std::to_string(bossCount) +
           "</bossCardCount><isUseSave>0</isUseSave><targetScore>1000</targetScore>"
           "<targetCombo>0</targetCombo><kelpMax>0</kelpMax><mapSize>2,2,16</mapSize><map>" +
           map + "</map><cardPos></cardPos><cardAngle></cardAngle><fixedCard>" + hand +
           "|12,1,2,3,4,5,6,7,8</fixedCard></LevelData>";
}

constexpr int kLevel = 21;  // the meter and the combo bar show; no tutorial, no save slot

class PyramidBonus : public testing_support::PyramidFlowTest {
  protected:
    // Opens the level on `xml` with the rank offset 0.
    void Enter(const std::string& xml, int level = kLevel) {
        LayoutDownload::mapData[level] = *EncryptData::EncryptString(xml, CipherKeys::LayoutKey());
        // Every entry deals the fixture's one fixed variant.
        if (world.started()) engine::PlayerPrefs::SetInt("EnterLevel" + std::to_string(level) + "Count", 0);
        ASSERT_TRUE(pyramid.Enter(level, 10));
    }
    GameManager& game() { return pyramid.controller(); }
    const pyramid::Board& board() { return game().board(); }
    // Takes the row's cards ids first..last, one after another.
    void TakeRow(int first, int last) {
        for (int id = first; id <= last; ++id)
            pyramid.TapCard(id);
    }
};

TEST_F(PyramidBonus, RedAndBlueBonusesCollectTheUncoveredCardsOfTheirColourFromTheLast) {
    for (const auto& [code, colour] : {std::pair{21, 0}, std::pair{22, 1}}) {
        SCOPED_TRACE(code);
        Enter(RowLevel("0," + std::to_string(code), 10));
        // Every uncovered card of the bonus's colour, the last in the list first.
        std::vector<int> expected;
        for (auto it = board().tableCardList().rbegin(); it != board().tableCardList().rend(); ++it)
            if (!board().card(*it).isPressed && board().card(*it).cardColor == colour)
                expected.push_back(*it);
        pyramid.Draw(0.1);
        const int bonus = board().usedCardList().back();
        EXPECT_FALSE(game().canTouch);
        EXPECT_FALSE(board().CanUnDo());
        world.Advance(1.45);
        // The spent card is gone.
        EXPECT_EQ(board().PileOf(bonus), pyramid::Pile::None);
        world.Advance(0.1 * static_cast<double>(expected.size()) + 0.6);
        const auto& used = board().usedCardList();
        ASSERT_EQ(used.size(), 1 + expected.size());
        EXPECT_TRUE(std::equal(expected.begin(), expected.end(), used.begin() + 1));
        for (int id : board().tableCardList())
            if (board().card(id).cardColor == colour && id != 0) ADD_FAILURE() << "card " << id << " left";
        EXPECT_TRUE(game().canTouch || game().isGameOver);
    }
}

TEST_F(PyramidBonus, CandyBringsThreeCardsBeforeTheEndCheckJudgesAnEmptyPile) {
    // The candy is the last card of the pile and nothing on the table fits the King it shows: without the
    // three cards on their way the level would offer more cards at once.
    Enter(
        "<LevelData><handCardCount>2</handCardCount><bossCardCount>0</bossCardCount><isUseSave>0"
        "</isUseSave><targetScore>1000</targetScore><targetCombo>0</targetCombo><kelpMax>0</kelpMax>"
        "<mapSize>2,2,6</mapSize><map>0,0,4,0,0,0, 0,0,0,0,0,0, 0,0,0,0,0,0, 1,0,1,0,1,0</map>"
        "<cardPos></cardPos><cardAngle></cardAngle><fixedCard>5,23|8,4,5,6</fixedCard></LevelData>");
    ASSERT_EQ(board().handCardList().size(), 1u);
    pyramid.Draw(0.2);
    EXPECT_TRUE(board().handCardList().empty());
    EXPECT_FALSE(game().canTouch);
    world.Advance(1.5);
    // The candy is spent and the add-cards tool brings its three cards, half a second on.
    EXPECT_EQ(board().currentValue, 5);  // the Six under the spent candy
    EXPECT_GT(game().toolsRunning(), 0);
    EXPECT_TRUE(board().handCardList().empty());
    world.Advance(0.5);
    EXPECT_EQ(board().handCardList().size(), 3u);
    EXPECT_FALSE(game().canTouch);
    world.Advance(1.5);
    EXPECT_TRUE(game().canTouch);
    const auto open = UIManager::Instance().OpenPanelNames();
    EXPECT_EQ(std::find(open.begin(), open.end(), "UIAddMovesAndBoosters"), open.end());
    EXPECT_FALSE(game().isGameOver);
}

TEST_F(PyramidBonus, ALeafTakenBringsFiveCardsAndClearsTheHistory) {
    Enter(
        "<LevelData><handCardCount>3</handCardCount><bossCardCount>0</bossCardCount><isUseSave>0"
        "</isUseSave><targetScore>1000</targetScore><targetCombo>0</targetCombo><kelpMax>0</kelpMax>"
        "<mapSize>2,2,6</mapSize><map>0,0,4,0,0,0, 0,0,0,0,0,0, 0,0,0,0,0,0, 65,0,1,0,1,0</map>"
        "<cardPos></cardPos><cardAngle></cardAngle><fixedCard>0|8,1,5,6</fixedCard></LevelData>");
    const std::size_t hand = board().handCardList().size();
    pyramid.TapCard(1, 0.1);
    ASSERT_EQ(board().PileOf(1), pyramid::Pile::Used);
    EXPECT_FALSE(board().CanUnDo());
    // The five cards jump one by one from where the leaf lay; on their way they lie face down.
    const int jumping = board().handCardList().back();
    engine::GameObject* object = world.Find("PyramidCard" + std::to_string(jumping));
    ASSERT_NE(object, nullptr);
    const auto* view = object->GetComponent<pyramid::Card>();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->ShowsBack());
    EXPECT_GT(view->transform().localPosition().y, game().handPos.y + 1);
    EXPECT_FALSE(game().canTouch);
    world.Advance(1.6);
    EXPECT_EQ(board().handCardList().size(), hand + 5);
    EXPECT_NEAR(view->transform().localPosition().y, game().handPos.y, 0.5);
    EXPECT_TRUE(game().canTouch);
}

TEST_F(PyramidBonus, AJokerIsBoughtOntoTheWastePileForNinetyNineCoins) {
    ASSERT_TRUE(world.EnterLevelScene());
    Enter(RowLevel("0", 10));
    // No boss jokers on this level and the joker tool open: the button stands in their place.
    engine::GameObject* button = world.Find("BuyJoker");
    ASSERT_NE(button, nullptr);
    // 98 coins: the coin shop, nothing spent.
    DataManager::ChangeGoldCount(98 - DataManager::GetGoldCount());
    const std::size_t used = board().usedCardList().size();
    world.host().Clear();
    ASSERT_TRUE(world.TapObject("BuyJoker"));
    world.Advance(0.6);
    EXPECT_EQ(DataManager::GetGoldCount(), 98);
    EXPECT_EQ(board().usedCardList().size(), used);
    const auto panels = world.ActivePanels();
    EXPECT_NE(std::find(panels.begin(), panels.end(), "GoldShop"), panels.end());
    world.PressKey(engine::Key::Escape);
    world.Advance(0.6);
    // 99 coins: a joker on the waste pile, every card takeable, nothing to undo.
    DataManager::ChangeGoldCount(1);
    ASSERT_TRUE(world.TapObject("BuyJoker"));
    world.Advance(0.7);
    EXPECT_EQ(DataManager::GetGoldCount(), 0);
    ASSERT_EQ(board().usedCardList().size(), used + 1);
    EXPECT_EQ(board().card(board().usedCardList().back()).cardValue, 100);
    EXPECT_EQ(board().currentValue, 100);
    EXPECT_FALSE(board().CanUnDo());
    EXPECT_TRUE(game().canTouch);
    const auto stats = world.host().statistics();
    EXPECT_NE(std::find(stats.begin(), stats.end(), "BuyTool1_1_UFO"), stats.end());
    pyramid.TapCard(8);  // a Nine on the joker
    EXPECT_EQ(board().PileOf(8), pyramid::Pile::Used);
    // With the joker tool locked there is nothing to buy.
    DataManager::SetToolStatus(0, true);
    pyramid.Draw();
    EXPECT_EQ(world.Find("BuyJoker"), nullptr);
}

TEST_F(PyramidBonus, TheMeterSizeAndStoredFillAreReadSafely) {
    ASSERT_TRUE(world.EnterLevelScene());
    GiftData settings = DataManager::FixedData();
    settings.collectCardBonus.showLevel = 8;
    settings.collectCardBonus.canBonusCount = 30;
    DataManager::SetFixedData(settings);
    Enter(RowLevel("0", 10));
    pyramid::UI_CardBonus& meter = *pyramid::UI_CardBonus::Instance();
    struct Case {
        int level, table;
        float stored;
        bool active;
        int max, current;
        float restored;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    for (const Case& c :
         {Case{kLevel, 40, 0.55f, true, 12, 6, 0.5f}, Case{kLevel, 40, nan, true, 12, 0, 0},
          Case{kLevel, 40, inf, true, 12, 0, 0}, Case{kLevel, 40, 1.7f, true, 12, 12, 1},
          Case{kLevel, 40, -2, true, 12, 0, 0},
          // Too small a table for a meter, and a level below it: inactive, nothing stored.
          Case{kLevel, 3, 0.55f, false, 0, 0, 0.55f}, Case{7, 40, 0.55f, false, 12, 0, 0.55f}}) {
        SCOPED_TRACE(c.table * 100 + c.level);
        engine::PlayerPrefs::SetFloat("CardBonusFillAmount", c.stored);
        meter.Init(c.level, c.table);
        EXPECT_EQ(meter.active(), c.active);
        EXPECT_EQ(meter.gameObject().activeSelf(), c.active);
        EXPECT_EQ(meter.maxValue, c.max);
        EXPECT_EQ(meter.currentValue, c.current);
        meter.ChangeValue(1);
        EXPECT_EQ(meter.currentValue, c.current + (c.active ? 1 : 0));
        meter.ChangeValue(-1);
        if (c.active)
            EXPECT_FLOAT_EQ(engine::PlayerPrefs::GetFloat("CardBonusFillAmount", -1), c.restored);
        else
            EXPECT_TRUE(std::isnan(c.stored) ||
                        engine::PlayerPrefs::GetFloat("CardBonusFillAmount", -1) == c.stored);
    }
}

TEST_F(PyramidBonus, TheFullMeterPaysACardUnderTheDrawPileAndReportsFromTheSecondPayoutOn) {
    ASSERT_TRUE(world.EnterLevelScene());
    engine::PlayerPrefs::SetFloat("CardBonusFillAmount", 0);
    pyramid::ComboBonus::SetBonusIndex(1);  // the combo bar pays coins here, no cards
    // Nine table cards at 60 %: five takes fill the meter.
    Enter(RowLevel("0,3,9,11", 5));
    pyramid::UI_CardBonus& meter = *pyramid::UI_CardBonus::Instance();
    ASSERT_TRUE(meter.active());
    ASSERT_EQ(meter.maxValue, 5);
    TakeRow(1, 4);
    EXPECT_EQ(meter.currentValue, 4);
    // A take undone counts down again.
    DataManager::ChangeUnDoCount(1 - DataManager::GetUnDoCount());
    pyramid.TapUndo();
    EXPECT_EQ(meter.currentValue, 3);
    TakeRow(4, 5);
    EXPECT_EQ(meter.currentValue, 5);
    // Four cards in the pile: the meter looks ready.
    EXPECT_TRUE(meter.looksReady());
    const std::vector<int> before = board().handCardList();
    world.host().Clear();
    ASSERT_TRUE(world.TapObject("CardBonus"));
    world.Advance(1.2);
    EXPECT_EQ(meter.currentValue, 0);
    EXPECT_FALSE(meter.looksReady());
    EXPECT_EQ(engine::PlayerPrefs::GetInt("CardBonusCount", 0), 1);
    const auto& hand = board().handCardList();
    ASSERT_EQ(hand.size(), before.size() + 1);
    // The new card lies under the others, with the level's first fixed draw value (an Ace).
    EXPECT_TRUE(std::equal(before.begin(), before.end(), hand.begin() + 1));
    EXPECT_EQ(board().card(hand.front()).cardValue, 0);
    EXPECT_TRUE(board().card(hand.front()).isBack);
    EXPECT_FALSE(board().CanUnDo());
    const auto codes = world.host().codes();
    EXPECT_EQ(std::count(codes.begin(), codes.end(), 9), 0);
    // A press while the meter is not full pays nothing; the second payout ever is reported.
    ASSERT_TRUE(world.TapObject("CardBonus"));
    world.Advance(1.2);
    EXPECT_EQ(board().handCardList().size(), before.size() + 1);
    meter.ChangeValue(5);
    ASSERT_TRUE(world.TapObject("CardBonus"));
    world.Advance(1.2);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("CardBonusCount", 0), 2);
    const auto later = world.host().codes();
    EXPECT_EQ(std::count(later.begin(), later.end(), 9), 1);
}

TEST_F(PyramidBonus, ANewPlayersComboRewardsFollowTheFixedTableThenComeAtRandom) {
    ASSERT_TRUE(world.EnterLevelScene());
    Enter(RowLevel("0", 10));
    pyramid::ComboBonus& bar = *pyramid::ComboBonus::Instance();
    using T = pyramid::ComboBonusType;
    const std::vector<std::tuple<T, int, int>> fixed = {{T::Joker, 6, 1},  {T::Coins, 4, 25},
                                                        {T::Cards, 5, 3},  {T::Cards, 5, 2},
                                                        {T::Coins, 4, 20}, {T::Cards, 5, 3}};
    for (int index = 0; index < 6; ++index) {
        pyramid::ComboBonus::SetBonusIndex(index);
        bar.SetRewardContent();
        EXPECT_EQ(std::tuple(bar.rewardType, bar.rewardNeedCount, bar.bonusCount),
                  fixed[static_cast<std::size_t>(index)])
            << index;
        // The last `rewardNeedCount` slots are in use.
        for (int slot = 0; slot < 6; ++slot)
            EXPECT_EQ(bar.slotShown(slot), 5 - slot < bar.rewardNeedCount) << index << " " << slot;
    }
    // From the seventh on: a joker below 10, else cards below 45 (1 to 3), else coins (5 to 12).
    pyramid::ComboBonus::SetBonusIndex(6);
    std::vector<int> draws;
    pyramid::ComboBonus::randomRange = [&draws](int lo, int hi) {
        const int v = draws.empty() ? lo : draws.front();
        if (!draws.empty()) draws.erase(draws.begin());
        return std::clamp(v, lo, hi - 1);
    };
    for (const auto& [rolls, expected] : std::vector<std::pair<std::vector<int>, std::tuple<T, int, int>>>{
             {{9}, {T::Joker, 6, 1}}, {{10, 44, 3}, {T::Cards, 5, 3}}, {{50, 45, 12}, {T::Coins, 5, 12}}}) {
        draws = rolls;
        bar.SetRewardContent();
        EXPECT_EQ(std::tuple(bar.rewardType, bar.rewardNeedCount, bar.bonusCount), expected);
    }
}

TEST_F(PyramidBonus, TheComboBarPaysCoinsForFourTakesInARowAndADrawStartsTheCountAgain) {
    ASSERT_TRUE(world.EnterLevelScene());
    pyramid::ComboBonus::SetBonusIndex(1);  // 25 coins for four takes
    Enter(RowLevel("0,3", 10));             // an Ace, then a Four
    pyramid::ComboBonus& bar = *pyramid::ComboBonus::Instance();
    ASSERT_TRUE(bar.objContent->activeSelf());
    ASSERT_EQ(bar.rewardNeedCount, 4);
    TakeRow(1, 3);
    world.Advance(0.2);
    // Takes 1 to 3 light slots 2 to 4, red for colour 0.
    for (int take = 1; take <= 3; ++take)
        EXPECT_EQ(bar.slotState(take + 1), board().card(take).cardColor == 0 ? "red_show" : "black_show");
    EXPECT_EQ(bar.slotState(5), "init");
    pyramid.Draw(0.8);
    for (int slot = 0; slot < 6; ++slot)
        EXPECT_EQ(bar.slotState(slot), "init") << slot;
    EXPECT_EQ(bar.currentCombo, 0);
    // Five to Eight on the Four: the reward.
    DataManager::ChangeGoldCount(100 - DataManager::GetGoldCount());
    TakeRow(4, 7);
    EXPECT_EQ(bar.currentCombo, 4);
    // The coins come 1.17 s + 1.95 s after the fourth take.
    world.Advance(2.6);
    EXPECT_EQ(DataManager::GetGoldCount(), 100);
    world.Advance(0.3);
    EXPECT_EQ(DataManager::GetGoldCount(), 125);
    world.Advance(0.6);
    EXPECT_EQ(pyramid::ComboBonus::BonusIndex(), 2);
    EXPECT_EQ(bar.rewardType, pyramid::ComboBonusType::Cards);
    EXPECT_EQ(bar.currentCombo, 0);
}

TEST_F(PyramidBonus, TheComboBarFliesRankMatchedCardsOrAFaceDownJokerOntoTheDrawPile) {
    ASSERT_TRUE(world.EnterLevelScene());
    pyramid::ComboBonus::SetBonusIndex(2);  // three cards for five takes
    Enter(RowLevel("0", 10));
    const std::size_t hand = board().handCardList().size();
    TakeRow(1, 5);
    world.Advance(2.5);
    ASSERT_EQ(board().handCardList().size(), hand + 3);
    // One below the last three table cards (Seven, Eight, Nine), the one for the last on top.
    const auto& pile = board().handCardList();
    EXPECT_EQ(board().card(pile[pile.size() - 3]).cardValue, 5);
    EXPECT_EQ(board().card(pile[pile.size() - 2]).cardValue, 6);
    EXPECT_EQ(board().card(pile[pile.size() - 1]).cardValue, 7);
    EXPECT_TRUE(board().card(pile.back()).isBack);
    EXPECT_FALSE(board().CanUnDo());
    EXPECT_TRUE(game().canTouch);
    world.Advance(1);
    EXPECT_EQ(pyramid::ComboBonus::BonusIndex(), 3);

    // A new player's first reward: a joker, face down on top of the pile, for six takes.
    pyramid::ComboBonus::SetBonusIndex(0);
    Enter(RowLevel("0", 10));
    TakeRow(1, 6);
    world.Advance(2.5);
    const int joker = board().handCardList().back();
    EXPECT_EQ(board().card(joker).cardValue, 100);
    EXPECT_EQ(board().card(joker).cardType, pyramid::CardType::Hand);
    EXPECT_TRUE(board().card(joker).isBack);
    pyramid.Draw();
    EXPECT_EQ(board().usedCardList().back(), joker);
    EXPECT_EQ(board().currentValue, 100);
}

TEST_F(PyramidBonus, WithTwoOpenLevelsTheComboBarIsHiddenAndCountsNothing) {
    ASSERT_TRUE(world.EnterLevelScene());
    pyramid::ComboBonus::SetBonusIndex(1);
    Enter(RowLevel("0", 10), 2);
    pyramid::ComboBonus& bar = *pyramid::ComboBonus::Instance();
    EXPECT_FALSE(bar.objContent->activeSelf());
    const int gold = DataManager::GetGoldCount();
    TakeRow(1, 4);
    world.Advance(4);
    EXPECT_EQ(bar.currentCombo, 0);
    EXPECT_EQ(DataManager::GetGoldCount(), gold);
    EXPECT_EQ(pyramid::ComboBonus::BonusIndex(), 1);
}

TEST_F(PyramidBonus, TheOlderRewardRoutinesAndTheBarsDeveloperKeysBringTheirCards) {
    ASSERT_TRUE(world.EnterLevelScene());
    pyramid::ComboBonus::SetBonusIndex(1);
    Enter(RowLevel("0", 10));
    const std::size_t hand = board().handCardList().size();
    // Three cards matched to the last three table cards, flown in from above the table.
    game().StartCoroutine(game().ComboBonusNormal(3, 3));
    world.Advance(2);
    ASSERT_EQ(board().handCardList().size(), hand + 3);
    EXPECT_EQ(board().card(board().handCardList().back()).cardValue, 7);  // one below the Nine
    // Two boss jokers onto their pile.
    game().StartCoroutine(game().ComboBonusJoker(2));
    world.Advance(2);
    EXPECT_EQ(board().bossCardList().size(), 2u);
    EXPECT_TRUE(game().canTouch);
    // Z, X and C act only with the developer keys on.
    const int gold = DataManager::GetGoldCount();
    world.PressKey(engine::Key::Z);
    world.PressKey(engine::Key::X);
    world.Advance(3);
    EXPECT_EQ(board().handCardList().size(), hand + 3);
    EXPECT_EQ(DataManager::GetGoldCount(), gold);
    engine::Input::SetDeveloperKeys(true);
    world.PressKey(engine::Key::Z);
    world.Advance(1.5);
    EXPECT_EQ(board().card(board().handCardList().back()).cardValue, 100);
    world.PressKey(engine::Key::C);
    world.Advance(2);
    EXPECT_EQ(board().handCardList().size(), hand + 3 + 1 + 3);
    world.PressKey(engine::Key::X);
    world.Advance(2.2);
    EXPECT_EQ(DataManager::GetGoldCount(), gold + pyramid::ComboBonus::Instance()->bonusCount);
    engine::Input::SetDeveloperKeys(false);
}

TEST_F(PyramidBonus, ComboRewardLooksFinished) {
    ASSERT_TRUE(world.EnterLevelScene());
    pyramid::ComboBonus::SetBonusIndex(2);
    Enter(RowLevel("0", 10));
    TakeRow(1, 3);
    world.Advance(0.3);
    const std::filesystem::path shot =
        std::filesystem::temp_directory_path() / ("pyramid_combo_" + std::to_string(::getpid()) + ".png");
    ASSERT_TRUE(world.Screenshot(shot));
    EXPECT_GT(std::filesystem::file_size(shot), 10000u);
}

}  // namespace
