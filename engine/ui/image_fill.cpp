/*
 * Builds the triangles of a partly filled rect. Shapes are worked out in a unit square with its
 * origin at the bottom left, and AreaMap converts each point to a position and texture coordinate
 * together, so a partial fill uncovers the picture instead of squeezing it. Straight fills are one
 * quad; radial ones are a fan of triangles around a centre, with extra points where the sweep
 * passes a corner.
 */
#include "engine/ui/image_fill.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Refers to the caller's rect without copying it, so it must not outlive that rect.
struct AreaMap {
    const Rect& area;
    Vec2 uvMin, uvMax;
    Color color;

    // A point of the unit square (0,0 bottom-left) as a vertex of the area.
    UIVertex At(Vec2 unit) const {
        const Vec3 position{area.x + unit.x * area.width, area.y + unit.y * area.height, 0};
        const Vec2 uv{Lerp(uvMin.x, uvMax.x, unit.x), Lerp(uvMax.y, uvMin.y, unit.y)};
        return {position, color, uv};
    }
    void Quad(std::vector<UIVertex>& out, Vec2 min, Vec2 max) const {
        const UIVertex tl = At({min.x, max.y}), tr = At(max), br = At({max.x, min.y}), bl = At(min);
        out.insert(out.end(), {tl, tr, br, br, bl, tl});
    }
};

// fmod keeps the sign of its input, so -90 stays -90 until the addition makes it 270.
float Wrap360(float degrees) {
    float d = std::fmod(degrees, 360.0f);
    if (d < 0) d += 360.0f;
    return d;
}

// Where a ray from `center` at `degrees` leaves the unit square.
Vec2 ExitPoint(Vec2 center, float degrees) {
    const Vec2 dir{std::cos(degrees * kDeg2Rad), std::sin(degrees * kDeg2Rad)};
    float t = 2;  // longer than any ray inside the unit square
    // The cosine of 90 degrees comes out as a tiny nonzero number. Taken as a real direction, a
    // negative one from center.x = 0 would give t = 0 and collapse the ray onto its centre.
    constexpr float kParallel = 1e-6f;
    if (dir.x > kParallel) t = std::min(t, (1 - center.x) / dir.x);
    if (dir.x < -kParallel) t = std::min(t, -center.x / dir.x);
    if (dir.y > kParallel) t = std::min(t, (1 - center.y) / dir.y);
    if (dir.y < -kParallel) t = std::min(t, -center.y / dir.y);
    const Vec2 p = center + dir * t;
    return {Clamp01(p.x), Clamp01(p.y)};
}

struct RadialSetup {
    Vec2 center;
    float low = 0, range = 360;  // the angles covered when full: [low, low + range]
};

// Each start angle makes the range face into the square: the top left corner covers -90 to 0, the
// bottom right one 90 to 180. Origins are clamped because they index the tables.
RadialSetup RadialFor(FillMethod method, int origin) {
    switch (method) {
        case FillMethod::Radial90: {
            static constexpr RadialSetup kCorners[4] = {
                {{0, 0}, 0, 90}, {{0, 1}, -90, 90}, {{1, 1}, 180, 90}, {{1, 0}, 90, 90}};
            return kCorners[std::clamp(origin, 0, 3)];
        }
        case FillMethod::Radial180: {
            static constexpr RadialSetup kEdges[4] = {
                {{0.5f, 0}, 0, 180}, {{0, 0.5f}, -90, 180}, {{0.5f, 1}, 180, 180}, {{1, 0.5f}, 90, 180}};
            return kEdges[std::clamp(origin, 0, 3)];
        }
        default: {
            static constexpr float kStart[4] = {-90, 0, 90, 180};  // bottom, right, top, left
            return {{0.5f, 0.5f}, kStart[std::clamp(origin, 0, 3)], 360};
        }
    }
}

// Example: Radial360 from the bottom, counter-clockwise, amount 0.25. The sweep is 90 from -90, so
// the stops are (0.5, 0), the corner (1, 0) at progress 45, and (1, 0.5). That makes two triangles
// covering a quarter of the square.
void AppendRadial(std::vector<UIVertex>& out, const AreaMap& map, const FillSettings& fill) {
    const RadialSetup setup = RadialFor(fill.method, fill.origin);
    const float sweep = fill.amount * setup.range;
    // Clockwise turns from the top of the range down; counter-clockwise from the bottom up.
    const bool full = setup.range >= 360;
    const float start = fill.clockwise && !full ? setup.low + setup.range : setup.low;
    const float sign = fill.clockwise ? -1.0f : 1.0f;
    auto progress = [&](float degrees) { return Wrap360((degrees - start) * sign); };

    struct Stop {
        float progress;
        Vec2 point;
    };
    std::vector<Stop> stops{{0, ExitPoint(setup.center, start)}};
    static constexpr Vec2 kCorners[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (Vec2 corner : kCorners) {
        const Vec2 d = corner - setup.center;
        // A quarter fill is centred on a corner, and that corner has no direction from itself.
        if (d.Length() < 1e-6f) continue;
        const float p = progress(std::atan2(d.y, d.x) * kRad2Deg);
        // Corners at either end of the sweep are left out, as the end stops already stand there
        // and would form triangles with no area.
        if (p > 1e-4f && p < sweep - 1e-4f) stops.push_back({p, corner});
    }
    // The corner list has a fixed order, while progress depends on start and direction. The first
    // stop stays in place.
    std::sort(stops.begin() + 1, stops.end(),
              [](const Stop& a, const Stop& b) { return a.progress < b.progress; });
    stops.push_back({sweep, ExitPoint(setup.center, start + sign * sweep)});

    const UIVertex center = map.At(setup.center);
    for (std::size_t i = 0; i + 1 < stops.size(); ++i) {
        out.push_back(center);
        out.push_back(map.At(stops[i].point));
        out.push_back(map.At(stops[i + 1].point));
    }
}

}  // namespace

void AppendFilledArea(std::vector<UIVertex>& out, const Rect& area, Vec2 uvMin, Vec2 uvMax, Color color,
                      const FillSettings& fill) {
    // A non-finite amount counts as empty, and an empty fill appends nothing.
    const float amount = Clamp01(std::isfinite(fill.amount) ? fill.amount : 0);
    if (amount <= 0) return;
    const AreaMap map{area, uvMin, uvMax, color};
    switch (fill.method) {
        case FillMethod::Horizontal:
            // At 0.25 from the right the quad spans x 0.75 to 1; other origins fill from the left.
            if (fill.origin == fill_origin::Right)
                map.Quad(out, {1 - amount, 0}, {1, 1});
            else
                map.Quad(out, {0, 0}, {amount, 1});
            return;
        case FillMethod::Vertical:
            if (fill.origin == fill_origin::Top)
                map.Quad(out, {0, 1 - amount}, {1, 1});
            else
                map.Quad(out, {0, 0}, {1, amount});
            return;
        case FillMethod::Radial90:
        case FillMethod::Radial180:
        case FillMethod::Radial360: {
            FillSettings clamped = fill;
            clamped.amount = amount;
            AppendRadial(out, map, clamped);
            return;
        }
    }
}

}  // namespace engine
