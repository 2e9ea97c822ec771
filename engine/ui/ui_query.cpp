/*
 * Turns an object into a screen pixel, laying out its canvas first because the rect's centre is
 * only current after that layout.
 */
#include "engine/ui/ui_query.h"

#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_space.h"

namespace engine {

Vec2 UiQuery::ScreenPointOf(GameObject& object) {
    if (auto* canvas = object.GetComponentInParent<Canvas>()) canvas->UpdateLayout();
    auto* rt = object.GetComponent<RectTransform>();
    return ui_space::WorldToScreen(rt ? rt->WorldCenter() : object.transform().position());
}

}  // namespace engine
