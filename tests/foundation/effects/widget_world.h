/*
 * Puts the engine's global services into a known state, builds the scene on top of them, and takes
 * the services away again on destruction. A test creates the world, adds its objects, calls Boot
 * once and then advances time with Step, Run or Tap. Screen sizes and other settings that differ
 * from the defaults go between construction and Boot. The services are shared by the whole
 * process, so one world should be alive at a time.
 */
#pragma once
// A small scene for the foundation's widgets: a camera, a 720 x 1280 canvas, an in-memory store, a set
// device clock and recorded sound, stepped in frames of 0.05 s.
#include <cmath>
#include <string>

#include "engine/audio/audio.h"
#include "engine/audio/recording_backend.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/prefabs.h"
#include "engine/core/random.h"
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
#include "engine/ui/rect_transform.h"

namespace widgets_test {

class WidgetWorld {
  public:
    static constexpr float kFrame = 0.05f;

    WidgetWorld() {
        engine::Screen::SetSize(720, 1280);
        engine::Screen::SetCurrentResolution({720, 1280});
        engine::Input::Reset();
        engine::Time::Reset();
        engine::PlayerPrefs::Install(&store);
        engine::DeviceClock::Install(&clock);
        audio = &engine::RecordingBackend::Install();
        engine::TweenManager::Attach(scene);
        engine::Prefabs::Clear();
        // A fixed seed makes random choices repeat from run to run.
        engine::Random::Global().Seed(7);
        auto* camera = scene.CreateObject("Main Camera");
        camera->AddComponent<engine::Camera>();
        camera->transform().SetLocalPosition({0, 0, -10});
        canvas = scene.CreateObject("Canvas");
        engine::RectTransform::Of(*canvas);
        canvas->AddComponent<engine::Canvas>();
        canvas->AddComponent<engine::CanvasScaler>();
    }
    // The body runs before the members are destroyed, so the globals let go of store and clock
    // while both still exist.
    ~WidgetWorld() {
        engine::Prefabs::Clear();
        engine::Audio::Install(nullptr);
        engine::DeviceClock::Install(nullptr);
        engine::PlayerPrefs::Install(nullptr);
        engine::Input::Reset();
    }
    // The globals are given the addresses of this object's store and clock, and a copy's
    // destructor would uninstall them under the original.
    WidgetWorld(const WidgetWorld&) = delete;
    WidgetWorld& operator=(const WidgetWorld&) = delete;

    engine::GameObject& Ui(std::string name, engine::GameObject* parent = nullptr) {
        return *engine::CreateUiObject(parent ? *parent : *canvas, std::move(name));
    }
    void Boot() { scene.Boot(); }
    void Step() {
        engine::Input::BeginFrame();
        scene.Frame(kFrame);
    }
    void Run(float seconds) {
        // Rounding keeps float error from dropping a frame: 0.15 / 0.05 may come out just under 3
        // and must still give three steps.
        const int frames = static_cast<int>(std::lround(seconds / kFrame));
        for (int i = 0; i < frames; ++i)
            Step();
    }
    // A press anywhere on the screen, in a frame of its own.
    void Tap() {
        engine::Input::BeginFrame();
        engine::Input::PointerDown({360, 640});
        scene.Frame(kFrame);
        engine::Input::BeginFrame();
        engine::Input::PointerUp({360, 640});
        scene.Frame(kFrame);
    }

    engine::log::Capture log;
    engine::MemoryStore store;
    engine::TestDeviceClock clock;
    engine::RecordingBackend* audio = nullptr;
    // Declared after store and clock, so the scene and its components are destroyed before them.
    engine::Scene scene;
    engine::GameObject* canvas = nullptr;
};

}  // namespace widgets_test
