// Playing the newest undo record backwards, with the same kind of card motion that made the move.
// Records of a move's side effects (letters, vines, triangle merges) go on to the record beneath.
#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/time/device_clock.h"
#include "engine/tween/transform_tweens.h"
#include "match/board/corvane.h"
#include "match/card_controller.h"
#include "match/undo/corvane_undo.h"

namespace {

// Slightly longer than the 0.6 s flight in CardMoveBack, so the table's face-up refresh runs at
// 0.61 s, once the cards have landed.
constexpr float kRefreshAfterMatchUndo = 0.61f;

// Ends the lock that Corvane::Undo sets. It may run more than once for one undo, for instance when
// two cards land; the flag just stays true, but canUndoChanged is raised again each time.
void UnlockUndo() {
    CorvaneUndo::SetCanDoUndo(true);
}

}  // namespace

// Locks undo, pops the newest record and hands it to the playback for its kind. Each playback has
// to unlock by itself, at once or when its motion lands. The result is true as soon as a record
// has been popped, even while cards are still flying; false means that the stack was empty or undo
// was locked, and nothing changed.
bool Corvane::Undo() {
    if (!CorvaneUndo::CanUndoNow()) return false;
    HideTips();
    lastAcionTime = engine::DeviceClock::Installed()->Now();
    // The lock is set before the pop, so listeners that hear of an emptied stack already find undo
    // closed, and a second call during the motion is refused by CanUndoNow.
    CorvaneUndo::SetCanDoUndo(false);
    lostDeclared_ = false;
    const CorvaneUndo record = CorvaneUndo::Pop();

    switch (record.userAction) {
        case UserAction::MatchTwoCards:
            UndoMatch(record);
            break;
        case UserAction::TurnOneCard:
            UndoTurnOneCard();
            break;
        case UserAction::TriangleMerge:
            UndoTriangle(record);
            break;
        case UserAction::LetterOpen:
        case UserAction::LetterRedOpen:
        case UserAction::VineGreenRemove:
        case UserAction::VineRedRemove: {
            // A side effect of the pair below it: its marks come back, then the pair is undone too.
            const CardTop top = record.userAction == UserAction::LetterOpen        ? CardTop::Letter
                                : record.userAction == UserAction::LetterRedOpen   ? CardTop::LetterRed
                                : record.userAction == UserAction::VineGreenRemove ? CardTop::VineGreen
                                                                                   : CardTop::VineRed;
            for (CardController* card : record.listCards) {
                card->model().SetTop(top, true);
                card->RefreshContent();
            }
            // The lock must open before the nested call, which would otherwise be refused by
            // CanUndoNow. With a pair's record below a VineGreenRemove record, one call restores
            // the vines, then pops the pair and locks again for its flight. If nothing lies
            // beneath, the nested call returns false and undo stays open.
            UnlockUndo();
            Undo();
            break;
        }
        case UserAction::KindCardMerge:
            UndoKindMerge(record);
            break;
        case UserAction::BandageRemove:
            // The first card only gets its bandage back where it lies; the second is the one that
            // travels. The delayed refresh is needed just when that card returns to the table,
            // where it can cover others.
            if (record.listCards.size() == 2) {
                record.listCards[0]->RestoreBandage();
                record.listCards[0]->RefreshContent();
                CardMoveBack(*record.listCards[1]);
                if (record.listCards[1]->model().location == CardLocation::Table)
                    Later(kRefreshAfterMatchUndo, [this] { RefreshTableFaceUp(0); });
            }
            UnlockUndo();
            break;
        default:
            // Kinds nothing pushes have nothing to play back.
            UnlockUndo();
            break;
    }
    return true;
}

