#pragma once
// The match board: one component on the game screen. It deals the current level into card views, keeps
// the four piles (table, stock, open reserve, matched pile), turns taps into selections and pairs, draws
// from the stock, recycles the open reserve at a turnover card, keeps each table card's face equal to its
// being uncovered, and decides the won and the lost position.
//
// The board knows nothing of scoring, hints, the tutorial, boosters or the in-play display: it raises the
// signals below where those take part, and they subscribe. With no subscriber nothing happens.
//
// Piles hold the views by pointer; the board owns every card it made (they are children of its roots) and
// takes a card out of its pile before it destroys it, so a pile never holds a dead card.
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/lifetime.h"
#include "engine/core/math.h"
#include "engine/core/signal.h"
#include "engine/time/date_time.h"
#include "foundation/core/mono_singleton.h"
#include "match/card_model.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Routine;
class Transform;
}  // namespace engine

class CardController;
class CorvaneUndo;
class LevelDataCV;

class Corvane : public MonoSingleton<Corvane> {
  public:
    // --- scene references, set by the game screen ---
    engine::Transform* rootTable = nullptr;
    engine::Transform* rootLeft = nullptr;
    engine::Transform* rootMatched = nullptr;
    std::array<engine::Transform*, 2> rootReserves{};
    // The stock's top card; the stock fans out to the left of it.
    engine::Transform* transformLeftStartPos = nullptr;
    // The top card of each reserve.
    std::array<engine::Transform*, 2> transformReservesStartPoss{};
    engine::Transform* transformMatchEndPos = nullptr;
    // The tutorial's mask; hidden when a level starts.
    engine::GameObject* guideMask = nullptr;
    // Covers the screen while the board ignores input.
    engine::Button* buttonCatchAll = nullptr;
    // The world objects of the board (the roots above); shown while the game screen is.
    engine::GameObject* objWorld = nullptr;

    // --- piles ---
    // In deal order: Index 0..N-1, a higher Index lies above.
    std::vector<CardController*> tableCards;
    // Element 0 is the top, drawn next; Index 200 - i.
    std::vector<CardController*> leftCards;
    // 0 the open reserve (last = top, the only playable card); 1 a second reserve nothing fills.
    std::array<std::vector<CardController*>, 2> reserveCards;
    std::vector<CardController*> matchedCards;
    // The card waiting for a partner.
    CardController* currentSelectCard = nullptr;
    // Hints allowed.
    bool canTip = true;
    // The last player action, for the idle hint.
    engine::DateTime lastAcionTime;
    // The win sequence has started.
    bool isFinish = false;
    bool haveTriangleCards = false;
    // Horizontal step between stock cards, fixed when the level is built.
    int leftCardSpace = 3;
    // The cards of the hint on show (the hints keep it; Clear destroys them with the piles).
    std::vector<CardController*> tipsCards;

    // --- hooks ---
    // The game screen was enabled: a new level begins (the more-cards panel resets its counters).
    engine::Signal<> onBoardStart;
    // Every resolved pair, also one that only took a bandage off or sent a card to the stock.
    engine::Signal<CardKind, CardKind, engine::Vec3> onPairScored;  // selected, tapped, tapped local pos
    // Hints are to be hidden.
    engine::Signal<> onHideTips;
    // A stock tap that draws an ordinary card, before it moves.
    engine::Signal<> onBeforeDraw;
    // A pair was resolved and the selection cleared (the lose test follows 0.6 s later).
    engine::Signal<> onAfterPair;
    // A suit-symbol card absorbed a card.
    engine::Signal<> onAfterAbsorb;
    // The face-up refresh of a level start or a move has settled (its wait + 2 s).
    engine::Signal<> onTutorialCheck;
    // Each frame while input is on, before taps are read.
    engine::Signal<> onFrame;
    // A stock card of the win sequence arrived off screen.
    engine::Signal<> onWinCardArrived;
    // The win sequence is over; the level's end belongs to the in-play display.
    engine::Signal<> onWinAnimationDone;
    // The lost position, with the number of cards left on the table.
    engine::Signal<int> onLost;
    // A pair was taken back.
    engine::Signal<> onUndoPair;
    // Developer key B, before the win sequence starts (the scoring sets its shortcut score).
    engine::Signal<> onDeveloperWin;
    // The wand booster: armed, and what it does to a tapped uncovered table card. Empty: never armed.
    std::function<bool()> isWandArmed;
    std::function<void(CardController&)> wandTap;

