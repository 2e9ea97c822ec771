#pragma once
// Keeps at most one guide hint on screen: the first to Show takes the one slot; the hint holding it
// frees it when it hides (the count goes back to 0, whoever hides).
#include "engine/core/component.h"

class OnlyOneGuide : public engine::Component {
  public:
    static inline int count = 0;

    void Show();
    void Hide();
};
