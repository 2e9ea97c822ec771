#pragma once
// The in-play undo button: an undo charge when the player has one, else coins at a price that climbs
// by 30 after each paid undo (60 first, for the whole run of the game).
#include "engine/core/component.h"
#include "engine/core/signal.h"
#include "foundation/scene/pyramid_controller.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

class BooosterUndo : public engine::Component {
  public:
    static constexpr int kFirstPrice = 60;
    static constexpr int kPriceStep = 30;
    // The coin price of the next paid undo, shared with the pyramid mode's undo button (which starts it
    // at 60 again on each pyramid level).
    static inline int& unDoPrice = PyramidController::unDoPrice;

    engine::GameObject* objHave = nullptr;
    engine::GameObject* objNo = nullptr;
    engine::GameObject* objUnlimited = nullptr;
    engine::Text* textCount = nullptr;
    engine::Text* textPrice = nullptr;
    engine::Button* button = nullptr;
    engine::Image* image = nullptr;

    void OnEnable() override;
    void OnDisable() override;

    void RefreshContent();
    void OnButtonTaped();
    // The board's undo; false when nothing could be undone now.
    bool UseBooster();

  private:
    engine::Connection undoChange_;
    engine::Connection canUndoChange_;
};
