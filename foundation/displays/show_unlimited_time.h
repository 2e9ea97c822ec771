#pragma once
// A 24-hour countdown from the local time kept under UnLimitLife_Day/Hour/Minute/Second (day of the year
// and time of day). Past the 24 hours it stops and hides itself. The first start writes all four keys as
// 0, so in practice it hides itself on its first refresh.
#include "engine/core/component.h"

namespace engine {
class Text;
}

class ShowUnlimitedTime : public engine::Component {
  public:
    engine::Text* time = nullptr;

    void OnEnable() override;
    void ShowTimer();

  private:
    static constexpr const char* kRepeat = "ShowTimer";
};
