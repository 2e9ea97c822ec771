#pragma once
// Which card a tap lands on: every active card whose outline holds the point, the highest Index on top.
// The outline is the card's rectangle of ±56 x ±79 in its own frame, so it follows the card's transform
// wherever it is (a card turned on the table, shrunk by the level's scale, or flying between piles).
#include <span>

#include "engine/core/math.h"

class CardController;

namespace card_hit {

// Half the card's size in its own frame: the rectangle taps and the overlap test use.
constexpr float kHalfWidth = 56;
constexpr float kHalfHeight = 79;

// Whether the world point lies inside the card's rectangle, edges included. The point is taken in the
// card's own plane, as a ray from an orthographic camera straight down the z axis meets it.
bool Contains(const CardController& card, engine::Vec2 worldPoint);

// The active card under the point with the highest Index; of cards with equal Index the later one in
// `cards` wins (it is drawn above the earlier). nullptr when no card is hit.
CardController* TopCardAt(std::span<CardController* const> cards, engine::Vec2 worldPoint);

}  // namespace card_hit
