#pragma once
// The free-joker badge: shows how many free jokers the level gives (none in the match levels).
#include "foundation/core/mono_singleton.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

class FreeJoker : public MonoSingleton<FreeJoker> {
  public:
    engine::GameObject* objContent = nullptr;
    engine::GameObject* objGuide = nullptr;
    engine::Text* textCount = nullptr;
    int count = 0;
    // The level's free jokers; only the other card mode's levels have any.
    static inline int jokerCardsCount = 0;

    void OnEnable() override;
    void RefreshContent();
    void OnButtonTaped();
    void ShowGuide();
};
