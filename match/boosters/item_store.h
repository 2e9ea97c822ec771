#pragma once
// The mode's item store entry: shown only once more than 15 levels are open.
#include "engine/core/component.h"

class ItemStore : public engine::Component {
  public:
    static constexpr int kOpenLevels = 15;
    void Start() override;
};
