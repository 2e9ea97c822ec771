// The piles: drawing from the stock, recycling the open reserve, sending cards to the stock and to the
// matched pile, and keeping each table card's face equal to its being uncovered.
#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/time/device_clock.h"
#include "engine/time/routine.h"
#include "engine/tween/transform_tweens.h"
#include "foundation/audio/audio_manager.h"
#include "match/board/board_effects.h"
#include "match/board/corvane.h"
#include "match/card_controller.h"
#include "match/undo/corvane_undo.h"

namespace {

void PlayEffect(const char* name) {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayEffect(name);
}

constexpr engine::Vec3 kFaceSide{0, 0, 0};
constexpr engine::Vec3 kBackSide{0, 180, 0};

void TurnSide(CardController& card, engine::Vec3 to, float seconds, float delay = 0) {
    if (!card.transformCardSide) return;
    engine::DoLocalRotate(*card.transformCardSide, to, seconds).SetDelay(delay);
}

}  // namespace

// Place 0 is the top of the stock, at the start anchor, and each deeper card lies one
// leftCardSpace further left. With the anchor at x = 100 and a spacing of 10, place 3 is at x =
// 70.
engine::Vec3 Corvane::LeftCardPos(int i) const {
    const engine::Vec3 start =
        transformLeftStartPos ? transformLeftStartPos->localPosition() : engine::Vec3{};
    return {start.x - static_cast<float>(i * leftCardSpace), start.y, 0};
}

// leftCards.front() is the top of the stock and gets kLeftIndexTop, the next card one less, and so
// on. The numbers follow from the order in the vector, so this must run again when that order
// changes.
void Corvane::RenumberLeftCards() {
    for (std::size_t i = 0; i < leftCards.size(); ++i)
        leftCards[i]->SetIndex(kLeftIndexTop - static_cast<int>(i));
}

CardController* Corvane::ReserveTop() const {
    return reserveCards[0].empty() ? nullptr : reserveCards[0].back();
}

// A card that is not on the table gives false and changes nothing, so callers need not know which
// pile holds it. The quest is told only of a real removal, and a selection of the card is dropped
// with it.
bool Corvane::RemoveFromTable(CardController& card) {
    const auto it = std::find(tableCards.begin(), tableCards.end(), &card);
    if (it == tableCards.end()) return false;
    tableCards.erase(it);
    if (currentSelectCard == &card) currentSelectCard = nullptr;
    NotifyQuestCardedRemoveTable(card);
    return true;
}

bool Corvane::RemoveFromReserve(CardController& card) {
    bool removed = false;
    for (auto& reserve : reserveCards) {
        const auto it = std::find(reserve.begin(), reserve.end(), &card);
        if (it == reserve.end()) continue;
        reserve.erase(it);
        removed = true;
    }
    if (removed && currentSelectCard == &card) currentSelectCard = nullptr;
    return removed;
}

// With indexes 2, 5 and 9 on the table, index 7 goes in before 9, and an index above them all goes
// to the end. A card already there is not added twice.
void Corvane::InsertIntoTable(CardController& card) {
    if (std::find(tableCards.begin(), tableCards.end(), &card) != tableCards.end()) return;
    // Table order is deal order: a card coming back takes its old place.
    const auto at = std::find_if(tableCards.begin(), tableCards.end(),
                                 [&](const CardController* c) { return c->Index() > card.Index(); });
    tableCards.insert(at, &card);
}

void Corvane::PlaceOnReserve(CardController& card) {
    card.model().location = CardLocation::Reserve1;
    card.SetSortingOrder(static_cast<int>(reserveCards[0].size()) + 1);
    reserveCards[0].push_back(&card);
    if (transformReservesStartPoss[0]) transformReservesStartPoss[0]->gameObject().SetAsLastSibling();
}

