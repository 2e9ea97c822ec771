// Taps: which card a pointer-down lands on, selection, and what a pair does to its two cards.
#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/render/screen.h"
#include "engine/time/device_clock.h"
#include "engine/ui/ui_space.h"
#include "foundation/audio/audio_manager.h"
#include "match/board/corvane.h"
#include "match/card_controller.h"
#include "match/card_hit.h"
#include "match/undo/corvane_undo.h"

namespace {

void PlayEffect(const char* name) {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayEffect(name);
}

bool IsLuckySuit(CardTypeCV type) {
    return type == CardTypeCV::LuckySpade || type == CardTypeCV::LuckyHeart ||
           type == CardTypeCV::LuckyClub || type == CardTypeCV::LuckyDiamond;
}

// What a pair does to `card`, whose partner is `other`.
PairFate FateOf(const CardController& card, const CardController& other) {
    // The fate is seen from one side, so a pair needs two calls. A joker with a normal card gives
    // Matched for the joker and ToLeft for the normal card, while two jokers are both Matched.
    const CardModel& m = card.model();
    const CardModel& o = other.model();
    const bool bandaged = m.HasTop(CardTop::Bandage);
    // A joker sends back any card that is not a joker, lucky suits included; a lucky suit sends
    // back normal cards only.
    const bool sentBack = (o.cardType == CardTypeCV::joker && m.cardType != CardTypeCV::joker) ||
                          (IsLuckySuit(o.cardType) && m.cardType == CardTypeCV::normal);
    if (!bandaged && sentBack) return PairFate::ToLeft;
    // A bandage outranks the partner's effect: a bandaged normal card paired with a joker loses
    // its bandage and stays where it is.
    if (bandaged) return PairFate::BandageOff;
    return PairFate::Matched;
}

// The markers a card's departure to the stock clears, recorded so that the undo can give them back.
CorvaneUndo::Departure DepartureOf(const CardController& card) {
    // Reads the card as it stands, so it has to run before SendToLeft changes the location, table
    // index and markers it records.
    CorvaneUndo::Departure d;
    d.valid = true;
    d.leftLeaves = card.leftLeaves();
    d.tableIndex = card.Index();
    d.origin = card.model().location;
    for (CardTop top : {CardTop::MossGreen, CardTop::MossRed, CardTop::RemoveLetter, CardTop::RemoveLetterRed,
                        CardTop::Leaves, CardTop::Bandage})
        if (card.model().HasTop(top)) d.clearedTops.push_back(static_cast<int>(top));
    return d;
}

}  // namespace

bool Corvane::InDeselectZone(engine::Vec2 p) const {
    // The limits scale with the screen from a 1280 x 720 layout. At 1920 x 1080 the zone runs from
    // 195 to 1725 across and from 277.5 to 982.5 in height, edges excluded.
    const float w = static_cast<float>(engine::Screen::width());
    const float h = static_cast<float>(engine::Screen::height());
    return p.x > w * 130.0f / 1280.0f && p.x < w * 1150.0f / 1280.0f && p.y > h * 185.0f / 720.0f &&
           p.y < h * 655.0f / 720.0f;
}

void Corvane::OnPointerDown(engine::Vec2 screenPixels) {
    const engine::Vec3 world = engine::ui_space::ScreenToWorld(screenPixels, 0);
    std::vector<CardController*> candidates;
    candidates.reserve(tableCards.size() + leftCards.size() + reserveCards[0].size());
    candidates.insert(candidates.end(), tableCards.begin(), tableCards.end());
    candidates.insert(candidates.end(), leftCards.begin(), leftCards.end());
    candidates.insert(candidates.end(), reserveCards[0].begin(), reserveCards[0].end());
    // Stock, table and open reserve cards compete in one hit test, so a card lying over another
    // takes the tap whichever list it is in.
    CardController* hit = card_hit::TopCardAt(candidates, {world.x, world.y});

    // Stays false for a tap on no card, on a stock card behind the front one, on a blocked table
    // card or with the wand armed. Such a tap drops the current selection if it falls in the
    // deselect zone.
    bool handled = false;
    if (hit) {
        switch (hit->model().location) {
            case CardLocation::Left:
                if (!leftCards.empty() && leftCards.front() == hit) {
                    OnButtonLeftToRerversTaped();
                    handled = true;
                }
                break;
            case CardLocation::Reserve1:
                OnButtonReserve1Taped();
                handled = true;
                break;
            case CardLocation::Table: {
                const bool wandArmed = isWandArmed && isWandArmed();
                if (wandArmed) {
                    if (IsTableCardTapable(*hit) && wandTap) wandTap(*hit);
                } else if (hit->IsSelectable() && IsTableCardTapable(*hit)) {
                    DoSelect(*hit);
                    handled = true;
                } else {
                    engine::log::Info("UndTapable");
                }
                break;
            }
            default:
                break;
        }
    }
    if (!handled && currentSelectCard && InDeselectZone(screenPixels)) Deselect();
}

void Corvane::Deselect() {
    if (!currentSelectCard) return;
    currentSelectCard->SetIsSelect(false);
    currentSelectCard = nullptr;
}

