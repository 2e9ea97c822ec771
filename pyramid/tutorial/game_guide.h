#pragma once
// The level-1 guide line on the pyramid play screen: shown when the screen opens on level 1, hidden on
// every other level.
#include "engine/core/component.h"
#include "engine/core/lifetime.h"

namespace engine {
class GameObject;
}

namespace pyramid {

class GameGuide : public engine::Component {
  public:
    void OnEnable() override;

    engine::Handle<engine::GameObject> objGuide1;
};

}  // namespace pyramid
