#pragma once
// What the event system tells UI components about the pointer. Any component may implement one or more
// of these interfaces; the event system finds the handler by walking up from the object under the
// pointer to the first object with an active and enabled component of that kind.
#include "engine/core/math.h"

namespace engine {

class GameObject;

struct PointerEventData {
    Vec2 position;                       // screen pixels, origin bottom-left
    Vec2 delta;                          // movement since the last frame, in pixels
    Vec2 pressPosition;                  // where the pointer went down
    GameObject* pointerEnter = nullptr;  // the topmost raycast target under the pointer
    GameObject* pointerPress = nullptr;  // the object that took the pointer down
    GameObject* pointerDrag = nullptr;   // the object that takes the drag
    bool dragging = false;
    // Cleared when a drag starts on another object than the one pressed: lifting then is no click.
    bool eligibleForClick = false;
};

class PointerEnterHandler {
  public:
    virtual ~PointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerEventData& event) = 0;
};

class PointerExitHandler {
  public:
    virtual ~PointerExitHandler() = default;
    virtual void OnPointerExit(PointerEventData& event) = 0;
};

class PointerDownHandler {
  public:
    virtual ~PointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& event) = 0;
};

class PointerUpHandler {
  public:
    virtual ~PointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& event) = 0;
};

// Down and up on the same object (and no drag taken by another object in between).
class PointerClickHandler {
  public:
    virtual ~PointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& event) = 0;
};

// Told at pointer down that a drag may follow (a scroll view stops its inertia here).
class InitializePotentialDragHandler {
  public:
    virtual ~InitializePotentialDragHandler() = default;
    virtual void OnInitializePotentialDrag(PointerEventData& event) = 0;
};

// A drag starts once the pointer has moved past the event system's threshold while down.
class DragHandler {
  public:
    virtual ~DragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& /*event*/) {}
    virtual void OnDrag(PointerEventData& event) = 0;
    virtual void OnEndDrag(PointerEventData& /*event*/) {}
};

}  // namespace engine
