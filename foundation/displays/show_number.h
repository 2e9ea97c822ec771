#pragma once
// A simpler row of UI digit images: the alignment refers to the origin of the display's object.
#include <vector>

#include "engine/core/component.h"
#include "engine/render/sprite.h"

namespace engine {
class Image;
}

class ShowNumber : public engine::Component {
  public:
    enum class NumAlignmnet { Mid = 0, Left = 1, Right = 2 };

    std::vector<engine::Image*> numImage;
    std::vector<engine::SpritePtr> numSprite;
    float interval = 0;
    NumAlignmnet numAlignmnet = NumAlignmnet::Mid;

    void ShowNumberValue(int value);
};
