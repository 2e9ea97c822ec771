#pragma once
// The undo button of the pyramid play screen: it shows the stored undos while there are any, else the coin
// price of a paid undo, and is tinted grey while there is nothing to take back. A tap takes back the last
// move for one stored undo or for coins (the price rises by 30 each time, in both modes).
#include <vector>

#include "engine/core/component.h"
#include "engine/core/lifetime.h"
#include "foundation/scene/pyramid_controller.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace pyramid {

class UI_UnDoButton : public engine::Component {
  public:
    static constexpr int kFirstPrice = 60;
    static constexpr int kPriceStep = 30;
    // The price of a paid undo, shared with the match mode's undo booster.
    static inline int& unDoPrice = PyramidController::unDoPrice;

    // Level start: the first price, the count or price shown, and the grey look.
    void Initialize();
    void ShowCount();
    void CloseUnDo();
    void OpenUnDo();
    // The tap.
    void UnDo();
    void ResetData() {}
    bool opened() const { return opened_; }

    // Set by the play screen.
    engine::Handle<engine::GameObject> count, price;
    engine::Handle<engine::Text> countText, priceText;

  private:
    void Tint(bool open);
    std::vector<engine::Handle<engine::Image>> images_;
    bool opened_ = false;
};

}  // namespace pyramid
