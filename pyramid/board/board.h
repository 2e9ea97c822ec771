#pragma once
// The rules of a pyramid level, apart from how they are shown: the table of layered cards dealt from a
// layout, the draw pile, the waste pile, the boss jokers and the save slot; what a tap on each kind of card
// does, the undo history, the score, the streak and the combo goal, and the end check after each move.
//
// The controller (GameManager) owns one Board per level and shows what it holds; the generator's solver
// and the content check play the same Board, so a proven line is proven against the game's own rules.
#include <cstdint>
#include <functional>
#include <optional>
#include <random>
#include <vector>

#include "pyramid/board/card_state.h"
#include "pyramid/layout/layout_file.h"

namespace pyramid {

// Where a card lies.
enum class Pile { Table, Hand, Used, Boss, Saved, None };

struct DealOptions {
    int level = 1;
    int openLevels = 1;      // levels opened so far: above 10 one boss joker fewer
    bool ufo = false;        // the UFO joker of a first-entry win above level 9
    int variant = 0;         // the fixed variant of this entry (from 1), 0: random
    int cardValueAdd = 0;    // 0 to 9, added to every fixed rank
    std::uint32_t seed = 1;  // ranks and colours of the cards the layout leaves random
};

enum class TapResult {
    Ignored,   // nothing happened (game over, an empty pile, the draw lock)
    Covered,   // a covered card: refused without an end check
    Refused,   // the card does not adjoin the waste top or its blocker holds
    Drawn,     // a card went from the draw pile to the waste pile
    Taken,     // a table card went to the waste pile
    Stripped,  // a bandage came off (and a card was drawn when the pile had one)
    BossPlayed,
    Parked,   // the waste top went into the save slot and the next card was drawn
    Fetched,  // the saved card went back onto the waste pile
};

enum class Verdict { None, Pass, Fail, AddMove };

// A bonus that acts after the move that started it: the end check waits for it.
enum class PendingBonus { Red, Blue, Candy, Leaf };

class Board {
  public:
    explicit Board(std::uint32_t seed = 1) : random_(seed) {}

    // Deals the layout: table cards in table-card order, the draw pile (the hand list's first code on the
    // top card), the boss jokers. Nothing is covered-tested until Reveal().
    void Deal(const Layout& layout, const DealOptions& options);
    // The start sequence's cover pass: every table card tests whether it is covered, and a face-down card
    // that nothing covers turns up at once.
    void Reveal();

    // A tap on a card (by index into cards()). `now` is the level's clock in seconds, for the 0.3 s draw
    // lock after a plain take; a negative time (the solver's) has no lock.
    TapResult Tap(int cardId, double now = -1);
    // The draw, as a tap on the draw pile does it; the level's first draw clears the history.
    TapResult Draw(double now = -1);
    // A tap on the save slot.
    TapResult TapSaveSlot();
    // Takes the newest move back; false with an empty history.
    bool UnDo();
    void ClearUnDo() { undo_.clear(); }
    bool CanUnDo() const { return !undo_.empty(); }

    // The end check after a move. Does nothing once the game is over; judges the piles only while no
    // bonus is still due to act.
    Verdict OnPickComplete();
    // The table cards that can be taken now, in table order.
    std::vector<int> HaveCardToPick() const;

    // Bonus cards and leaves: the controller runs their timing and calls these.
    // The bonus card on the waste pile is discarded; the waste value becomes the new top's, or -100.
    void DiscardWasteTop();
    // The uncovered table cards of the bonus's colour group, from the last in the list: red takes colour
    // 0, blue colour 1.
    std::vector<int> BonusTargets(PendingBonus bonus) const;
    // A take on the player's behalf (a bonus, the hammer): no undo record, flat gold score.
    void CollectCard(int cardId);
    // `count` new face-down random cards on top of the draw pile.
    std::vector<int> AddHandCards(int count);
    // The tools (pyramid/tools/board_tools.cpp). None of them can be undone: each clears the history.
    // Joker: a new joker on the waste pile; any card may be taken next. Returns its id.
    int ToolJoker();
    // Hammer: the uncovered table cards it may hit, and its take of one of them (blocker released, keys
    // open their locks, the last moss its vines); false for a card it refuses.
    std::vector<int> HammerTargets() const;
    bool HammerTake(int cardId);
    // More cards: `count` face-down cards on the draw pile; the last `matched` of them one rank below the
    // matching cards at the end of the table list (a joker there leaves the card random). With see-next on,
    // the old top turns down and the new top up.
    // The last `jokers` cards of the run are face-up boss jokers.
    std::vector<int> AddToolCards(int count, int matched, int jokers = 0);
    // Every face-down table card turns up (covered ones stay covered). Returns the cards turned.
    std::vector<int> AllFaceUp();
    // See-next: the draw pile's top lies face up from now on; false when it already does.
    bool SeeNext();
    // Every blocker on the table released; every table card becomes a plain card.
    void RemoveBarrier();
    // Fireworks: the last five cards of the table list (covered or not), from the last.
    std::vector<int> FireworksTargets() const;
    void FinishPending();
    // A routine that will add cards (a combo reward) holds the end check like a bonus.
    void BeginPending() { ++pendingBonus_; }

