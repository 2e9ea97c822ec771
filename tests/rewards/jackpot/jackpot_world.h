#pragma once
// The jackpot's panel in a small scene with a physics world beside it, the phone's clock set by the test,
// and the jackpot model's process-wide state reset.
#include <memory>

#include "engine/physics/physics_world.h"
#include "engine/time/device_clock.h"
#include "foundation/data/data_manager.h"
#include "foundation/data/level_data_manager.h"
#include "foundation/panels/ui_successful.h"
#include "rewards/daily_prefabs/daily_rewards_prefabs.h"
#include "rewards/jackpot/ui_jackpot.h"
#include "rewards/jackpot_modle.h"
#include "tests/foundation/panels/panel_test_world.h"

namespace jackpot_test {

inline void ResetJackpot() {
    JackpotModle& model = JackpotModle::Instance();
    model.lastNextTime = -1;
    model.bonusType = BonusType::Null;
    model.SetJackpotType(JackpotType::Loading);
}

class JackpotWorld : public panels_test::PanelTestWorld {
  public:
    explicit JackpotWorld(engine::DateTime now = {2026, 6, 15, 12, 0, 0}) : clock(now) {
        ResetJackpot();
        engine::DeviceClock::Install(&clock);
        physics = std::make_unique<engine::PhysicsWorld>(scene);
        RegisterDailyRewardPanels();
        Boot();
    }
    ~JackpotWorld() override {
        physics.reset();
        engine::DeviceClock::Install(nullptr);
        ResetJackpot();
    }
    UIJackpot& Open() {
        ui().OpenPanel(UIPanelType::UIJackpot);
        Run(0.6f);
        return *static_cast<UIJackpot*>(ui().GetPanel(UIPanelType::UIJackpot));
    }
    // Runs until the ball lands (or `limit` seconds pass); the seconds it took.
    float UntilLanded(float limit = 40) {
        float t = 0;
        while (model.GetJackpotType() != JackpotType::End && t < limit) {
            Step();
            t += kFrame;
        }
        return t;
    }

    engine::TestDeviceClock clock;
    std::unique_ptr<engine::PhysicsWorld> physics;
    JackpotModle& model = JackpotModle::Instance();
};

}  // namespace jackpot_test
