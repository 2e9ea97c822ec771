#pragma once
// The sweet-gift button: shown for open-level counts 11-14, 20-24, 30-34 and so on, checked every second
// (also while hidden); its press opens the sweet-gift offer.
#include "engine/core/component.h"

class HobbinGiftItem : public engine::Component {
  public:
    void Start() override;
    void RefreshContent();
    void OnButtonTaped();

    static bool ShownAt(int openLevels) { return openLevels >= 11 && openLevels % 10 <= 4; }
};