// A card can be covered only by an overlapping table card with a higher index: index 7 can block
// index 4, never the reverse. The answer comes from tableCards, so a card stops covering others as
// soon as it leaves that list, even while it still moves on screen.
bool Corvane::IsTableCardTapable(const CardController& card) const {
    for (const CardController* other : tableCards)
        if (other != &card && other->Index() > card.Index() && other->IsOverlap(card)) return false;
    return true;
}

// The front of the stock decides the action: a turnover card starts a recycle, any other card is
// drawn to the reserve. Undo is switched off here and comes back when the draw has landed or the
// recycle has ended.
void Corvane::OnButtonLeftToRerversTaped() {
    if (!canGameResponse_ || leftCards.empty()) return;
    CorvaneUndo::SetCanDoUndo(false);
    CardController& card = *leftCards.front();
    if (card.model().cardType == CardTypeCV::turnover) {
        // The turnover card has to leave the front of the stock before the recycle puts the
        // reserve cards there.
        TopRerver1CardMoveUp();
        StartCoroutine(RecycleReserveRoutine());
        CorvaneUndo::Clear();
        return;
    }

    onBeforeDraw.Raise();
    HideTips();
    PlayEffect("PickCard");
    lastAcionTime = engine::DeviceClock::Installed()->Now();
    if (currentSelectCard && currentSelectCard->model().location == CardLocation::Reserve1) {
        currentSelectCard->UnselectRightNow();
        currentSelectCard = nullptr;
    }
    SetCanGameResponse(false);
    lostDeclared_ = false;

    // The card leaves the stock at once, so nothing can tap or draw it while it is in the air.
    leftCards.erase(leftCards.begin());
    if (rootReserves[0]) card.gameObject().SetParent(&rootReserves[0]->gameObject());
    const engine::Vec3 to =
        transformReservesStartPoss[0] ? transformReservesStartPoss[0]->localPosition() : engine::Vec3{};
    card.SetFaceUp(true);
    card.SetSortingOrder(kLeftIndexTop + 1);
    engine::DoLocalJump(card.transform(), to, 20, 1, kDrawSeconds)
        .SetEase(engine::Ease::OutSine)
        .OnComplete(Guard([this, &card] { OnDrawLanded(card); }));
    TurnSide(card, kFaceSide, kDrawSeconds);
    for (std::size_t i = 0; i < leftCards.size(); ++i)
        engine::DoLocalMove(leftCards[i]->transform(), LeftCardPos(static_cast<int>(i)), kDrawSeconds);
    RenumberLeftCards();
    ChangeLeavesCards(true);
}

// The drawn card joins the reserve only here. During its flight it is in neither pile, and
// ReserveTop still gives the card below it.
void Corvane::OnDrawLanded(CardController& card) {
    const engine::Vec3 at =
        transformReservesStartPoss[0] ? transformReservesStartPoss[0]->localPosition() : engine::Vec3{};
    card.SetPos(at.x, at.y, at.z);
    PlaceOnReserve(card);
    board_effects::ShowDust(card);
    card.CheckShowLuckyAnimation();
    for (std::size_t i = 0; i < reserveCards[0].size(); ++i)
        reserveCards[0][i]->SetSortingOrder(static_cast<int>(i));

    const CardTypeCV type = card.model().cardType;
    const bool lucky = type == CardTypeCV::LuckyRed || type == CardTypeCV::LuckyBlack;
    CorvaneUndo::Push(CorvaneUndo(UserAction::TurnOneCard));
    if (lucky) {
        // The lose test waits for the lucky routine: it may still send cards back to the stock.
        StartCoroutine(LuckyRoutine(&card, type == CardTypeCV::LuckyRed));
    } else {
        SetCanGameResponse(true);
        CheckGameEnd();
    }
    CorvaneUndo::SetCanDoUndo(true);
}

