#pragma once
// The view of one pyramid card: its back or its face (the rank in red or black, the joker), the gold or
// blue goal mark, the blocker it still carries (bandage, key, lock, moss, vine, arrow, chain with its
// links, kelp with its level, leaf, bonus mark) and its tint while covered. The board holds what the
// card is; the card shows it.
//
// Object tree ("PyramidCard"): Back, Face, Mark, Overlay, Overlay2 (the moss or vine of an arrow card),
// Shadow (the drop shadow, which leaves the card for its parent while it shows).
#include <functional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/lifetime.h"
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
    engine::SpriteRenderer* shadow = nullptr;
    int cardId = -1;
    // Taps reach the card only while this is on (a tutorial step switches off all but its highlight).
    bool colliderOn = true;

    // Which side the card shows: the state's, or one it holds for a while (a dealt face-up card shows
    // its back until it has landed and turned; a turning card its old side until the turn's middle).
    enum class Side { State, Back, Face };
    Side held = Side::State;

    // Shows the state; `order` is the base sorting order (each part draws a step above the one before).
    void Show(const CardState& state, int order);
    int order() const { return order_; }
    // Whether the back is what shows now.
    bool ShowsBack() const;

    // A half turn about the card's vertical axis after `delay`, over `seconds`: the card shows `from`
    // until the turn's middle, then the side its state says. Taps and moves go on meanwhile; a
    // later turn replaces a running one.
    void HalfTurn(float delay, float seconds, Side from, std::function<void()> onTurned = {});
    bool turning() const { return turning_; }

    // The drop shadow under a flying card: it shows below the card, offset down and to the right, and
    // lifts the card's parts two sorting steps while it shows. Showing it twice changes nothing.
    void ShowShadow(bool show);
    bool isShowShadow() const { return isShowShadow_; }
    static constexpr float kShadowOffset = 0.45f;
    void LateUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;
    // Back to rest: no shadow, no turn, the state's side (a card put away or dealt again).
    void ResetView();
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
    void Reshow();
    void FollowShadow();
    int order_ = 0;
    std::string layer_ = "Card";
    CardState shown_{};
    bool hasShown_ = false;
    bool turning_ = false;
    int turnSerial_ = 0;
    bool isShowShadow_ = false;
    engine::Handle<engine::GameObject> shadowObject_;
};

}  // namespace pyramid
