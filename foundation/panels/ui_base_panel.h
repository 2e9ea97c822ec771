#pragma once
// The base of every panel of the second panel framework: a component on the panel's root object. A
// panel opens with the animator trigger "open"; it closes by the trigger "close", whose animation ends
// in the event OnCloseAnimationFinshied, upon which the framework closes its top panel.
#include "engine/anim/animator.h"
#include "engine/core/component.h"
#include "engine/core/lifetime.h"

class UIBasePanel : public engine::Component {
  public:
    // The first animator on the panel's object or below it; taken again by Init at every open.
    engine::Handle<engine::Animator> animator;
    // True from OnEnter to OnExit.
    bool isActive = false;
    // For subclasses that run a popup check of their own when they close; the base never reads it.
    bool shouldCheckPopUp = false;

    virtual void OnEnter();
    // Another panel opens over this one.
    virtual void OnPause() {}
    // This panel is the top again.
    virtual void OnResume();
    // This panel is being closed.
    virtual void OnExit();
    // The end of the close animation: this panel leaves the stack and hides. When it is the top, the
    // panel below is uncovered; when a newer panel opened over it meanwhile, that one stays open.
    virtual void OnCloseAnimationFinshied();
    virtual void OnOpenAnimationFinshied() {}
    // Redraws the panel's content.
    virtual void RefreshContent() {}

    void Init();
    // The common close button: a tap sound and the close animation.
    void OnCloseButtonTaped();
    // Plays the close animation (code closing another panel uses it).
    void Close();
    // To the first place among its siblings, and hidden.
    void InactivePanel();
    // Closes this panel at once, as its close animation's end would; nothing once it is no longer open.
    // Panels that close themselves on a timer use it.
    void CloseItself();
};