void Corvane::TopRerver1CardMoveUp() {
    if (leftCards.empty()) return;
    CardController& card = *leftCards.front();
    PlayEffect("UseTool");
    HideTips();
    leftCards.erase(leftCards.begin());
    RenumberLeftCards();
    const engine::Vec3 p = card.transform().localPosition();
    engine::DoLocalMove(card.transform(), {p.x, p.y + 200, p.z}, 0.5f).SetEase(engine::Ease::OutCubic);
    board_effects::FadeOut(card.objTurnOver, 0.5f);
    DestroyCard(card, 0.5f);
}

engine::Routine Corvane::RecycleReserveRoutine() {
    co_await engine::Wait(0.1f);
    if (currentSelectCard && currentSelectCard->model().location == CardLocation::Reserve1) {
        currentSelectCard->UnselectRightNow();
        currentSelectCard = nullptr;
    }
    SetCanGameResponse(false);
    std::vector<CardController*> reserve = reserveCards[0];
    const int n = static_cast<int>(reserve.size());
    // The open card goes first and to the deepest place. With A, B, C from bottom to top, C goes
    // to place 2, B to 1 and A to 0, with orders 1000, 1001 and 1002, so each later card lies over
    // the one before.
    for (int k = 0; k < n; ++k) {
        CardController& card = *reserve[static_cast<std::size_t>(n - 1 - k)];
        card.SetSortingOrder(1000 + k);
        if (rootLeft) card.gameObject().SetParent(&rootLeft->gameObject());
        const float delay = static_cast<float>(k) * 0.07f;
        engine::DoLocalJump(card.transform(), LeftCardPos(n - 1 - k), 20, 1, kCardMoveSeconds)
            .SetDelay(delay + 0.2f)
            .OnComplete([] { PlayEffect("Setcard"); });
        card.SetFaceUp(false);
        TurnSide(card, kBackSide, 0.1666667f, delay);
        card.model().location = CardLocation::Left;
    }
    for (std::size_t i = 0; i < leftCards.size(); ++i)
        engine::DoLocalMove(leftCards[i]->transform(), LeftCardPos(n + static_cast<int>(i)),
                            kCardMoveSeconds);
    // The reserve's bottom card, drawn first, is the stock's top again.
    leftCards.insert(leftCards.begin(), reserve.begin(), reserve.end());
    // No wait lies between the insert and this clear, so no other routine sees a card in both
    // piles.
    reserveCards[0].clear();
    // The wait grows with the stagger of 0.07 per card: ten cards give 0.7 + 0.33 + 0.2 = 1.23
    // seconds.
    co_await engine::Wait(static_cast<float>(n) * 0.07f + 0.33f + 0.2f);
    RenumberLeftCards();
    SetCanGameResponse(true);
    CorvaneUndo::SetCanDoUndo(true);
    CheckGameEnd();
}

void Corvane::TableCardToToLeftCards(CardController& card) {
    SendToLeft(card, {});
}

// The piles change at once and the tweens only follow them. The card may come from the table or
// the reserve; one already in the stock is left alone, and onArrived is then not called.
void Corvane::SendToLeft(CardController& card, std::function<void()> onArrived) {
    RemoveFromTable(card);
    RemoveFromReserve(card);
    if (std::find(leftCards.begin(), leftCards.end(), &card) != leftCards.end()) return;
    card.SetFaceUp(false);
    card.UnselectRightNow();
    // The card is already off the table here, so the letter search cannot pick the card itself.
    CheckSpecialCardRemove(card);
    lostDeclared_ = false;

    for (std::size_t i = 0; i < leftCards.size(); ++i)
        engine::DoLocalMove(leftCards[i]->transform(), LeftCardPos(static_cast<int>(i) + 1),
                            kCardMoveSeconds);
    leftCards.insert(leftCards.begin(), &card);
    if (rootLeft) card.gameObject().SetParent(&rootLeft->gameObject());
    card.gameObject().SetAsLastSibling();
    RenumberLeftCards();

    engine::DoLocalRotate(card.transform(), {0, 0, 0}, 0.2f).OnComplete(Guard([&card] {
        card.model().location = CardLocation::Left;
    }));
    TurnSide(card, kBackSide, 0.3f);
    engine::DoLocalMove(card.transform(), LeftCardPos(0), 0.5f)
        .OnComplete(Guard([this, onArrived = std::move(onArrived)] {
            if (onArrived) onArrived();
            StartWinIfTableEmpty();
        }));
}

