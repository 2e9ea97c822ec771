#pragma once
// The daily rewards' flows in the headless world: the game started into the level scene with a number of
// open levels and, where asked, the corrected clock answered; the rewards' process-wide state reset.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/net/http.h"
#include "engine/storage/memory_store.h"
#include "engine/storage/preference_store.h"
#include "engine/time/device_clock.h"
#include "engine/ui/text.h"
#include "foundation/data/data_manager.h"
#include "foundation/data/level_data_manager.h"
#include "foundation/panels/panel_manager.h"
#include "foundation/panels/ui_manager.h"
#include "foundation/time/time_manager.h"
#include "rewards/daily_booster_wheel_model.h"
#include "rewards/jackpot_modle.h"
#include "rewards/task/task_list.h"
#include "tests/support/headless_world.h"

namespace daily_rewards_test {

using testing_support::HeadlessWorld;

inline void ResetRewardState() {
    TaskList::Reset();
    JackpotModle& jackpot = JackpotModle::Instance();
    jackpot.lastNextTime = -1;
    jackpot.bonusType = BonusType::Null;
    jackpot.SetJackpotType(JackpotType::Loading);
    DailyBoosterWheelModel::Instance().lastNextTime = -1;
    // The clock asks its server once per process.
    TimeManager::hasStart = false;
}

class DailyRewardsFlow : public ::testing::Test {
  protected:
    explicit DailyRewardsFlow(HeadlessWorld::Options options = {}) : world(options) { ResetRewardState(); }
    ~DailyRewardsFlow() override { ResetRewardState(); }
    static HeadlessWorld::Options StartingAt(engine::DateTime start) {
        HeadlessWorld::Options options;
        options.start = start;
        return options;
    }

    // Into the level scene with `open` levels open; with `clock` the server answers the clock first.
    void Enter(int open, bool clock = true) {
        if (clock)
            world.server().Route(std::string(TimeManager::kClockPath),
                                 testing_support::Reply{200, Stamp(world.clock().Now()) + "*x*0#4#8#16*y"});
        world.store().SetInt("IsTalk", 1);
        world.Start();
        LevelDataManager::Instance().SetOpenLevelsCount(open);
        if (clock) {
            ASSERT_TRUE(StepUntil([] { return TimeManager::Instance()->isNetworkTimeReady; }));
        }
        ASSERT_TRUE(world.EnterLevelScene());
        // The popup chain has had its turn and the widgets their first tick.
        world.Advance(2.6);
    }
    static std::string Stamp(engine::DateTime t) {
        char text[32];
        std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", t.year(), t.month(), t.day(),
                      t.hour(), t.minute(), t.second());
        return text;
    }
    bool StepUntil(const std::function<bool()>& condition, int limitMs = 8000) {
        return world.StepUntil(condition, limitMs);
    }
    bool Shown(const std::string& name) {
        engine::GameObject* o = world.scene().FindIncludingInactive(name);
        return o && o->activeInHierarchy();
    }
    // Shown, by a path below the level scene ("Jackpot/JackpotButton/Badge").
    bool InLevel(const std::string& path) { return world.Find("/Canvas/objLevel/" + path) != nullptr; }
    bool PanelOpen(const std::string& name) {
        const auto panels = world.ActivePanels();
        return std::find(panels.begin(), panels.end(), name) != panels.end();
    }
    std::string TextOf(const std::string& path) {
        engine::GameObject* o = world.Find(path);
        auto* t = o ? o->GetComponent<engine::Text>() : nullptr;
        return t ? t->text() : "<none>";
    }
    // The won panel opens, as after a won level, and closes again with whatever it brought up in either
    // panel framework.
    void Win() {
        UIManager::Instance().OpenPanel(UIPanelType::UIComplete);
        world.Advance(0.5);
        for (int i = 0; i < 6 && !UIManager::Instance().OpenPanelNames().empty(); ++i) {
            UIManager::Instance().ClosePanel();
            world.Advance(0.6);
        }
        CloseFirstFramework();
    }
    void CloseFirstFramework() {
        while (PanelManager::instance()->TopPanel()) {
            PanelManager::instance()->ExitPanel();
            world.Advance(0.7);
        }
    }
    // Back from a level: the level scene and its widgets are shown again.
    void ReturnToLevelScene() {
        engine::GameObject* level = world.scene().FindIncludingInactive("objLevel");
        level->SetActive(false);
        level->SetActive(true);
        world.Advance(0.1);
    }
    // Where CORVANE_SCREENSHOTS names a folder, the screen is drawn there to be looked at.
    void Picture(const std::string& name) {
        const char* folder = std::getenv("CORVANE_SCREENSHOTS");
        if (folder == nullptr) return;
        EXPECT_TRUE(world.Screenshot(std::filesystem::path(folder) / (name + ".png")));
    }

    HeadlessWorld world;
};

}  // namespace daily_rewards_test