    // Timings the tests and boosters rely on.
    static constexpr float kInitDelay = 0.3f;
    static constexpr float kDrawSeconds = 0.25f;
    static constexpr float kLoseTestDelay = 0.6f;
    static constexpr float kCardMoveSeconds = 0.3333333f;
    static constexpr int kLeftIndexTop = 200;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnDestroy() override;

    // What enabling the game screen does: a fresh level start (Init after kInitDelay).
    void StartBoard();

    // --- input gate ---
    bool CanGameResponse() const { return canGameResponse_; }
    void SetCanGameResponse(bool on);

    // --- level life ---
    // Builds the board for the current level; false (a toast, back to the level scene) when the level
    // cannot be read or dealt.
    bool Init();
    // Stops everything the board runs and destroys every card it holds.
    void Clear();
    LevelDataCV& LevelDataMngr() const;

    // --- taps ---
    // A pointer-down at this screen position (pixels, origin at the bottom left).
    void OnPointerDown(engine::Vec2 screenPixels);
    void DoSelect(CardController& card);
    void OnButtonLeftToRerversTaped();
    void OnButtonReserve1Taped();
    // Drops the selection, if any, lowering the card.
    void Deselect();

    // --- pile operations (also for the boosters) ---
    void TableCardToToLeftCards(CardController& card);
    void MoveToMatched(CardController& card);
    bool IsTableCardTapable(const CardController& card) const;
    // Makes a card view from the packaged "CardCorvane" under `parent`; nullptr (logged) when the
    // prefab is missing.
    CardController* CreateCard(const CardModel& model, engine::Transform* parent, const std::string& name);
    // Take a card out of the table or a reserve; a card that was the selection stops being it at once
    // (its lift is the caller's to lower). False when the card was not there.
    bool RemoveFromTable(CardController& card);
    bool RemoveFromReserve(CardController& card);
    CardController* ReserveTop() const;
    // Appends a card that has arrived on the open reserve: location, order, marker last.
    void PlaceOnReserve(CardController& card);
    // The resting place of stock card i, in rootLeft's space.
    engine::Vec3 LeftCardPos(int i) const;
    // Index and drawing order 200 - i from the top.
    void RenumberLeftCards();
    // Appends `count` pool cards to the stock end; a card the pool cannot give is skipped (logged). The
    // undo stack is emptied when done. `onDone` runs after the last card.
    void AddCardsToLeftCards(int count, std::function<void()> onDone = {});
    // Appends `count` turnover cards to the stock end.
    void AddTurnOverToLeftCards(int count);
    // One joker into the stock at a random place.
    void AddJokerToLeftCards(std::function<void()> onDone = {});
    void HideTips();

    // --- face-up state ---
    void RefreshFaceUp(float wait);
    void RefreshTableFaceUp(float wait);
    void RefreshFaceUpRightNow();

    // --- end of level ---
    // The lose test; opens the more-cards offer when lost.
    void CheckGameEnd();
    // The lose test alone, without acting on it.
    bool IsLostPosition() const;
    // A triangle merge, an absorption or a face-up refresh is still under way: the position may yet
    // change, so the lose test waits for it to end.
    bool IsSettling() const { return *settling_ > 0; }
    void DoFinishAnimation();

