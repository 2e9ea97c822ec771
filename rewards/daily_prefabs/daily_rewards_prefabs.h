#pragma once
// The builders of the daily rewards: their panels (registered with engine::Prefabs by panel name) and
// the level scene's widgets that open them (built into the level group where the placement says).
#include "engine/core/game_object.h"
#include "engine/core/math.h"

// FreeCoinsAndBoosters, UIDailyBoosterWheel, UIPowerUps, TaskBonus, DailyTask, UIStore and UIJackpot, and
// the burst the timed task leaves where its card stood when it is collected.
void RegisterDailyRewardPanels();
inline constexpr const char* kTaskCollectBurst = "TaskCollectBurst";

// The level scene's widgets, each centred at `at` in its parent.
engine::GameObject& BuildFreeCoinsEntry(engine::GameObject& level, engine::Vec2 at);
engine::GameObject& BuildJackpotItem(engine::GameObject& level, engine::Vec2 at);
engine::GameObject& BuildDailyBoosterWheelItem(engine::GameObject& level, engine::Vec2 at);
engine::GameObject& BuildPowerUpsItem(engine::GameObject& level, engine::Vec2 at);
engine::GameObject& BuildDailyTaskEntry(engine::GameObject& level, engine::Vec2 at);
engine::GameObject& BuildLevelTask(engine::GameObject& level, engine::Vec2 at);