void Corvane::OnButtonReserve1Taped() {
    if (reserveCards[0].empty()) return;
    // The back of the list is the reserve's open card, the one that can be played.
    DoSelect(*reserveCards[0].back());
}

// The first card tapped is only held. The second is tried as a merge, then as a match, and if
// neither fits it becomes the held card itself.
void Corvane::DoSelect(CardController& card) {
    lastAcionTime = engine::DeviceClock::Installed()->Now();
    PlayEffect("focus");
    if (!currentSelectCard) {
        card.SetIsSelect(true);
        currentSelectCard = &card;
        return;
    }
    // Tapping the held card again keeps it selected; it does not toggle.
    if (currentSelectCard == &card) return;
    card.SetIsSelect(true);

    CardController* selected = currentSelectCard;
    // Tried before the match, so two cards that qualify for both are merged. This path ends here
    // with onAfterAbsorb and never reaches ResolvePair, its score event or its lose test.
    if (CheckKindCardMerge(card)) {
        selected->SetIsSelect(false);
        card.SetIsSelect(false);
        currentSelectCard = nullptr;
        HideTips();
        onAfterAbsorb.Raise();
        ChangeLeavesCards(false);
        return;
    }
    if (IsTwoCardsMatchable(*currentSelectCard, card)) {
        ResolvePair(*currentSelectCard, card);
        return;
    }
    currentSelectCard->SetIsSelect(false);
    currentSelectCard = &card;
}

// Works in a strict order: decide both fates, record them, move the cards, then update the table
// and tell the listeners. The values needed later are read before the moves because the moves
// change them.
void Corvane::ResolvePair(CardController& selected, CardController& tapped) {
    ChangeLeavesCards(false);
    CorvaneUndo::SetCanDoUndo(false);

    const bool tableInvolved =
        selected.model().location == CardLocation::Table || tapped.model().location == CardLocation::Table;
    // Both fates are settled before either card is touched. If the first card lost its bandage
    // before its partner was judged, the answers would rest on mixed states.
    const PairFate tappedFate = FateOf(tapped, selected);
    const PairFate selectedFate = FateOf(selected, tapped);

    // The pair's own record goes below every record its side effects push (letters, vines, merges).
    CorvaneUndo record(UserAction::MatchTwoCards);
    // Index 0 is the selected card and index 1 the tapped one, and param, paramSecond and
    // departures follow the same order. A departure is filled in only for a card that goes back to
    // the stock.
    record.listCards = {&selected, &tapped};
    record.param = static_cast<int>(selectedFate);
    record.paramSecond = static_cast<int>(tappedFate);
    if (selectedFate == PairFate::ToLeft) record.departures[0] = DepartureOf(selected);
    if (tappedFate == PairFate::ToLeft) record.departures[1] = DepartureOf(tapped);
    CorvaneUndo::Push(std::move(record));
    currentSelectCard = nullptr;

    // Undo opens again when the cards have landed: the first to reach the matched pile, or else the
    // card sent back to the stock, or at once when no card moves at all.
    const bool anyMatched = tappedFate == PairFate::Matched || selectedFate == PairFate::Matched;
    // A plain normal card with a bandaged joker gives ToLeft and BandageOff: nothing is matched,
    // so the card going to the stock reopens undo. Two bandaged cards give neither, and undo
    // reopens right after the moves.
    const bool anyToLeft = tappedFate == PairFate::ToLeft || selectedFate == PairFate::ToLeft;
    // Copied now because the score event is raised after the cards have been sent off, and it has
    // to report where the pair was made.
    const engine::Vec3 tappedPos = tapped.transform().localPosition();
    const CardKind selectedKind = selected.model().cardKind;
    const CardKind tappedKind = tapped.model().cardKind;

    const auto apply = [&](CardController& card, PairFate fate) {
        switch (fate) {
            case PairFate::ToLeft:
                SendToLeft(card, anyMatched ? std::function<void()>{}
                                            : std::function<void()>([] { CorvaneUndo::SetCanDoUndo(true); }));
                break;
            case PairFate::BandageOff:
                card.RemoveBandage();
                card.SetIsSelect(false);
                break;
            case PairFate::Matched:
                MoveToMatched(card);
                break;
        }
    };
    apply(tapped, tappedFate);
    apply(selected, selectedFate);
    if (!anyMatched && !anyToLeft) CorvaneUndo::SetCanDoUndo(true);

    // A pair made only of stock and reserve cards uncovers nothing on the table, so the table is
    // left alone.
    if (tableInvolved) {
        RefreshTableFaceUp(0);
        CheckTriangleMerge(0.01f);
    }
    onPairScored.Raise(selectedKind, tappedKind, tappedPos);

    // The two markers are tested separately on each card, so a pair with two marked cards removes
    // two letters.
    for (CardController* card : {&tapped, &selected}) {
        if (card->model().HasTop(CardTop::RemoveLetter)) RemoveOneLetterFromTable();
        if (card->model().HasTop(CardTop::RemoveLetterRed)) RemoveOneLetterRedFromTable();
    }
    CheckVineRemove();

    HideTips();
    onAfterPair.Raise();
    // Queued last and with a delay, so the board is judged after this pair's changes rather than
    // in the middle of them.
    RunLoseTestLater(kLoseTestDelay);
}
