#pragma once
// The map boxes in the running game: the level scene entered with a number of open levels, the boxes'
// panels opened as the level map opens them, and the steps a player takes through them.
#include <string>
#include <vector>

#include "engine/host/recording_host.h"
#include "engine/input/input.h"
#include "foundation/data/data_manager.h"
#include "foundation/panels/panel_manager.h"
#include "store/host_protocol.h"
#include "tests/flows/daily_rewards_world.h"

namespace box_flow {

class BoxFlow : public daily_rewards_test::DailyRewardsFlow {
  protected:
    // Into the level scene, with nothing on top of it.
    void Start(int open = 12) {
        Enter(open, false);
        CloseAll();
    }
    void CloseAll() {
        for (int guard = 0; guard < 8 && PanelManager::instance()->openCount() > 0; ++guard) {
            PanelManager::instance()->ExitPanel();
            world.Advance(0.7);
        }
    }
    void VideoReady(bool ready) {
        world.host().Inject(std::string(GameHostCallback::kVideoReady), ready ? "1" : "0");
        world.Advance(0.1);
    }
    void Back() {
        world.PressKey(engine::Key::Escape);
        world.Advance(0.05);
    }
    std::string Top() {
        PanelBase* top = PanelManager::instance()->TopPanel();
        return top ? top->gameObject().name() : "";
    }
    bool Tap(const std::string& path) { return world.TapObject("/Canvas/PanelManager/" + path); }
};

}  // namespace box_flow
