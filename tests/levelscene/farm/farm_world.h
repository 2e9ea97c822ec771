#pragma once
// A small scene for the farm: the two panel frameworks with the shared toast, the sound player over the
// recording backend, an in-memory store and a set phone clock, and the farm page's object, which is
// made active (and so creates the controller) only when a test says so.
#include <cmath>
#include <string>

#include "engine/audio/audio.h"
#include "engine/audio/recording_backend.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/prefabs.h"
#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/storage/memory_store.h"
#include "engine/storage/preference_store.h"
#include "engine/time/device_clock.h"
#include "engine/time/time.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/panels/panel_links.h"
#include "foundation/panels/panel_manager.h"
#include "foundation/panels/panel_prefabs.h"
#include "foundation/panels/ui_manager.h"
#include "levelscene/farm/feed_controller.h"

namespace farm_test {

class FarmWorld {
  public:
    static constexpr float kFrame = 0.05f;

    FarmWorld() {
        engine::Screen::SetSize(720, 1280);
        engine::Input::Reset();
        engine::Time::Reset();
        engine::PlayerPrefs::Install(&store);
        engine::DeviceClock::Install(&clock);
        audio = &engine::RecordingBackend::Install();
        engine::TweenManager::Attach(scene);
        engine::Prefabs::Clear();
        PanelLinks::Clear();
        RegisterSharedPopupPrefabs();
        FeedController::bonus.clear();

        auto* camera = scene.CreateObject("Main Camera");
        camera->AddComponent<engine::Camera>();
        camera->transform().SetLocalPosition({0, 0, -10});
        scene.CreateObject("EventSystem")->AddComponent<engine::EventSystem>();
        AudioManager::Build(*scene.CreateObject("Manager"));
        canvas = scene.CreateObject("Canvas");
        engine::RectTransform::Of(*canvas);
        canvas->AddComponent<engine::Canvas>();
        canvas->AddComponent<engine::CanvasScaler>();
        BuildPanelManager(*canvas);
        BuildUIPanelViews(*canvas);
        farmPage = scene.CreateObject("FarmPage");
        farmPage->SetActive(false);
        farmPage->AddComponent<FeedController>();
    }
    ~FarmWorld() {
        FeedController::bonus.clear();
        PanelLinks::Clear();
        engine::Prefabs::Clear();
        engine::Audio::Install(nullptr);
        engine::DeviceClock::Install(nullptr);
        engine::PlayerPrefs::Install(nullptr);
        engine::Input::Reset();
    }
    FarmWorld(const FarmWorld&) = delete;
    FarmWorld& operator=(const FarmWorld&) = delete;

    void Boot() {
        scene.Boot();
        Step();
    }
    // Shows the farm page: the first time, the controller is created and starts.
    void OpenFarm() {
        farmPage->SetActive(true);
        Step();
        audio->Clear();
    }
    void Step() {
        engine::Input::BeginFrame();
        scene.Frame(kFrame);
    }
    FeedController& farm() { return *FeedController::Instance(); }
    std::size_t Plays(std::string_view clip) const { return audio->PlaysOf(clip).size(); }

    engine::log::Capture log;
    engine::MemoryStore store;
    engine::TestDeviceClock clock{engine::DateTime(2026, 3, 14, 10, 0)};
    engine::RecordingBackend* audio = nullptr;
    engine::Scene scene;
    engine::GameObject* canvas = nullptr;
    engine::GameObject* farmPage = nullptr;
};

}  // namespace farm_test
