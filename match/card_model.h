#pragma once
// The plain record of one match card: what it is (type, suit, rank), where it lies, whether it shows its
// face and which of the thirty markers ("tops") it carries. The dealer makes records; the board moves them
// between piles and the rules change markers, ranks and suits.
#include <array>
#include <cstddef>

#include "engine/core/math.h"

enum class CardTypeCV {
    normal = 0,
    gold = 1,
    blue = 2,
    joker = 3,
    turnover = 4,
    LuckyBlack = 5,
    LuckyRed = 6,
    LuckySpade = 7,
    LuckyHeart = 8,
    LuckyClub = 9,
    LuckyDiamond = 10,
};

enum class CardKind { spade = 0, heart = 1, club = 2, diamond = 3, joker = 4, invalid = 5 };

// Left is the stock pile, Reserve1 the open reserve.
enum class CardLocation { Table = 0, Left = 1, Reserve1 = 2, Reserve2 = 3, Matched = 4 };

// Marker slots, in the order of the card view's marker objects.
enum class CardTop {
    Bandage = 0,
    KeyGray,
    KeyBlue,
    KeyGreen,
    KeyRed,
    LockGray,
    LockBlue,
    LockGreen,
    LockRed,
    MossGreen,
    MossRed,
    VineGreen,
    VineRed,
    Leaves,
    Chain,
    Add,
    Subtract,
    Lucky,
    UpperTriangle,
    LowerTriangle,
    RemoveLetter,
    Letter,
    Spade,
    Heart,
    Club,
    Diamond,
    RemoveLetterRed,
    LetterRed,
    KeyPurple,
    LockPurple,
    Count,
};

inline constexpr std::size_t kCardTopCount = static_cast<std::size_t>(CardTop::Count);

struct CardModel {
    CardTypeCV cardType = CardTypeCV::normal;
    CardKind cardKind = CardKind::invalid;
    CardLocation location = CardLocation::Table;
    // 1 (ace) to 13 (king); -1 shows no rank.
    int number = -1;
    bool isFaceUp = true;
    std::array<bool, kCardTopCount> isTopsValid{};
    // Home position in the pile's local space, in layout units.
    engine::Vec2 pos{};
    // Drawn turned by -angle degrees about the axis facing the viewer.
    float angle = 0;
    // The level's size factor; the view draws at 0.8727273 times this.
    float scale = 0;
    int leavesLayer = 0;
    int chainsLayer = 0;

    bool HasTop(CardTop top) const { return isTopsValid[static_cast<std::size_t>(top)]; }
    void SetTop(CardTop top, bool on = true) { isTopsValid[static_cast<std::size_t>(top)] = on; }

    bool IsTriangle() const { return HasTop(CardTop::UpperTriangle) || HasTop(CardTop::LowerTriangle); }
    bool IsLetter() const { return HasTop(CardTop::Letter) || HasTop(CardTop::LetterRed); }
    bool IsVine() const { return HasTop(CardTop::VineGreen) || HasTop(CardTop::VineRed); }
    // A suit-symbol card, which absorbs a card of its suit.
    bool IsKindFillCard() const {
        return HasTop(CardTop::Spade) || HasTop(CardTop::Heart) || HasTop(CardTop::Club) ||
               HasTop(CardTop::Diamond);
    }
};
