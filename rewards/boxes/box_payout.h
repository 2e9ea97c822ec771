#pragma once
// The payout the boxes share once their panel has closed: the coins of slot 0 fly to the counter (on the
// sound player, so nothing that closes can stop them), then the other slots show and are granted in the
// reward popup; then, when the box has flagged it, the twice-bonus offer.
#include <functional>

#include "engine/time/routine.h"
#include "foundation/data/game_tables.h"
#include "rewards/boxes/coin_fly.h"

namespace box_payout {

// Run on a component that stays active (the panel manager). `onDone` runs when all of it has happened.
engine::Routine PayOut(GameTables::RewardVector bonus, CoinFlyArt art, std::function<void()> onDone,
                       CoinFlyStyle style = {});

// The twice-bonus offer, when the box that paid last flagged it (PanelBoxAgain::openBoxAgain).
void OfferAgain();

}  // namespace box_payout
