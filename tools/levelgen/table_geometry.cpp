/*
 * Works out from the cards' places which card covers which, and names layouts where that answer
 * would be a close call. Reference points of one card are carried into table coordinates and from
 * there into the other card's own frame, where the test is against an upright rectangle.
 * CardsOverlap joins this with a plain distance test, and Coverage asks it for each pair of cards.
 * GeometryFault runs the two tests apart to find places where they disagree or come near their
 * limits.
 */
#include "tools/levelgen/table_geometry.h"

#include <fmt/format.h>
#include <array>
#include <cmath>

namespace levelgen {

namespace {

struct Point {
    double x, y;
};

constexpr double kPi = 3.14159265358979323846;

// The centre and the four corners, drawn in by kPointInset, in the card's own frame.
const std::array<Point, 5>& OutlinePoints() {
    static const std::array<Point, 5> points{
        Point{0, 0}, Point{-(kHalfWidth - kPointInset), kHalfHeight - kPointInset},
        Point{kHalfWidth - kPointInset, kHalfHeight - kPointInset},
        Point{kHalfWidth - kPointInset, -(kHalfHeight - kPointInset)},
        Point{-(kHalfWidth - kPointInset), -(kHalfHeight - kPointInset)}};
    return points;
}

// A card's own frame in the table's: turned by -angle about the viewer's axis, scaled by the view size.
Point ToTable(const CardPlace& card, double scale, Point p) {
    // With angle 90 and k = 1 the card point (1, 0) lands at (0, -1) from the card's centre;
    // ToCard takes it back to (1, 0).
    const double k = kViewScale * scale;
    const double r = -card.angle * kPi / 180.0;
    return {card.x + k * (p.x * std::cos(r) - p.y * std::sin(r)),
            card.y + k * (p.x * std::sin(r) + p.y * std::cos(r))};
}

// Undoes ToTable in reverse: shift and scale first, then the opposite turn. The scale must not be
// 0.
Point ToCard(const CardPlace& card, double scale, Point q) {
    const double k = kViewScale * scale;
    const double r = card.angle * kPi / 180.0;
    const double dx = (q.x - card.x) / k, dy = (q.y - card.y) / k;
    return {dx * std::cos(r) - dy * std::sin(r), dx * std::sin(r) + dy * std::cos(r)};
}

bool Inside(Point p) {
    return std::fabs(p.x) <= kHalfWidth && std::fabs(p.y) <= kHalfHeight;
}

// Whether a point of `from` lies inside `into`'s rectangle, ignoring the distance test.
bool PointsInside(const CardPlace& from, const CardPlace& into, double scale) {
    // One-way: it can miss an overlap in which only `into` has a point inside `from`. That is why
    // OutlinesOverlap asks in both directions.
    for (const Point& p : OutlinePoints())
        if (Inside(ToCard(into, scale, ToTable(from, scale, p)))) return true;
    return false;
}

bool OutlinesOverlap(const CardPlace& a, const CardPlace& b, double scale) {
    return PointsInside(b, a, scale) || PointsInside(a, b, scale);
}

// Being far enough apart along one axis is enough, and a distance of exactly the reach counts as
// apart.
bool FarApart(const CardPlace& a, const CardPlace& b, double scale) {
    const double reach = scale * kOverlapReach;
    return std::fabs(a.x - b.x) >= reach || std::fabs(a.y - b.y) >= reach;
}

// A reference point of `from` within the margin of `into`'s rectangle edge.
bool PointNearEdge(const CardPlace& from, const CardPlace& into, double scale) {
    for (const Point& p : OutlinePoints()) {
        const Point q = ToCard(into, scale, ToTable(from, scale, p));
        const double ax = std::fabs(q.x), ay = std::fabs(q.y);
        // The second half of each condition limits the test to the edge itself; without it a point
        // far along the edge's extended line would count as near.
        const bool nearSide = std::fabs(ax - kHalfWidth) < kEdgeMargin && ay <= kHalfHeight + kEdgeMargin;
        const bool nearTop = std::fabs(ay - kHalfHeight) < kEdgeMargin && ax <= kHalfWidth + kEdgeMargin;
        if (nearSide || nearTop) return true;
    }
    return false;
}

}  // namespace

// Both tests must agree. The distance test comes first and spares distant pairs the trigonometry.
bool CardsOverlap(const CardPlace& a, const CardPlace& b, double scale) {
    return !FarApart(a, b, scale) && OutlinesOverlap(a, b, scale);
}

// The order of places is the stacking order: a later card lies on an earlier one. So row i lists
// only higher rows, in rising order, and the last row has no covers.
std::vector<std::vector<int>> Coverage(const std::vector<CardPlace>& places, double scale) {
    std::vector<std::vector<int>> coverers(places.size());
    for (std::size_t i = 0; i < places.size(); ++i)
        for (std::size_t j = i + 1; j < places.size(); ++j)
            if (CardsOverlap(places[i], places[j], scale)) coverers[i].push_back(static_cast<int>(j));
    return coverers;
}

// Returns the first fault found, or an empty string when there is none.
std::string GeometryFault(const std::vector<CardPlace>& places, double scale) {
    const double reach = scale * kOverlapReach;
    for (std::size_t i = 0; i < places.size(); ++i) {
        const CardPlace& a = places[i];
        if (std::fabs(a.x) + kCardHalfWidthOnTable * scale > kTableHalfWidth ||
            std::fabs(a.y) + kCardHalfHeightOnTable * scale > kTableHalfHeight)
            return fmt::format("card {} at ({}, {}) leaves the table area", i, a.x, a.y);
        for (std::size_t j = i + 1; j < places.size(); ++j) {
            const CardPlace& b = places[j];
            if (a.x == b.x && a.y == b.y) return fmt::format("cards {} and {} lie on one place", i, j);
            // Far beyond any reach of a card's outline: nothing to decide.
            if (std::fabs(a.x - b.x) > 2 * reach || std::fabs(a.y - b.y) > 2 * reach) continue;
            const bool outlines = OutlinesOverlap(a, b, scale);
            // Here the outlines meet but CardsOverlap would answer no, so the card below would
            // count as free although it looks covered.
            if (outlines && FarApart(a, b, scale))
                return fmt::format("cards {} and {} overlap beyond the distance test", i, j);
            // Within kEdgeMargin of the reach a tiny change in a coordinate could switch the cover
            // on or off.
            if (outlines && (std::fabs(std::fabs(a.x - b.x) - reach) < kEdgeMargin ||
                             std::fabs(std::fabs(a.y - b.y) - reach) < kEdgeMargin))
                return fmt::format("cards {} and {} lie at the edge of the distance test", i, j);
            // Asked both ways, because the points of one card may keep clear of an edge while
            // those of the other do not.
            if (PointNearEdge(a, b, scale) || PointNearEdge(b, a, scale))
                return fmt::format("cards {} and {} touch within {} of an edge", i, j, kEdgeMargin);
        }
    }
    return {};
}

}  // namespace levelgen
