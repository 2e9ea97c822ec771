// The game's start as a player meets it, headless: the whole scene built and booted on a new player's
// store, and its first frame drawn offscreen at 720x1280. "Cold" paints every sprite anew, as a fresh
// process without its art cache does; "cached" reads the sprites back from the art cache in the data
// folder, as every later start does; "warm" finds the art already in memory, which shows what the rest
// of the start costs.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

#include "app/scene/game_app.h"
#include "engine/audio/audio.h"
#include "engine/core/log.h"
#include "engine/core/process_reset.h"
#include "engine/host/desktop_host.h"
#include "engine/host/host.h"
#include "engine/render/art_cache.h"
#include "engine/render/offscreen_backend.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/memory_store.h"
#include "foundation/art/art_library.h"
#include "store/host_protocol.h"

namespace {

constexpr float kFrame = 1.0f / 60;

struct DataFolder {
    DataFolder()
        : path(std::filesystem::temp_directory_path() / ("corvane-bench-start-" + std::to_string(getpid()))) {
        std::filesystem::create_directories(path);
        engine::DataFolder::Set(path);
    }
    ~DataFolder() {
        engine::DataFolder::Set({});
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    std::filesystem::path path;
};

// One start: a new process's state, a new player, the scene built and booted, the first frame drawn.
// With an art folder, the art cache is opened there, as the program opens it in the player's data folder.
void StartToFirstFrame(engine::OffscreenBackend& backend, const std::filesystem::path& artFolder = {}) {
    engine::ResetProcessState();
    if (!artFolder.empty()) engine::ArtCache::Open(artFolder, ArtLibrary::CacheIdentity());
    engine::Audio::Install(nullptr);
    engine::Host::Install(engine::DesktopHost::FromSettings(GameHostProtocol()));
    engine::MemoryStore store;
    app::GameApp game(store, backend);
    game.Frame(kFrame);
    benchmark::DoNotOptimize(backend.image().pixels().data());
}

void BM_StartToFirstFrameCold(benchmark::State& state) {
    engine::log::SetLevel(engine::log::Level::Off);
    DataFolder folder;
    engine::OffscreenBackend backend(720, 1280);
    for (auto _ : state) {
        state.PauseTiming();
        ArtLibrary::Clear();
        state.ResumeTiming();
        StartToFirstFrame(backend);
    }
    state.counters["sprites"] = static_cast<double>(ArtLibrary::CachedCount());
}
BENCHMARK(BM_StartToFirstFrameCold)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_StartToFirstFrameCached(benchmark::State& state) {
    engine::log::SetLevel(engine::log::Level::Off);
    DataFolder folder;
    engine::OffscreenBackend backend(720, 1280);
    ArtLibrary::Clear();
    StartToFirstFrame(backend, folder.path / "art");  // paints the art and keeps it in the cache
    for (auto _ : state) {
        state.PauseTiming();
        ArtLibrary::Clear();
        state.ResumeTiming();
        StartToFirstFrame(backend, folder.path / "art");
    }
    state.counters["read"] = static_cast<double>(engine::ArtCache::loaded());
    state.counters["painted"] = static_cast<double>(engine::ArtCache::painted());
    engine::ArtCache::Close();
}
BENCHMARK(BM_StartToFirstFrameCached)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_StartToFirstFrameWarm(benchmark::State& state) {
    engine::log::SetLevel(engine::log::Level::Off);
    DataFolder folder;
    engine::OffscreenBackend backend(720, 1280);
    StartToFirstFrame(backend);
    for (auto _ : state)
        StartToFirstFrame(backend);
}
BENCHMARK(BM_StartToFirstFrameWarm)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
