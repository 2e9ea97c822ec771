#pragma once
// One pyramid card as the rules see it: kind, rank and colour, face, goal marks and the blocker it still
// carries. The card component shows it; the board changes it.
#include <cstdint>
#include <random>

namespace pyramid {

enum class CardType : std::int32_t {
    Hand = 0,
    Normal = 1,
    Joker = 2,
    JokerLeft = 3,
    Bandage = 4,
    Key = 5,
    Lock = 6,
    Moss = 7,
    Vine = 8,
    UpDown = 9,
    Chain = 10,
    Kelp = 11,
    MossUpDown = 12,
    Leaf = 13,
    VineUpDown = 14,
    RedBonus = 15,
    BlueBonus = 16,
    CandyBonus = 17,
};

struct CardState {
    CardType cardType = CardType::Normal;
    int cellCode = 0;
    int cardValue = 0;  // 0 Ace … 12 King; 100 a joker
    int cardColor = 0;  // 0 counts as red
    bool isGold = false;
    bool isBlue = false;
    bool isBack = false;
    bool isPressed = false;
    bool isUsed = false;
    int specialValue = 0;     // key or lock colour, moss or vine index, chain links, kelp level
    int upDownValue = 0;      // 0 up, 1 down
    int x = 0, y = 0, z = 0;  // layer, row, column on the table
    bool isbandage = false, isKey = false, isLock = false, isMoss = false, isVine = false, isUpDown = false;
    bool isChain = false, isKelp = false, isLeaf = false, isMossUpDown = false, isVineUpDown = false;

    // The arrow still steps the rank after each draw.
    bool Steps() const { return isUpDown || isMossUpDown || isVineUpDown; }
    // A blocker that keeps the card from being taken, whatever its rank.
    // (isChain and isKelp stand while the chain's links or the kelp's level are above 0.)
    bool Blocked() const { return isLock || isVine || isVineUpDown || isChain || isKelp; }
};

// The kind, face, marks and blocker of a cell code, with a random rank and colour; -1 is a draw-pile card.
// A code the table does not list keeps the card's previous kind (the layout reader refuses such codes).
void SetCard(CardState& card, int cellCode, int kelpMax, std::mt19937& random);
// A fixed value code: 0 to 12 a rank shifted by the level's offset, 21 to 23 a bonus card, 1000 a joker.
void SetValue(CardState& card, int valueCode, int cardValueAdd);

}  // namespace pyramid
