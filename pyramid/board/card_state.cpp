/*
 * Turns the numeric codes of a layout into a card's starting state. SetCard goes first: it wipes
 * the card, rolls a random rank and colour, then sets the kind, face and blocker from the cell
 * code. SetValue may follow to replace the random rank with a fixed one, and can turn the card
 * into a joker or a bonus card. In the opposite order the fixed value would be lost, because
 * SetCard resets the whole state.
 */
#include "pyramid/board/card_state.h"

#include "pyramid/layout/cell_codes.h"

namespace pyramid {

// The table position and the pressed and used marks are cleared too, so a caller has to set them
// after this call.
void SetCard(CardState& card, int code, int kelpMax, std::mt19937& random) {
    const CardType previous = card.cardType;
    card = CardState{};
    card.cardType = previous;
    card.cellCode = code;
    // Both rolls are made before any branch, so even a joker, whose value replaces the rank, uses
    // them up.
    card.cardValue = std::uniform_int_distribution<int>(0, 12)(random);
    card.cardColor = std::uniform_int_distribution<int>(0, 1)(random);
    card.isBack = code % 2 == 0;
    if (code == -1) {
        card.cardType = CardType::Hand;
        // In C++ -1 % 2 is -1, so the parity test above left this card face up.
        card.isBack = true;
        return;
    }
    if (!IsCellCode(code)) return;
    card.isGold = IsGoldCellCode(code);
    const int pair = (code + 1) / 2;  // 1 for codes 1/2, 2 for 3/4, …
    if (code <= 6) {
        card.cardType = code <= 4 ? CardType::Normal : CardType::Joker;
        if (card.cardType == CardType::Joker) card.cardValue = kJokerValue;
        return;
    }
    if (code <= 10) {
        card.cardType = CardType::Bandage;
        card.isbandage = true;
        return;
    }
    if (code <= 40) {
        // Six codes per colour: 26 gives k = 2 and row 3, a face-down lock of the same colour as
        // the keys 23 and 24.
        const int k = (code - 11) / 6;
        const int row = (code - 11) % 6;  // 0/1 key, 2/3 lock, 4/5 gold lock
        card.specialValue = k;
        if (row < 2) {
            card.cardType = CardType::Key;
            card.isKey = true;
        } else {
            card.cardType = CardType::Lock;
            card.isLock = true;
        }
        return;
    }
    switch (pair) {
        case 21:
        case 24:
        case 36:
        case 37:  // 41/42, 47/48, 71/72, 73/74
            card.cardType = CardType::Moss;
            card.isMoss = true;
            card.specialValue = (pair == 24 || pair == 37) ? 1 : 0;
            return;
        case 22:
        case 23:
        case 25:
        case 26:  // 43–46, 49–52
            card.cardType = CardType::Vine;
            card.isVine = true;
            card.specialValue = pair >= 25 ? 1 : 0;
            return;
        case 27:
        case 28:  // 53–56
            card.cardType = CardType::UpDown;
            card.isUpDown = true;
            card.upDownValue = pair - 27;
            return;
        case 29:
        case 30:  // 57–60
            card.cardType = CardType::Chain;
            card.isChain = true;
            card.specialValue = kChainLinks;
            return;
        case 31:
        case 32:  // 61–64
            card.cardType = CardType::Kelp;
            // With a maximum of 0 the card keeps the kelp kind but does not block a take.
            card.isKelp = kelpMax > 0;
            card.specialValue = kelpMax;
            return;
        case 33:
        case 34:  // 65–68
            card.cardType = CardType::Leaf;
            card.isLeaf = true;
            return;
        case 35:  // 69/70
            card.cardType = CardType::Normal;
            card.isBlue = true;
            return;
        default:
            break;
    }
    if (code >= 75 && code <= 82) {
        // Code 80 gives i = 2: index 1, arrow up and, being even, face down.
        const int i = (code - 75) / 2;  // moss 0 up, 0 down, 1 up, 1 down
        card.cardType = CardType::MossUpDown;
        card.isMossUpDown = true;
        card.specialValue = i / 2;
        card.upDownValue = i % 2;
    } else if (code >= 83 && code <= 90) {
        const int i = (code - 83) / 2;
        card.cardType = CardType::VineUpDown;
        card.isVineUpDown = true;
        card.specialValue = i / 2;
        card.upDownValue = i % 2;
    }
}

void SetValue(CardState& card, int code, int cardValueAdd) {
    // A negative code keeps the random rank.
    if (code < 0) return;
    if (card.cardType == CardType::Joker) card.cardType = CardType::Normal;
    // Ranks wrap past the King: code 11 with offset 5 gives 16 % 13 = 3.
    card.cardValue = (code + cardValueAdd) % 13;
    if (code == kJokerValueCode) {
        card.cardType = CardType::Joker;
        card.cardValue = kJokerValue;
        return;
    }
    if (code == kRedBonusCode) card.cardType = CardType::RedBonus;
    if (code == kBlueBonusCode) card.cardType = CardType::BlueBonus;
    if (code == kCandyBonusCode) card.cardType = CardType::CandyBonus;
}

}  // namespace pyramid
