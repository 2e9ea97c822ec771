#pragma once
// One picture object per booster kind; setting the type shows only its picture.
#include <vector>

#include "engine/core/component.h"
#include "match/boosters/booster_model_cv.h"

namespace engine {
class GameObject;
}

class BoosterImages : public engine::Component {
  public:
    std::vector<engine::GameObject*> objItems;

    BoosterTypeCV Type() const { return type_; }
    void SetType(BoosterTypeCV type);

  private:
    BoosterTypeCV type_ = BoosterTypeCV::Turnover;
};

// One picture object per booster item; it has no behaviour of its own.
class BooterItemImages : public engine::Component {
  public:
    std::vector<engine::GameObject*> objItems;
};
