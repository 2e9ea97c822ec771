#pragma once
// The UI components of one object. The per-frame walks (drawing, hit testing, layout) look at every UI
// object's components several times a frame; a rect transform keeps this list and finds the components
// again only when its object's component list changed.
#include <vector>

#include "engine/core/lifetime.h"

namespace engine {

class Canvas;
class CanvasGroup;
class Component;
class ContentSizeFitter;
class GameObject;
class Graphic;
class LayoutElement;
class LayoutGroup;
class MeshModifier;
class RectMask2D;

struct UiParts {
    std::vector<Graphic*> graphics;
    struct Modifier {
        Component* component;
        MeshModifier* modifier;
    };
    std::vector<Modifier> modifiers;
    std::vector<CanvasGroup*> groups;
    Canvas* canvas = nullptr;
    RectMask2D* mask = nullptr;
    LayoutGroup* layoutGroup = nullptr;
    ContentSizeFitter* fitter = nullptr;
    LayoutElement* element = nullptr;
};

void ScanUiParts(const GameObject& object, UiParts& out);

// A UiParts that stays valid while the object's component list is the same list of live components.
class UiPartsCache {
  public:
    const UiParts& Get(const GameObject& object);

  private:
    std::vector<Handle<Component>> seen_;
    UiParts parts_;
    bool valid_ = false;
};

}  // namespace engine
