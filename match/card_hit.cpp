/*
 * Hit-tests world points by undoing each card's transform, so one fixed rectangle serves cards
 * that are moved, turned or scaled.
 */
#include "match/card_hit.h"

#include "engine/core/game_object.h"
#include "match/card_controller.h"

namespace card_hit {

bool Contains(const CardController& card, engine::Vec2 worldPoint) {
    const engine::Transform& transform = card.transform();
    const float cardZ = transform.position().z;
    const engine::Vec3 local = transform.InverseTransformPoint({worldPoint.x, worldPoint.y, cardZ});
    return local.x >= -kHalfWidth && local.x <= kHalfWidth && local.y >= -kHalfHeight &&
           local.y <= kHalfHeight;
}

CardController* TopCardAt(std::span<CardController* const> cards, engine::Vec2 worldPoint) {
    CardController* top = nullptr;
    for (CardController* card : cards) {
        // Null, inactive and soon-to-be-destroyed cards drop out before the geometry test.
        if (!card || !card->gameObject().activeInHierarchy() || card->gameObject().destroyPending()) continue;
        if (!Contains(*card, worldPoint)) continue;
        // Because of >=, hits with Index 3, 5, 5 end on the second 5.
        if (!top || card->Index() >= top->Index()) top = card;
    }
    return top;
}

}  // namespace card_hit