// Plays a pair backwards, treating the two cards separately because their fates can differ: one
// may come from the matched pile while the other returns from the stock or merely regains its
// bandage. The selection is dropped first, so no card stays picked while the board changes under
// it.
void Corvane::UndoMatch(const CorvaneUndo& record) {
    if (currentSelectCard) {
        currentSelectCard->UnselectRightNow();
        currentSelectCard = nullptr;
    }
    if (record.listCards.size() != 2) {
        UnlockUndo();
        return;
    }
    // The fates sit in two separate fields of the record: index 0 reads param, index 1 reads
    // paramSecond. With param 0 and paramSecond 1, the selected card was matched and the tapped
    // one went to the stock.
    const auto fateOf = [&record](std::size_t i) {
        return static_cast<PairFate>(i == 0 ? record.param : record.paramSecond);
    };
    // Undo opens again when the cards are back: the first card from the matched pile, else the card
    // from the stock, else (both only get their bandage back) at once.
    const bool anyMatched = fateOf(0) == PairFate::Matched || fateOf(1) == PairFate::Matched;
    const bool anyToLeft = fateOf(0) == PairFate::ToLeft || fateOf(1) == PairFate::ToLeft;
    // [0] the selected card, [1] the tapped one.
    for (std::size_t i = 0; i < 2; ++i) {
        CardController& card = *record.listCards[i];
        switch (fateOf(i)) {
            case PairFate::BandageOff:
                card.RestoreBandage();
                card.RefreshContent();
                break;
            case PairFate::ToLeft: {
                const CorvaneUndo::Departure& d = record.departures[i];
                if (d.valid) {
                    // The departure's markers come back with the card.
                    for (int top : d.clearedTops)
                        card.model().SetTop(static_cast<CardTop>(top), true);
                    card.SetLeftLeaves(d.leftLeaves);
                }
                // With a matched card in the pair, the landing in CardMoveBack opens undo, so the
                // stock card gets an empty callback. With none, the stock card carries UnlockUndo
                // itself; if both cards come from the stock, the first to arrive opens it.
                std::function<void()> onArrived =
                    anyMatched ? std::function<void()>{} : std::function<void()>(UnlockUndo);
                // A valid departure that began on the open reserve goes back there. Without a
                // valid departure the card returns to the table under the index it has now.
                if (d.valid && d.origin == CardLocation::Reserve1)
                    ReturnFromLeftToReserve(card, std::move(onArrived));
                else
                    ReturnFromLeft(card, d.valid ? d.tableIndex : card.Index(), std::move(onArrived));
                break;
            }
            case PairFate::Matched:
                CardMoveBack(card);
                break;
        }
    }
    // Waits for the returning cards to land before the table's face-up state is worked out again.
    Later(kRefreshAfterMatchUndo, [this] { RefreshTableFaceUp(0); });
    onUndoPair.Raise();
    TryUndoLeavesCards();
    // When both cards only regained bandages nothing flies, so no landing would ever open undo.
    if (!anyMatched && !anyToLeft) UnlockUndo();
}

// Takes the reserve's top card back to the front of the stock. Play is blocked from the start of
// the motion until the card has been inserted, because in between it is in neither pile. An empty
// reserve changes nothing and just reopens undo.
void Corvane::UndoTurnOneCard() {
    // The selected card may be the very one about to leave the reserve, so a selection there is
    // dropped.
    if (currentSelectCard && currentSelectCard->model().location == CardLocation::Reserve1) {
        currentSelectCard->UnselectRightNow();
        currentSelectCard = nullptr;
    }
    CardController* top = ReserveTop();
    if (!top) {
        UnlockUndo();
        return;
    }
    SetCanGameResponse(false);
    RemoveFromReserve(*top);
    top->SetSortingOrder(kLeftIndexTop);
    if (rootLeft) top->gameObject().SetParent(&rootLeft->gameObject());
    engine::DoLocalJump(top->transform(), LeftCardPos(0), 20, 1, kCardMoveSeconds);
    // The returning card is not in leftCards yet, so each stock card moves to the slot one past
    // its own index. The card at index 0 goes to LeftCardPos(1) with order kLeftIndexTop - 1,
    // directly beneath the returning card at kLeftIndexTop.
    for (std::size_t i = 0; i < leftCards.size(); ++i) {
        engine::DoLocalMove(leftCards[i]->transform(), LeftCardPos(static_cast<int>(i) + 1),
                            kCardMoveSeconds);
        leftCards[i]->SetSortingOrder(kLeftIndexTop - 1 - static_cast<int>(i));
    }
    TryUndoLeavesCards();
    top->SetFaceUp(false);
    // Insertion at the front makes the slots used above agree with the real indexes; the
    // renumbering has to follow it, and only then do play and undo open again.
    const auto land = Guard([this, top] {
        leftCards.insert(leftCards.begin(), top);
        top->model().location = CardLocation::Left;
        RenumberLeftCards();
        SetCanGameResponse(true);
        UnlockUndo();
    });
    // The landing hangs on the 0.25 s turn of the card's side, not on the jump. A card without
    // that transform has no turn to wait for and lands at once.
    if (top->transformCardSide)
        engine::DoLocalRotate(*top->transformCardSide, {0, 180, 0}, 0.25f).OnComplete(land);
    else
        land();
}

