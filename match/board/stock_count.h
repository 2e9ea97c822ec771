#pragma once
// The number of cards left in the stock, in gold digits under the stock's place on the bottom row: it
// follows the stock as cards are drawn, added or sent back, and hides while the stock is empty.
#include "engine/core/component.h"

class Corvane;
class ShowSpriteNum;

class StockCount : public engine::Component {
  public:
    Corvane* board = nullptr;
    ShowSpriteNum* digits = nullptr;

    void OnEnable() override;
    void LateUpdate() override;

  private:
    void Show(int count);
    int shown_ = -1;
};
