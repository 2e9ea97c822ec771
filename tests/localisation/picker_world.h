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
#include "tests/support/ui_test_scene.h"

namespace localisation_test {

class PickerWorld : public testing_support::UiTestScene {
  public:
    static constexpr int kWidth = 720, kHeight = 1280;

    PickerWorld() : backend(kWidth, kHeight) {
        RegisterLocalisationPrefabs();
        // Something behind the picker, as the settings screen would be.
        auto* backdrop = engine::CreateUiObject(*canvas, "Backdrop");
        engine::RectTransform::Of(*backdrop).FillParent();
        UsePanelArt(*backdrop->AddComponent<engine::Image>(), "bg/level/sky", palette::kFelt);
        panelRoot = BuildPanelManager(*canvas);
    }
    ~PickerWorld() override {
        engine::RenderSystem::Detach(scene);
        engine::Prefabs::Clear();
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

    engine::OffscreenBackend backend;
    engine::GameObject* panelRoot = nullptr;
};

}  // namespace localisation_test
