/*
 * Computes table layouts in two stages: a generator for each shape lists card centres and angles
 * at full size, then BuildLayout shrinks that list until the geometry check reports no fault.
 * SpotsOf picks the generator and TiltedSpotsOf adds the plan's lean. In these lists y grows
 * upward and a positive angle leans a card's top to the right. The order of the list is the
 * drawing order, so the order in which a generator adds cards decides which card covers which.
 */
#include "tools/levelgen/layouts.h"

#include <algorithm>
#include <cmath>

namespace levelgen {

namespace {

constexpr double kPi = 3.14159265358979323846;
// A card's size on the table at scale 1.
constexpr double kW = 2 * kHalfWidth * kViewScale;
// Steps between cards are given as shares of kW and kH. A step above 1 leaves a gap between
// neighbours, and one below 1 makes them overlap.
constexpr double kH = 2 * kHalfHeight * kViewScale;

// Centre of a card relative to the middle of the shape, at scale 1 and not yet rounded, with its
// turn in degrees.
struct Spot {
    double x, y;
    int angle;
};
using Spots = std::vector<Spot>;

// Rows of `count` cards centred on x = 0, each row above the one before it in drawing order.
void Row(Spots& out, int count, double y, double step, double xShift = 0, int angle = 0) {
    // Dividing by 2.0 keeps the half steps: 4 cards stand at -1.5, -0.5, 0.5 and 1.5 steps. Rows
    // whose counts differ by one therefore sit half a step apart, which the layered shapes use to
    // lay a card over two others.
    for (int i = 0; i < count; ++i)
        out.push_back({(i - (count - 1) / 2.0) * step + xShift, y, angle});
}

// Stacks smaller pyramids on the same bottom line. Row r of a layer has r + 1 cards and lands on
// the height of base row r + layer, so its cards fall between those beneath. Three rows in two
// layers give 6 + 3 = 9 cards.
Spots Pyramid(int rows, int layers) {
    Spots out;
    const double sx = kW * 1.04, sy = kH * 0.52;
    for (int layer = 0; layer < layers; ++layer) {
        const int n = rows - layer;
        for (int r = 0; r < n; ++r)
            Row(out, r + 1, (rows - 1) * sy / 2 - (r + layer * 0.5) * sy - layer * sy * 0.5, sx);
    }
    return out;
}

// Each further layer is one column and one row smaller and centred, so its cards lie over the
// points where four cards meet: 4 by 3 with depth 2 gives 12 + 6 = 18. The extra loop conditions
// stop before a layer would be empty.
Spots StackedGrid(int cols, int rows, int depth) {
    Spots out;
    const double sx = kW * 1.07, sy = kH * 1.05;
    for (int d = 0; d < depth && d < cols && d < rows; ++d)
        for (int r = 0; r < rows - d; ++r)
            Row(out, cols - d, ((rows - d - 1) / 2.0 - r) * sy, sx);
    return out;
}

// Peaks stand height steps apart, so their lowest rows join into one row of peaks * height cards.
// The base row has one card more and so sits half a step off. Three peaks of height 3 give 18 + 10
// = 28 cards.
Spots Peaks(int peaks, int height) {
    Spots out;
    const double sx = kW * 1.03, sy = kH * 0.5;
    const int base = peaks * height;
    for (int r = 0; r < height; ++r) {
        const int perPeak = r + 1;
        const double y = (height - 1) * sy / 2 - r * sy;
        for (int p = 0; p < peaks; ++p) {
            const double peakX = (p - (peaks - 1) / 2.0) * height * sx;
            Row(out, perPeak, y, sx, peakX);
        }
    }
    // The base row under the peaks binds them together.
    Row(out, base + 1, (height - 1) * sy / 2 - height * sy, sx);
    return out;
}

// Columns stand wider than a card, so cards overlap only within their own column. With stagger on,
// a column drops half a row for each column it stands from the middle: in five columns the outer
// two hang one full row lower.
Spots Cascades(int columns, int depth, int stagger) {
    Spots out;
    const double sx = kW * 1.1, sy = kH * 0.3;
    for (int r = 0; r < depth; ++r)
        for (int c = 0; c < columns; ++c) {
            const double x = (c - (columns - 1) / 2.0) * sx;
            const double mid = std::fabs(c - (columns - 1) / 2.0);
            const double y = (depth - 1) * sy / 2 - r * sy - (stagger ? mid * sy * 0.5 : 0);
            out.push_back({x, y, 0});
        }
    return out;
}

// Rows grow to h cards and shrink again, h * h in all, so half 3 with two layers gives 9 + 4 = 13.
// Each smaller diamond is centred, half a step off the one below.
Spots Diamond(int half, int layers) {
    Spots out;
    const double sx = kW * 1.05, sy = kH * 0.5;
    for (int layer = 0; layer < layers; ++layer) {
        const int h = half - layer;
        for (int r = 0; r < 2 * h - 1; ++r) {
            const int count = r < h ? r + 1 : 2 * h - 1 - r;
            Row(out, count, (h - 1 - r) * sy, sx);
        }
    }
    return out;
}

// Cards around a circle, each turned along it, then a small stack in the middle.
Spots Ring(int count, int radiusPercent, int middle) {
    Spots out;
    const double radius = kH * radiusPercent / 100.0;
    for (int i = 0; i < count; ++i) {
        const double phi = 90.0 + 360.0 * i / count;
        const double rad = phi * kPi / 180.0;
        int angle = static_cast<int>(std::lround(phi - 90.0)) % 360;
        // Brings the turn into -179..180 before the sign is flipped. The card at the right of the
        // ring has phi 360: 270 becomes -90, which is stored as 90.
        if (angle > 180) angle -= 360;
        out.push_back({radius * std::cos(rad), radius * std::sin(rad), -angle});
    }
    if (middle == 3) {
        // An inner ring, turned the other way round, over a centre card.
        out.push_back({0, 0, 0});
        // The inner ring has half as many cards and starts half of its own step round. Its angle
        // leaves out the 90 degrees taken off above, so these cards stand a quarter turn from the
        // outer ones. A count of 12 gives 12 + 1 + 6 = 19 cards.
        const int inner = count / 2;
        for (int i = 0; i < inner; ++i) {
            const double phi = 90.0 + 180.0 / inner + 360.0 * i / inner;
            const double rad = phi * kPi / 180.0;
            int angle = static_cast<int>(std::lround(phi)) % 360;
            if (angle > 180) angle -= 360;
            out.push_back({radius * 0.52 * std::cos(rad), radius * 0.52 * std::sin(rad), -angle});
        }
        return out;
    }
    if (middle >= 1) out.push_back({0, 0, 0});
    if (middle >= 2) {
        out.push_back({-kW * 0.55, -kH * 0.3, 0});
        out.push_back({kW * 0.55, -kH * 0.3, 0});
    }
    return out;
}

// Rows of cards spread like a hand, each row below the last and drawn above it.
Spots Fan(int count, int spread, int rows) {
    Spots out;
    for (int r = 0; r < rows; ++r) {
        const int n = count - r;
        const double radius = kH * (2.4 - 0.2 * r);
        // Places each arc by its highest point, which comes out at kH * (0.9 - 0.62 * r) whatever
        // the radius is.
        const double centreY = -radius + kH * (0.9 - 0.62 * r);
        for (int i = 0; i < n; ++i) {
            // t runs from -1 to 1 across the row, so spread is the angle of the outermost card: 5
            // cards with spread 20 stand at -20, -10, 0, 10 and 20. A single card would divide by
            // zero and is set upright instead.
            const double t = n == 1 ? 0 : (i - (n - 1) / 2.0) / ((n - 1) / 2.0);
            const double deg = t * spread;
            const double rad = deg * kPi / 180.0;
            out.push_back({radius * std::sin(rad), centreY + radius * std::cos(rad),
                           static_cast<int>(std::lround(deg))});
        }
    }
    return out;
}

// Two wings of turned cards and a body down the middle, drawn last.
Spots Butterfly(int rows, int tilt, int body) {
    Spots out;
    const double sy = kH * 0.55;
    for (int r = 0; r < rows; ++r) {
        const double y = (rows - 1) * sy / 2 - r * sy;
        const int width = r < rows / 2 ? 2 : 1;
        // The outer card goes in first, so the one nearer the body is drawn over it. Rows in the
        // upper half have two cards a side, the others one. The tilt is positive on the left, so
        // the wings lean inward.
        for (int k = width; k >= 1; --k) {
            const double x = kW * (0.75 + 1.05 * (k - 1)) + kW * 0.35;
            out.push_back({-x, y, tilt});
            out.push_back({x, y, -tilt});
        }
    }
    for (int i = 0; i < body; ++i)
        out.push_back({0, (body - 1) * kH * 0.35 / 2 - i * kH * 0.35, 0});
    return out;
}

// An arch of turned cards over a base row.
Spots Arch(int count, int radiusPercent, int baseRows) {
    Spots out;
    const double radius = kH * radiusPercent / 100.0;
    for (int b = 0; b < baseRows; ++b)
        Row(out, 5 - b, -radius * 0.35 - b * kH * 0.45, kW * 1.05);
    for (int i = 0; i < count; ++i) {
        // The arch spans -70 to 70 degrees, so 5 cards stand 35 degrees apart. One card stands
        // upright, which also avoids dividing by count - 1 = 0.
        const double deg = count == 1 ? 0 : -70.0 + 140.0 * i / (count - 1);
        const double rad = deg * kPi / 180.0;
        out.push_back({radius * std::sin(rad), -radius * 0.45 + radius * std::cos(rad),
                       static_cast<int>(std::lround(deg))});
    }
    return out;
}

// A cross of two layered bars.
Spots Cross(int arm, int layers) {
    Spots out;
    const double sx = kW * 1.04, sy = kH * 0.5;
    for (int layer = 0; layer < layers; ++layer) {
        // Each layer has 4 * a + 1 cards and sits a quarter card higher than the one before, with
        // arms one card shorter. Arm 3 with two layers gives 13 + 9 = 22.
        const int a = arm - layer;
        Row(out, 2 * a + 1, kH * 0.25 * layer, sx);
        for (int r = 1; r <= a; ++r) {
            out.push_back({0, kH * 0.25 * layer + r * sy * 1.0 + sy * 0.2, 0});
            out.push_back({0, kH * 0.25 * layer - r * sy * 1.0 - sy * 0.2, 0});
        }
    }
    return out;
}

// Tells which knob goes to which parameter of each shape. Pyramid, Peaks, Diamond and Cross do not
// read c. ShapeKind::Count gives an empty list, which BuildLayout turns into an empty layout.
Spots SpotsOf(const ShapePlan& plan) {
    switch (plan.kind) {
        case ShapeKind::Pyramid:
            return Pyramid(plan.a, plan.b);
        case ShapeKind::StackedGrid:
            return StackedGrid(plan.a, plan.b, plan.c);
        case ShapeKind::Peaks:
            return Peaks(plan.a, plan.b);
        case ShapeKind::Cascades:
            return Cascades(plan.a, plan.b, plan.c);
        case ShapeKind::Diamond:
            return Diamond(plan.a, plan.b);
        case ShapeKind::Ring:
            return Ring(plan.a, plan.b, plan.c);
        case ShapeKind::Fan:
            return Fan(plan.a, plan.b, plan.c);
        case ShapeKind::Butterfly:
            return Butterfly(plan.a, plan.b, plan.c);
        case ShapeKind::Arch:
            return Arch(plan.a, plan.b, plan.c);
        case ShapeKind::Cross:
            return Cross(plan.a, plan.b);
        case ShapeKind::Count:
            break;
    }
    return {};
}

// Scale codes from the largest card down; the game reads 0..6 in steps of 0.05, above 10 in hundredths.
constexpr int kScaleCodes[] = {0, 1, 2, 3, 4, 5, 6, 67, 64, 61, 58, 55};

}  // namespace

// The names follow the order of ShapeKind, so a new kind needs its name at the same position. A
// value past the list gives "?".
const char* ShapeName(ShapeKind kind) {
    static constexpr const char* kNames[] = {"pyramid", "stacked grid", "peaks",     "cascades", "diamond",
                                             "ring",    "fan",          "butterfly", "arch",     "cross"};
    const auto i = static_cast<std::size_t>(kind);
    return i < std::size(kNames) ? kNames[i] : "?";
}

// The spots of the shape with the upright cards off the middle leaning outward by the plan's tilt.
Spots TiltedSpotsOf(const ShapePlan& plan) {
    Spots spots = SpotsOf(plan);
    if (plan.tilt == 0) return spots;
    for (Spot& spot : spots) {
        // Cards that already have a turn keep it, and cards within one unit of the middle line
        // stay upright, as they belong to neither side.
        if (spot.angle != 0 || std::fabs(spot.x) < 1) continue;
        spot.angle = spot.x > 0 ? plan.tilt : -plan.tilt;
    }
    return spots;
}

// Tilt changes angles only, so the count is the same with or without it.
int ShapeCardCount(const ShapePlan& plan) {
    return static_cast<int>(SpotsOf(plan).size());
}

// Code 3 gives 0.85 and code 64 gives 0.64; negative codes and 7 to 10 give 1. The sum is done in
// float and only then widened, so the result carries float rounding.
double ScaleOfCode(int code) {
    float scale = 1.0f;
    if (code >= 0 && code <= 6) scale = 1.0f - 0.05f * static_cast<float>(code);
    if (code > 10) scale = static_cast<float>(code) / 100.0f;
    return static_cast<double>(scale);
}

// Tries scale codes from the largest card down and returns the first that passes. Only y needs
// centring, since the shapes are already symmetric about x = 0. When nothing fits, the layout has
// a name but no places, so callers must test places.
Layout BuildLayout(const ShapePlan& plan) {
    const Spots spots = TiltedSpotsOf(plan);
    Layout layout;
    layout.name = ShapeName(plan.kind);
    if (spots.empty()) return layout;
    double minY = spots.front().y, maxY = minY;
    for (const Spot& s : spots) {
        minY = std::min(minY, s.y);
        maxY = std::max(maxY, s.y);
    }
    const double midY = (minY + maxY) / 2;
    for (const int code : kScaleCodes) {
        const double scale = ScaleOfCode(code);
        // Small spreads of the spacing step past any layout that lands on an edge.
        for (int nudge = 0; nudge < 6; ++nudge) {
            // Only the distances grow, by at most 2 percent; the card size stays at scale. At
            // scale 0.9 the last nudge spreads the centres by 0.918.
            const double spread = scale * (1.0 + 0.004 * nudge);
            std::vector<CardPlace> places;
            places.reserve(spots.size());
            for (const Spot& s : spots)
                places.push_back({static_cast<int>(std::lround(s.x * spread)),
                                  static_cast<int>(std::lround((s.y - midY) * spread)), s.angle});
            if (!GeometryFault(places, scale).empty()) continue;
            layout.places = std::move(places);
            layout.scaleCode = code;
            layout.scale = scale;
            return layout;
        }
    }
    return layout;
}

}  // namespace levelgen
