// The rules of the match mode: which cards pair, and every special card and blocker (suit symbols,
// triangle halves, lucky cards, letters, moss and vines, leaves).
#include <algorithm>
#include <array>
#include <utility>

#include "engine/core/game_object.h"
#include "engine/time/routine.h"
#include "engine/tween/transform_tweens.h"
#include "foundation/audio/audio_manager.h"
#include "match/board/board_effects.h"
#include "match/board/corvane.h"
#include "match/card_controller.h"
#include "match/undo/corvane_undo.h"

namespace {

struct SymbolSuit {
    CardTop top;
    CardKind kind;
};
constexpr std::array<SymbolSuit, 4> kSymbols{{{CardTop::Spade, CardKind::spade},
                                              {CardTop::Heart, CardKind::heart},
                                              {CardTop::Club, CardKind::club},
                                              {CardTop::Diamond, CardKind::diamond}}};

CardKind LuckySuit(CardTypeCV type) {
    switch (type) {
        case CardTypeCV::LuckySpade:
            return CardKind::spade;
        case CardTypeCV::LuckyHeart:
            return CardKind::heart;
        case CardTypeCV::LuckyClub:
            return CardKind::club;
        case CardTypeCV::LuckyDiamond:
            return CardKind::diamond;
        default:
            return CardKind::invalid;
    }
}

// Works one way only, so the caller asks twice with the cards swapped. Without the invalid test,
// an ordinary card would pair with any card whose kind is invalid.
bool LuckyPairs(const CardModel& lucky, const CardModel& other) {
    const CardKind suit = LuckySuit(lucky.cardType);
    return suit != CardKind::invalid && other.cardKind == suit;
}

}  // namespace

// A number of -1 never pairs by rank, so two such cards need a joker or a suit match: a LuckySpade
// pairs with any spade. Whether the cards are open is for the caller to check.
bool Corvane::IsTwoCardsMatchable(const CardController& a, const CardController& b) {
    const CardModel& x = a.model();
    const CardModel& y = b.model();
    if (x.number != -1 && x.number == y.number) return true;
    if (x.cardType == CardTypeCV::joker || y.cardType == CardTypeCV::joker) return true;
    return LuckyPairs(x, y) || LuckyPairs(y, x);
}

// Exactly one of the two must be a holder; two holders or two plain cards give false. A card with
// the Heart symbol and a heart that is no holder give true, in either order.
bool Corvane::IsTwoCardKindFillable(const CardController& first, const CardController& second) {
    const auto fills = [](const CardModel& holder, const CardModel& other) {
        return std::any_of(kSymbols.begin(), kSymbols.end(), [&](const SymbolSuit& s) {
            return holder.HasTop(s.top) && other.cardKind == s.kind;
        });
    };
    const bool firstHolds = first.model().IsKindFillCard();
    const bool secondHolds = second.model().IsKindFillCard();
    if (firstHolds == secondHolds) return false;
    return firstHolds ? fills(first.model(), second.model()) : fills(second.model(), first.model());
}

bool Corvane::HasAvailableAbsorption() const {
    std::vector<const CardController*> open;
    for (const CardController* card : tableCards)
        if (card->IsSelectable() && card->model().isFaceUp) open.push_back(card);
    const CardController* top = ReserveTop();
    if (top && top->IsSelectable()) open.push_back(top);
    for (std::size_t i = 0; i < open.size(); ++i)
        for (std::size_t j = i + 1; j < open.size(); ++j)
            if (IsTwoCardKindFillable(*open[i], *open[j])) return true;
    return false;
}

bool Corvane::CheckKindCardMerge(CardController& card) {
    if (!currentSelectCard) return false;
    // The reference is kept because a merge clears currentSelectCard when the selected card is the
    // one absorbed, and the loop still needs the card.
    CardController& selected = *currentSelectCard;
    bool merged = false;
    for (const SymbolSuit& s : kSymbols)
        merged = CheckTwoCardKindMerge(selected, card, s.top, s.kind) || merged;
    return merged;
}

