#pragma once
// A small scene for the farm: the panel test scene (both panel frameworks with the shared toast, the sound
// player over the recording backend, an in-memory store) with a set phone clock, the farm's prefabs and
// panels, and the farm page as the game builds it, which is made active (and so creates the controller)
// only when a test says so.
#include "engine/core/random.h"
#include "engine/time/device_clock.h"
#include "levelscene/farm/feed_controller.h"
#include "levelscene/prefabs/farm_prefab.h"
#include "tests/foundation/panels/panel_test_world.h"

namespace farm_test {

class FarmWorld : public panels_test::PanelTestWorld {
  public:
    FarmWorld() {
        engine::DeviceClock::Install(&clock);
        FeedController::bonus.clear();
        engine::Random::Global().Seed(7);
        RegisterFarmPrefabs();
        farmPage = BuildFarmPage(*canvas);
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
