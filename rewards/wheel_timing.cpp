#include "rewards/wheel_timing.h"

#include <charconv>
#include <string>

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
    const std::string text = engine::PlayerPrefs::GetString(key, "0");
    std::int64_t stored = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), stored);
    if (error != std::errc() || end != text.data() + text.size()) return -1;  // not a stored time
    if (stored == 0) return 0;
    if (stored < 0 || clock->dateTime.ticks() <= stored) return -1;
    const std::int64_t elapsed = (clock->dateTime.ticks() - stored) / engine::kTicksPerSecond;
    return elapsed < period ? static_cast<int>(period - elapsed) : 0;
}

}  // namespace wheel_timing