// If both cards could hold, first wins. The holder loses its symbol and takes over suit and rank:
// a Heart holder that takes the heart 7 is then itself a heart 7. When neither fits, nothing
// changes.
bool Corvane::CheckTwoCardKindMerge(CardController& first, CardController& second, CardTop top,
                                    CardKind kind) {
    CardController* holder = nullptr;
    CardController* absorbed = nullptr;
    if (first.model().HasTop(top) && second.model().cardKind == kind) {
        holder = &first;
        absorbed = &second;
    } else if (second.model().HasTop(top) && first.model().cardKind == kind) {
        holder = &second;
        absorbed = &first;
    } else {
        return false;
    }

    CorvaneUndo record(UserAction::KindCardMerge);
    record.listCards = {absorbed, holder};
    record.param = static_cast<int>(top);
    CorvaneUndo::Push(std::move(record));

    // The absorbed card leaves its pile now and the holder takes its rank now, so no tap can use either
    // half of the merge while it is still in the air; the holder is redrawn when the card arrives.
    RemoveFromTable(*absorbed);
    RemoveFromReserve(*absorbed);
    CardModel& h = holder->model();
    h.SetTop(top, false);
    h.cardKind = absorbed->model().cardKind;
    h.number = absorbed->model().number;

    absorbed->SetSortingOrder(100);
    const float wait = holder == &first ? 0.1f : 0.01f;
    // The world position is used because the two cards may lie under different parents. The
    // callback owns a settling hold, so a lose test waits until the merge has landed.
    engine::DoMove(absorbed->transform(), holder->transform().position(), 0.5f)
        .OnComplete(Guard([this, absorbed, holder, wait, settling = HoldSettling()] {
            absorbed->gameObject().SetActive(false);
            holder->RefreshContent();
            RefreshTableFaceUp(0);
            CheckTriangleMerge(wait);
            // An absorption can leave a position without a move; say so as after a pair.
            RunLoseTestLater(kLoseTestDelay);
        }));
    engine::DoRotate(absorbed->transform(), holder->transform().eulerAngles(), 0.5f);
    return true;
}

void Corvane::CheckTriangleMerge(float wait) {
    if (!haveTriangleCards) return;
    StartCoroutine(TriangleRoutine(wait));
}

// Scans the table, merges the halves it can pair and then starts itself again, since a merge may
// uncover further halves. The chain ends with a scan that finds no upper or no lower half.
engine::Routine Corvane::TriangleRoutine(float wait) {
    const std::shared_ptr<void> settling = HoldSettling();
    co_await engine::Wait(wait);
    std::vector<engine::Handle<CardController>> upper, lower;
    // A copy, because the table can change during the waits below; the handle and the search then
    // drop cards that are gone.
    const std::vector<CardController*> scan = tableCards;
    for (auto it = scan.rbegin(); it != scan.rend(); ++it) {
        engine::Handle<CardController> card(*it);
        co_await engine::Wait(0.005f);
        if (!card || std::find(tableCards.begin(), tableCards.end(), card.Get()) == tableCards.end())
            continue;
        if (!IsTableCardTapable(*card)) continue;
        if (card->model().HasTop(CardTop::UpperTriangle)) upper.push_back(card);
        if (card->model().HasTop(CardTop::LowerTriangle)) lower.push_back(card);
    }
    // Only halves still on the table, still uncovered when the scan ends and not already merging (in
    // the merge of a scan that overlapped this one) may merge.
    const auto stale = [this](const engine::Handle<CardController>& c) {
        return !c || std::find(tableCards.begin(), tableCards.end(), c.Get()) == tableCards.end() ||
               !IsTableCardTapable(*c) ||
               std::find(mergingHalves_.begin(), mergingHalves_.end(), c.Get()) != mergingHalves_.end();
    };
    std::erase_if(upper, stale);
    std::erase_if(lower, stale);
    if (upper.empty() || lower.empty()) co_return;

    // Spare halves wait for a later scan: three upper and one lower give one merge. Both lists run
    // from the end of the table, so the last halves pair first.
    const std::size_t k = std::min(upper.size(), lower.size());
    SetCanGameResponse(false);
    for (std::size_t i = 0; i < k; ++i) {
        if (!CorvaneUndo::Empty()) {
            CorvaneUndo record(UserAction::TriangleMerge);
            record.listCards = {lower[i].Get(), upper[i].Get()};
            CorvaneUndo::Push(std::move(record));
        }
        MergeToTriangleCards(*upper[i], *lower[i]);
    }
    co_await engine::Wait(0.005f);
    // 0.55 is longer than the 0.5 second slide and the 0.52 second removal, so the next scan finds
    // the merged halves already dealt with.
    CheckTriangleMerge(0.55f);
    if (!luckyRunning_) SetCanGameResponse(true);
}

