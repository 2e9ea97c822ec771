// The window's frames on the game's idle screens, as the processor path paints them at the window's
// 540x960: a later start's level scene under the title overlay (the card rain), the plain level scene,
// and a first start's title. Ten seconds of frames are recorded from the real scene first; then each
// benchmark iteration brings the painter's picture to the next frame. The counters give what a frame
// costs in pixels: the damage shown, the pixels shaded over it (each drawn command's share of it), and
// the pixels of the base repaired.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "app/scene/game_app.h"
#include "engine/audio/audio.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/process_reset.h"
#include "engine/core/scene.h"
#include "engine/host/desktop_host.h"
#include "engine/host/host.h"
#include "engine/render/damage_painter.h"
#include "engine/render/render_backend.h"
#include "engine/storage/memory_store.h"
#include "store/host_protocol.h"

namespace {

constexpr int kWidth = 540, kHeight = 960;
constexpr float kFrame = 1.0f / 60;
constexpr int kFrames = 600;

// Keeps every frame presented.
class RecordingFrames : public engine::RenderBackend {
  public:
    int width() const override { return kWidth; }
    int height() const override { return kHeight; }
    void Present(const engine::DrawList& list, engine::Color clear) override {
        if (!recording) return;
        frames.push_back(list);
        clear_ = clear;
    }
    bool recording = false;
    std::vector<engine::DrawList> frames;
    engine::Color clear_;
};

enum class Screen { TitleOverLevelScene, LevelScene, FirstTitle };

struct Recorded {
    std::vector<engine::DrawList> frames;
    engine::Color clear;
};

Recorded Record(Screen screen) {
    engine::log::SetLevel(engine::log::Level::Off);
    engine::ResetProcessState();
    engine::Audio::Install(nullptr);
    engine::Host::Install(engine::DesktopHost::FromSettings(GameHostProtocol()));
    engine::MemoryStore store;
    if (screen != Screen::FirstTitle) {
        store.SetInt("First", 1);
        store.SetInt("IsTalk", 1);
    }
    RecordingFrames backend;
    app::GameApp game(store, backend);
    for (int i = 0; i < 120; ++i)
        game.Frame(kFrame);
    if (screen == Screen::LevelScene) {
        if (engine::GameObject* overlay = game.scene().FindPath("/Canvas/StartGamePanel"))
            overlay->SetActive(false);
        for (int i = 0; i < 120; ++i)
            game.Frame(kFrame);
    }
    backend.recording = true;
    for (int i = 0; i < kFrames; ++i)
        game.Frame(kFrame);
    return {std::move(backend.frames), backend.clear_};
}

void BM_IdleFrame(benchmark::State& state) {
    const Recorded recorded = Record(static_cast<Screen>(state.range(0)));
    engine::DamagePainter painter;
    painter.Resize(kWidth, kHeight);
    // One pass first, so the base is what it is after a while on the screen.
    for (const engine::DrawList& list : recorded.frames)
        painter.Paint(list, recorded.clear);
    const engine::DamagePainter::Counts before = painter.counts();
    std::size_t next = 0;
    long long frames = 0;
    for (auto _ : state) {
        painter.Paint(recorded.frames[next], recorded.clear);
        next = (next + 1) % recorded.frames.size();
        ++frames;
    }
    const engine::DamagePainter::Counts after = painter.counts();
    const double n = static_cast<double>(std::max(1LL, frames));
    state.counters["shown_px"] = static_cast<double>(after.shown - before.shown) / n;
    state.counters["shaded_px"] = static_cast<double>(after.shaded - before.shaded) / n;
    state.counters["repaired_px"] = static_cast<double>(after.repaired - before.repaired) / n;
    state.counters["rects"] = static_cast<double>(after.rects - before.rects) / n;
    state.counters["baked"] = static_cast<double>(painter.bakedCommands());
    state.counters["floor"] = static_cast<double>(painter.floorCommands());
    state.counters["commands"] = static_cast<double>(recorded.frames.back().commands().size());
    state.SetLabel(state.range(0) == 0   ? "title over level scene"
                   : state.range(0) == 1 ? "level scene"
                                         : "first start's title");
}
BENCHMARK(BM_IdleFrame)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->Iterations(kFrames);

}  // namespace

BENCHMARK_MAIN();
