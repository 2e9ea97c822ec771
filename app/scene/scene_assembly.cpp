// The one scene: the camera, the UI canvas with the level scene and the game as two groups switched by
// SceneMngr, the managers, the panel roots, the mascot and the black fade above everything.
//
#include <string>
#include <vector>

#include "app/scene/game_app.h"
#include "app/scene/screen_parts.h"
#include "app/scene/screens.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/render/camera.h"
#include "engine/render/sorting_layers.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "foundation/art/art_library.h"
#include "foundation/art/palette.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/avatar/avatar_prefab.h"
#include "foundation/core/event.h"
#include "foundation/data/level_data_manager.h"
#include "foundation/panels/panel_prefabs.h"
#include "foundation/scene/back_level.h"
#include "foundation/scene/scene_manager.h"
#include "foundation/scene/scene_mngr.h"
#include "foundation/scene/sorting_layer_names.h"
#include "foundation/startup/data_manager_startup.h"
#include "foundation/widgets/effect_prefabs.h"
#include "foundation/widgets/widget_prefabs.h"
#include "localisation/device_language.h"
#include "localisation/prefabs/panel_language_prefab.h"
#include "localisation/scene_fonts.h"
#include "match/prefabs/card_prefab.h"
#include "pyramid/game_manager.h"
#include "pyramid/prefabs/pyramid_screen.h"
#include "rewards/reward_links_install.h"

namespace app {
namespace {

using engine::Color;
using engine::GameObject;
using engine::RectTransform;
using engine::Vec2;

constexpr Vec2 kReference{720, 1280};
// Half the visible height in world units on a 9:16 screen: one world unit is 100 canvas units.
constexpr float kCameraSize = 6.4f;
// The fade sits above every screen and panel, whatever layers and orders they draw on.
constexpr const char* kTopLayer = "UIFront";
constexpr int kFadeOrder = 1000;

// The tall-screen fit of the camera belongs to SetSize on screens taller than 9:16; the window keeps 9:16.
void BuildCamera(engine::Scene& scene) {
    GameObject* object = scene.CreateObject("Main Camera");
    auto* camera = object->AddComponent<engine::Camera>();
    camera->orthographicSize = kCameraSize;
    camera->backgroundColor = palette::kFeltDark;
    object->transform().SetLocalPosition({0, 0, -10});
}

// Black and full-screen; SceneMngr shows it only during a switch. While it shows it takes every tap,
// so nothing on the screens below can be pressed in the middle of a fade.
engine::Image& BuildFade(GameObject& canvas) {
    GameObject& fade = FullScreen(canvas, "SceneChange");
    auto* layer = fade.AddComponent<engine::Canvas>();
    layer->overrideSorting = true;
    layer->SetSortingLayerName(kTopLayer);
    layer->SetSortingOrder(kFadeOrder);
    auto* image = fade.AddComponent<engine::Image>();
    image->SetSprite(ArtLibrary::Get("ui/pixel"));
    image->SetColor(Color(0, 0, 0, 0));
    fade.SetActive(false);
    return *image;
}

}  // namespace

void BuildScene(engine::Scene& scene) {
    engine::SortingLayers::Set(SceneSortingLayers());
    BuildCamera(scene);

    GameObject* eventObject = scene.CreateObject("EventSystem");
    auto* eventSystem = eventObject->AddComponent<engine::EventSystem>();
    eventObject->AddComponent<Event>()->eventSystem = eventSystem;

    GameObject* canvas = scene.CreateObject("Canvas");
    RectTransform::Of(*canvas);
    canvas->AddComponent<engine::Canvas>();
    auto* scaler = canvas->AddComponent<engine::CanvasScaler>();
    scaler->referenceResolution = kReference;
    scaler->screenMatchMode = engine::ScreenMatchMode::MatchWidthOrHeight;
    scaler->matchWidthOrHeight = 0;  // the width is kept; taller screens get a taller canvas

    GameObject& level = BuildLevelScreen(*canvas);
    GameObject& game = BuildGameScreen(*canvas);

    // The managers boot first, in the order their BootOrder gives.
    GameObject* managers = scene.CreateObject("Manager");
    // The player-data start-up (DataManager) boots before everything; the rewards' first-run writes and
    // wheel ticks reach the foundation through its links.
    InstallRewardLinks();
    DataManagerStartup::Build(*managers, [] { return std::string(DeviceLanguageName()); });
    AudioManager::Build(*managers);
    auto* mngr = managers->CreateChild("SceneMngr")->AddComponent<SceneMngr>();
    mngr->objLevel = engine::Handle<GameObject>(&level);
    mngr->objGame = engine::Handle<GameObject>(&game);
    mngr->eventSystem = engine::Handle<engine::EventSystem>(eventSystem);
    // The scene's two fonts: each chain draws every script of the text table.
    SceneFonts::Install(*mngr);
    // The pyramid mode's switcher: its level map and play screen come below; nothing shows them at the
    // start, so it records Main.
    auto* switcher = managers->CreateChild("SceneManager")->AddComponent<SceneManager>();
    auto* pyramidController = managers->CreateChild("GameManager")->AddComponent<GameManager>();
    BuildAvatar(game, *managers);

    // Foundation widgets: the level scene's scenery, the coin counter on both screens, the gold cards,
    // and the effects holder with its templates.
    BuildLevelSceneScenery(level);
    BuildCoinCounter(level);
    BuildGoldCardCounter(level);
    BuildCoinCounter(game);
    BuildEffectManager(*managers);

    // What each subsystem places on the screens and among the managers.
    PlaceMatchPlay(game, *managers);
    PlaceLevelResults(game, *managers);
    PlaceStore(level, game, *managers);
    PlaceLevelScene(level, *managers);
    PlaceFarm(level, *managers);
    PlaceStoreOnPanels();

    // The pyramid mode's play screen, the switcher's play group, above the two screens.
    pyramid::BuildPyramidScreen(*canvas, *pyramidController, *switcher);
    PlacePyramidMap(*canvas, *switcher);

    // Both panel frameworks open their panels above the two screens and below the fade.
    if (GameObject* panelRoot = BuildPanelManager(*canvas)) PlaceMapPanels(*panelRoot);
    BuildUIPanelViews(*canvas);
    RegisterLocalisationPrefabs();
    RegisterCardPrefab();

    mngr->imageSceneChange = engine::Handle<engine::Image>(&BuildFade(*canvas));
}

}  // namespace app
