// The game's program: a window by default, or a headless run that steps game time and can write a
// screenshot.
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "app/scene/game_app.h"
#include "app/scene/options.h"
#include "app/scene/run_settings.h"
#include "app/scene/screenshot_file.h"
#include "engine/audio/audio.h"
#include "engine/audio/mixer_backend.h"
#include "engine/core/log.h"
#include "engine/host/desktop_host.h"
#include "engine/host/host.h"
#include "engine/render/art_cache.h"
#include "engine/render/frame_pacing.h"
#include "engine/render/null_backend.h"
#include "engine/render/offscreen_backend.h"
#include "engine/render/window_backend.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/sqlite_store.h"
#include "engine/time/device_clock.h"
#include "engine/time/time.h"
#include "foundation/art/art_library.h"
#include "store/host_protocol.h"

namespace {

constexpr float kHeadlessStep = 1.0f / 60.0f;
// Art is painted ahead only in a wait at least this long, and ends this long before the next frame.
constexpr double kPaintAheadFrom = 0.004, kPaintAheadMargin = 0.002;

// Draws only the frames it is told to, so a headless run pays for the raster once, at the end.
class ScreenshotBackend : public engine::RenderBackend {
  public:
    ScreenshotBackend(int w, int h) : offscreen_(w, h) {}
    int width() const override { return offscreen_.width(); }
    int height() const override { return offscreen_.height(); }
    void Present(const engine::DrawList& list, engine::Color clear) override {
        if (draw_) offscreen_.Present(list, clear);
    }
    void DrawNextFrames(bool draw) { draw_ = draw; }
    // Empty when written, else why not.
    std::string Save(const std::filesystem::path& path) const {
        const std::vector<std::uint8_t> png = offscreen_.image().EncodePng();
        if (png.empty()) return "the picture could not be encoded";
        return app::ReplaceWithNewFile(path, png);
    }

  private:
    engine::OffscreenBackend offscreen_;
    bool draw_ = false;
};

std::unique_ptr<engine::SqliteStore> OpenStore(const std::filesystem::path& dataDir) {
    std::error_code ec;
    std::filesystem::create_directories(dataDir, ec);
    if (ec) {
        engine::log::Error("the data folder {} could not be made: {}", dataDir.string(), ec.message());
        return nullptr;
    }
    return engine::SqliteStore::Open(dataDir / engine::SqliteStore::kFileName);
}

int RunHeadless(const app::Options& o, engine::PreferenceStore& store, const std::filesystem::path& dataDir) {
    ScreenshotBackend backend(720, 1280);
    engine::Audio::Install(nullptr);  // silent
    app::GameApp game(store, backend);
    double remaining = o.advanceSeconds.value_or(0);
    while (remaining > 1e-9) {
        float step = static_cast<float>(std::min<double>(kHeadlessStep, remaining));
        remaining -= step;
        if (remaining <= 1e-9) backend.DrawNextFrames(true);
        game.Frame(step);
    }
    if (o.screenshot) {
        if (!o.advanceSeconds || *o.advanceSeconds <= 0) {
            backend.DrawNextFrames(true);
            game.Frame(0);
        }
        // Looked at again: the run took a while.
        std::string error = app::ScreenshotTargetProblem(*o.screenshot, dataDir);
        if (error.empty()) error = backend.Save(*o.screenshot);
        if (!error.empty()) {
            std::fprintf(stderr, "corvane: the screenshot could not be written: %s\n", error.c_str());
            return 1;
        }
    }
    return 0;
}

int RunWindow(const app::Options& o, engine::PreferenceStore& store) {
    auto window = engine::WindowBackend::Create("Corvane", o.windowWidth, o.windowHeight);
    if (!window) {
        std::fprintf(stderr,
                     "corvane: no display is available to open a window.\n"
                     "Run it with --headless (see --help), or under a virtual display: xvfb-run %s\n",
                     "./build/release/bin/corvane");
        return 1;
    }
    engine::Audio::Install(engine::MixerBackend::Open());
    app::GameApp game(store, *window);
    auto pauseConnection = window->onPause().Connect([&](bool paused) { game.SetPaused(paused); });
    auto* clock = engine::DeviceClock::Installed();
    double last = clock->MonotonicSeconds();
    // The game steps at its target rate whether or not anything moves, so every timer, tween and routine
    // keeps its time; a frame that draws what the window already shows is not drawn again (the window
    // skips it), which is what lets a still screen rest. The pacer holds the rate without vsync.
    engine::FramePacer pacer;
    bool paintAhead = true;
    while (!window->quitRequested() && !engine::Host::QuitRequested()) {
        window->PumpEvents();
        double now = clock->MonotonicSeconds();
        float dt = static_cast<float>(now - last);
        last = now;
        game.Frame(dt);
        const double next = pacer.NextFrameAt(clock->MonotonicSeconds(), engine::Time::targetFrameRate());
        // Spare time before the next frame paints art the scene holds but has not shown into the art
        // cache, so a later start finds it painted.
        if (paintAhead && next - clock->MonotonicSeconds() > kPaintAheadFrom)
            paintAhead = ArtLibrary::StoreAhead(next - clock->MonotonicSeconds() - kPaintAheadMargin);
        const double wait = next - clock->MonotonicSeconds();
        if (wait > 0.0005) std::this_thread::sleep_for(std::chrono::duration<double>(wait));
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    auto parsed = app::ParseOptions(args);
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "corvane: %s\n\n%s", parsed.error.c_str(), app::UsageText().c_str());
        return 2;
    }
    const app::Options& o = parsed.options;
    if (o.help) {
        std::fputs(app::UsageText().c_str(), stdout);
        return 0;
    }
    std::filesystem::path dataDir = o.dataDir.value_or(app::DefaultDataDir());
    if (o.screenshot) {
        if (const std::string problem = app::ScreenshotTargetProblem(*o.screenshot, dataDir);
            !problem.empty()) {
            std::fprintf(stderr, "corvane: %s\n", problem.c_str());
            return 2;
        }
    }
    if (!app::LoadRunSettings(o, dataDir)) return 2;
    engine::Host::Install(engine::DesktopHost::FromSettings(GameHostProtocol()));
    auto store = OpenStore(dataDir);
    // Also the folder the match mode's level tool and its plain developer levels are read beside.
    engine::DataFolder::Set(dataDir);
    if (!store) {
        std::fprintf(stderr, "corvane: the player's data in %s could not be opened (see the log above)\n",
                     dataDir.c_str());
        return 1;
    }
    // Art painted by an earlier start of this build is read back instead of painted again.
    engine::ArtCache::Open(dataDir / "art", ArtLibrary::CacheIdentity());
    return o.headless ? RunHeadless(o, *store, dataDir) : RunWindow(o, *store);
}
