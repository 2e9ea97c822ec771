/*
 * Builds a scene by hand and drives it frame by frame, without the real game around it. The
 * constructor resets the shared engine state before it creates objects; a test or derived world
 * then adds its own and calls Boot once. After that, Step, Run, Tap and PressBack move time on,
 * and Plays reads what the recording backend heard.
 */
#pragma once
// A small scene for tests of screens and panels: a camera, a canvas with its scaler and an event system,
// the sound player over the recording backend, frames of a fixed length, and taps through the input
// state as the window gives them. Worlds for particular screens add their own objects on top.
#include <cmath>
#include <string_view>

#include "engine/audio/audio.h"
#include "engine/audio/recording_backend.h"
#include "engine/core/game_object.h"
#include "engine/core/prefabs.h"
#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/render/sorting_layers.h"
#include "engine/time/time.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_query.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/panels/panel_links.h"
#include "foundation/scene/sorting_layer_names.h"

namespace testing_support {

class UiTestScene {
  public:
    // Twenty frames make one second.
    static constexpr float kFrame = 0.05f;

    UiTestScene() {
        engine::Screen::SetSize(720, 1280);
        engine::SortingLayers::Set(SceneSortingLayers());
        engine::Input::Reset();
        engine::Time::Reset();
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
    }
    // Virtual so that derived worlds can be destroyed through this type. The body runs before the
    // `scene` member is destroyed, and clears state that lives outside the scene.
    virtual ~UiTestScene() {
        PanelLinks::Clear();
        engine::Audio::Install(nullptr);
        engine::Input::Reset();
    }
    UiTestScene(const UiTestScene&) = delete;
    UiTestScene& operator=(const UiTestScene&) = delete;

    // The first frame runs here, and the sounds it made are dropped, so Plays counts from after
    // the start.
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
        // Rounds to the nearest frame, since a float quotient just under a whole number would lose
        // a frame if cut off: 0.12 s gives 2 frames, 0.02 s gives none.
        const int frames = static_cast<int>(std::lround(seconds / kFrame));
        for (int i = 0; i < frames; ++i)
            Step();
    }
    // The key goes down after BeginFrame and before the scene's frame, so that frame sees the
    // press. The release is left for the next frame.
    void PressBack() {
        engine::Input::BeginFrame();
        engine::Input::KeyDown(engine::Key::Escape);
        scene.Frame(kFrame);
        engine::Input::KeyUp(engine::Key::Escape);
    }
    // Press and release fall in two frames, so a tap takes 0.1 s. The point is worked out once,
    // before the press: an object that moves, or is destroyed, in the first frame is not asked
    // again.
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

    engine::RecordingBackend* audio = nullptr;
    engine::Scene scene;
    engine::GameObject* canvas = nullptr;
};

}  // namespace testing_support
