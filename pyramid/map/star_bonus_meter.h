#pragma once
// The star-bonus meter at the top of the pyramid level map: the stars collected towards the star bonus
// box (at most 20). The stars a won level earns fly into it; a tap opens the star bonus box.
#include "engine/core/component.h"
#include "engine/core/lifetime.h"
#include "engine/core/signal.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class StarBonusMeter : public engine::Component {
  public:
    static constexpr int kFull = 20;

    engine::Handle<engine::Text> countText;
    engine::Handle<engine::Image> fill;

    void Awake() override;
    void OnEnable() override;
    void Refresh();
    void OnTap();

  private:
    engine::Connection change_;
};
