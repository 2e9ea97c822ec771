#pragma once
// Half a turn of a card view about its upright axis, as a tool turns a card over: after `delay` the card
// turns edge-on showing `before`, changes to `after` there and turns on until it lies flat again. Until
// the change it keeps showing `before`, whatever else redraws it meanwhile; its own angle in the table's
// plane is kept.
#include "engine/time/routine.h"
#include "pyramid/board/card_state.h"

namespace pyramid {

class Card;

// The seconds of a full half turn, and the sign of its direction (-1: the tools' turn, face to the left).
void TurnCard(Card& view, const CardState& before, const CardState& after, float delay, float seconds,
              float direction = -1);
// Whether the view is in the middle of a turn (tests and redraws).
bool IsTurning(const Card& view);

}  // namespace pyramid
