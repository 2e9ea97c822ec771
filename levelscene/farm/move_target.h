#pragma once
// Where a wandering farm animal walks next: a random point of the farm's area at least kMinStep units
// from where it stands. Near the area's centre no point lies that far, so the draws are bounded and the
// animal then heads for the corner of the area farthest from it.
#include "engine/core/math.h"
#include "engine/core/random.h"

namespace farm {

// The area, in the farm object's local units: whole numbers x from kMinX to kMaxX - 1, y likewise.
inline constexpr int kMinX = -180, kMaxX = 150, kMinY = -30, kMaxY = 180;
inline constexpr float kMinStep = 200;
inline constexpr int kTargetDraws = 16;

// A random point of the area (where animals are placed, too).
engine::Vec3 RandomAreaPoint(engine::Random& random);
// The area's corner farthest from `from`.
engine::Vec3 FarthestCorner(engine::Vec3 from);
engine::Vec3 MoveTarget(engine::Vec3 from, engine::Random& random);

}  // namespace farm
