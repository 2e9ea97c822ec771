#pragma once
// Alpha and input for a whole subtree: a panel fading in, a row of buttons made inert. Nested groups
// multiply their alpha and combine their switches, unless a group ignores the ones above it.
#include "engine/core/component.h"

namespace engine {

class GameObject;

class CanvasGroup : public Component {
  public:
    float alpha = 1;
    bool interactable = true;    // off: buttons below read as not interactable
    bool blocksRaycasts = true;  // off: the pointer goes through every graphic below
    bool ignoreParentGroups = false;

    // Whether the groups at and above the object let its selectables be used.
    static bool AllowsInteraction(const GameObject& object);
};

}  // namespace engine
