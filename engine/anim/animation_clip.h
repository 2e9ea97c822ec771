#pragma once
// An animator clip: keyed properties of the animated object or of its descendants (found by a relative
// path such as "Panel/Title"; "" is the animated object itself), and events that call a named method
// at a clip time. A clip plays once (and then holds its last values) or loops.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/keyframe_curve.h"

namespace engine {

enum class AnimatedProperty {
    PositionX,  // local position
    PositionY,
    PositionZ,
    RotationX,  // local Euler angles, degrees
    RotationY,
    RotationZ,
    ScaleX,  // local scale
    ScaleY,
    ScaleZ,
    Scale,         // all three local scale axes at once: a panel popping in
    SpriteColorR,  // the SpriteRenderer on the target
    SpriteColorG,
    SpriteColorB,
    SpriteAlpha,
    GraphicColorR,  // the UI graphic (Image, Text) on the target
    GraphicColorG,
    GraphicColorB,
    GraphicAlpha,
    CanvasGroupAlpha,
    Active,  // the target's own active flag: on at 0.5 and above; not for the animated object itself
};

// The names used in the data files: "position.x", "rotation.z", "scale", "sprite.color.a",
// "graphic.color.r", "canvasGroup.alpha", "active", ...
std::string_view PropertyName(AnimatedProperty property);
std::optional<AnimatedProperty> PropertyFromName(std::string_view name);

struct ClipTrack {
    std::string path;
    AnimatedProperty property = AnimatedProperty::PositionX;
    FloatCurve curve;
};

struct ClipEvent {
    float time = 0;
    std::string method;
};

struct AnimationClip {
    std::string name;
    float length = 0;  // seconds
    bool loop = false;
    std::vector<ClipTrack> tracks;
    std::vector<ClipEvent> events;  // sorted by time, all within 0..length

    class Builder;
};

class AnimationClip::Builder {
  public:
    explicit Builder(std::string name = {});

    // Without it, the length is the time of the last key or event.
    Builder& Length(float seconds);
    Builder& Loop(bool loop = true);
    // Keys given as {time, value}; `interpolation` applies to keys left at Linear.
    Builder& Track(std::string path, AnimatedProperty property, std::vector<Keyframe> keys,
                   KeyInterpolation interpolation = KeyInterpolation::Linear);
    Builder& Event(float time, std::string method);

    // Events outside 0..length are moved to its nearest end and logged.
    std::shared_ptr<const AnimationClip> Build();

  private:
    AnimationClip clip_;
    std::optional<float> length_;
};

}  // namespace engine
