/*
 * Plays short sprite effects on the board by tweening scale and colour. ShowDust hangs a new
 * sprite on the card, so the puff follows the card and goes with it, and removes it when its
 * tweens end; FadeOut changes only colours and leaves the faded objects for the caller to remove.
 */
#include "match/board/board_effects.h"

#include "engine/core/game_object.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween_manager.h"
#include "foundation/art/art_library.h"
#include "match/card_controller.h"

namespace board_effects {

namespace {

// Starts from whatever colour the renderer has at the time, and moves all four channels to the
// target, not alpha alone.
engine::TweenHandle FadeTo(engine::SpriteRenderer& renderer, engine::Color to, float seconds) {
    engine::SpriteRenderer* r = &renderer;
    return engine::TweenManager::Of(renderer.scene())
        .To<engine::Color>([r] { return r->color; }, [r](engine::Color c) { r->color = c; }, to, seconds)
        .SetTarget(renderer);
}

}  // namespace

engine::GameObject* ShowDust(CardController& card) {
    engine::GameObject* dust = card.gameObject().CreateChild(kDustName);
    // Card art is drawn at 1.8 world units a card width; the card's own frame is 112 units wide.
    constexpr float kArt = 112.0f / 1.8f;
    dust->transform().SetLocalPosition({0, -62, 0});
    // The scale turns art units into the card's own: 112 / 1.8 is about 62.2, so the puff starts
    // near 49.8 both ways and spreads to about 80.9 wide and 62.2 high.
    dust->transform().SetLocalScale({kArt * 0.8f, kArt * 0.8f, 1});
    auto* renderer = dust->AddComponent<engine::SpriteRenderer>();
    renderer->sprite = ArtLibrary::Get("board/dust");
    // Over the card it puffs under, below any panel.
    renderer->SetSortingLayerName("Card");
    // The order is read once, so a card whose order changes during the puff does not take the dust
    // along.
    renderer->SetSortingOrder(card.sortingOrder() + 1);
    engine::DoScale(dust->transform(), {kArt * 1.3f, kArt, 1}, kDustSeconds).SetEase(engine::Ease::OutCubic);
    FadeTo(*renderer, {1, 1, 1, 0}, kDustSeconds).SetEase(engine::Ease::InQuad);
    // Same duration as both tweens, so the object goes just as it has become fully transparent.
    engine::Destroy(dust, kDustSeconds);
    return dust;
}

void FadeOut(engine::GameObject* object, float seconds) {
    if (!object) return;
    for (auto* r : object->GetComponentsInChildren<engine::SpriteRenderer>(true))
        FadeTo(*r, {1, 1, 1, 0}, seconds);
}

}  // namespace board_effects
