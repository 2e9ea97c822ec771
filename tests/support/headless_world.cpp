#include "tests/support/headless_world.h"

#include <chrono>
#include <cstdlib>
#include <system_error>
#include <thread>

#include "app/scene/game_app.h"
#include "app/scene/run_settings.h"
#include "engine/audio/audio.h"
#include "engine/audio/recording_backend.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/core/settings.h"
#include "engine/host/host.h"
#include "engine/host/recording_host.h"
#include "engine/render/camera.h"
#include "engine/render/offscreen_backend.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/memory_store.h"
#include "engine/time/device_clock.h"
#include "engine/ui/ui_query.h"
#include "foundation/core/process_reset.h"
#include "foundation/panels/panel_manager.h"
#include "foundation/panels/ui_manager.h"

namespace testing_support {

HeadlessWorld::HeadlessWorld() : HeadlessWorld(Options{}) {}

HeadlessWorld::HeadlessWorld(Options options)
    : options_(options),
      store_(std::make_unique<engine::MemoryStore>()),
      clock_(std::make_unique<engine::TestDeviceClock>(options.start)),
      backend_(std::make_unique<engine::OffscreenBackend>(options.width, options.height)),
      server_(std::make_unique<LoopbackServer>()) {
    // A new run of the game, as a fresh start of the program would find it.
    ResetProcessState();
    engine::DeviceClock::Install(clock_.get());
    engine::Random::Global().Seed(options.seed);
    engine::Input::Reset();
    audio_ = &engine::RecordingBackend::Install();
    engine::Host::Reset();
    auto host = std::make_unique<engine::RecordingHost>();
    host_ = host.get();
    engine::Host::Install(std::move(host));
    std::string folder = (std::filesystem::temp_directory_path() / "corvane-world-XXXXXX").string();
    if (mkdtemp(folder.data()) != nullptr) dataFolder_ = folder;
    engine::DataFolder::Set(dataFolder_);
}

HeadlessWorld::~HeadlessWorld() {
    app_.reset();
    engine::Host::Reset();
    engine::Audio::Install(nullptr);
    engine::DeviceClock::Install(nullptr);
    engine::Input::Reset();
    engine::DataFolder::Set({});
    std::error_code ignored;
    if (!dataFolder_.empty()) std::filesystem::remove_all(dataFolder_, ignored);
}

void HeadlessWorld::Start() {
    if (app_) return;
    engine::Settings::Set("server_host", server_->host());
    // The loopback server speaks plain http; the game's default is https.
    if (!engine::Settings::Find("server_scheme")) engine::Settings::Set("server_scheme", "http");
    app::ApplyEngineSettings();
    app_ = std::make_unique<app::GameApp>(gameStore(), *backend_);
}

engine::PreferenceStore& HeadlessWorld::gameStore() {
    if (options_.store) return *options_.store;
    return *store_;
}

engine::Scene& HeadlessWorld::scene() {
    return app_->scene();
}

void HeadlessWorld::FrameWithInput() {
    clock_->Advance(options_.frameSeconds);
    app_->Frame(options_.frameSeconds);
    // The next frame sees only the input given after this one.
    engine::Input::BeginFrame();
}

void HeadlessWorld::Step() {
    if (!app_) Start();
    FrameWithInput();
}

bool HeadlessWorld::StepUntil(const std::function<bool()>& condition, int realLimitMs) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(realLimitMs);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > until) return false;
        Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

void HeadlessWorld::Advance(double seconds) {
    if (!app_) Start();
    int frames = static_cast<int>(seconds / options_.frameSeconds + 0.5);
    for (int i = 0; i < frames; ++i)
        FrameWithInput();
}

engine::GameObject* HeadlessWorld::Find(std::string_view pathOrName) {
    if (!app_) return nullptr;
    auto& s = app_->scene();
    return pathOrName.find('/') != std::string_view::npos ? s.FindPath(pathOrName) : s.Find(pathOrName);
}

std::vector<std::string> HeadlessWorld::ActivePanels() const {
    std::vector<std::string> panels;
    if (const PanelManager* manager = PanelManager::instance()) panels = manager->OpenPanelNames();
    for (auto& name : UIManager::Instance().OpenPanelNames())
        panels.push_back(std::move(name));
    return panels;
}

void HeadlessWorld::TapScreen(engine::Vec2 pixel) {
    if (!app_) Start();
    engine::Input::PointerDown(pixel);
    FrameWithInput();
    engine::Input::PointerUp(pixel);
    FrameWithInput();
}

void HeadlessWorld::TapWorld(float x, float y) {
    auto* camera = engine::Camera::main();
    if (!camera) {
        engine::log::Error("headless world: no main camera to tap the world through");
        return;
    }
    engine::Vec3 p = camera->WorldToScreenPoint({x, y, 0});
    TapScreen({p.x, p.y});
}

bool HeadlessWorld::TapObject(std::string_view pathOrName) {
    engine::GameObject* o = Find(pathOrName);
    if (!o || !o->activeInHierarchy()) {
        engine::log::Error("headless world: no active object \"{}\" to tap", pathOrName);
        return false;
    }
    TapScreen(engine::UiQuery::ScreenPointOf(*o));
    return true;
}

void HeadlessWorld::PressKey(engine::Key key) {
    if (!app_) Start();
    engine::Input::KeyDown(key);
    FrameWithInput();
    engine::Input::KeyUp(key);
}

bool HeadlessWorld::EnterLevelScene() {
    if (!app_) {
        // The title's intro dialogue counts as seen, or its last line would lead into the first level.
        gameStore().SetInt("IsTalk", 1);
        Start();
    }
    // The title's play button pops in 0.8 s after the title shows.
    Advance(1);
    if (engine::GameObject* overlay = Find("/Canvas/StartGamePanel")) {
        // A later start opens on the level scene under the title overlay, whose Play goes on into a
        // level: these flows want the level scene itself, so the overlay is set aside unpressed.
        overlay->SetActive(false);
        Advance(1.5);
        return Find("/Canvas/objLevel") != nullptr;
    }
    if (!TapObject("/Canvas/MainScene/PlayButton")) return false;
    // The fade takes 0.5 s; the level scene gives input back once its (empty) star flight has ended.
    Advance(1.5);
    return Find("/Canvas/objLevel") != nullptr;
}

bool HeadlessWorld::Screenshot(const std::filesystem::path& file) {
    if (!app_) Start();
    app_->Frame(0);
    return backend_->SavePng(file);
}

}  // namespace testing_support
