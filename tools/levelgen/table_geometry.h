#pragma once
// Where the table cards lie and which covers which, computed as the card view does it: a card is drawn
// at 0.8727273 x the level's scale and turned by -angle degrees; its outline rectangle is ±56 x ±79 in
// its own frame and its five reference points are the centre and the corners set in by 2. Two cards
// farther apart than 165.81818 x scale on either axis never overlap.
//
// The shipped layouts keep clear of every case that float rounding or that distance test could decide:
// no reference point within half a unit of another card's rectangle edge, and no overlap of two cards
// that the distance test would call apart.
#include <string>
#include <vector>

namespace levelgen {

struct CardPlace {
    int x = 0;      // layout units, the table's frame (level file column 4 - 360)
    int y = 0;      // column 3 - 741
    int angle = 0;  // degrees
};

inline constexpr double kViewScale = 0.8727273;
inline constexpr double kOverlapReach = 165.81818;
inline constexpr double kHalfWidth = 56, kHalfHeight = 79;
inline constexpr double kPointInset = 2;
inline constexpr double kEdgeMargin = 0.5;
// The table area a card centre must keep to: |x| + 49 s <= 350, |y| + 69 s <= 380.
inline constexpr double kTableHalfWidth = 350, kTableHalfHeight = 380;
inline constexpr double kCardHalfWidthOnTable = 49, kCardHalfHeightOnTable = 69;

// The game's overlap test of two cards of one level.
bool CardsOverlap(const CardPlace& a, const CardPlace& b, double scale);

// coverers[i]: the later rows whose cards overlap row i.
std::vector<std::vector<int>> Coverage(const std::vector<CardPlace>& places, double scale);

// Empty when the layout keeps every margin; else the first fault found.
std::string GeometryFault(const std::vector<CardPlace>& places, double scale);

}  // namespace levelgen
