/*
 * Builds the clips and state machines that drive a panel's body. PanelBody opens by itself from
 * its default state, while UIPanelBody stays hidden until triggered and sends events at the end of
 * its clips. Both share the same pop-in and shrink-away shapes. Trigger and event names are plain
 * strings that must match the ones used by the panels and by AnimationFinishHandler.
 */
#include "foundation/panels/panel_animations.h"

#include "engine/anim/animation_clip.h"

namespace panel_animations {
namespace {

using engine::AnimatedProperty;
using engine::AnimationClip;

// A little past full size and back: the pop of a panel coming in.
std::shared_ptr<const AnimationClip> PopIn(const char* name, const char* endEvent) {
    // With 0.3 s to open, the scale peaks at 1.06 after 0.195 s and settles at 1, while the alpha
    // is already full at 0.15 s. A null endEvent adds no event.
    AnimationClip::Builder clip(name);
    clip.Length(kOpenSeconds)
        .Track("", AnimatedProperty::Scale, {{0, 0.7f}, {kOpenSeconds * 0.65f, 1.06f}, {kOpenSeconds, 1}})
        .Track("", AnimatedProperty::CanvasGroupAlpha, {{0, 0}, {kOpenSeconds * 0.5f, 1}});
    if (endEvent) clip.Event(kOpenSeconds, endEvent);
    return clip.Build();
}

std::shared_ptr<const AnimationClip> ShrinkAway(const char* name, const char* endEvent) {
    AnimationClip::Builder clip(name);
    // Swells to 1.04 at 0.075 s, then shrinks to the 0.7 that PopIn starts from, fading over the
    // whole 0.25 s.
    clip.Length(kCloseSeconds)
        .Track("", AnimatedProperty::Scale, {{0, 1}, {kCloseSeconds * 0.3f, 1.04f}, {kCloseSeconds, 0.7f}})
        .Track("", AnimatedProperty::CanvasGroupAlpha, {{0, 1}, {kCloseSeconds, 0}});
    if (endEvent) clip.Event(kCloseSeconds, endEvent);
    return clip.Build();
}

std::shared_ptr<const AnimationClip> Hidden() {
    // Holds the first key values of PopIn, so opening from here starts without a jump.
    return AnimationClip::Builder("hidden")
        .Length(0)
        .Track("", AnimatedProperty::Scale, {{0, 0.7f}})
        .Track("", AnimatedProperty::CanvasGroupAlpha, {{0, 0}})
        .Build();
}

}  // namespace

std::shared_ptr<const engine::AnimatorController> PanelBody() {
    // Built on the first call; later calls return the same controller, so it must hold nothing
    // that belongs to one panel.
    static const auto controller =
        engine::AnimatorController::Builder()
            .Trigger("Close")
            .State("open", PopIn("open", nullptr))
            .State("idle")
            .State("close", ShrinkAway("close", nullptr))
            .DefaultState("open")
            .Transition({.from = "open", .to = "idle", .hasExitTime = true})
            .AnyStateTransition({.to = "close", .conditions = {engine::Condition::Trigger("Close")}})
            .Build("panel body");
    return controller;
}

std::shared_ptr<const engine::AnimatorController> UIPanelBody() {
    static const auto controller =
        engine::AnimatorController::Builder()
            .Trigger("open")
            .Trigger("close")
            .State("hidden", Hidden())
            .State("open", PopIn("open", "OnOpenAnimationFinshied"))
            .State("idle")
            .State("close", ShrinkAway("close", "OnCloseAnimationFinshied"))
            .DefaultState("hidden")
            .Transition({.from = "open", .to = "idle", .hasExitTime = true})
            .AnyStateTransition({.to = "open", .conditions = {engine::Condition::Trigger("open")}})
            .AnyStateTransition({.to = "close", .conditions = {engine::Condition::Trigger("close")}})
            .Build("ui panel body");
    return controller;
}

}  // namespace panel_animations
