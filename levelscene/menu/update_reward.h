#pragma once
// The thank-you for updating the game, where the player meets it: after a start on a newer version than
// the one recorded before, a gift stands at the level scene's top left until the update panel's reward
// (100 coins) has been taken. It is offered once per update; a first start is no update.
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/lifetime.h"
#include "engine/core/signal.h"

class UpdateRewardIcon : public engine::Component {
  public:
    static constexpr const char* kPendingKey = "UpdateRewardPending";
    // Raised once the update panel's reward has been taken.
    static inline engine::Signal<> rewardTaken;

    engine::Handle<engine::GameObject> slot;

    // Run before the start-up records this version (0.5 s after the boot): a different version recorded
    // by an earlier start means this start is an update, and its reward becomes due.
    static void NoteUpdate();
    // The reward was handed over: it is no longer due.
    static void Taken();

    void Awake() override;
    void OnEnable() override;
    void Enter();

  private:
    void Refresh();
};
