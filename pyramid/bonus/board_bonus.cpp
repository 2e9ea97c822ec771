// The cards that the bonuses and rewards bring into a level, on the board: the joker bought onto the
// waste pile, the card-bonus meter's card under the draw pile, the combo rewards' cards and joker on top
// of it, and boss jokers.
#include <algorithm>

#include "pyramid/board/board.h"
#include "pyramid/layout/cell_codes.h"

namespace pyramid {

int Board::BuyJoker() {
    CardState card;
    SetCard(card, 5, layout_.kelpMax, random_);
    card.cardType = CardType::Joker;
    card.isUsed = true;
    card.isBack = false;
    const int id = static_cast<int>(cards_.size());
    cards_.push_back(card);
    used_.push_back(id);
    currentValue = kJokerValue;
    ClearUnDo();
    return id;
}

int Board::AddBottomHandCard() {
    CardState card;
    SetCard(card, -1, layout_.kelpMax, random_);
    if (!fixedHandCrad.empty()) SetValue(card, fixedHandCrad.front(), cardValueAdd);
    const int id = static_cast<int>(cards_.size());
    cards_.push_back(card);
    // Drawn after every card already in the pile: those keep their order, ranks and faces.
    hand_.insert(hand_.begin(), id);
    ClearUnDo();
    return id;
}

std::vector<int> Board::MatchedRanks(int cardCount, int fixedCard) const {
    std::vector<int> ranks;
    int matched = 0;
    for (int i = 0; i < cardCount; ++i) {
        int rank = -1;
        const int index = std::max(0, static_cast<int>(table_.size()) - cardCount + i);
        if (matched < fixedCard && index < static_cast<int>(table_.size())) {
            const int partner = card(table_[static_cast<std::size_t>(index)]).cardValue;
            // A joker there leaves the card random and uses up no match.
            if (partner != kJokerValue) {
                rank = partner == 0 ? 1 : partner - 1;
                ++matched;
            }
        }
        ranks.push_back(rank);
    }
    return ranks;
}

int Board::AddHandCard(int rank) {
    CardState card;
    SetCard(card, -1, layout_.kelpMax, random_);
    if (rank >= 0) card.cardValue = rank;
    // With the see-next tool only the pile's top lies face up.
    if (canSeeNext && !hand_.empty()) Mut(hand_.back()).isBack = true;
    if (canSeeNext) card.isBack = false;
    const int id = static_cast<int>(cards_.size());
    cards_.push_back(card);
    hand_.push_back(id);
    ClearUnDo();
    return id;
}

std::vector<int> Board::AddMatchedHandCards(int cardCount, int fixedCard) {
    std::vector<int> added;
    for (int rank : MatchedRanks(cardCount, fixedCard))
        added.push_back(AddHandCard(rank));
    return added;
}

int Board::AddHandJoker() {
    CardState card;
    SetCard(card, 5, layout_.kelpMax, random_);
    card.cardType = CardType::Hand;
    card.isBack = true;
    if (canSeeNext && !hand_.empty()) Mut(hand_.back()).isBack = true;
    const int id = static_cast<int>(cards_.size());
    cards_.push_back(card);
    hand_.push_back(id);
    if (canSeeNext) Mut(id).isBack = false;
    ClearUnDo();
    return id;
}

std::vector<int> Board::AddBossJokers(int count) {
    std::vector<int> added;
    for (int i = 0; i < count; ++i) {
        CardState card;
        SetCard(card, 5, layout_.kelpMax, random_);
        card.cardType = CardType::JokerLeft;
        const int id = static_cast<int>(cards_.size());
        cards_.push_back(card);
        boss_.push_back(id);
        added.push_back(id);
    }
    ClearUnDo();
    return added;
}

}  // namespace pyramid
