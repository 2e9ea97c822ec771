#pragma once
// Tween shortcuts for a transform, made in the manager of the transform's scene. Each targets the
// transform (Kill(transform), Complete(transform), IsTweening(transform)) and stops silently once the
// transform's object is destroyed, even if its target is changed afterwards.
//
// "World" shortcuts read and write the world values (position(), eulerAngles()); the "Local" ones the
// local values. Scale is always the local scale; punches and shakes act on the local values.
// Rotations are Euler angles in degrees, as the engine keeps them:
//   Fast           to the angles by the shorter way round on each axis (350 -> 10 turns +20);
//   FastBeyond360  to the angles literally (0 -> 720 turns twice and ends at 720);
//   WorldAxisAdd / LocalAxisAdd  by the angles, added to the world / local ones (+720 ends 720 further on).
// Adding to Euler angles is exact for turns about one axis, which is how the game turns things.
#include <vector>

#include "engine/core/transform.h"
#include "engine/tween/path.h"
#include "engine/tween/tween_handle.h"

namespace engine {

enum class RotateMode { Fast, FastBeyond360, WorldAxisAdd, LocalAxisAdd };

TweenHandle DoMove(Transform& transform, Vec3 to, float duration);
TweenHandle DoMoveX(Transform& transform, float to, float duration);
TweenHandle DoMoveY(Transform& transform, float to, float duration);
TweenHandle DoMoveZ(Transform& transform, float to, float duration);
TweenHandle DoLocalMove(Transform& transform, Vec3 to, float duration);
TweenHandle DoLocalMoveX(Transform& transform, float to, float duration);
TweenHandle DoLocalMoveY(Transform& transform, float to, float duration);
TweenHandle DoLocalMoveZ(Transform& transform, float to, float duration);

TweenHandle DoScale(Transform& transform, float to, float duration);  // all three axes
TweenHandle DoScale(Transform& transform, Vec3 to, float duration);

TweenHandle DoRotate(Transform& transform, Vec3 eulerDegrees, float duration,
                     RotateMode mode = RotateMode::Fast);
TweenHandle DoLocalRotate(Transform& transform, Vec3 eulerDegrees, float duration,
                          RotateMode mode = RotateMode::Fast);
// Turns by an amount, beyond 360 degrees where asked: DoLocalRotateBy(t, {0, 0, 40}, 0.3f).
TweenHandle DoRotateBy(Transform& transform, Vec3 byDegrees, float duration);
TweenHandle DoLocalRotateBy(Transform& transform, Vec3 byDegrees, float duration);

// To `to` with `numJumps` hops of `jumpPower` up the y axis (world or local).
TweenHandle DoJump(Transform& transform, Vec3 to, float jumpPower, int numJumps, float duration);
TweenHandle DoLocalJump(Transform& transform, Vec3 to, float jumpPower, int numJumps, float duration);

// From where the transform is when the tween starts, through `waypoints`, at constant speed (path.h).
TweenHandle DoPath(Transform& transform, std::vector<Vec3> waypoints, float duration,
                   PathType type = PathType::Linear, int resolution = 10);
TweenHandle DoLocalPath(Transform& transform, std::vector<Vec3> waypoints, float duration,
                        PathType type = PathType::Linear, int resolution = 10);

// Punches and shakes come back to where they started (vibration.h).
TweenHandle DoPunchPosition(Transform& transform, Vec3 punch, float duration, int vibrato = 10,
                            float elasticity = 1);
TweenHandle DoPunchScale(Transform& transform, Vec3 punch, float duration, int vibrato = 10,
                         float elasticity = 1);
TweenHandle DoPunchRotation(Transform& transform, Vec3 punch, float duration, int vibrato = 10,
                            float elasticity = 1);
TweenHandle DoShakePosition(Transform& transform, float duration, Vec3 strength, int vibrato = 10,
                            float randomness = 90, bool fadeOut = true);
TweenHandle DoShakeScale(Transform& transform, float duration, Vec3 strength, int vibrato = 10,
                         float randomness = 90, bool fadeOut = true);
TweenHandle DoShakeRotation(Transform& transform, float duration, Vec3 strength, int vibrato = 10,
                            float randomness = 90, bool fadeOut = true);

// Per-target control of the transform's tweens in its scene's manager.
int DoKill(Transform& transform, bool complete = false);
int DoComplete(Transform& transform, bool withCallbacks = true);
bool IsTweening(const Transform& transform);

}  // namespace engine
