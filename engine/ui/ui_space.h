#pragma once
// Screen pixels and world points for UI, through the main camera. Without a camera (a scene that draws
// nothing, some tests) world units are screen pixels, so every mapping stays defined.
#include <optional>

#include "engine/core/math.h"

namespace engine {

class Camera;
class Transform;

namespace ui_space {

const Camera* MainCamera();
Vec2 WorldToScreen(Vec3 world);
Mat4 WorldToScreenMatrix();
// The world point on the plane z = worldZ that is seen at this screen pixel.
Vec3 ScreenToWorld(Vec2 screen, float worldZ);
// World units between two neighbouring screen pixels.
float WorldUnitsPerPixel();
// Sorting depth of a world point (larger is farther); 0 without a camera.
float Depth(Vec3 world);
// The line of world points seen at a screen pixel.
struct ScreenRay {
    Vec3 origin, direction;
};
ScreenRay RayAt(Vec2 screen);

// The point of a local x-y plane seen at the screen pixel, in that local space; empty when the plane is
// seen edge-on or has no area (an element scaled to nothing).
std::optional<Vec2> ScreenToLocal(const Transform& transform, Vec2 screen);
std::optional<Vec2> RayToLocal(const Mat4& localToWorld, const ScreenRay& ray);

}  // namespace ui_space
}  // namespace engine
