#pragma once
// The match level's undo stack: one record per move of the board, popped by Corvane::Undo and played
// backwards. Side-effect records (a letter opened, vines removed, triangle halves merged) lie above the
// move that caused them; undoing one goes straight on to the record beneath.
//
// The stack lives for one level (Init at each level start) and is emptied by every booster that changes
// the stock or the open reserve, so no move made before it can be taken back.
#include <array>
#include <cstddef>
#include <functional>
#include <vector>

#include "engine/core/signal.h"
#include "match/card_model.h"

class CardController;

enum class UserAction {
    MatchTwoCards = 0,
    TurnOneCard = 1,
    TurnTwoCards = 2,
    TriangleMerge = 3,
    LetterOpen = 4,
    LetterRedOpen = 5,
    KindCardMerge = 6,
    BandageRemove = 7,
    VineGreenRemove = 8,
    VineRedRemove = 9,
    TableToReserve = 10,
    KeyLockGray = 11,
    KeyLockBlue = 12,
    KeyLockGreen = 13,
    KeyLockRed = 14,
    KeyLockPurple = 15,
};

// What a pair did to one of its cards.
enum class PairFate { Matched = 0, ToLeft = 1, BandageOff = 2 };

class CorvaneUndo {
  public:
    explicit CorvaneUndo(UserAction action);

    UserAction userAction;
    // MatchTwoCards: [selected, tapped]; TriangleMerge: [lower, upper]; KindCardMerge: [absorbed, holder];
    // LetterOpen / LetterRedOpen: [opened card]; VineGreenRemove / VineRedRemove: the cards in table order.
    std::vector<CardController*> listCards;
    // MatchTwoCards: the selected card's PairFate; KindCardMerge: the CardTop slot the holder lost.
    int param = 0;
    // MatchTwoCards: the tapped card's PairFate.
    int paramSecond = 0;
    // The shown score when the record was made (the scoring takes points back through its own model).
    int score = 0;
    // MatchTwoCards: for each card [selected, tapped] that went to the stock, the markers its departure
    // cleared and its leaves count then, given back when it returns; and the pile it left (a table
    // joker's partner can be the open reserve's top, which goes back onto the reserve).
    struct Departure {
        std::vector<int> clearedTops;
        int leftLeaves = 0;
        int tableIndex = -1;
        CardLocation origin = CardLocation::Table;
        bool valid = false;
    };
    std::array<Departure, 2> departures{};

    // --- the stack (static: one level at a time) ---
    static void Init();
    static void Clear();
    static void Push(CorvaneUndo record);
    // The newest record; on an empty stack a TurnTwoCards record, which plays back nothing.
    static CorvaneUndo Pop();
    static bool Empty();
    static std::size_t Count();
    static const std::vector<CorvaneUndo>& Stack();
    static bool CanUndoNow();
    static bool CanDoUndo();
    static void SetCanDoUndo(bool can);
    // Forgets every record that names this card (the card is about to be destroyed).
    static void ForgetCard(const CardController* card);

    // Raised after every push, every clear and a pop that leaves the stack empty.
    static engine::Signal<>& actionChange();
    // Raised after every assignment of CanDoUndo.
    static engine::Signal<>& canUndoChanged();
    // The shown score, for new records; the scoring sets it. Empty: 0.
    static inline std::function<int()> shownScore;

  private:
    static std::vector<CorvaneUndo>& stack();
    static inline bool canDoUndo_ = true;
};
