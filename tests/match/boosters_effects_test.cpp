// What the in-play boosters do to the board: a joker flown onto the reserve, five cards added, the
// fireworks' passes and hits, and the wand.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/game_object.h"
#include "engine/ui/event_system.h"
#include "foundation/core/event.h"
#include "match/boosters/booster_firework.h"
#include "match/boosters/booster_prefabs.h"
#include "match/boosters/booster_wand.h"
#include "match/boosters/corvane_boosters.h"
#include "match/undo/corvane_undo.h"
#include "tests/match/board_world.h"
#include "tests/match/level_xml.h"

namespace {

using K = CardKind;

class BoosterEffects : public BoardWorld {
  protected:
    void SetUp() override {
        BoardWorld::SetUp();
        RegisterBoosterPrefabs();
        engine::GameObject* eventObject = scene.CreateObject("EventSystem");
        eventSystem = eventObject->AddComponent<engine::EventSystem>();
        eventObject->AddComponent<Event>()->eventSystem = eventSystem;
        PackLevel(1, LevelXml().Text());
        ASSERT_TRUE(LevelDataCV::Instance().GenarateLevelData(1));
        EmptyBoard();
        engine::GameObject* bar = game->CreateChild("BoosterBar");
        boosters = bar->AddComponent<CorvaneBoosters>();
        bar->AddComponent<BoosterFirework>();
        wand = bar->AddComponent<BoosterWand>();
        button = bar->CreateChild("Button");
        button->transform().SetPosition({0, -6, 0});
        Run(kFrame);
    }
    // Something on the undo stack, so that a test can see it emptied.
    static void PushARecord() { CorvaneUndo::Push(CorvaneUndo(UserAction::TurnOneCard)); }
    bool Fire(int* refunds) {
        return boosters->UseFireworks(button->transform(), "FireworkRocket", "FireworkBlast",
                                      [refunds] { ++*refunds; });
    }