    // Cards the bonuses and rewards add (pyramid/bonus/board_bonus.cpp). None records an undo step; each
    // clears the history.
    // A joker bought onto the waste pile: any table card may be taken next.
    int BuyJoker();
    // A face-down card under every other draw-pile card (the card-bonus meter's payout), with the level's
    // first fixed draw value when the layout has one.
    int AddBottomHandCard();
    // The reward cards on top of the draw pile: card i is one rank below table card (count - cardCount +
    // i) for the first `fixedCard` cards whose partner is no joker (rank 1 for an Ace).
    std::vector<int> AddMatchedHandCards(int cardCount, int fixedCard);
    // The ranks those cards take (-1: random), and one card with a rank (-1: random) on top of the pile.
    std::vector<int> MatchedRanks(int cardCount, int fixedCard) const;
    int AddHandCard(int rank = -1);
    // A joker lying face down on top of the draw pile.
    int AddHandJoker();
    // Boss jokers onto the boss-joker pile.
    std::vector<int> AddBossJokers(int count);
    // The level's fixed draw values (top first), empty when the deal is random.
    std::vector<int> fixedHandCrad;
    // Every table take (plain, event or forced), every draw, and the undo of a plain take.
    std::function<void(int cardId)> onTableTake;
    std::function<void(int cardId)> onDrawn;
    std::function<void(int cardId)> onTakeUndone;
    int pendingBonus() const { return pendingBonus_; }
    std::vector<PendingBonus> TakeStartedBonuses();

    // The level end: the pass bonuses for what is left (table 500, a joker 2000, boss jokers 2000, draw
    // pile 500).
    int PassBonus() const;
    void SetGameOver() { isGameOver_ = true; }
    bool isGameOver() const { return isGameOver_; }

    // Stars: 1, 2, 3 at 30 %, 54 % and 78 % of 10/3 of the target score.
    int StarCount() const;

    // Hooks the controller shows or records; all optional.
    std::function<void(int combo, bool canBonus)> onCombo;
    std::function<void(int cardId, int points)> onScore;
    std::function<void(int cardId, int delta)> onTaskCard;

    // State, read by the controller and the tests.
    const std::vector<CardState>& cards() const { return cards_; }
    const CardState& card(int id) const { return cards_[static_cast<std::size_t>(id)]; }
    Pile PileOf(int id) const;
    const std::vector<int>& tableCardList() const { return table_; }
    const std::vector<int>& handCardList() const { return hand_; }  // back: the top, drawn next
    const std::vector<int>& usedCardList() const { return used_; }  // back: the waste top
    const std::vector<int>& bossCardList() const { return boss_; }
    int savedCard() const { return savedCard_; }
    // The table cards that turned face up in the last move, in turning order.
    const std::vector<int>& turnedUp() const { return turnedUp_; }
    const Layout& layout() const { return layout_; }

    int currentValue = -100;  // the waste top's value; -100 with an empty waste pile
    int currentCombo = 0;
    int currentTargetCombo = 0;
    int currentTargetCard = 0;
    int currentBlueCard = 0;
    int currentScore = 0;
    int currentKelp = 0;
    int cardValueAdd = 0;
    bool isFirstPick = true;
    bool canSeeNext = false;  // the see-next tool: the draw pile's top lies face up
    bool canSave = true;      // the save slot takes a card (a tutorial step may block it)

    int targetCombo() const { return layout_.targetCombo; }
    int targetCard() const { return layout_.targetCard; }
    int blueCardCount() const { return layout_.blueCardCount; }
    int targetScore() const { return layout_.targetScore; }
    bool ComboGoalMet() const { return currentTargetCombo >= layout_.targetCombo; }

    // The rank rule: the values differ by 1 or 12, or either is a joker.
    static bool Adjoins(int value, int waste);

  private:
    struct Snapshot {
        std::vector<CardState> cards;
        std::vector<int> table, hand, used, boss, grid;
        int savedCard;
        int currentValue, currentCombo, currentTargetCombo, currentTargetCard, currentBlueCard, currentScore,
            currentKelp;
        int countedCard;  // the card a plain take counted for the level task, -1 for none
    };
    Snapshot Save() const;
    void Restore(const Snapshot& snapshot);
    void PushUnDo() { undo_.push_back(Save()); }

    CardState& Mut(int id) { return cards_[static_cast<std::size_t>(id)]; }
    int& GridAt(int layer, int row, int column);
    bool IsCovered(const CardState& card) const;
    void ReleaseBelow(const CardState& taken);
    void SetCombo(int index, bool canBonus);
    void SetComboTarget(int index);
    void SetChain();
    void SetKelp(int delta);
    void SetUpDown();
    int ScoreTake(int cardId);
    // Moves a table card to the waste pile: the bookkeeping both takes share. `pickEvent` runs right
    // after the waste value is set.
    void TakeToWaste(int cardId, bool eventTake, const std::function<void()>& pickEvent);
    void DrawOne(int combo, bool playersDraw);
    TapResult PickTable(int cardId, double now);
    // Frees a card's blocker for a forced take; keys open their locks, the last moss of an index its vines.
    void ReleaseBlocker(int cardId);

    Layout layout_;
    std::mt19937 random_;
    std::vector<CardState> cards_;
    std::vector<int> table_, hand_, used_, boss_;
    std::vector<int> grid_;  // the layout's cells; 0 once the card is taken
    int savedCard_ = -1;
    std::vector<Snapshot> undo_;
    std::vector<int> turnedUp_;
    std::vector<PendingBonus> started_;
    int pendingBonus_ = 0;
    double drawLockUntil_ = -1;
    bool isGameOver_ = false;
};

}  // namespace pyramid
