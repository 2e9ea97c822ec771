#pragma once
// The player's lives: 5 by default (the lives shop raises the maximum up to 8), one taken when a level is
// given up, one back for every 1800 s of the phone's clock while below the maximum, also while the game is
// closed. Unlimited-lives periods make lives free until their end time; bonus lives from the jackpot wait
// apart until the lives shop redeems them. Everything lives in the preference store under the keys below.
//
// The refill is computed, not counted: every tick (and every read of the lives) works out the passed
// seconds from the stored reference and the phone's now. So it makes no difference how many lives widgets
// are running, or whether one runs at all. A phone clock set back before the reference re-bases the
// reference to now: no life is credited for the span that never was, and the refill goes on from there.
#include <cstdint>

#include "engine/core/signal.h"

class LivesModel {
  public:
    static constexpr int kRefillSeconds = 1800;
    static constexpr int kDefaultMaxLives = 5;

    // Made on first use; construction credits the intervals that passed since the stored reference.
    static LivesModel& Instance();

    // Raised after the lives, their maximum or the unlimited period changed.
    static inline engine::Signal<> OnLivesChange;

    // The highest maximum; the lives shop reads it.
    const int maxLivesLimited = 8;

    int MaxLives() const { return maxLives_; }
    void SetMaxLives(int value);
    // Lives now, after crediting the refill up to the phone's now.
    int CurrentLives();
    // Sets the lives (kept within 0 to the maximum); below the maximum a refill starts if none runs.
    void SetCurrentLives(int value);
    int BonusLives() const;
    void SetBonusLives(int value);
    // Seconds into the running refill interval (after crediting), -1 when no refill runs.
    int PassedSeconds();

    std::int64_t GetLivesLastUsedTime() const;
    // Adds lives, capped at the maximum; reaching it ends the refill. Negative amounts are refused.
    void AddLives(int lives);
    // Takes a life for a given-up level. Refused (false, nothing changes) at 0 lives or while an
    // unlimited period runs. Taking one while full starts the refill from the phone's now.
    bool SubtracALife();

    // Whole seconds left of the unlimited period, 0 when none runs.
    int GetUnlimitedLeftTime() const;
    std::int64_t GetUnlimitedEndTime() const;
    // Lengthens a running period, or starts one from now, and marks the lives row's 24-hour countdown
    // (WriteUnlimitedTimeStart). Zero or negative seconds are refused.
    void AddUnlimitedLivesTime(int seconds);
    // The lives row's countdown shows 24 hours from the local time kept under UnLimitLife_Day, _Hour,
    // _Minute and _Second. This writes the start of the window that ends with the running period: 24
    // hours before its end, or now while more than 24 hours are left (the row starts a new window when
    // that one has run out). Nothing is written while no period runs.
    static constexpr int kUnlimitedWindowSeconds = 86400;
    void WriteUnlimitedTimeStart() const;
    // One more life of maximum, filling to it; nothing at the highest maximum.
    void AddMaxLives();

    // The refill tick: credits whole intervals passed since the reference. Safe to call any number of
    // times a second.
    void TimePassOneSeconds();

    LivesModel(const LivesModel&) = delete;
    LivesModel& operator=(const LivesModel&) = delete;

  private:
    LivesModel();
    void StoreCurrentLives(int value);
    void StopRefill();

    int maxLives_ = kDefaultMaxLives;
    int currentLives_ = kDefaultMaxLives;
    int passedSeconds_ = -1;
};
