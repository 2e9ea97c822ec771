// The engine core's hot paths: one frame of many components, many routines resumed, many repeating calls
// fired. Each figure is for one frame of 10,000 of them, with the allocations that frame made.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <new>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/time/routine.h"
#include "engine/time/time.h"

using namespace engine;

// Every allocation is counted, so that each figure also says how many a frame makes (none, in steady state).
namespace {
std::size_t g_allocations = 0;
}  // namespace

// GCC takes the replaced operator new for the built-in one and warns that malloc's memory goes to free().
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
    ++g_allocations;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    ++g_allocations;
    return std::malloc(size ? size : 1);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
#pragma GCC diagnostic pop

namespace {
constexpr int kCount = 10000;
constexpr float kFrame = 1.0f / 60;

// The timed loop: one frame per iteration; items are the 10,000 things the frame ran.
void RunFrames(benchmark::State& state, Scene& scene) {
    const std::size_t before = g_allocations;
    for (auto _ : state)
        scene.Frame(kFrame);
    state.counters["allocs/frame"] =
        static_cast<double>(g_allocations - before) / static_cast<double>(state.iterations());
    state.SetItemsProcessed(state.iterations() * kCount);
}

struct Spinner : Component {
    float angle = 0;
    void Update() override { angle += Time::deltaTime(); }
};

struct Host : Component {};

Routine EveryFrame(long long* resumes) {
    for (;;) {
        ++*resumes;
        co_await NextFrame();
    }
}

// A frame of 10,000 objects, each with one component whose Update does next to nothing.
void BM_FrameOf10000Updates(benchmark::State& state) {
    Time::Reset();
    Scene scene;
    for (int i = 0; i < kCount; ++i)
        scene.CreateObject("Spinner")->AddComponent<Spinner>();
    scene.Boot();
    scene.Frame(kFrame);  // the Start hooks
    RunFrames(state, scene);
}
BENCHMARK(BM_FrameOf10000Updates)->Unit(benchmark::kMicrosecond);

// A frame that resumes 10,000 routines, each awaiting the next frame in a loop (100 objects, 100 each).
void BM_FrameOf10000Routines(benchmark::State& state) {
    Time::Reset();
    Scene scene;
    scene.Boot();
    long long resumes = 0;
    for (int o = 0; o < 100; ++o) {
        auto* host = scene.CreateObject("Host")->AddComponent<Host>();
        for (int i = 0; i < kCount / 100; ++i)
            host->StartCoroutine(EveryFrame(&resumes));
    }
    scene.Frame(kFrame);
    resumes = 0;
    RunFrames(state, scene);
    if (resumes != static_cast<long long>(state.iterations()) * kCount)
        state.SkipWithError("routines fell behind");
}
BENCHMARK(BM_FrameOf10000Routines)->Unit(benchmark::kMicrosecond);

// A frame that fires 10,000 repeating calls, each due every frame.
void BM_FrameOf10000RepeatingInvokes(benchmark::State& state) {
    Time::Reset();
    Scene scene;
    scene.Boot();
    long long fired = 0;
    for (int o = 0; o < 100; ++o) {
        auto* host = scene.CreateObject("Host")->AddComponent<Host>();
        for (int i = 0; i < kCount / 100; ++i)
            host->InvokeRepeating("tick", 0, kFrame, [&fired] { ++fired; });
    }
    scene.Frame(kFrame);
    fired = 0;
    RunFrames(state, scene);
    if (fired != static_cast<long long>(state.iterations()) * kCount)
        state.SkipWithError("calls fell behind");
}
BENCHMARK(BM_FrameOf10000RepeatingInvokes)->Unit(benchmark::kMicrosecond);

// Starting 10,000 routines beside 10,000 running ones (a start must not look at every routine), then
// ending them all by deactivating their object.
void BM_Start10000RoutinesBeside10000(benchmark::State& state) {
    Time::Reset();
    Scene scene;
    scene.Boot();
    long long resumes = 0;
    auto* resident = scene.CreateObject("Resident")->AddComponent<Host>();
    for (int i = 0; i < kCount; ++i)
        resident->StartCoroutine(EveryFrame(&resumes));
    GameObject* object = scene.CreateObject("Host");
    auto* host = object->AddComponent<Host>();
    for (auto _ : state) {
        for (int i = 0; i < kCount; ++i)
            host->StartCoroutine(EveryFrame(&resumes));
        object->SetActive(false);
        object->SetActive(true);
    }
    state.SetItemsProcessed(state.iterations() * kCount);
}
BENCHMARK(BM_Start10000RoutinesBeside10000)->Unit(benchmark::kMicrosecond);
}  // namespace

BENCHMARK_MAIN();
