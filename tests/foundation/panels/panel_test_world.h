/*
 * Builds the scene the panel tests run in: construction installs the member store as the
 * preference store, then builds the panel manager's root and the views root on the canvas
 * inherited from the UI test scene. The constructor does not boot the scene, so a test can
 * register its prefabs first and then call Boot itself. The accessors look up the managers and the
 * mask afresh on each call.
 */
#pragma once
// A small scene for the panel frameworks: the shared UI test scene with an in-memory store and the two
// panel roots as the game builds them.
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
#include "tests/support/ui_test_scene.h"

namespace panels_test {

class PanelTestWorld : public testing_support::UiTestScene {
  public:
    PanelTestWorld() {
        engine::PlayerPrefs::Install(&store);
        panelRoot = BuildPanelManager(*canvas);
        viewsRoot = BuildUIPanelViews(*canvas);
    }
    // The destructor body runs before the members are destroyed, so PlayerPrefs lets go of the
    // store while it still exists.
    ~PanelTestWorld() override { engine::PlayerPrefs::Install(nullptr); }

    // Dereferenced without a check, so a PanelManager instance must exist.
    PanelManager& panels() { return *PanelManager::instance(); }
    UIManager& ui() { return UIManager::Instance(); }
    engine::GameObject& mask() { return *viewsRoot->FindChild("PanelMask"); }
    float maskAlpha() { return ui().MaskImage()->alpha(); }

    engine::log::Capture log;
    engine::MemoryStore store;
    engine::GameObject* panelRoot = nullptr;
    engine::GameObject* viewsRoot = nullptr;
};

}  // namespace panels_test