// Splits a merged triangle again: both halves get their markers back, and the lower one is
// reactivated and slides to its table place in 0.2 s. When it lands, the playback carries on with
// the record beneath.
void Corvane::UndoTriangle(const CorvaneUndo& record) {
    if (record.listCards.size() != 2) {
        UnlockUndo();
        return;
    }
    CardController& lower = *record.listCards[0];
    CardController& upper = *record.listCards[1];
    lower.model().SetTop(CardTop::LowerTriangle, true);
    lower.gameObject().SetActive(true);
    lower.RefreshContent();
    InsertIntoTable(lower);
    upper.model().SetTop(CardTop::UpperTriangle, true);
    upper.RefreshContent();
    engine::DoLocalMove(lower.transform(), lower.GetTapblePos(), 0.2f)
        .SetEase(engine::Ease::Linear)
        .OnComplete(Guard([this, &lower] {
            lower.ToEndPos();
            // Undo must be open before the nested call below, or CanUndoNow would refuse it and
            // the move that caused the merge would stay played.
            UnlockUndo();
            RefreshFaceUpRightNow();
            // The merge came of the move beneath it: that goes back too.
            Undo();
        }));
}

// Separates two merged cards. The holder gets back the marker named by param and loses its number
// and kind, while the absorbed card reappears and slides away. Unlike a triangle merge, this
// record is a move of its own, so the playback stops here.
void Corvane::UndoKindMerge(const CorvaneUndo& record) {
    if (record.listCards.size() != 2) {
        UnlockUndo();
        return;
    }
    CardController& absorbed = *record.listCards[0];
    CardController& holder = *record.listCards[1];
    holder.model().SetTop(static_cast<CardTop>(record.param), true);
    holder.model().number = -1;
    holder.model().cardKind = CardKind::invalid;
    holder.RefreshContent();

    absorbed.gameObject().SetActive(true);
    engine::DoLocalRotate(absorbed.transform(), {0, 0, -absorbed.model().angle}, 0.2f);
    engine::DoLocalMove(absorbed.transform(), absorbed.GetTapblePos(), 0.2f)
        .SetEase(engine::Ease::Linear)
        .OnComplete(Guard([this, &absorbed] {
            absorbed.ToEndPos();
            // The absorbed card's location tells which pile it came from. A table card also takes
            // its index as sorting order, and the face-up state is refreshed because it may cover
            // others again.
            if (absorbed.model().location == CardLocation::Reserve1) {
                PlaceOnReserve(absorbed);
            } else {
                InsertIntoTable(absorbed);
                absorbed.SetSortingOrder(absorbed.Index());
                RefreshFaceUpRightNow();
            }
            UnlockUndo();
        }));
    TryUndoLeavesCards();
}

// Sends a card from the matched pile back to where it was. The model's location is read as the
// destination, so it must still name the pile the card left when it was matched.
void Corvane::CardMoveBack(CardController& card) {
    const CardLocation origin = card.model().location;
    switch (origin) {
        case CardLocation::Table: {
            if (rootTable) card.gameObject().SetParent(&rootTable->gameObject());
            card.SetFaceUp(true);
            engine::DoLocalRotate(card.transform(), {0, 0, -card.model().angle}, 0.5f);
            if (card.transformCardSide) engine::DoLocalRotate(*card.transformCardSide, {0, 0, 0}, 0.5f);
            // The card joins the table list before it flies, so code that walks the table already
            // finds it. The landing then fixes its exact pose and sorting order and opens undo.
            InsertIntoTable(card);
            engine::DoLocalMove(card.transform(), card.GetTapblePos(), 0.6f).OnComplete(Guard([&card] {
                card.ToEndPos();
                card.SetSortingOrder(card.Index());
                UnlockUndo();
            }));
            break;
        }
        case CardLocation::Reserve1: {
            if (rootReserves[0]) card.gameObject().SetParent(&rootReserves[0]->gameObject());
            if (card.transformCardSide)
                engine::DoLocalRotate(*card.transformCardSide, {0, 0, 0}, 0.5f).SetDelay(kCardMoveSeconds);
            card.SetFaceUp(true);
            // Without a start marker for the reserve, the card flies to the parent's local origin.
            const engine::Vec3 to = transformReservesStartPoss[0]
                                        ? transformReservesStartPoss[0]->localPosition()
                                        : engine::Vec3{};
            // Placed on the reserve before the flight, so it is the reserve's top from now on
            // rather than from its landing.
            PlaceOnReserve(card);
            engine::DoLocalMove(card.transform(), to, 0.6f).OnComplete(Guard([this, &card, to] {
                if (transformReservesStartPoss[0])
                    transformReservesStartPoss[0]->gameObject().SetAsLastSibling();
                card.SetPos(to.x, to.y, to.z);
                card.CheckShowLuckyAnimation();
                UnlockUndo();
            }));
            break;
        }
        case CardLocation::Reserve2: {
            if (rootReserves[1]) card.gameObject().SetParent(&rootReserves[1]->gameObject());
            const engine::Vec3 to = transformReservesStartPoss[1]
                                        ? transformReservesStartPoss[1]->localPosition()
                                        : engine::Vec3{};
            reserveCards[1].push_back(&card);
            engine::DoLocalMove(card.transform(), to, 1.3f).OnComplete(Guard([this, &card, to] {
                if (transformReservesStartPoss[1])
                    transformReservesStartPoss[1]->gameObject().SetAsLastSibling();
                card.SetPos(to.x, to.y, to.z);
            }));
            break;
        }
        default:
            break;
    }
    // Done for whatever origin was found; std::erase does nothing if the card is not in the list.
    std::erase(matchedCards, &card);
}

