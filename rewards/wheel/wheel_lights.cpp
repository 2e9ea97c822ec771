/*
 * Creates the rim lights and the spin button's animator while a panel is built, and later swaps
 * the lights between two looping animations.
 */
#include "rewards/wheel/wheel_lights.h"

#include "engine/anim/animator_controller.h"
#include "engine/anim/skeleton_data.h"
#include "engine/ui/rect_transform.h"
#include "foundation/art/art_library.h"

namespace wheel_lights {

namespace {
constexpr float kRimRadius = 233;  // the skeleton's ring, in its art's units
}

engine::SkeletonGraphic& AddTo(engine::GameObject& disc, float radius) {
    engine::GameObject* object = engine::CreateUiObject(disc, "Lights");
    auto& rect = engine::RectTransform::Of(*object);
    rect.SetSizeDelta(engine::RectTransform::Of(disc).sizeDelta());
    auto* lights = object->AddComponent<engine::SkeletonGraphic>();
    // The lights span the whole disc, so as a raycast target they could take taps meant for
    // something else.
    lights->raycastTarget = false;
    // The extra-cards wheel passes 460 x 192 / 400 = 220.8, which gives a scale of about 0.95.
    lights->scale = radius / kRimRadius;
    lights->spriteLookup = [](std::string_view sprite) { return ArtLibrary::Get(sprite); };
    lights->SetSkeletonData(engine::SkeletonData::Load("anim/wheel_lights"));
    lights->animation().SetAnimation(0, "idle", true);
    return *lights;
}

engine::Animator& AddSpinAnimator(engine::GameObject& button) {
    auto* animator = button.AddComponent<engine::Animator>();
    animator->SetController(engine::AnimatorController::Load("anim/spin_button"));
    return *animator;
}

void Turning(const engine::Handle<engine::SkeletonGraphic>& lights, bool turning) {
    // Both loops use track 0, so starting one replaces the other.
    if (auto* l = lights.Get()) l->animation().SetAnimation(0, turning ? "spin" : "idle", true);
}

}  // namespace wheel_lights
