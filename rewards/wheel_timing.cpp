/*
 * Works out, from the network clock and a stored tick count, whether a wheel is open and how far
 * away its free spin still is.
 */
#include "rewards/wheel_timing.h"

#include <string>

#include "engine/core/strings.h"
#include "engine/storage/preference_store.h"
#include "foundation/data/level_data_manager.h"
#include "foundation/time/time_manager.h"

namespace wheel_timing {

bool IsOpen(int openLevel) {
    const TimeManager* clock = TimeManager::Instance();
    return clock && clock->isNetworkTimeReady && LevelDataManager::Instance().OpenLevelsCount() >= openLevel;
}

int SecondsToNextFreeSpin(std::string_view key, std::int64_t period) {
    const TimeManager* clock = TimeManager::Instance();
    if (!clock) return -1;
    // A key never written reads as "0", which the zero check below turns into a free spin now.
    const std::string text = engine::PlayerPrefs::GetString(key, "0");
    const std::optional<std::int64_t> read = engine::ParseStrictInt64(text, {.plus = false});
    if (!read) return -1;  // not a stored time
    const std::int64_t stored = *read;
    if (stored == 0) return 0;
    if (stored < 0 || clock->dateTime.ticks() <= stored) return -1;
    // Counts whole seconds: one hour into a 172800-second period leaves 172800 - 3600 = 169200.
    const std::int64_t elapsed = (clock->dateTime.ticks() - stored) / engine::kTicksPerSecond;
    return elapsed < period ? static_cast<int>(period - elapsed) : 0;
}

}  // namespace wheel_timing
