#pragma once
// A small scene for the panel frameworks: a camera, a canvas with its scaler and event system, the sound
// player over the recording backend, and the two panel roots as the game builds them.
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
#include "engine/time/time.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_query.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/panels/panel_links.h"
#include "foundation/panels/panel_manager.h"
#include "foundation/panels/panel_prefabs.h"
#include "foundation/panels/ui_manager.h"

namespace panels_test {

class PanelTestWorld {
  public:
    static constexpr float kFrame = 0.05f;

    PanelTestWorld() {
        engine::Screen::SetSize(720, 1280);
        engine::Input::Reset();
        engine::Time::Reset();
        engine::PlayerPrefs::Install(&store);
        audio = &engine::RecordingBackend::Install();
        engine::TweenManager::Attach(scene);
        engine::Prefabs::Clear();
        PanelLinks::Clear();

        auto* camera = scene.CreateObject("Main Camera");
        camera->AddComponent<engine::Camera>();
        camera->transform().SetLocalPosition({0, 0, -10});
        scene.CreateObject("EventSystem")->AddComponent<engine::EventSystem>();
        AudioManager::Build(*scene.CreateObject("Manager"));
        canvas = scene.CreateObject("Canvas");
        engine::RectTransform::Of(*canvas);
        canvas->AddComponent<engine::Canvas>();
        canvas->AddComponent<engine::CanvasScaler>();
        panelRoot = BuildPanelManager(*canvas);
        viewsRoot = BuildUIPanelViews(*canvas);
    }
    ~PanelTestWorld() {
        PanelLinks::Clear();
        engine::Audio::Install(nullptr);
        engine::PlayerPrefs::Install(nullptr);
        engine::Input::Reset();
    }
    PanelTestWorld(const PanelTestWorld&) = delete;
    PanelTestWorld& operator=(const PanelTestWorld&) = delete;

    void Boot() {
        scene.Boot();
        Step();
        audio->Clear();
    }
    void Step() {
        engine::Input::BeginFrame();
        scene.Frame(kFrame);
    }
    void Run(float seconds) {
        const int frames = static_cast<int>(std::lround(seconds / kFrame));
        for (int i = 0; i < frames; ++i)
            Step();
    }
    void PressBack() {
        engine::Input::BeginFrame();
        engine::Input::KeyDown(engine::Key::Escape);
        scene.Frame(kFrame);
        engine::Input::KeyUp(engine::Key::Escape);
    }
    void Tap(engine::GameObject& object) {
        const engine::Vec2 at = engine::UiQuery::ScreenPointOf(object);
        engine::Input::BeginFrame();
        engine::Input::PointerDown(at);
        scene.Frame(kFrame);
        engine::Input::BeginFrame();
        engine::Input::PointerUp(at);
        scene.Frame(kFrame);
    }
    std::size_t Plays(std::string_view clip) const { return audio->PlaysOf(clip).size(); }

    PanelManager& panels() { return *PanelManager::instance(); }
    UIManager& ui() { return UIManager::Instance(); }
    engine::GameObject& mask() { return *viewsRoot->FindChild("PanelMask"); }
    float maskAlpha() { return ui().MaskImage()->alpha(); }

    engine::log::Capture log;
    engine::MemoryStore store;
    engine::RecordingBackend* audio = nullptr;
    engine::Scene scene;
    engine::GameObject* canvas = nullptr;
    engine::GameObject* panelRoot = nullptr;
    engine::GameObject* viewsRoot = nullptr;
};

}  // namespace panels_test
