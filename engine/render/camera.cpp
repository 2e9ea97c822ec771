/*
 * Keeps a shared list of living cameras, from which main() picks the first active and enabled one.
 * World points pass through the inverse of the camera's position and rotation, then are scaled to
 * pixels and shifted so that the camera's own position lands mid-screen. ScreenToWorldPoint
 * inverts that same matrix, so the two directions agree.
 */
#include "engine/render/camera.h"

#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/render/screen.h"

namespace engine {
namespace {

// Creation order, so that the first camera made wins while it is alive and active.
std::vector<Camera*>& Cameras() {
    static std::vector<Camera*> cameras;
    return cameras;
}

void Forget(Camera* camera) {
    std::erase(Cameras(), camera);
}

}  // namespace

Camera::Camera() {
    Cameras().push_back(this);
}
Camera::~Camera() {
    Forget(this);
}

Camera* Camera::main() {
    for (Camera* c : Cameras())
        if (c->isActiveAndEnabled()) return c;
    return nullptr;
}

void Camera::Awake() {
    // The constructor has already listed this camera, so this adds only one that OnDestroy took
    // out, now at the end of the order.
    if (std::find(Cameras().begin(), Cameras().end(), this) == Cameras().end()) Cameras().push_back(this);
}

void Camera::OnDestroy() {
    Forget(this);
}

float Camera::aspect() const {
    if (Screen::height() <= 0 || Screen::width() <= 0) return 9.0f / 16.0f;
    return static_cast<float>(Screen::width()) / static_cast<float>(Screen::height());
}

float Camera::PixelsPerUnit() const {
    // Negated so that NaN, which fails every comparison, is caught too.
    if (!(orthographicSize > 0) || !std::isfinite(orthographicSize)) {
        static bool reported = false;
        if (!reported)
            log::Error("Camera: orthographicSize must be positive (got {}); using 5", orthographicSize);
        reported = true;
        return std::max(1, Screen::height()) / 10.0f;
    }
    // A screen 1080 pixels high with size 5 gives 1080 / 10 = 108 pixels per unit; the floor of 1
    // avoids a zero scale, which could not be inverted.
    return std::max(1, Screen::height()) / (2 * orthographicSize);
}

Mat4 Camera::WorldToCameraMatrix() const {
    const Transform& t = transform();
    return Mat4::TRS(t.position(), t.eulerAngles(), {1, 1, 1}).InverseAffine();
}

Mat4 Camera::WorldToScreenMatrix() const {
    const float ppu = PixelsPerUnit();
    Mat4 toPixels = Mat4::Scale({ppu, ppu, 1});
    toPixels.m[3][0] = Screen::width() * 0.5f;
    toPixels.m[3][1] = Screen::height() * 0.5f;
    return toPixels * WorldToCameraMatrix();
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    return WorldToScreenMatrix().TransformPoint(world);
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
    return WorldToScreenMatrix().InverseAffine().TransformPoint(screen);
}

float Camera::Depth(Vec3 world) const {
    return WorldToCameraMatrix().TransformPoint(world).z;
}

}  // namespace engine