// The upper half stays and loses its mark; the lower slides onto it, is hidden at 0.5 seconds and
// leaves tableCards at 0.52. Until then it still covers what lies under it. Both are listed in
// mergingHalves_ meanwhile, so an overlapping scan cannot pair them again.
void Corvane::MergeToTriangleCards(CardController& upper, CardController& lower) {
    mergingHalves_.push_back(&upper);
    mergingHalves_.push_back(&lower);
    const auto merged = [this](const CardController* half) { std::erase(mergingHalves_, half); };
    lower.gameObject().SetAsLastSibling();
    engine::DoLocalMove(lower.transform(), upper.transform().localPosition(), 0.5f)
        .SetEase(engine::Ease::Linear)
        .OnComplete(Guard([&upper, &lower, merged] {
            upper.model().SetTop(CardTop::UpperTriangle, false);
            upper.RefreshContent();
            lower.gameObject().SetActive(false);
            merged(&upper);
        }));
    engine::Handle<CardController> lowerHandle(&lower);
    // The raw pointer is only compared, never followed, so the entry can be erased even if the
    // card has been destroyed.
    const CardController* lowerHalf = &lower;
    Later(0.52f, [this, lowerHandle, lowerHalf, merged, settling = HoldSettling()] {
        merged(lowerHalf);
        if (CardController* card = lowerHandle.Get()) RemoveFromTable(*card);
        RefreshTableFaceUp(0);
        // A merge can open the last move or take it away: look again once the faces have turned.
        RunLoseTestLater(kLoseTestDelay);
    });
}

// For a half taken without its partner: if more partners than same halves remain, one of them can
// never merge and is broken up. Taking an upper with two lower and one upper left breaks one
// lower; two against two changes nothing. The taken half must already be off the table, or it is
// counted in same.
void Corvane::BreakTriangleOf(CardTop takenHalf) {
    if (takenHalf != CardTop::UpperTriangle && takenHalf != CardTop::LowerTriangle) return;
    const CardTop other =
        takenHalf == CardTop::UpperTriangle ? CardTop::LowerTriangle : CardTop::UpperTriangle;
    const auto merging = [this](const CardController* c) {
        return std::find(mergingHalves_.begin(), mergingHalves_.end(), c) != mergingHalves_.end();
    };
    std::vector<CardController*> partners;
    std::size_t same = 0;
    for (CardController* card : tableCards) {
        if (merging(card)) continue;
        if (card->model().HasTop(other)) partners.push_back(card);
        if (card->model().HasTop(takenHalf)) ++same;
    }
    // Also covers an empty list, so partners.back() below has an element.
    if (partners.size() <= same) return;
    // The uncovered partner last on the table (the one the player sees), else the last one.
    CardController* partner = partners.back();
    for (auto it = partners.rbegin(); it != partners.rend(); ++it) {
        if (!IsTableCardTapable(**it)) continue;
        partner = *it;
        break;
    }
    if (other == CardTop::UpperTriangle) {
        partner->model().SetTop(CardTop::UpperTriangle, false);
        partner->RefreshContent();
    } else {
        RemoveFromTable(*partner);
        partner->gameObject().SetActive(false);
    }
    RefreshTableFaceUp(0);
}