    // --- rules ---
    static bool IsTwoCardsMatchable(const CardController& a, const CardController& b);
    static bool IsTwoCardKindFillable(const CardController& first, const CardController& second);
    // Absorption between the selection and the tapped card; true when one happened.
    bool CheckKindCardMerge(CardController& card);
    bool CheckTwoCardKindMerge(CardController& first, CardController& second, CardTop top, CardKind kind);
    void CheckTriangleMerge(float wait);
    // A booster has taken the triangle half `takenHalf` off the table (it is no longer in tableCards).
    // Halves merge by count, so one half of the other kind would be left with no partner and stay on the
    // table for good: when the table now holds more of the other kind than of this one, one of them (an
    // uncovered one first) is let go as a merge would: an upper half loses its blocker, a lower half
    // leaves the table. Halves already merging are paired and are not counted.
    void BreakTriangleOf(CardTop takenHalf);
    void CheckVineRemove();
    void RemoveOneLetterFromTable();
    void RemoveOneLetterRedFromTable();
    void CheckSpecialCardRemove(CardController& card);
    void ChangeLeavesCards(bool add);
    // The table holds an absorption that the player can make now.
    bool HasAvailableAbsorption() const;
    // A card has left the table. The hook of the quests the other card mode keeps; the match mode has
    // none, so it does nothing.
    void NotifyQuestCardedRemoveTable(CardController& /*card*/) {}

    // --- undo ---
    bool Undo();
    // Sends a card from the matched pile back to the pile its location names.
    void CardMoveBack(CardController& card);
    // Sends a stock card back to its table place under its present Index (a pair's undo restores the
    // table Index the card had before the stock renumbered it).
    void LeftCardsGobackToTable(CardController& card);
    void TryUndoLeavesCards();
    // Every card the board made that still exists (in a pile, in flight or absorbed).
    std::vector<CardController*> AllCards() const;

    // A lucky red or black routine is running.
    bool IsLuckyRunning() const { return luckyRunning_; }

  private:
    void ResolvePair(CardController& selected, CardController& tapped);
    void TopRerver1CardMoveUp();
    void OnDrawLanded(CardController& card);
    void SendToLeft(CardController& card, std::function<void()> onArrived);
    void StartWinIfTableEmpty();
    void RunLoseTestLater(float delay);
    // Counts one piece of work under way until the returned hold is released.
    std::shared_ptr<void> HoldSettling();
    void RecheckWhenSettled();
    void DestroyCard(CardController& card, float delay);
    void InsertIntoTable(CardController& card);
    void RefuseLevel(int level);
    bool InDeselectZone(engine::Vec2 screenPixels) const;
    void MergeToTriangleCards(CardController& upper, CardController& lower);
    void UndoMatch(const CorvaneUndo& record);
    void UndoTurnOneCard();
    void UndoTriangle(const CorvaneUndo& record);
    void UndoKindMerge(const CorvaneUndo& record);
    void ReturnFromLeft(CardController& card, int tableIndex, std::function<void()> onArrived);
    // A stock card that came from the open reserve goes back onto it as its top.
    void ReturnFromLeftToReserve(CardController& card, std::function<void()> onArrived);
    // Runs `fn` later unless the board was cleared in between.
    void Later(float delay, std::function<void()> fn);
    std::function<void()> Guard(std::function<void()> fn);

    engine::Routine RecycleReserveRoutine();
    engine::Routine LuckyRoutine(CardController* lucky, bool red);
    engine::Routine TriangleRoutine(float wait);
    engine::Routine RefreshTableFaceUpRoutine(float wait);
    engine::Routine RefreshFaceUpRoutine(float wait);
    engine::Routine PreBoostersRoutine(bool joker, bool add3, int turnOverCount);
    engine::Routine AddCardsRoutine(int count, bool turnover, bool clearUndo, std::function<void()> onDone);
    engine::Routine AddJokerRoutine(std::function<void()> onDone);
    engine::Routine WinRoutine();

    bool canGameResponse_ = true;
    bool luckyRunning_ = false;
    // Triangle halves whose merge has started: a second scan running at the same time (a re-check
    // overlapping the check of the next move) must not merge them again.
    std::vector<const CardController*> mergingHalves_;
    bool lostDeclared_ = false;
    // Work under way that can still change the position (see IsSettling); Clear starts a new count, so
    // a hold released by work of an earlier board does not count here.
    std::shared_ptr<int> settling_ = std::make_shared<int>(0);
    // A lose test is waiting for the settling work to end.
    bool loseTestWaiting_ = false;
    // Bumped by Clear: a tween callback or delayed call from an earlier board sees a stale number.
    unsigned generation_ = 0;
    std::vector<engine::Handle<CardController>> made_;
};
