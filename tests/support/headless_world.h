#pragma once
// The headless world: the real game scene with a fake device clock, an in-memory store, the recording
// audio backend, the offscreen renderer and a loopback HTTP server. Tests start the game, tap objects by
// name, advance time, and read what is on screen and in the store.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/input/input.h"
#include "engine/time/date_time.h"
#include "tests/support/loopback_server.h"

namespace engine {
class GameObject;
class MemoryStore;
class OffscreenBackend;
class PreferenceStore;
class RecordingBackend;
class RecordingHost;
class Scene;
class TestDeviceClock;
}  // namespace engine

namespace app {
class GameApp;
}

namespace testing_support {

class HeadlessWorld {
  public:
    struct Options {
        int width = 720;
        int height = 1280;
        engine::DateTime start{2026, 12, 27, 12, 0, 0};
        unsigned long long seed = 1;
        float frameSeconds = 1.0f / 60.0f;
        // The store the game plays on instead of the in-memory one (it must outlive the world).
        engine::PreferenceStore* store = nullptr;
    };

    HeadlessWorld();
    explicit HeadlessWorld(Options options);
    ~HeadlessWorld();
    HeadlessWorld(const HeadlessWorld&) = delete;
    HeadlessWorld& operator=(const HeadlessWorld&) = delete;

    // What the game will find when it starts; set values in the store before Start.
    engine::MemoryStore& store() { return *store_; }
    // The store the game plays on: options.store when given, else store().
    engine::PreferenceStore& gameStore();
    engine::TestDeviceClock& clock() { return *clock_; }
    engine::RecordingBackend& audio() { return *audio_; }
    LoopbackServer& server() { return *server_; }
    // The game's data folder: a fresh folder of this world's own, removed with it.
    const std::filesystem::path& dataFolder() const { return dataFolder_; }
    // The host the game talks to: every call it made, and the callbacks a test injects (until a test
    // installs another host of its own).
    engine::RecordingHost& host() { return *host_; }
    // The offscreen renderer the game draws into: the last frame presented, and its whole raster.
    engine::OffscreenBackend& renderer() { return *backend_; }
    const engine::log::Capture& log() const { return log_; }

    // Builds and boots the game's scene (the server is the game's server from here on).
    void Start();
    bool started() const { return app_ != nullptr; }
    engine::Scene& scene();

    // Runs frames of fixed length for that much game time; the device clock moves with it.
    void Advance(double seconds);
    void Step();
    // Steps frames until `condition` holds, or false once `realLimitMs` of real time have passed: for
    // what the loopback server answers in real time (the limit lies above the client's time-outs).
    bool StepUntil(const std::function<bool()>& condition, int realLimitMs = 8000);

    // Object by path ("/Canvas/Panel/Button") or by name, active ones only.
    engine::GameObject* Find(std::string_view pathOrName);
    // The open panels of both panel frameworks as they report them, bottom first: the first framework's
    // stack, then the second's.
    std::vector<std::string> ActivePanels() const;
    // Presses and releases the pointer on the object's centre (UI rect or world position). False when the
    // object is not found or not active.
    bool TapObject(std::string_view pathOrName);
    // Presses and releases the pointer at a screen pixel (origin bottom-left) or a world point.
    void TapScreen(engine::Vec2 pixel);
    void TapWorld(float x, float y);
    void PressKey(engine::Key key);

    // From the title into the level scene, as a player does: the title's Play once it has popped in,
    // then the fade and the level scene's popup chain, until the level scene takes taps. Starts the game
    // when it has not started, with the title's intro dialogue counted as seen. False when the title's button
    // or the level scene does not come. On a later start (a store that has started before) the game opens
    // on the level scene under the title overlay; the overlay is then set aside without its Play.
    bool EnterLevelScene();

    // Renders the present frame and writes it as PNG.
    bool Screenshot(const std::filesystem::path& file);

  private:
    void FrameWithInput();

    Options options_;
    engine::log::Capture log_;
    std::unique_ptr<engine::MemoryStore> store_;
    std::unique_ptr<engine::TestDeviceClock> clock_;
    std::unique_ptr<engine::OffscreenBackend> backend_;
    std::unique_ptr<LoopbackServer> server_;
    engine::RecordingBackend* audio_ = nullptr;
    engine::RecordingHost* host_ = nullptr;  // owned by engine::Host
    std::unique_ptr<app::GameApp> app_;
    std::filesystem::path dataFolder_;
};

}  // namespace testing_support
