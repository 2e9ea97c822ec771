#pragma once
// A button: it tints its target graphic by state (normal, highlighted under the pointer, pressed,
// disabled) and calls its click listeners when pressed and released on it while interactable. It is
// not interactable while its own switch is off or a canvas group above says so.
#include "engine/core/component.h"
#include "engine/core/lifetime.h"
#include "engine/core/math.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/ui_event.h"

namespace engine {

class Graphic;

struct ColorBlock {
    Color normalColor = Color::White();
    Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    float colorMultiplier = 1;
    float fadeDuration = 0.1f;  // seconds
};

enum class Transition { None, ColorTint };
enum class SelectionState { Normal, Highlighted, Pressed, Disabled };

class Button : public Component,
               public PointerEnterHandler,
               public PointerExitHandler,
               public PointerDownHandler,
               public PointerUpHandler,
               public PointerClickHandler {
  public:
    UiEvent<> onClick;
    Transition transition = Transition::ColorTint;
    ColorBlock colors;

    bool interactable() const { return interactable_; }
    void SetInteractable(bool on);
    // Interactable, and allowed by every canvas group above.
    bool IsInteractable() const;

    // The graphic that shows the state; the first graphic on the button's object unless set.
    Graphic* targetGraphic() const;
    void SetTargetGraphic(Graphic* graphic);

    SelectionState currentState() const;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void OnPointerEnter(PointerEventData& event) override;
    void OnPointerExit(PointerEventData& event) override;
    void OnPointerDown(PointerEventData& event) override;
    void OnPointerUp(PointerEventData& event) override;
    void OnPointerClick(PointerEventData& event) override;

  private:
    Color TargetTint(SelectionState state) const;
    void ApplyState(bool instant);

    bool interactable_ = true;
    bool pointerInside_ = false;
    bool pointerDown_ = false;
    Handle<Graphic> target_;
    bool targetSet_ = false;
    // The tint fade in progress.
    Color fadeFrom_ = Color::White(), fadeTo_ = Color::White();
    float fadeElapsed_ = 0;
    SelectionState shownState_ = SelectionState::Normal;
    bool shown_ = false;
};

}  // namespace engine
