/*
 * Turns animation event names into calls on the panel and sets the animator's speed. A panel or
 * animator that is gone is skipped.
 */
#include "foundation/panels/animation_finish_handler.h"

void AnimationFinishHandler::OnEnable() {
    if (auto* a = animator.Get()) a->speed = 1;
}

void AnimationFinishHandler::OnEventFinish() {
    if (auto* p = panel.Get()) p->OnCloseAnimationFinshied();
}

void AnimationFinishHandler::OnButtonFinishTaped() {
    if (auto* a = animator.Get()) a->speed = kHurriedSpeed;
}

// Returns true for a known name even when the panel is gone, false for others.
bool AnimationFinishHandler::OnAnimationEvent(std::string_view method) {
    if (method == "OnEventFinish" || method == "OnCloseAnimationFinshied") {
        OnEventFinish();
        return true;
    }
    if (method == "OnOpenAnimationFinshied") {
        if (auto* p = panel.Get()) p->OnOpenAnimationFinshied();
        return true;
    }
    return false;
}