// Passes no arrival callback, so this route never touches the undo lock.
void Corvane::LeftCardsGobackToTable(CardController& card) {
    ReturnFromLeft(card, card.Index(), {});
}

// Moves a stock card to the table place given by tableIndex. The stock closes its gap at once, but
// the card's location changes and it joins the table only on landing. A card that is not in the
// stock still triggers onArrived, since a caller may rely on it to open undo.
void Corvane::ReturnFromLeft(CardController& card, int tableIndex, std::function<void()> onArrived) {
    const auto it = std::find(leftCards.begin(), leftCards.end(), &card);
    if (it == leftCards.end()) {
        if (onArrived) onArrived();
        return;
    }
    // Out of the stock at once, so that no draw can take it on its way back.
    leftCards.erase(it);
    for (std::size_t i = 0; i < leftCards.size(); ++i)
        engine::DoLocalMove(leftCards[i]->transform(), LeftCardPos(static_cast<int>(i)), kCardMoveSeconds);
    RenumberLeftCards();
    card.SetIndex(tableIndex);
    // One above kLeftIndexTop, the order given to the stock's front card, so the card flies over
    // the stock. The landing replaces this with the table index set just before.
    card.SetSortingOrder(kLeftIndexTop + 1);
    if (rootTable) card.gameObject().SetParent(&rootTable->gameObject());
    engine::DoLocalMove(card.transform(), card.GetTapblePos(), kCardMoveSeconds);
    engine::DoLocalRotate(card.transform(), {0, 0, -card.model().angle}, kCardMoveSeconds);
    const auto land = Guard([this, &card, onArrived = std::move(onArrived)] {
        card.model().location = CardLocation::Table;
        card.ToEndPos();
        card.SetFaceUp(true);
        card.SetSortingOrder(card.Index());
        InsertIntoTable(card);
        card.RefreshContent();
        if (onArrived) onArrived();
    });
    if (card.transformCardSide)
        engine::DoLocalRotate(*card.transformCardSide, {0, 0, 0}, kCardMoveSeconds).OnComplete(land);
    else
        land();
}

// The reserve counterpart of ReturnFromLeft, with the same promise to call onArrived even if the
// card is not in the stock. Here the card joins its pile before the flight, and the landing only
// settles its position, content and lucky animation.
void Corvane::ReturnFromLeftToReserve(CardController& card, std::function<void()> onArrived) {
    const auto it = std::find(leftCards.begin(), leftCards.end(), &card);
    if (it == leftCards.end()) {
        if (onArrived) onArrived();
        return;
    }
    leftCards.erase(it);
    for (std::size_t i = 0; i < leftCards.size(); ++i)
        engine::DoLocalMove(leftCards[i]->transform(), LeftCardPos(static_cast<int>(i)), kCardMoveSeconds);
    RenumberLeftCards();
    // On the reserve at once, as its top again, so that no draw lands under it on its way back.
    if (rootReserves[0]) card.gameObject().SetParent(&rootReserves[0]->gameObject());
    card.SetFaceUp(true);
    PlaceOnReserve(card);
    const engine::Vec3 to =
        transformReservesStartPoss[0] ? transformReservesStartPoss[0]->localPosition() : engine::Vec3{};
    engine::DoLocalMove(card.transform(), to, kCardMoveSeconds);
    engine::DoLocalRotate(card.transform(), {0, 0, 0}, kCardMoveSeconds);
    const auto land = Guard([this, &card, to, onArrived = std::move(onArrived)] {
        if (transformReservesStartPoss[0]) transformReservesStartPoss[0]->gameObject().SetAsLastSibling();
        card.SetPos(to.x, to.y, to.z);
        card.RefreshContent();
        card.CheckShowLuckyAnimation();
        if (onArrived) onArrived();
    });
    if (card.transformCardSide)
        engine::DoLocalRotate(*card.transformCardSide, {0, 0, 0}, kCardMoveSeconds).OnComplete(land);
    else
        land();
}

// Lets the leaves on table cards step back along with the undone move; cards without the Leaves
// marker are passed over.
void Corvane::TryUndoLeavesCards() {
    for (CardController* card : tableCards)
        if (card->model().HasTop(CardTop::Leaves)) card->TryUndoLeaves();
}
