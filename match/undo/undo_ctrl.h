#pragma once
// The undo corner of the game screen: it follows the undo stack and notes when there is nothing left to
// take back while it stands in its upper place.
#include "engine/core/component.h"
#include "engine/core/signal.h"

class UndoCtrl : public engine::Component {
  public:
    // Above this local height the corner counts as shown.
    static constexpr float kShownAbove = -400;

    void Awake() override;
    void OnDestroy() override;

    // Logs "hide" when the stack is empty and the corner stands above kShownAbove; changes nothing else.
    void RefreshContent();
    // Nothing to do: the corner never moves by itself.
    void DelayShow() {}

    // Times RefreshContent found the stack empty while shown.
    int hides = 0;

  private:
    engine::Connection change_;
};
