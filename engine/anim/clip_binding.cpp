/*
 * Connects clip tracks to live scene objects and writes sampled curve values into them. BindClip
 * makes one BoundTrack per clip track, RebindMissing retries those that lack an object or
 * component, and ApplyTrack evaluates the curve and stores the result. All three rely on NeedsOf
 * to decide which component a property requires, so the lookup and the later casts agree. Bound
 * tracks point into the clip's own track list, so the clip must outlive them and its list must not
 * be reallocated.
 */
#include "engine/anim/clip_binding.h"

#include "engine/core/log.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"

namespace engine {
namespace {

enum class Needs { Transform, SpriteRenderer, Graphic, CanvasGroup };

// A new property that lives on a component must be listed here as well as in ApplyTrack. Left to
// the default, it would bind with no component, and a cast write would then go through a null
// pointer.
Needs NeedsOf(AnimatedProperty p) {
    switch (p) {
        case AnimatedProperty::SpriteColorR:
        case AnimatedProperty::SpriteColorG:
        case AnimatedProperty::SpriteColorB:
        case AnimatedProperty::SpriteAlpha:
            return Needs::SpriteRenderer;
        case AnimatedProperty::GraphicColorR:
        case AnimatedProperty::GraphicColorG:
        case AnimatedProperty::GraphicColorB:
        case AnimatedProperty::GraphicAlpha:
            return Needs::Graphic;
        case AnimatedProperty::CanvasGroupAlpha:
            return Needs::CanvasGroup;
        // Position, rotation, scale and Active need nothing beyond the object itself.
        default:
            return Needs::Transform;
    }
}

// Resolves the path from root, then the component the property needs. The handles are set only
// when everything was found, so a failed attempt leaves them as they were and can be repeated.
void Bind(BoundTrack& b, GameObject& root) {
    GameObject* target = b.track->path.empty() ? &root : root.FindPath(b.track->path);
    if (!target) return;
    Component* component = nullptr;
    switch (NeedsOf(b.track->property)) {
        case Needs::Transform:
            break;
        case Needs::SpriteRenderer:
            component = target->GetComponent<SpriteRenderer>();
            break;
        case Needs::Graphic:
            component = target->GetComponent<Graphic>();
            break;
        case Needs::CanvasGroup:
            component = target->GetComponent<CanvasGroup>();
            break;
    }
    // An object without the needed component counts as missing, which keeps the track eligible for
    // RebindMissing if the component is added later.
    if (NeedsOf(b.track->property) != Needs::Transform && !component) return;
    b.target = target;
    b.component = component;
}

// Colour channels 0..3 are r, g, b, a.
Color WithChannel(Color c, int channel, float v) {
    switch (channel) {
        case 0:
            c.r = v;
            break;
        case 1:
            c.g = v;
            break;
        case 2:
            c.b = v;
            break;
        default:
            c.a = v;
            break;
    }
    return c;
}

}  // namespace

// The result has the same order and length as clip.tracks, including tracks that found no target,
// so indices correspond.
std::vector<BoundTrack> BindClip(const AnimationClip& clip, GameObject& root) {
    std::vector<BoundTrack> out;
    out.reserve(clip.tracks.size());
    for (const ClipTrack& t : clip.tracks) {
        BoundTrack& b = out.emplace_back();
        // This is the address of the clip's element, not of a copy; the loop variable has to stay
        // a reference.
        b.track = &t;
        Bind(b, root);
    }
    return out;
}

void RebindMissing(std::vector<BoundTrack>& tracks, GameObject& root) {
    for (BoundTrack& b : tracks) {
        const bool needsComponent = NeedsOf(b.track->property) != Needs::Transform;
        // Tracks that are already complete are skipped, avoiding a repeated path search for them.
        if (!b.target || (needsComponent && !b.component)) Bind(b, root);
    }
}

// Writes one track's value for the given time. The handles are resolved again on each call instead
// of keeping raw pointers between calls.
void ApplyTrack(BoundTrack& b, float time, std::string_view who) {
    GameObject* target = b.target.Get();
    Component* component = b.component.Get();
    const AnimatedProperty p = b.track->property;
    if (!target || (NeedsOf(p) != Needs::Transform && !component)) {
        if (!b.reported)
            log::Warn("Animator on '{}': nothing at path '{}' to take '{}'; the track is skipped", who,
                      b.track->path, PropertyName(p));
        // The flag is never cleared here, so a track warns at most once even if it is bound later
        // and loses its target again.
        b.reported = true;
        return;
    }
    const float v = b.track->curve.Evaluate(time);
    Transform& t = target->transform();
    // Each axis setter reads the whole vector, replaces one component and writes it back, so
    // separate X, Y and Z tracks can drive the same object without wiping out each other's values.
    auto setPosition = [&](int axis) {
        Vec3 pos = t.localPosition();
        (axis == 0 ? pos.x : axis == 1 ? pos.y : pos.z) = v;
        t.SetLocalPosition(pos);
    };
    auto setRotation = [&](int axis) {
        Vec3 e = t.localEulerAngles();
        (axis == 0 ? e.x : axis == 1 ? e.y : e.z) = v;
        t.SetLocalEulerAngles(e);
    };
    auto setScale = [&](int axis) {
        Vec3 s = t.localScale();
        (axis == 0 ? s.x : axis == 1 ? s.y : s.z) = v;
        t.SetLocalScale(s);
    };
    auto setSprite = [&](int channel) {
        // The cast is valid because Bind fetched the component with GetComponent<SpriteRenderer>
        // for exactly the properties that reach this lambda; the graphic and canvas group casts
        // rest on the same pairing.
        auto* sprite = static_cast<SpriteRenderer*>(component);
        sprite->color = WithChannel(sprite->color, channel, v);
    };
    auto setGraphic = [&](int channel) {
        auto* graphic = static_cast<Graphic*>(component);
        graphic->SetColor(WithChannel(graphic->color(), channel, v));
    };
    switch (p) {
        case AnimatedProperty::PositionX:
            return setPosition(0);
        case AnimatedProperty::PositionY:
            return setPosition(1);
        case AnimatedProperty::PositionZ:
            return setPosition(2);
        case AnimatedProperty::RotationX:
            return setRotation(0);
        case AnimatedProperty::RotationY:
            return setRotation(1);
        case AnimatedProperty::RotationZ:
            return setRotation(2);
        case AnimatedProperty::ScaleX:
            return setScale(0);
        case AnimatedProperty::ScaleY:
            return setScale(1);
        case AnimatedProperty::ScaleZ:
            return setScale(2);
        case AnimatedProperty::Scale:
            // Uniform scale overwrites all three axes, so when a clip also has a single-axis scale
            // track, whichever is applied last decides that axis.
            return t.SetLocalScale({v, v, v});
        case AnimatedProperty::SpriteColorR:
            return setSprite(0);
        case AnimatedProperty::SpriteColorG:
            return setSprite(1);
        case AnimatedProperty::SpriteColorB:
            return setSprite(2);
        case AnimatedProperty::SpriteAlpha:
            return setSprite(3);
        case AnimatedProperty::GraphicColorR:
            return setGraphic(0);
        case AnimatedProperty::GraphicColorG:
            return setGraphic(1);
        case AnimatedProperty::GraphicColorB:
            return setGraphic(2);
        case AnimatedProperty::GraphicAlpha:
            return setGraphic(3);
        case AnimatedProperty::CanvasGroupAlpha:
            static_cast<CanvasGroup*>(component)->alpha = v;
            return;
        case AnimatedProperty::Active:
            // The curve gives a float, so it is cut at one half: 0.5 activates the object and 0.49
            // deactivates it.
            target->SetActive(v >= 0.5f);
            return;
    }
}

}  // namespace engine
