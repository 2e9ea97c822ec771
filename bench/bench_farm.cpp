// The farm page with a full farm of ten animals: one frame of their updates (each reads its feeding
// from the preference store every frame for its bar, countdown and status), their wander steps and
// skeletons, and the page's widgets. The store is SqliteStore on a file, as in the game.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "engine/audio/recording_backend.h"
#include "engine/core/scene.h"
#include "engine/render/camera.h"
#include "engine/render/frame_builder.h"
#include "engine/render/screen.h"
#include "engine/storage/preference_store.h"
#include "engine/storage/sqlite_store.h"
#include "engine/time/device_clock.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/counters/card_gold.h"
#include "foundation/data/data_manager.h"
#include "levelscene/farm/feed_controller.h"
#include "levelscene/prefabs/farm_prefab.h"

namespace {

// Declares everything a farm benchmark needs and brings the page to a settled state in its
// constructor, so the timed loops start with animals already bought, partly fed and moving.
// PlayerPrefs and DeviceClock are handed raw pointers to members here, which the destructor takes
// back.
struct FullFarm {
    engine::Scene scene;
    std::filesystem::path file = std::filesystem::temp_directory_path() / "corvane_bench_farm.db";
    std::unique_ptr<engine::SqliteStore> store;
    engine::TestDeviceClock clock{engine::DateTime(2026, 3, 14, 10, 0)};

    FullFarm() {
        // A database left by an interrupted run would carry its animals and gold into this one, so
        // the file goes before the store opens.
        std::filesystem::remove(file);
        store = engine::SqliteStore::Open(file);
        engine::PlayerPrefs::Install(store.get());
        engine::DeviceClock::Install(&clock);
        engine::RecordingBackend::Install();
        engine::Screen::SetSize(720, 1280);
        engine::TweenManager::Attach(scene);
        scene.CreateObject("Camera")->AddComponent<engine::Camera>()->transform().SetLocalPosition(
            {0, 0, -10});
        AudioManager::Build(*scene.CreateObject("Manager"));
        engine::GameObject* canvas = scene.CreateObject("Canvas");
        engine::RectTransform::Of(*canvas);
        canvas->AddComponent<engine::Canvas>();
        canvas->AddComponent<engine::CanvasScaler>();
        RegisterFarmPrefabs();
        // Progress and capacity are written once the store is installed and before the page is
        // built.
        engine::PlayerPrefs::SetInt("open_level_count_cv", 120);
        DataManager::SetFarmCapacity(9);
        engine::GameObject* page = BuildFarmPage(*canvas);
        scene.Boot();
        page->SetActive(true);
        scene.Frame(1.0f / 60);
        // The page has been activated and run for one frame by now; the pointer is dereferenced at
        // once.
        FeedController& farm = *FeedController::Instance();
        CardGold::SetCount(100000);
        // Nine purchases over seven kinds: k = 7 and 8 wrap round to kinds 0 and 1.
        for (int k = 0; k < 9; ++k)
            farm.BuyAnimal(k % 7);
        // Feeds 0, 2, 4 and 6 and leaves out 1, 3 and 5.
        for (int t = 0; t < 7; t += 2)
            farm.DoFeed(t);
        // One simulated second, run outside the timed loop.
        for (int i = 0; i < 60; ++i)
            scene.Frame(1.0f / 60);
    }
    ~FullFarm() {
        // Both pointers are withdrawn before their targets go, and the file is removed last, once
        // the store that had it open is destroyed.
        engine::PlayerPrefs::Install(nullptr);
        engine::DeviceClock::Install(nullptr);
        store.reset();
        std::filesystem::remove(file);
    }
};

void BM_FarmFrame(benchmark::State& state) {
    FullFarm farm;
    for (auto _ : state)
        farm.scene.Frame(1.0f / 60);
    // Read while the farm still exists, since its destructor uninstalls the store.
    state.counters["animals"] = DataManager::GetAnimalAllCount();
}
BENCHMARK(BM_FarmFrame)->Unit(benchmark::kMicrosecond);

// The scene does not advance between iterations, so each one builds the list for the same moment.
void BM_FarmDrawList(benchmark::State& state) {
    FullFarm farm;
    engine::FrameBuilder builder;
    builder.Build(farm.scene, 720, 1280);  // the art is drawn on its first use
    for (auto _ : state)
        benchmark::DoNotOptimize(builder.Build(farm.scene, 720, 1280).commands().size());
}
BENCHMARK(BM_FarmDrawList)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
