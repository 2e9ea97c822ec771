#pragma once
// The coin fly: a coin reward split into tokens that show up over the panels, bob and spin, then fly one
// by one to the coin counter and add their share only as each arrives, with a sound, a sparkle and a
// pulse of the counter; a floating "+" total rises meanwhile.
//
// Each fly keeps its own shares, so flies that overlap each pay exactly their own total. The flights run
// on `runner` (a component that outlives the panels, the sound player), so a token whose panel closes
// still pays; a share is paid even when its token was destroyed on the way.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/lifetime.h"
#include "engine/core/math.h"
#include "engine/time/routine.h"

// The shares of a total: s = total / 10 coins a token, one more token for the remainder; a single token
// below 10. They add up to the total; empty for 0 or less.
std::vector<int> SplitCoins(int total);

struct CoinFlyArt {
    std::string tokenPrefab;  // one flying coin
    std::string labelPrefab;  // the floating total, a text object
    float interval = 0.2f;    // the step of every timing of the fly
};

// How one box's fly differs from the others'.
struct CoinFlyStyle {
    // Flight to the counter and the wait before paying, in steps of the interval.
    int flightSteps = 5;
    int payoutSteps = 6;
    // The counter's pulse before the sparkle (else after it).
    bool pulseFirst = false;
    // The UI takes no taps for the whole fly.
    bool inputOff = false;
    // The tokens and the total are made around this object's position instead of the parent's centre
    // (the level map's button the star bonus box was earned at).
    engine::Handle<engine::GameObject> anchor;
    // Where the tokens land and what pulses; empty: the coin counter shown now.
    std::function<engine::Vec3()> target;
    std::function<void()> pulse;
};

// The whole fly; it ends n intervals and a second after it began (when the last token pays, for the
// level box's timings). The tokens and the total are made under `parent`.
engine::Routine FlyCoins(engine::Handle<engine::Component> runner, engine::Handle<engine::GameObject> parent,
                         int total, CoinFlyArt art, CoinFlyStyle style = {});

// Starts FlyCoins on the sound player under the first panel framework's root; false (logged) when either
// is missing, and then nothing is paid.
bool StartCoinFly(int total, const CoinFlyArt& art);
