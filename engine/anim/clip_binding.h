#pragma once
// A clip's tracks tied to the objects and components they write, found from the animated object.
#include <string_view>
#include <vector>

#include "engine/anim/animation_clip.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/lifetime.h"

namespace engine {

struct BoundTrack {
    const ClipTrack* track = nullptr;
    Handle<GameObject> target;
    Handle<Component> component;  // the SpriteRenderer, Graphic or CanvasGroup a colour track writes
    bool reported = false;        // the missing target was logged
};

// Binds every track of `clip`; a track whose target is missing stays unbound until Rebind finds it.
std::vector<BoundTrack> BindClip(const AnimationClip& clip, GameObject& root);
// Looks again for the targets of unbound tracks (objects made after the animator started).
void RebindMissing(std::vector<BoundTrack>& tracks, GameObject& root);
// Writes the track's value at clip time `time`; an unbound track is logged once (naming `who`).
void ApplyTrack(BoundTrack& bound, float time, std::string_view who);

}  // namespace engine
