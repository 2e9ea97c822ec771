#pragma once
// The coin counter: shows the saved coins, follows every coin change while enabled, pulses when a coin
// flight lands on it, and opens the coin shop.
#include "engine/core/lifetime.h"
#include "engine/core/signal.h"
#include "foundation/core/mono_singleton.h"

namespace engine {
class Text;
}

class Gold : public MonoSingleton<Gold> {
  public:
    engine::Handle<engine::GameObject> goldPos;  // the coin flights' landing place; nothing here reads it
    engine::Text* goldText = nullptr;

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

    void ShowGold();
    void ButtonAdd();
    // One pulse; a request while one runs is dropped.
    void ShowAni();
    bool ani() const { return ani_; }

  private:
    bool ani_ = false;
    engine::Connection goldChange_;
};
