#pragma once
// The coin fly: a coin reward split into tokens that show up over the panels, bob and spin, then fly one
// by one to the coin counter and add their share only as each arrives, with a sound, a sparkle and a
// pulse of the counter; a floating "+" total rises meanwhile.
//
// Each fly keeps its own shares, so flies that overlap each pay exactly their own total.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/lifetime.h"
#include "engine/time/routine.h"

// The shares of a total: s = total / 10 coins a token, one more token for the remainder; a single token
// below 10. They add up to the total; empty for 0 or less.
std::vector<int> SplitCoins(int total);

struct CoinFlyArt {
    std::string tokenPrefab;  // one flying coin
    std::string labelPrefab;  // the floating total, a text object
    float interval = 0.2f;    // the step of every timing of the fly
};

// The whole fly; it ends when the last token has paid. `runner` (a component that outlives the panels,
// the sound player) runs the token flights; the tokens and the total are made under `parent`.
engine::Routine FlyCoins(engine::Handle<engine::Component> runner, engine::Handle<engine::GameObject> parent,
                         int total, CoinFlyArt art);

// Starts FlyCoins on the sound player under the first panel framework's root; false (logged) when either
// is missing, and then nothing is paid.
bool StartCoinFly(int total, const CoinFlyArt& art);
