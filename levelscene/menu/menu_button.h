#pragma once
// The pause button of a play screen: it opens the settings panel in its in-level mode.
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/lifetime.h"
#include "engine/ui/text.h"

class MenuButton : public engine::Component {
  public:
    // A count beside the button; nothing fills it.
    engine::Handle<engine::GameObject> count;
    engine::Handle<engine::Text> countValue;

    void Start() override {}
    void ShowCount() {}
    void ButtonPause();
};
