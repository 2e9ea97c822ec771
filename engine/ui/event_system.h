#pragma once
// The UI's pointer dispatcher. Each frame (before Update) it finds the topmost raycast-target graphic
// under the pointer and sends pointer enter / exit, down, up, click (down and up on the same object) and
// drags (begin / drag / end, once the pointer has moved past the drag threshold) to the handlers on that
// object or the nearest of its ancestors. While the component is disabled or its object inactive, no UI
// element receives anything; switching it off releases a press or drag in progress without a click.
// World taps on cards are the game's business and are not blocked by UI.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/lifetime.h"
#include "engine/core/math.h"
#include "engine/ui/pointer_events.h"

namespace engine {

class EventSystem : public Component {
  public:
    EventSystem();
    ~EventSystem() override;

    // The first event system that is enabled, else the first one alive (so that code can switch a
    // disabled one back on through it); nullptr when there is none.
    static EventSystem* current();

    // Pixels the pointer must move while down before a drag begins.
    float pixelDragThreshold = 10;

    // Every raycast-target graphic's object under the screen point, topmost (drawn last) first: ordered by
    // their canvases' sorting layer, order and depth, then hierarchy order. Masks, canvas groups that do
    // not block raycasts, inactive objects and disabled components are left out.
    std::vector<GameObject*> RaycastAll(Vec2 screenPoint) const;
    // Whether the pointer is over a UI raycast target now.
    bool IsPointerOverUI() const;

    // The object under the pointer as last seen, and the one holding the press.
    GameObject* hoveredObject() const { return hovered_.Get(); }
    GameObject* pressedObject() const { return press_.Get(); }

    // One step of the dispatch, from the present input state; the frame calls it.
    void Process();

    void OnEnable() override;
    void OnDisable() override;

  private:
    void UpdateHover(GameObject* over, PointerEventData& event);
    void Press(GameObject* over, PointerEventData& event);
    void Move(PointerEventData& event);
    void Release(GameObject* over, PointerEventData& event);
    void ReleaseWithoutClick();
    PointerEventData EventAt(Vec2 position, Vec2 delta) const;

    int systemId_ = 0;
    Handle<GameObject> hovered_;
    Handle<GameObject> press_;  // the handler that took the down
    Handle<GameObject> drag_;   // the handler that takes the drag
    Vec2 pressPosition_{};
    Vec2 lastPosition_{};
    bool pressing_ = false;
    bool dragging_ = false;
    bool eligibleForClick_ = false;
};

}  // namespace engine
