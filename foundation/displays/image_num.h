#pragma once
// The floating score number of the pyramid mode's scored cards: five fixed places, ten-thousands to units,
// showing the value's last five digits without leading zeros (the units place always shows).
#include <array>
#include <vector>

#include "engine/core/component.h"
#include "engine/render/sprite.h"

namespace engine {
class Image;
}

class ImageNum : public engine::Component {
  public:
    std::array<engine::Image*, 5> imageNums{};
    std::vector<engine::SpritePtr> spriteNums;  // the pictures of 0 to 9

    void SetNumber(int number);
};
