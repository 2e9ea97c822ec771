#pragma once
// A one-time hint on a booster button: it shows once the button's tool is unlocked and goes for good
// when tapped.
#include <string>

#include "engine/core/component.h"
#include "engine/core/signal.h"

namespace engine {
class GameObject;
}

class BoosterGuide : public engine::Component {
  public:
    engine::GameObject* objContent = nullptr;
    // The tool the hint belongs to.
    int index = 0;

    static std::string FinishKey(int index) { return "guide_finish_" + std::to_string(index); }

    void OnEnable() override;
    void OnDisable() override;

    void RefreshContent();
    bool IsGuideFinish() const;
    void SetIsGuideFinish(bool finished);
    void OnButtonTaped();

  private:
    engine::Connection toolUnlock_;
};
