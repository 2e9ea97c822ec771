#pragma once
// The view of one pyramid card: its back or its face (the rank in red or black, the joker), the gold or
// blue goal mark, the blocker it still carries (bandage, key, lock, moss, vine, arrow, chain with its
// links, kelp with its level, leaf, bonus mark) and its tint while covered. The board holds what the
// card is; the card shows it.
//
// Object tree ("PyramidCard"): Back, Face, Mark, Overlay, Overlay2 (the moss or vine of an arrow card).
#include <string>

#include "engine/core/component.h"
#include "pyramid/board/card_state.h"

namespace engine {
class SpriteRenderer;
}

namespace pyramid {

class Card : public engine::Component {
  public:
    // The card's art is 1.8 world units wide; on the table it is 3 of the controller's units.
    static constexpr float kArtScale = 3.0f / 1.8f;
    // Half the card in the controller's units (taps hit inside it).
    static constexpr float kHalfWidth = 1.5f;
    static constexpr float kHalfHeight = 2.1f;

    engine::SpriteRenderer* back = nullptr;
    engine::SpriteRenderer* face = nullptr;
    engine::SpriteRenderer* mark = nullptr;
    engine::SpriteRenderer* overlay = nullptr;
    engine::SpriteRenderer* overlay2 = nullptr;
    int cardId = -1;
    // Taps reach the card only while this is on (a tutorial step switches off all but its highlight).
    bool colliderOn = true;

    // Shows the state; `order` is the base sorting order (each part draws a step above the one before).
    void Show(const CardState& state, int order);
    int order() const { return order_; }
    // Puts every part on the named sorting layer ("Card" at rest, "Tip" above the tutorial's mask).
    void SetName(const std::string& sortingLayer);
    const std::string& sortingLayer() const { return layer_; }

    // The art names a state shows (empty: none), for the view and its tests.
    static std::string FaceArt(const CardState& state);
    static std::string BackArt(const CardState& state);
    static std::string OverlayArt(const CardState& state);
    static std::string Overlay2Art(const CardState& state);
    static std::string MarkArt(const CardState& state);

    // Builds a card object under `parent`.
    static Card& Create(engine::GameObject& parent);

  private:
    int order_ = 0;
    std::string layer_ = "Card";
};

}  // namespace pyramid