    engine::EventSystem* eventSystem = nullptr;
    CorvaneBoosters* boosters = nullptr;
    BoosterWand* wand = nullptr;
    engine::GameObject* button = nullptr;
};

TEST_F(BoosterEffects, AJokerFliesOntoTheReserveAndUndoIsEmptied) {
    Reserve(Ranked(K::heart, 3));
    PushARecord();
    ASSERT_TRUE(boosters->AddJokerToReserveCards(0, -6, 0, true));
    EXPECT_TRUE(CorvaneUndo::Empty());
    Run(0.7f);
    ASSERT_EQ(board->reserveCards[0].size(), 2u);
    CardController* top = board->ReserveTop();
    EXPECT_EQ(top->model().cardKind, K::joker);
    EXPECT_EQ(top->model().location, CardLocation::Reserve1);
    EXPECT_NEAR(top->transform().position().x, board->transformReservesStartPoss[0]->position().x, 1e-3);
}

TEST_F(BoosterEffects, FiveCardsJoinTheStockEnd) {
    Left(Ranked(K::spade, 1));
    PushARecord();
    ASSERT_TRUE(boosters->AddFiveCardsToLeftCards());
    Run(1.5f);
    EXPECT_EQ(board->leftCards.size(), 6u);
    EXPECT_TRUE(CorvaneUndo::Empty());
}

TEST_F(BoosterEffects, FireworksHitTheLastListedFirstAndAtMostFive) {
    std::vector<CardController*> cards;
    for (int i = 0; i < 7; ++i)
        cards.push_back(&Table(Ranked(K::spade, i + 1), -300 + 100.0f * static_cast<float>(i), 0));
    Settle();
    PushARecord();
    int refunds = 0;
    ASSERT_TRUE(Fire(&refunds));
    EXPECT_FALSE(board->CanGameResponse());
    EXPECT_FALSE(board->canTip);
    Run(4.0f);
    EXPECT_EQ(refunds, 0);
    EXPECT_TRUE(OnTable(*cards[0]));
    EXPECT_TRUE(OnTable(*cards[1]));
    for (int i = 2; i < 7; ++i)
        EXPECT_TRUE(InLeft(*cards[static_cast<std::size_t>(i)])) << i;
    EXPECT_TRUE(CorvaneUndo::Empty());
    EXPECT_TRUE(board->CanGameResponse());
    EXPECT_TRUE(board->canTip);
    EXPECT_FALSE(boosters->fireworksRunning());
}

TEST_F(BoosterEffects, LaterPassesHitWhatEarlierHitsUncovered) {
    // A card under another becomes a target once the one above has gone.
    CardController& under = Table(Ranked(K::heart, 4), 0, 0);
    CardController& over = Table(Ranked(K::spade, 9), 10, 10);
    CardController& apart = Table(Ranked(K::club, 2), 250, 0);
    Settle();
    ASSERT_FALSE(under.model().isFaceUp);
    int refunds = 0;
    ASSERT_TRUE(Fire(&refunds));
    Run(6.0f);
    EXPECT_TRUE(InLeft(over));
    EXPECT_TRUE(InLeft(apart));
    EXPECT_TRUE(InLeft(under));
    // The table is empty: the win has started.
    EXPECT_TRUE(board->tableCards.empty());
    EXPECT_TRUE(board->isFinish);
}

TEST_F(BoosterEffects, FireworksWithNoTargetGiveBackAndLetThePlayerGoOn) {
    Table(WithTop(Ranked(K::spade, 3), CardTop::Letter), -200, 0);
    Table(WithTop(Ranked(K::heart, 3), CardTop::VineGreen), 0, 0);
    Table(WithTop(Ranked(K::club, -1), CardTop::Club), 200, 0);
    Settle();
    PushARecord();
    int refunds = 0;
    ASSERT_TRUE(Fire(&refunds));
    EXPECT_EQ(refunds, 1);
    EXPECT_TRUE(board->CanGameResponse());
    EXPECT_TRUE(board->canTip);
    EXPECT_EQ(board->tableCards.size(), 3u);
    EXPECT_FALSE(CorvaneUndo::Empty());
    // And may fire again at once.
    EXPECT_TRUE(Fire(&refunds));
    EXPECT_EQ(refunds, 2);
}

TEST_F(BoosterEffects, OneFireworksAtATime) {
    Table(Ranked(K::spade, 3), 0, 0);
    Settle();
    int refunds = 0;
    ASSERT_TRUE(Fire(&refunds));
    EXPECT_FALSE(Fire(&refunds));
    EXPECT_EQ(refunds, 0);
}

TEST_F(BoosterEffects, TheWandSendsACardToTheStockWithItsDepartureEffects) {
    CardController& letter = Table(WithTop(Ranked(K::heart, 8), CardTop::Letter), -200, 0);
    CardController& remover = Table(WithTop(Ranked(K::spade, 5), CardTop::RemoveLetter), 200, 0);
    Left(Ranked(K::club, 2));
    Settle();
    BoosterWand::SetIsChecked(true);
    ASSERT_TRUE(board->isWandArmed && board->isWandArmed());
    Tap(remover);
    EXPECT_FALSE(BoosterWand::IsChecked());
    EXPECT_FALSE(eventSystem->enabled());
    Run(1.2f);
    EXPECT_FALSE(letter.model().HasTop(CardTop::Letter));
    ASSERT_FALSE(board->leftCards.empty());
    EXPECT_EQ(board->leftCards.front(), &remover);
    EXPECT_FALSE(remover.model().HasTop(CardTop::RemoveLetter));
    EXPECT_TRUE(CorvaneUndo::Empty());
    Run(0.5f);
    EXPECT_TRUE(eventSystem->enabled());
}

TEST_F(BoosterEffects, AnUnarmedWandLeavesTapsToTheBoard) {
    CardController& card = Table(Ranked(K::spade, 5), 0, 0);
    Settle();
    BoosterWand::SetIsChecked(false);
    Tap(card);
    EXPECT_EQ(board->currentSelectCard, &card);
    EXPECT_TRUE(OnTable(card));
}

// A card the wand takes leaves every table-only blocker behind: drawn again onto the reserve, it can be
// selected. (The fireworks never aim at such a card; the same clearing covers them.)
TEST_F(BoosterEffects, TheWandClearsVinesAndTriangleHalvesFromTheCardItSendsToTheStock) {
    struct Case {
        const char* name;
        CardModel model;
    };
    CardModel lower{.scale = 1};
    lower.SetTop(CardTop::LowerTriangle);
    const std::vector<Case> cases = {
        {"green vine", WithTop(Ranked(K::heart, 8), CardTop::VineGreen)},
        {"red vine", WithTop(Ranked(K::club, 4), CardTop::VineRed)},
        {"upper half", WithTop(Ranked(K::spade, 6), CardTop::UpperTriangle)},
        {"lower half", lower},
        {"red letter", WithTop(Ranked(K::diamond, 2), CardTop::LetterRed)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EmptyBoard();
        // The moss keeps the vine on the table: only the wand's own clearing can lift it.
        Table(WithTop(Ranked(K::spade, 1), CardTop::MossGreen), 250, 250);
        Table(WithTop(Ranked(K::heart, 1), CardTop::MossRed), -250, 250);
        CardController& card = Table(c.model, 0, 0);
        Settle();
        BoosterWand::SetIsChecked(true);
        Tap(card);
        Run(1.7f);
        ASSERT_FALSE(board->leftCards.empty());
        ASSERT_EQ(board->leftCards.front(), &card);
        for (CardTop top : {CardTop::VineGreen, CardTop::VineRed, CardTop::UpperTriangle,
                            CardTop::LowerTriangle, CardTop::Letter, CardTop::LetterRed})
            EXPECT_FALSE(card.model().HasTop(top)) << static_cast<int>(top);
        // Drawn onto the open reserve, it is a card the player can take.
        board->OnButtonLeftToRerversTaped();
        Run(0.6f);
        ASSERT_EQ(board->ReserveTop(), &card);
        EXPECT_TRUE(card.IsSelectable());
    }
}

// Halves merge by count: a wand that takes one half breaks its triangle, so the other half is let go
// (an upper half loses its blocker, a lower half leaves with it) unless another half still pairs it.
TEST_F(BoosterEffects, TheWandOnATriangleHalfLeavesNoHalfWithoutAPartner) {
    CardModel lowerHalf{.scale = 1};
    lowerHalf.SetTop(CardTop::LowerTriangle);
    const CardModel upperHalf = WithTop(Ranked(K::spade, 6), CardTop::UpperTriangle);
    const CardModel cover = Ranked(K::club, 9);
    for (const bool withSpare : {false, true}) {
        for (const bool takeUpper : {false, true}) {
            SCOPED_TRACE(::testing::Message() << "take upper " << takeUpper << ", spare " << withSpare);
            EmptyBoard();
            // The half that stays is covered, so no merge can pair it before the wand.
            CardController& kept = Table(takeUpper ? lowerHalf : upperHalf, -200, 0);
            Table(cover, -190, 10);
            CardController* spare = nullptr;
            if (withSpare) {
                spare = &Table(takeUpper ? upperHalf : lowerHalf, 200, -200);
                Table(cover, 210, -190);
            }
            CardController& taken = Table(takeUpper ? upperHalf : lowerHalf, 200, 200);
            Settle();
            BoosterWand::SetIsChecked(true);
            Tap(taken);
            Run(1.7f);
            ASSERT_TRUE(InLeft(taken));
            if (withSpare) {
                // The spare half still pairs the kept one: nothing is let go.
                EXPECT_TRUE(OnTable(kept));
                EXPECT_TRUE(kept.model().IsTriangle());
                EXPECT_TRUE(spare->model().IsTriangle());
            } else if (takeUpper) {
                EXPECT_FALSE(OnTable(kept));
                EXPECT_FALSE(kept.gameObject().activeSelf());
            } else {
                ASSERT_TRUE(OnTable(kept));
                EXPECT_FALSE(kept.model().HasTop(CardTop::UpperTriangle));
                EXPECT_EQ(kept.model().number, 6);
            }
        }
    }
}

}  // namespace
