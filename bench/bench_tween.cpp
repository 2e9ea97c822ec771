// The tween manager's frame: 10,000 running move tweens on 10,000 transforms, one Update per iteration.
// Run the release build (make bench); the figure to quote is the median of the repetitions.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/tween/tween.h"

using namespace engine;

namespace {

constexpr int kTweens = 10'000;
constexpr float kFrame = 1.0f / 60.0f;

enum class Space { World, Local, WorldUnderParent };

// A scene of kTweens cards, each moving back and forth for ever, so every frame steps all of them.
struct MovingCards {
    explicit MovingCards(Space space) : manager(TweenManager::Of(scene)) {
        GameObject* table = scene.CreateObject("table");
        table->transform().SetLocalPosition({1, 2, 0});
        table->transform().SetLocalScale({0.5f, 0.5f, 1});
        for (int i = 0; i < kTweens; ++i) {
            GameObject* card = scene.CreateObject("card", space == Space::WorldUnderParent ? table : nullptr);
            const Vec3 to{static_cast<float>(i % 100), static_cast<float>(i / 100), 0};
            TweenHandle move = space == Space::Local ? DoLocalMove(card->transform(), to, 1.0f)
                                                     : DoMove(card->transform(), to, 1.0f);
            move.SetLoops(-1, LoopType::Yoyo).SetDelay(static_cast<float>(i % 7) * 0.01f);
        }
        for (int i = 0; i < 10; ++i)
            manager.Update(kFrame);  // every tween started
    }
    Scene scene;
    TweenManager& manager;
};

void Run(benchmark::State& state, Space space) {
    MovingCards cards(space);
    for (auto _ : state) {
        cards.manager.Update(kFrame);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kTweens);
    state.counters["tweens"] = static_cast<double>(cards.manager.ActiveCount());
}

void BM_UpdateMove10k(benchmark::State& state) {
    Run(state, Space::World);
}
void BM_UpdateLocalMove10k(benchmark::State& state) {
    Run(state, Space::Local);
}
void BM_UpdateMoveUnderParent10k(benchmark::State& state) {
    Run(state, Space::WorldUnderParent);
}

BENCHMARK(BM_UpdateMove10k)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(BM_UpdateLocalMove10k)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(BM_UpdateMoveUnderParent10k)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
