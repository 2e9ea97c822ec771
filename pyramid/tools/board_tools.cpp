// The seven tools' rules on the board. A tool acts on the player's behalf: nothing it does is pushed on
// the undo history, and the history is cleared by each use.
#include <algorithm>

#include "pyramid/board/board.h"
#include "pyramid/layout/cell_codes.h"

namespace pyramid {

// Frees a card of its blocker and passes the effect on to the cards tied to it by specialValue.
// The flags are all cleared whatever the kind, but cardType stays, so the tests below and later
// searches by type still see what the card was.
void Board::ReleaseBlocker(int cardId) {
    CardState& card = Mut(cardId);
    const int k = card.specialValue;
    const CardType kind = card.cardType;
    card.isbandage = card.isKey = card.isLock = card.isMoss = card.isVine = card.isUpDown = false;
    card.isChain = card.isKelp = card.isLeaf = card.isMossUpDown = card.isVineUpDown = false;
    if (kind == CardType::Chain || kind == CardType::Kelp) card.specialValue = 0;
    // Taking a key of value 2 clears isKey on the table's keys of value 2 and isLock on its locks
    // of value 2; those of value 3 stay shut.
    if (kind == CardType::Key) {
        // Every key of the colour goes with it, and every lock of that colour opens.
        for (int id : table_) {
            CardState& other = Mut(id);
            if (other.specialValue != k) continue;
            if (other.cardType == CardType::Key) other.isKey = false;
            if (other.cardType == CardType::Lock) other.isLock = false;
        }
    }
    // With two mosses of index 1, taking the first returns early and changes no vine; taking the
    // second opens the vines of index 1. Both moss kinds count together. A card still listed in
    // table_ would find itself here and keep the vines shut.
    if (kind == CardType::Moss || kind == CardType::MossUpDown) {
        // The card has left the table: the vines open only when no moss of its index is left there.
        for (int id : table_) {
            const CardState& other = cards_[static_cast<std::size_t>(id)];
            if (other.specialValue == k &&
                (other.cardType == CardType::Moss || other.cardType == CardType::MossUpDown))
                return;
        }
        for (int id : table_) {
            CardState& other = Mut(id);
            if (other.specialValue != k) continue;
            if (other.cardType == CardType::Vine) other.isVine = false;
            if (other.cardType == CardType::VineUpDown) other.isVineUpDown = false;
        }
    }
}

int Board::ToolJoker() {
    if (isGameOver_) return -1;
    CardState joker;
    // SetCard fills in the card first, so the type and the flags set after it are the ones that
    // last.
    SetCard(joker, 5, layout_.kelpMax, random_);
    joker.cardType = CardType::Joker;
    joker.isUsed = true;
    joker.isBack = false;
    // A card's id is its index in cards_, so it is read before the push. The joker goes straight
    // onto the used pile and never passes through the hand.
    const int id = static_cast<int>(cards_.size());
    cards_.push_back(joker);
    used_.push_back(id);
    currentValue = kJokerValue;
    turnedUp_.clear();
    ClearUnDo();
    return id;
}

// Lists what HammerTake would accept while the game runs: uncovered cards except the Hand and
// JokerLeft types, in table order. The two tests must stay alike, or a card offered as a target
// could be refused.
std::vector<int> Board::HammerTargets() const {
    std::vector<int> targets;
    for (int id : table_) {
        const CardState& card = cards_[static_cast<std::size_t>(id)];
        if (!card.isPressed && card.cardType != CardType::Hand && card.cardType != CardType::JokerLeft)
            targets.push_back(id);
    }
    return targets;
}

bool Board::HammerTake(int cardId) {
    if (isGameOver_ || PileOf(cardId) != Pile::Table) return false;
    const CardState& card = cards_[static_cast<std::size_t>(cardId)];
    if (card.isPressed || card.cardType == CardType::Hand || card.cardType == CardType::JokerLeft)
        return false;
    CollectCard(cardId);
    // The history is cleared after the collecting, so no undo step from before can bring the card
    // back. A refused take leaves the history alone.
    ClearUnDo();
    return true;
}

// Appends count cards to the hand, whose back is its top, and returns their ids in that order. The
// last ones added are the first to be drawn, so matches and jokers are placed at the end of the
// batch.
std::vector<int> Board::AddToolCards(int count, int matched, int jokers) {
    if (count <= 0) return {};
    // The old top goes face down under the new cards; the new top comes up.
    if (canSeeNext && !hand_.empty()) Mut(hand_.back()).isBack = true;
    std::vector<int> added;
    int made = 0;
    const int tableCount = static_cast<int>(table_.size());
    for (int i = 0; i < count; ++i) {
        CardState card;
        SetCard(card, -1, layout_.kelpMax, random_);
        if (i >= count - matched && made < matched && tableCount > 0) {
            // With count 5, matched 2 and 10 cards on the table, i = 3 and 4 look at table
            // positions 8 and 9, the last two. With 1 card on the table, i = 3 gives -1, which is
            // raised to 0.
            const int t = std::max(0, tableCount + i - count);
            const CardState& match = cards_[static_cast<std::size_t>(table_[static_cast<std::size_t>(t)])];
            if (match.cardType != CardType::Joker) {
                ++made;
                const int v = match.cardValue;
                // The new card gets the value one below its match: 7 gives 6 and 1 gives 0. A
                // value of 0 gives 1 instead of wrapping to 12.
                card.cardValue = v == 0 ? 1 : ((v - 1) % 13 + 13) % 13;
            }
        }
        // Jokers overwrite matches. With count 5, matched 2 and jokers 1, the card at i = 4 is
        // matched first and then replaced, so one match remains.
        if (i >= count - jokers) {
            SetCard(card, 5, layout_.kelpMax, random_);
            card.cardType = CardType::JokerLeft;
        }
        hand_.push_back(static_cast<int>(cards_.size()));
        added.push_back(hand_.back());
        // The push may move the storage of cards_, so the reference to the matched card must not
        // be used after it.
        cards_.push_back(card);
    }
    if (canSeeNext) Mut(hand_.back()).isBack = false;
    ClearUnDo();
    return added;
}

// Returns only the cards that were face down, so the caller knows which ones changed.
std::vector<int> Board::AllFaceUp() {
    std::vector<int> turned;
    for (int id : table_) {
        CardState& card = Mut(id);
        if (!card.isBack) continue;
        card.isBack = false;
        turned.push_back(id);
    }
    ClearUnDo();
    return turned;
}

bool Board::SeeNext() {
    if (canSeeNext) return false;
    // The flag stays set, so AddToolCards later turns the old top down and the new top up.
    canSeeNext = true;
    if (!hand_.empty()) Mut(hand_.back()).isBack = false;
    ClearUnDo();
    return true;
}

void Board::RemoveBarrier() {
    for (int id : table_) {
        CardState& card = Mut(id);
        card.isbandage = card.isKey = card.isLock = card.isMoss = card.isVine = card.isUpDown = false;
        card.isChain = card.isKelp = card.isLeaf = card.isMossUpDown = card.isVineUpDown = false;
        // This test reads cardType, so it must come before the line that makes each card Normal.
        // ReleaseBlocker, in contrast, keeps the type.
        if (card.cardType == CardType::Chain || card.cardType == CardType::Kelp) card.specialValue = 0;
        card.cardType = CardType::Normal;
    }
    ClearUnDo();
}

// Picks up to five cards from the back of the table: of 12 cards, positions 11 down to 7; of 3
// cards, all three. Covered cards count too, unlike with the hammer. Nothing is removed here.
std::vector<int> Board::FireworksTargets() const {
    std::vector<int> targets;
    for (auto it = table_.rbegin(); it != table_.rend() && targets.size() < 5; ++it)
        targets.push_back(*it);
    return targets;
}

}  // namespace pyramid
