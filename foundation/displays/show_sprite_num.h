#pragma once
// A row of world-space digit sprites at a pitch of 0.4, its middle kept at x 0.2 in the parent.
#include <vector>

#include "engine/core/component.h"
#include "engine/render/sprite.h"

namespace engine {
class SpriteRenderer;
}

class ShowSpriteNum : public engine::Component {
  public:
    std::vector<engine::SpriteRenderer*> num;
    std::vector<engine::SpritePtr> numSprite;

    void ShowNum(int value);
};
