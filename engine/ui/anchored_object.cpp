/*
 * Makes the object through CreateUiObject, then sets both anchors to the same point, so the size
 * delta is the rect's whole size and the position is an offset from that point.
 */
#include "engine/ui/anchored_object.h"

#include <utility>

#include "engine/ui/rect_transform.h"

namespace engine {

GameObject& CreateAnchoredUiObject(GameObject& parent, std::string name, Vec2 anchor, Vec2 position,
                                   Vec2 size, Vec2 pivot) {
    GameObject* object = CreateUiObject(parent, std::move(name));
    RectTransform& rect = RectTransform::Of(*object);
    rect.SetAnchorMin(anchor);
    rect.SetAnchorMax(anchor);
    rect.SetPivot(pivot);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    return *object;
}

}  // namespace engine
