/*
 * Converts between screen pixels, world points and an element's own x-y plane. The main camera is
 * looked up again on each use rather than stored, so a change of camera takes effect at once.
 * Picking runs in two steps: RayAt turns a pixel into a ray, and RayToLocal meets that ray with
 * the plane.
 */
#include "engine/ui/ui_space.h"

#include <cmath>

#include "engine/core/transform.h"
#include "engine/render/camera.h"

namespace engine::ui_space {

const Camera* MainCamera() {
    return Camera::main();
}

Vec2 WorldToScreen(Vec3 world) {
    const Camera* camera = MainCamera();
    return camera ? camera->WorldToScreenPoint(world).xy() : world.xy();
}

Mat4 WorldToScreenMatrix() {
    const Camera* camera = MainCamera();
    return camera ? camera->WorldToScreenMatrix() : Mat4::Identity();
}

Vec3 ScreenToWorld(Vec2 screen, float worldZ) {
    const Camera* camera = MainCamera();
    if (!camera) return {screen.x, screen.y, worldZ};
    const float cameraZ = camera->transform().position().z;
    // The z passed on is relative to the camera: with the camera at z -10 and worldZ 0 it is 10.
    return camera->ScreenToWorldPoint({screen.x, screen.y, worldZ - cameraZ});
}

float WorldUnitsPerPixel() {
    const Camera* camera = MainCamera();
    return camera ? 1.0f / camera->PixelsPerUnit() : 1.0f;
}

float Depth(Vec3 world) {
    const Camera* camera = MainCamera();
    return camera ? camera->Depth(world) : 0.0f;
}

ScreenRay RayAt(Vec2 screen) {
    const Vec3 origin = ScreenToWorld(screen, 0);
    // The direction covers one unit of z and is not normalised; without a camera it is {0, 0, 1}.
    return {origin, ScreenToWorld(screen, 1) - origin};
}

std::optional<Vec2> ScreenToLocal(const Transform& transform, Vec2 screen) {
    return RayToLocal(transform.LocalToWorld(), RayAt(screen));
}

std::optional<Vec2> RayToLocal(const Mat4& toWorld, const ScreenRay& ray) {
    // The ray meets the plane at origin + a * xAxis + b * yAxis; solved without inverting the whole
    // matrix, so that a flat z scale does not matter.
    const Vec3 xAxis = toWorld.Column(0), yAxis = toWorld.Column(1);
    const Vec3 rhs = ray.origin - toWorld.Translation();
    const Vec3 negDir = -ray.direction;
    // Cramer's rule on a * xAxis + b * yAxis + t * negDir = rhs; t is not needed.
    const float det = Vec3::Dot(xAxis, Vec3::Cross(yAxis, negDir));
    const float scale = xAxis.Length() * yAxis.Length() * negDir.Length();
    // det shrinks with the axes, so the limit is relative to their lengths and a tiny element seen
    // face-on still passes. The negated comparison also rejects a NaN det.
    if (scale == 0 || !(std::abs(det) > 1e-6f * scale)) return std::nullopt;
    const float a = Vec3::Dot(rhs, Vec3::Cross(yAxis, negDir)) / det;
    const float b = Vec3::Dot(xAxis, Vec3::Cross(rhs, negDir)) / det;
    if (!std::isfinite(a) || !std::isfinite(b)) return std::nullopt;
    return Vec2{a, b};
}

}  // namespace engine::ui_space
