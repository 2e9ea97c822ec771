#pragma once
// What a layout's cell code and a fixed value code mean, as the dealer and the layout reader both need it.
// Odd cell codes lie face up, even ones face down; each pair (odd, odd + 1) differs only in the face.
namespace pyramid {

inline constexpr int kMaxCellCode = 90;
// The value codes of a fixed card list: 0 to 12 a rank before the level's offset, the bonus cards of the
// draw pile, the joker.
inline constexpr int kRedBonusCode = 21;
inline constexpr int kBlueBonusCode = 22;
inline constexpr int kCandyBonusCode = 23;
inline constexpr int kJokerValueCode = 1000;
// The value a joker carries on the table and the waste pile.
inline constexpr int kJokerValue = 100;
// How many kelp stages the art draws: a layout's kelpMax may not go above it.
inline constexpr int kKelpStages = 9;
// The links a chain card starts with: it frees on the fifth take of a streak.
inline constexpr int kChainLinks = 4;

constexpr bool IsCellCode(int code) {
    return code >= 1 && code <= kMaxCellCode;
}
constexpr bool IsGoldCellCode(int code) {
    switch (code) {
        case 3:
        case 4:
        case 9:
        case 10:
        case 15:
        case 16:
        case 21:
        case 22:
        case 27:
        case 28:
        case 33:
        case 34:
        case 39:
        case 40:
        case 45:
        case 46:
        case 51:
        case 52:
        case 59:
        case 60:
        case 63:
        case 64:
        case 67:
        case 68:
        case 71:
        case 72:
        case 73:
        case 74:
            return true;
        default:
            return false;
    }
}
constexpr bool IsBlueCellCode(int code) {
    return code == 69 || code == 70;
}
constexpr bool IsFaceUpCellCode(int code) {
    return code % 2 != 0;
}
constexpr bool IsValueCode(int code) {
    return (code >= 0 && code <= 12) || code == kRedBonusCode || code == kBlueBonusCode ||
           code == kCandyBonusCode || code == kJokerValueCode;
}
constexpr bool IsBonusValueCode(int code) {
    return code == kRedBonusCode || code == kBlueBonusCode || code == kCandyBonusCode;
}

}  // namespace pyramid
