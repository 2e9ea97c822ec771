#pragma once
// The offers' and host-state widgets' objects on the level scene, and the offer pager's builder
// (registered as "TimerGift1").
#include "engine/core/game_object.h"
#include "engine/core/signal.h"

void RegisterOfferPrefabs();
// `onRate`: the rating prompt's "rated" event, which the rating icon follows.
void BuildLevelSceneOffers(engine::GameObject& level, engine::Signal<>* onRate);
// On the more-cards panel (its root, as its builder made it): the colour test of the five-cards button.
void AddColorTestToMoreCards(engine::GameObject& panel);
