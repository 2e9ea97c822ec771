#pragma once
// A small scene around the language picker: a camera, a canvas with its scaler and event system, the
// sound player over the recording backend, the first panel framework's root and the picker's builder,
// and an offscreen target to take pictures with.
#include <cmath>
#include <string>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/audio/recording_backend.h"
#include "engine/core/game_object.h"
#include "engine/core/prefabs.h"
#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/offscreen_backend.h"
#include "engine/render/render_backend.h"
#include "engine/render/screen.h"
#include "engine/time/time.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_query.h"
#include "foundation/art/palette.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/panels/panel_art.h"
#include "foundation/panels/panel_links.h"
#include "foundation/panels/panel_manager.h"
#include "foundation/panels/panel_prefabs.h"
#include "localisation/panel_language.h"
#include "localisation/prefabs/panel_language_prefab.h"

namespace localisation_test {

class PickerWorld {
  public:
    static constexpr int kWidth = 720, kHeight = 1280;
    static constexpr float kFrame = 0.05f;

    PickerWorld() : backend(kWidth, kHeight) {
        engine::Screen::SetSize(kWidth, kHeight);
        engine::Input::Reset();
        engine::Time::Reset();
        audio = &engine::RecordingBackend::Install();
        engine::TweenManager::Attach(scene);
        engine::Prefabs::Clear();
        PanelLinks::Clear();
        RegisterLocalisationPrefabs();

        auto* camera = scene.CreateObject("Main Camera");
        camera->AddComponent<engine::Camera>();
        camera->transform().SetLocalPosition({0, 0, -10});
        scene.CreateObject("EventSystem")->AddComponent<engine::EventSystem>();
        AudioManager::Build(*scene.CreateObject("Manager"));
        canvas = scene.CreateObject("Canvas");
        engine::RectTransform::Of(*canvas);
        canvas->AddComponent<engine::Canvas>();
        canvas->AddComponent<engine::CanvasScaler>();
        // Something behind the picker, as the settings screen would be.
        auto* backdrop = engine::CreateUiObject(*canvas, "Backdrop");
        engine::RectTransform::Of(*backdrop).FillParent();
        UsePanelArt(*backdrop->AddComponent<engine::Image>(), "bg/level/sky", palette::kFelt);
        panelRoot = BuildPanelManager(*canvas);
    }
    ~PickerWorld() {
        engine::RenderSystem::Detach(scene);
        PanelLinks::Clear();
        engine::Prefabs::Clear();
        engine::Audio::Install(nullptr);
        engine::Input::Reset();
    }
    PickerWorld(const PickerWorld&) = delete;
    PickerWorld& operator=(const PickerWorld&) = delete;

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
    void Tap(engine::GameObject& object) {
        const engine::Vec2 at = engine::UiQuery::ScreenPointOf(object);
        engine::Input::BeginFrame();
        engine::Input::PointerDown(at);
        scene.Frame(kFrame);
        engine::Input::BeginFrame();
        engine::Input::PointerUp(at);
        scene.Frame(kFrame);
    }

    PanelManager& panels() { return *PanelManager::instance(); }
    // Opens the picker and lets its entry animation finish.
    PanelLanguage& OpenPicker() {
        panels().EnterPanel(PanelType::Language);
        Run(1);
        return *static_cast<PanelLanguage*>(panels().GetPanel(PanelType::Language));
    }
    engine::GameObject& Picker() { return *panelRoot->FindChild("Language"); }
    engine::GameObject& Part(const std::string& path) { return *Picker().FindPath("Panel/" + path); }
    engine::GameObject& Row(int row) { return Part("Rows/Row" + std::to_string(row)); }
    // The rows whose mark shows.
    std::vector<int> MarkedRows() {
        std::vector<int> rows;
        for (int row = 0; row < PanelLanguage::kRowCount; ++row)
            if (Row(row).FindChild("Mark")->activeSelf()) rows.push_back(row);
        return rows;
    }
    // Draws the next frames offscreen.
    void RenderOffscreen() { engine::RenderSystem::Attach(scene, backend); }

    engine::RecordingBackend* audio = nullptr;
    engine::OffscreenBackend backend;
    engine::Scene scene;
    engine::GameObject* canvas = nullptr;
    engine::GameObject* panelRoot = nullptr;
};

}  // namespace localisation_test
