/*
 * Climbs from the object to the root: the first enabled group with interaction off answers no, and
 * one that ignores its parents ends the climb with yes.
 */
#include "engine/ui/canvas_group.h"

#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"

namespace engine {

bool CanvasGroup::AllowsInteraction(const GameObject& object) {
    for (const GameObject* o = &object; o; o = o->parent()) {
        UiParts scratch;
        for (const CanvasGroup* group : UiPartsOf(*o, scratch).groups) {
            if (!group->enabled()) continue;
            if (!group->interactable) return false;
            if (group->ignoreParentGroups) return true;
        }
    }
    return true;
}

}  // namespace engine