// Sends the open cards of one colour back to the stock, one every 0.2 seconds, and only then tests
// for a win or a loss. While it runs, luckyRunning_ keeps a triangle scan from turning input on
// again.
engine::Routine Corvane::LuckyRoutine(CardController* lucky, bool red) {
    luckyRunning_ = true;
    SetCanGameResponse(false);
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayEffect("lukcy");
    co_await engine::Wait(0.5f);

    HideTips();
    if (lucky) {
        RemoveFromReserve(*lucky);
        const engine::Vec3 p = lucky->transform().localPosition();
        engine::DoLocalMove(lucky->transform(), {p.x, p.y + 50, p.z}, 1.0f).SetEase(engine::Ease::OutCubic);
        board_effects::FadeOut(lucky->objLucky, 1.0f);
        DestroyCard(*lucky, 0.5f);
    }

    // Face-up flags stay as they were when the routine began: only cards uncovered then can go.
    while (true) {
        // The search starts over each time because sending a card away erases it from tableCards.
        // Each pass removes one card, so the loop ends.
        const auto it = std::find_if(tableCards.begin(), tableCards.end(), [red](const CardController* c) {
            return c->IsSelectable() && c->model().isFaceUp && (red ? c->IsRedCard() : c->IsBlackCard());
        });
        if (it == tableCards.end()) break;
        TableCardToToLeftCards(**it);
        co_await engine::Wait(0.2f);
    }

    RefreshFaceUpRightNow();
    CorvaneUndo::Clear();
    luckyRunning_ = false;
    SetCanGameResponse(true);
    CheckTriangleMerge(0.01f);
    StartWinIfTableEmpty();
    if (!isFinish) CheckGameEnd();
}

// Vines of a colour stay while any moss of that colour is on the table. With two green mosses, the
// first to go changes nothing; once the second is gone, all green vines are freed in one undo
// record. A call that finds no vine pushes nothing, so it can be repeated.
void Corvane::CheckVineRemove() {
    const auto clear = [this](CardTop vine, CardTop moss, UserAction action) {
        const bool anyMoss = std::any_of(tableCards.begin(), tableCards.end(),
                                         [moss](const CardController* c) { return c->model().HasTop(moss); });
        if (anyMoss) return;
        CorvaneUndo record(action);
        for (CardController* card : tableCards) {
            if (!card->model().HasTop(vine)) continue;
            card->model().SetTop(vine, false);
            card->RefreshContent();
            record.listCards.push_back(card);
        }
        if (!record.listCards.empty()) CorvaneUndo::Push(std::move(record));
    };
    clear(CardTop::VineGreen, CardTop::MossGreen, UserAction::VineGreenRemove);
    clear(CardTop::VineRed, CardTop::MossRed, UserAction::VineRedRemove);
}

// Opens the first letter in table order, covered or not, and records it as a step of its own;
// without a letter nothing happens.
void Corvane::RemoveOneLetterFromTable() {
    const auto it = std::find_if(tableCards.begin(), tableCards.end(),
                                 [](const CardController* c) { return c->model().HasTop(CardTop::Letter); });
    if (it == tableCards.end()) return;
    (*it)->model().SetTop(CardTop::Letter, false);
    (*it)->RefreshContent();
    CorvaneUndo record(UserAction::LetterOpen);
    record.listCards = {*it};
    CorvaneUndo::Push(std::move(record));
}

void Corvane::RemoveOneLetterRedFromTable() {
    const auto it = std::find_if(tableCards.begin(), tableCards.end(), [](const CardController* c) {
        return c->model().HasTop(CardTop::LetterRed);
    });
    if (it == tableCards.end()) return;
    (*it)->model().SetTop(CardTop::LetterRed, false);
    (*it)->RefreshContent();
    CorvaneUndo record(UserAction::LetterRedOpen);
    record.listCards = {*it};
    CorvaneUndo::Push(std::move(record));
}

// The letter effects read the marks before the loop strips them, so a second call for the card
// opens no further letter. Vines are not tested here even when a moss goes; that is
// CheckVineRemove's work.
void Corvane::CheckSpecialCardRemove(CardController& card) {
    CardModel& m = card.model();
    if (m.HasTop(CardTop::RemoveLetter)) RemoveOneLetterFromTable();
    if (m.HasTop(CardTop::RemoveLetterRed)) RemoveOneLetterRedFromTable();
    if (m.HasTop(CardTop::Bandage)) card.RemoveBandage();
    for (CardTop top : {CardTop::MossGreen, CardTop::MossRed, CardTop::RemoveLetter, CardTop::RemoveLetterRed,
                        CardTop::Leaves}) {
        if (!m.HasTop(top)) continue;
        m.SetTop(top, false);
        card.RefreshContent();
    }
}

// Reaches every leaves card on the table, open or covered; a draw from the stock passes true.
void Corvane::ChangeLeavesCards(bool add) {
    for (CardController* card : tableCards) {
        if (!card->model().HasTop(CardTop::Leaves)) continue;
        if (add)
            card->TryAddLeaves();
        else
            card->TrySubtractLeaves();
    }
}
