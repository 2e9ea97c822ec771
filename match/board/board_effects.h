#pragma once
// Small one-off effects of the board: the puff of dust under a card landing on the open reserve, and
// fading a part of a card out (a turnover card or a lucky card leaving).
namespace engine {
class GameObject;
}
class CardController;

namespace board_effects {

inline constexpr const char* kDustName = "Dust";
inline constexpr float kDustSeconds = 0.9f;

// A "Dust" object on the card, gone after kDustSeconds.
engine::GameObject* ShowDust(CardController& card);
// Fades every sprite under `object` to transparent white over `seconds`.
void FadeOut(engine::GameObject* object, float seconds);

}  // namespace board_effects
