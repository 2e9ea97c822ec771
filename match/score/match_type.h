#pragma once
// What a removed pair is worth depends on its type: the colours and suits of its two cards.

enum class MatchType {
    Normal = 0,
    Black = 1,
    Red = 2,
    BlackAgain = 3,
    RedAgain = 4,
    PerfectSpade = 5,
    PerfectHeart = 6,
    PerfectClub = 7,
    PerfectDiamond = 8,
    FillKind = 9,
};

// The colour of a chain step.
enum class MatchColor { RedRed = 0, BlackBlack = 1, RedBlack = 2 };

inline bool IsBlackFamily(MatchType t) {
    return t == MatchType::Black || t == MatchType::BlackAgain || t == MatchType::PerfectSpade ||
           t == MatchType::PerfectClub;
}
inline bool IsRedFamily(MatchType t) {
    return t == MatchType::Red || t == MatchType::RedAgain || t == MatchType::PerfectHeart ||
           t == MatchType::PerfectDiamond;
}
inline bool IsPerfect(MatchType t) {
    return t == MatchType::PerfectSpade || t == MatchType::PerfectHeart || t == MatchType::PerfectClub ||
           t == MatchType::PerfectDiamond;
}
inline MatchColor ColorOf(MatchType t) {
    if (IsBlackFamily(t)) return MatchColor::BlackBlack;
    if (IsRedFamily(t)) return MatchColor::RedRed;
    return MatchColor::RedBlack;
}
