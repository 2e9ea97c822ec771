#pragma once
// The player's gold cards (earned with the stars of a won level, spent on farm animals) and the counter
// that shows them. Count is stored unclamped under "gold_card"; every write raises actionCardChanged.
#include "engine/core/component.h"
#include "engine/core/signal.h"

namespace engine {
class Text;
}

class CardGold : public engine::Component {
  public:
    static inline constexpr const char* kKey = "gold_card";
    // Gold cards collected in the level under way; not stored.
    static inline int collectCardCount = 0;
    static inline engine::Signal<> actionCardChanged;

    static int Count();
    static void SetCount(int value);

    engine::Text* cardText = nullptr;

    void Awake() override;
    void Start() override;
    void RefreshCOntent();
};
