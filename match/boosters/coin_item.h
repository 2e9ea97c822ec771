#pragma once
// The coin counter of the game screen; tapping it opens the coin shop.
#include "engine/core/component.h"
#include "engine/core/signal.h"

namespace engine {
class Text;
}

class CoinItem : public engine::Component {
  public:
    engine::Text* TextCount = nullptr;

    void OnEnable() override;
    void OnDisable() override;
    void RefreshContent();
    void OnButtonTaped();

  private:
    engine::Connection goldChange_;
};
