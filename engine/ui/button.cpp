/*
 * Keeps three flags (own switch, pointer inside, pointer down) and derives one selection state
 * from them and the canvas groups above. Pointer handlers and setters change a flag and then call
 * ApplyState, which records the new state and starts a tint fade; Update moves that fade along
 * each frame. Clicks go straight to the listeners and do not touch the tint.
 */
#include "engine/ui/button.h"

#include "engine/core/game_object.h"
#include "engine/time/time.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"

namespace engine {

void Button::SetInteractable(bool on) {
    if (on == interactable_) return;
    interactable_ = on;
    // A press is forgotten here, so switching back on while the pointer is still held does not
    // show the pressed tint.
    if (!on) pointerDown_ = false;
    if (isActiveAndEnabled()) ApplyState(false);
}

bool Button::IsInteractable() const {
    return interactable_ && CanvasGroup::AllowsInteraction(gameObject());
}

Graphic* Button::targetGraphic() const {
    // Once a target was set, null means no graphic at all; there is no falling back to the
    // object's own one.
    if (targetSet_) return target_.Get();
    return gameObject().GetComponent<Graphic>();
}

void Button::SetTargetGraphic(Graphic* graphic) {
    if (Graphic* old = targetGraphic(); old && old != graphic) old->SetTint(Color::White());
    target_ = graphic;
    targetSet_ = true;
    shown_ = false;
    if (isActiveAndEnabled()) ApplyState(true);
}

SelectionState Button::currentState() const {
    // The order is the priority: disabled beats pressed, and pressed beats highlighted, so a held
    // button stays pressed when the pointer slides off.
    if (!IsInteractable()) return SelectionState::Disabled;
    if (pointerDown_) return SelectionState::Pressed;
    if (pointerInside_) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

Color Button::TargetTint(SelectionState state) const {
    Color c = colors.normalColor;
    switch (state) {
        case SelectionState::Normal:
            break;
        case SelectionState::Highlighted:
            c = colors.highlightedColor;
            break;
        case SelectionState::Pressed:
            c = colors.pressedColor;
            break;
        case SelectionState::Disabled:
            c = colors.disabledColor;
            break;
    }
    const float m = colors.colorMultiplier;
    return {c.r * m, c.g * m, c.b * m, c.a * m};
}

void Button::ApplyState(bool instant) {
    Graphic* target = targetGraphic();
    const SelectionState state = currentState();
    if (shown_ && state == shownState_ && !instant) return;
    shownState_ = state;
    shown_ = true;
    if (transition != Transition::ColorTint || !target) return;
    fadeTo_ = TargetTint(state);
    // The fade starts from the tint now on the graphic, so a state change halfway through a fade
    // causes no jump.
    fadeFrom_ = target->tint();
    fadeElapsed_ = 0;
    if (instant || colors.fadeDuration <= 0) target->SetTint(fadeTo_);
}

void Button::OnEnable() {
    ApplyState(true);
}

void Button::OnDisable() {
    pointerDown_ = false;
    pointerInside_ = false;
    shown_ = false;
    if (Graphic* target = targetGraphic(); target && transition == Transition::ColorTint)
        target->SetTint(TargetTint(SelectionState::Normal));
}

void Button::Update() {
    // Canvas groups above may change at any time: the state is looked at every frame.
    ApplyState(false);
    Graphic* target = targetGraphic();
    if (transition != Transition::ColorTint || !target || target->tint() == fadeTo_) return;
    fadeElapsed_ += Time::deltaTime();
    // With a fade of 0.1 s, 0.05 s elapsed gives t = 0.5; a zero duration gives 1 without
    // dividing.
    const float t = colors.fadeDuration > 0 ? Clamp01(fadeElapsed_ / colors.fadeDuration) : 1.0f;
    target->SetTint(Lerp(fadeFrom_, fadeTo_, t));
}

void Button::OnPointerEnter(PointerEventData&) {
    pointerInside_ = true;
    ApplyState(false);
}

void Button::OnPointerExit(PointerEventData&) {
    pointerInside_ = false;
    ApplyState(false);
}

void Button::OnPointerDown(PointerEventData&) {
    if (!IsInteractable()) return;
    pointerDown_ = true;
    ApplyState(false);
}

void Button::OnPointerUp(PointerEventData&) {
    pointerDown_ = false;
    ApplyState(false);
}

void Button::OnPointerClick(PointerEventData&) {
    // Tested again because a group or the switch may have changed between press and release.
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    onClick.Invoke();
}

}  // namespace engine
