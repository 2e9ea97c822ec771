#pragma once
// What the start-up and the clock reach of the rewards, which are built after the foundation: the first
// run's lucky-spin window and free jackpot drop, and the once-a-second ticks of the two wheels. The
// rewards fill these slots when the scene is built. An empty slot means the rewards are not in this
// build: the caller says so in the log and does nothing rather than write a guess.
#include <functional>

#include "foundation/core/process_reset.h"

struct RewardLinks {
    // SpinIcon.SetSpinEndTime(minutes): the lucky-spin window ends that many minutes from now.
    static inline std::function<void(int minutes)> setSpinEndTime;
    // JackpotModle.Instance.ChangeFreeCount(count): more (or fewer) free jackpot drops.
    static inline std::function<void(int count)> changeJackpotFreeCount;
    // DailyBoosterWheelModel.Instance.TimePassOneSeconds, then WinMovesWheelModel's.
    static inline std::function<void()> dailyBoosterWheelTick;
    static inline std::function<void()> winMovesWheelTick;
    // JackpotModle.Instance.TimePassOneSeconds: the jackpot icon's countdown.
    static inline std::function<void()> jackpotTick;
    // Empty again on a process reset: the next scene fills them.
    CORVANE_RESET_MEMBERS_AT_START(setSpinEndTime, changeJackpotFreeCount, dailyBoosterWheelTick,
                                   winMovesWheelTick, jackpotTick);

    static void Clear() {
        setSpinEndTime = nullptr;
        changeJackpotFreeCount = nullptr;
        dailyBoosterWheelTick = nullptr;
        winMovesWheelTick = nullptr;
        jackpotTick = nullptr;
    }
};
