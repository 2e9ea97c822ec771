/*
 * Picks the next walking target by rejection: it draws random points until one is far enough away,
 * and after sixteen misses falls back to a corner, so the search ends wherever the animal stands.
 */
#include "levelscene/farm/move_target.h"

#include <array>

namespace farm {
namespace {

float Distance(engine::Vec3 a, engine::Vec3 b) {
    return engine::Vec2{a.x - b.x, a.y - b.y}.Length();
}

}  // namespace

engine::Vec3 RandomAreaPoint(engine::Random& random) {
    return {static_cast<float>(random.Range(kMinX, kMaxX)), static_cast<float>(random.Range(kMinY, kMaxY)),
            0};
}

engine::Vec3 FarthestCorner(engine::Vec3 from) {
    // The upper bounds are one less to match the largest whole numbers drawn. From (0, 0) the
    // winner is (-180, 179), about 254 units away.
    const std::array<engine::Vec3, 4> corners{
        {{kMinX, kMinY, 0}, {kMaxX - 1, kMinY, 0}, {kMinX, kMaxY - 1, 0}, {kMaxX - 1, kMaxY - 1, 0}}};
    engine::Vec3 best = corners[0];
    for (const engine::Vec3& corner : corners)
        if (Distance(corner, from) > Distance(best, from)) best = corner;
    return best;
}

engine::Vec3 MoveTarget(engine::Vec3 from, engine::Random& random) {
    for (int draw = 0; draw < kTargetDraws; ++draw) {
        const engine::Vec3 target = RandomAreaPoint(random);
        if (Distance(target, from) >= kMinStep) return target;
    }
    return FarthestCorner(from);
}

}  // namespace farm
