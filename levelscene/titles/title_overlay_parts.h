#pragma once
// Two small parts of the title overlay: the next level shown in digits, and the overlay stepping aside
// when another screen group takes over before its Play was pressed.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/lifetime.h"

class ShowNum;

// Shows the count of open levels (the level the overlay's Play goes on to) each time it is enabled.
class NextLevelDigits : public engine::Component {
  public:
    ShowNum* digits = nullptr;
    void OnEnable() override;
};

// Deactivates its object as soon as one of `groups` is active in the hierarchy.
class HideWhenShown : public engine::Component {
  public:
    std::vector<engine::Handle<engine::GameObject>> groups;
    void Update() override;
};