// The card leaves its pile at once, so the win test at the end can start the win while the last
// card is still flying. A repeated call for the same card does nothing.
void Corvane::MoveToMatched(CardController& card) {
    if (std::find(matchedCards.begin(), matchedCards.end(), &card) != matchedCards.end()) return;
    matchedCards.push_back(&card);
    if (card.model().location == CardLocation::Table) card.SetSortingOrder(100);
    RemoveFromTable(card);
    RemoveFromReserve(card);
    if (rootMatched) card.gameObject().SetParent(&rootMatched->gameObject());
    const engine::Vec3 to = transformMatchEndPos ? transformMatchEndPos->localPosition() : engine::Vec3{};
    engine::DoLocalRotate(card.transform(), {0, 0, 0}, 0.3f).SetDelay(kCardMoveSeconds);
    TurnSide(card, kBackSide, 0.3f, kCardMoveSeconds);
    engine::DoLocalMove(card.transform(), to, 0.5f).SetDelay(kCardMoveSeconds).OnComplete(Guard([&card] {
        card.UnselectRightNow();
        CorvaneUndo::SetCanDoUndo(true);
    }));
    StartWinIfTableEmpty();
}

// Only the table counts for the win, whatever the stock and reserve still hold. isFinish makes
// later calls return, so several landings cannot start the sequence twice.
void Corvane::StartWinIfTableEmpty() {
    if (!tableCards.empty() || isFinish) return;
    isFinish = true;
    SetCanGameResponse(false);
    DoFinishAnimation();
}

void Corvane::RefreshFaceUp(float wait) {
    StartCoroutine(RefreshFaceUpRoutine(wait));
}

engine::Routine Corvane::RefreshFaceUpRoutine(float wait) {
    // The refresh runs on its own and is not awaited, so the tutorial event comes at wait + 2
    // seconds however many cards turn.
    StartCoroutine(RefreshTableFaceUpRoutine(wait));
    co_await engine::Wait(wait + 2);
    onTutorialCheck.Raise();
}

void Corvane::RefreshTableFaceUp(float wait) {
    StartCoroutine(RefreshTableFaceUpRoutine(wait));
}

// The flags are set first and the faces turn in a second pass. The settling hold lives as long as
// the routine, which keeps CheckGameEnd from judging a table that is half turned.
engine::Routine Corvane::RefreshTableFaceUpRoutine(float wait) {
    const std::shared_ptr<void> settling = HoldSettling();
    if (wait > 0) co_await engine::Wait(wait);
    // The table may change while this runs over frames: each step reads it afresh.
    for (std::size_t i = 0; i < tableCards.size(); ++i) {
        tableCards[i]->SetFaceUp(IsTableCardTapable(*tableCards[i]));
        // A short pause after every sixth card, at i = 5, 11, 17, spreads the overlap tests over
        // frames.
        if (i % 6 == 5) co_await engine::Wait(0.005f);
    }
    // The turning pass waits between cards, so it walks handles: a card destroyed meanwhile gives
    // null, and one that left the table is skipped.
    std::vector<engine::Handle<CardController>> cards(tableCards.begin(), tableCards.end());
    for (const auto& handle : cards) {
        CardController* card = handle.Get();
        if (!card || std::find(tableCards.begin(), tableCards.end(), card) == tableCards.end()) continue;
        if (card->RefreshFaceUp(0.3f)) co_await engine::Wait(0.12f);
    }
}

void Corvane::RefreshFaceUpRightNow() {
    for (CardController* card : tableCards)
        card->SetFaceUp(IsTableCardTapable(*card));
    for (CardController* card : tableCards)
        card->RefreshFaceUpRightNow();
}
