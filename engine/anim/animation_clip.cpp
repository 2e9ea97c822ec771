/*
 * Builds animation clips from chained calls and translates animated properties to and from their
 * text names. The builder gathers tracks and events without checking them, since the clip's length
 * may not be known until the end. Build then settles the length, moves stray events inside it,
 * sorts them and drops tracks that may not be keyed, and hands out the result as a shared,
 * read-only clip.
 */
#include "engine/anim/animation_clip.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "engine/core/log.h"

namespace engine {
namespace {

// Searched in both directions, so properties and names must each be unique. Keep the size equal to
// the number of rows: a larger size would leave entries with an empty name, which PropertyFromName
// would match for "".
constexpr std::array<std::pair<AnimatedProperty, std::string_view>, 20> kPropertyNames{{
    {AnimatedProperty::PositionX, "position.x"},
    {AnimatedProperty::PositionY, "position.y"},
    {AnimatedProperty::PositionZ, "position.z"},
    {AnimatedProperty::RotationX, "rotation.x"},
    {AnimatedProperty::RotationY, "rotation.y"},
    {AnimatedProperty::RotationZ, "rotation.z"},
    {AnimatedProperty::ScaleX, "scale.x"},
    {AnimatedProperty::ScaleY, "scale.y"},
    {AnimatedProperty::ScaleZ, "scale.z"},
    {AnimatedProperty::Scale, "scale"},
    {AnimatedProperty::SpriteColorR, "sprite.color.r"},
    {AnimatedProperty::SpriteColorG, "sprite.color.g"},
    {AnimatedProperty::SpriteColorB, "sprite.color.b"},
    {AnimatedProperty::SpriteAlpha, "sprite.color.a"},
    {AnimatedProperty::GraphicColorR, "graphic.color.r"},
    {AnimatedProperty::GraphicColorG, "graphic.color.g"},
    {AnimatedProperty::GraphicColorB, "graphic.color.b"},
    {AnimatedProperty::GraphicAlpha, "graphic.color.a"},
    {AnimatedProperty::CanvasGroupAlpha, "canvasGroup.alpha"},
    {AnimatedProperty::Active, "active"},
}};

}  // namespace

std::string_view PropertyName(AnimatedProperty property) {
    for (const auto& [p, name] : kPropertyNames)
        if (p == property) return name;
    // The table has no such name, so "?" does not convert back to a property.
    return "?";
}

// The match is exact, case included: "scale.x" is found, "Scale.X" gives nullopt.
std::optional<AnimatedProperty> PropertyFromName(std::string_view name) {
    for (const auto& [p, n] : kPropertyNames)
        if (n == name) return p;
    return std::nullopt;
}

AnimationClip::Builder::Builder(std::string name) {
    clip_.name = std::move(name);
}

AnimationClip::Builder& AnimationClip::Builder::Length(float seconds) {
    // Held apart from the clip so that Build can tell a length of 0 from none given.
    length_ = seconds;
    return *this;
}

AnimationClip::Builder& AnimationClip::Builder::Loop(bool loop) {
    clip_.loop = loop;
    return *this;
}

AnimationClip::Builder& AnimationClip::Builder::Track(std::string path, AnimatedProperty property,
                                                      std::vector<Keyframe> keys,
                                                      KeyInterpolation interpolation) {
    // The track's interpolation replaces only Linear; a key with another mode keeps its own.
    for (Keyframe& k : keys)
        if (k.interpolation == KeyInterpolation::Linear) k.interpolation = interpolation;
    clip_.tracks.push_back({std::move(path), property, FloatCurve(std::move(keys))});
    return *this;
}

AnimationClip::Builder& AnimationClip::Builder::Event(float time, std::string method) {
    clip_.events.push_back({time, std::move(method)});
    return *this;
}

std::shared_ptr<const AnimationClip> AnimationClip::Builder::Build() {
    // Moves the gathered clip out, so a builder serves for one Build.
    AnimationClip clip = std::move(clip_);
    float length = 0;
    if (length_) {
        length = *length_;
    } else {
        // Without a set length, the clip lasts until its latest key or event: curves ending at 0.5
        // and 0.8 with an event at 1.2 give 1.2. An empty clip gets 0.
        for (const ClipTrack& t : clip.tracks)
            length = std::max(length, t.curve.endTime());
        for (const ClipEvent& e : clip.events)
            length = std::max(length, e.time);
    }
    // Must come before the events are clamped, as std::clamp requires its upper bound not to be
    // below 0.
    if (!std::isfinite(length) || length < 0) {
        log::Error("Animation clip '{}': length {} is not a time; 0 is used", clip.name, length);
        length = 0;
    }
    clip.length = length;
    for (ClipEvent& e : clip.events) {
        // In a clip of 1 s, an event at 1.5 moves to 1 and one at -0.2 to 0. NaN and both
        // infinities go to 0, since clamping would let NaN through and upset the sort.
        const float clamped = std::isfinite(e.time) ? std::clamp(e.time, 0.0f, length) : 0.0f;
        if (clamped != e.time)
            log::Error("Animation clip '{}': event '{}' at {} s lies outside the clip; moved to {} s",
                       clip.name, e.method, e.time, clamped);
        e.time = clamped;
    }
    // Stable, so events at equal times, including those just moved to the same end, keep the order
    // in which they were added.
    std::stable_sort(clip.events.begin(), clip.events.end(),
                     [](const ClipEvent& a, const ClipEvent& b) { return a.time < b.time; });
    // Runs after the length is settled, so a dropped track still counts towards it. Active tracks
    // with a non-empty path stay.
    std::erase_if(clip.tracks, [&](const ClipTrack& t) {
        const bool selfActive = t.property == AnimatedProperty::Active && t.path.empty();
        if (selfActive)
            log::Error(
                "Animation clip '{}': the active flag of the animated object itself cannot be keyed; "
                "track dropped",
                clip.name);
        return selfActive;
    });
    return std::make_shared<const AnimationClip>(std::move(clip));
}

}  // namespace engine
