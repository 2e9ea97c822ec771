#pragma once
// The orthographic main camera: it looks along +z; orthographicSize is half the visible height in world
// units and the width follows the screen's aspect. Screen positions are pixels, origin bottom-left.
#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

class Camera : public Component {
  public:
    float orthographicSize = 5;
    Color backgroundColor = Color::Hex(0x1d3b2a);

    // The camera marked main (the first one created that is still alive and active).
    static Camera* main();
    Camera();
    ~Camera() override;
    void Awake() override;
    void OnDestroy() override;

    float aspect() const;  // screen width / height
    Vec3 WorldToScreenPoint(Vec3 world) const;
    Vec3 ScreenToWorldPoint(Vec3 screen) const;  // z of the result: the camera's z + screen.z
    // World to screen for a whole transform, for renderers: maps world points to screen pixels.
    Mat4 WorldToScreenMatrix() const;
    // World to the camera's own space (x right, y up, z the depth); the camera's scale plays no part.
    Mat4 WorldToCameraMatrix() const;
    // Screen pixels per world unit (the same on both axes).
    float PixelsPerUnit() const;
    // Camera-space depth of a world point (larger is farther).
    float Depth(Vec3 world) const;
};

}  // namespace engine
