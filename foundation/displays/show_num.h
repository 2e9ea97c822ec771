#pragma once
// A row of UI digit images laid out with a gap, aligned within the display's own rectangle, optionally
// with an extra element (a coin, a cross) beside the digits. A value too big for the holders shows nines.
#include <vector>

#include "engine/core/component.h"
#include "engine/render/sprite.h"

namespace engine {
class Image;
class RectTransform;
}  // namespace engine

class ShowNum : public engine::Component {
  public:
    enum class NumAlignmnet { Mid = 0, Left = 1, Right = 2 };
    enum class RectPos { None = 0, Left = 1, Right = 2 };

    std::vector<engine::Image*> numImage;
    std::vector<engine::SpritePtr> numSprite;
    float interval = 0;
    NumAlignmnet numAlignmnet = NumAlignmnet::Mid;
    RectPos rectPos = RectPos::None;
    engine::RectTransform* rectTransform = nullptr;
    float rectInterval = 0;

    void ShowNumValue(int value);

  private:
    // How many holders show digits.
    int ShowValue(int value);
    void ShowAlignmnet(int length);
};
