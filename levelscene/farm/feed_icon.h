#pragma once
// The farm's icon in the level scene: it can be pressed once more than 8 levels are open; pressing it
// shrinks it away, and the box reward panel makes it pulse when an animal has been won.
#include <functional>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/lifetime.h"
#include "engine/ui/button.h"

class FeedIcon : public engine::Component {
  public:
    static constexpr int kOpenAbove = 8;

    engine::Handle<engine::Button> button;
    engine::Handle<engine::GameObject> slot;
    engine::Handle<engine::GameObject> icon;
    engine::Handle<engine::GameObject> mask;
    // Where the press leads (the farm page); empty: nowhere.
    std::function<void()> onEnter;

    void OnEnable() override;
    void EnterFeedScene();
    void HideAni();
    void ShowAni();
};
