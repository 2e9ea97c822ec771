#pragma once
// Sits on the object that carries a second-framework panel's animator, where the animation events
// arrive: it relays the close animation's end to the panel, and a tap on the animated panel hurries the
// animation six-fold until the object is shown again.
#include <string_view>

#include "engine/anim/animation_event_receiver.h"
#include "engine/anim/animator.h"
#include "engine/core/component.h"
#include "engine/core/lifetime.h"
#include "foundation/panels/ui_base_panel.h"

class AnimationFinishHandler : public engine::Component, public engine::AnimationEventReceiver {
  public:
    static constexpr float kHurriedSpeed = 6;

    // Both set with the panel object.
    engine::Handle<UIBasePanel> panel;
    engine::Handle<engine::Animator> animator;

    void OnEnable() override;

    // The close animation's end event.
    void OnEventFinish();
    // A tap on the animated panel.
    void OnButtonFinishTaped();

    // "OnEventFinish" and "OnCloseAnimationFinshied" report the close's end; "OnOpenAnimationFinshied"
    // the open's.
    bool OnAnimationEvent(std::string_view method) override;
};
