#pragma once
// A small scene for the farm: the panel test scene (both panel frameworks with the shared toast, the sound
// player over the recording backend, an in-memory store) with a set phone clock and the farm page's
// object, which is made active (and so creates the controller) only when a test says so.
#include "engine/time/device_clock.h"
#include "levelscene/farm/feed_controller.h"
#include "tests/foundation/panels/panel_test_world.h"

namespace farm_test {

class FarmWorld : public panels_test::PanelTestWorld {
  public:
    FarmWorld() {
        engine::DeviceClock::Install(&clock);
        FeedController::bonus.clear();
        farmPage = scene.CreateObject("FarmPage");
        farmPage->SetActive(false);
        farmPage->AddComponent<FeedController>();
    }
    ~FarmWorld() {
        FeedController::bonus.clear();
        engine::DeviceClock::Install(nullptr);
    }

    // Shows the farm page: the first time, the controller is created and starts.
    void OpenFarm() {
        farmPage->SetActive(true);
        Step();
        audio->Clear();
    }
    FeedController& farm() { return *FeedController::Instance(); }

    engine::TestDeviceClock clock{engine::DateTime(2026, 3, 14, 10, 0)};
    engine::GameObject* farmPage = nullptr;
};

}  // namespace farm_test
