// The one scene: the camera, the UI canvas with the level scene and the game as two groups switched by
// SceneMngr, the managers, the panel roots, the mascot and the black fade above everything.
//
// Until the level-scene menu and the match mode bring their own screens, each group shows a small
// screen of its own (a backdrop, a title and one button) so that a player can switch between them.
#include <string>
#include <vector>

#include "app/scene/game_app.h"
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
#include "foundation/startup/data_manager_startup.h"
#include "foundation/widgets/effect_prefabs.h"
#include "foundation/widgets/widget_prefabs.h"
#include "localisation/device_language.h"
#include "localisation/prefabs/panel_language_prefab.h"
#include "localisation/scene_fonts.h"
#include "match/prefabs/card_prefab.h"
#include "pyramid/game_manager.h"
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

const std::vector<std::string> kSortingLayers = {"Default", "Corvane", "Card",     "Guide",
                                                 "Slot",    "Tip",     "BonusTip", "UIFront"};

// The tall-screen fit of the camera belongs to SetSize on screens taller than 9:16; the window keeps 9:16.
void BuildCamera(engine::Scene& scene) {
    GameObject* object = scene.CreateObject("Main Camera");
    auto* camera = object->AddComponent<engine::Camera>();
    camera->orthographicSize = kCameraSize;
    camera->backgroundColor = palette::kFeltDark;
    object->transform().SetLocalPosition({0, 0, -10});
}

RectTransform& Place(GameObject& object, Vec2 anchor, Vec2 position, Vec2 size) {
    auto& rect = RectTransform::Of(object);
    rect.SetAnchors(anchor, anchor);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    return rect;
}

GameObject& FullScreen(GameObject& parent, std::string name) {
    GameObject* object = engine::CreateUiObject(parent, std::move(name));
    RectTransform::Of(*object).FillParent();
    return *object;
}

engine::Image& Picture(GameObject& object, const char* art, bool sliced = false) {
    auto* image = object.AddComponent<engine::Image>();
    image->SetSprite(ArtLibrary::Get(art));
    if (sliced) image->SetType(engine::ImageType::Sliced);
    return *image;
}

engine::Text& Label(GameObject& parent, std::string text, int size, Color outline) {
    GameObject& object = FullScreen(parent, "Text");
    auto* label = object.AddComponent<engine::Text>();
    label->SetText(std::move(text));
    label->SetFont("Title");
    label->SetFontSize(size);
    label->SetAlignment(engine::TextAlign::MiddleCenter);
    label->SetHorizontalOverflow(engine::HorizontalWrapMode::Overflow);
    label->SetOutline(true, outline, 3);
    label->raycastTarget = false;
    return *label;
}

// A ribbon across the top of a screen with the screen's title on it.
void Title(GameObject& screen, std::string text) {
    GameObject* ribbon = engine::CreateUiObject(screen, "Title");
    Place(*ribbon, {0.5f, 1}, {0, -168}, {520, 112});
    Picture(*ribbon, "ui/panel/ribbon", true).raycastTarget = false;
    engine::Text& label = Label(*ribbon, std::move(text), 52, palette::kPanelRimDark);
    RectTransform::Of(label.gameObject()).SetOffsetMin({0, 10});
}

engine::Button& WideButton(GameObject& screen, const char* name, const char* art, std::string text,
                           Color rim) {
    GameObject* object = engine::CreateUiObject(screen, name);
    Place(*object, {0.5f, 0}, {0, 150}, {340, 116});
    Picture(*object, art, true);
    engine::Text& label = Label(*object, std::move(text), 50, rim);
    RectTransform::Of(label.gameObject()).SetOffsetMin({0, 6});
    return *object->AddComponent<engine::Button>();
}

// A card lying on a screen, `scale` times its design size and turned by `angle` degrees.
void Card(GameObject& parent, const char* art, Vec2 position, float angle, float scale = 1) {
    GameObject* card = engine::CreateUiObject(parent, "Card");
    Place(*card, {0.5f, 0.5f}, position, {ArtLibrary::kCardWidth * scale, ArtLibrary::kCardHeight * scale});
    card->transform().SetLocalEulerAngles({0, 0, angle});
    Picture(*card, art).raycastTarget = false;
}

// The level scene until the level-scene menu builds its own: the title, a fan of cards, and Play.
GameObject& BuildLevelScreen(GameObject& canvas) {
    GameObject& level = FullScreen(canvas, "objLevel");
    Picture(FullScreen(level, "Background"), "bg/level").raycastTarget = false;
    Title(level, "Corvane");

    GameObject& fan = FullScreen(level, "Cards");
    Card(fan, "card/face/spades/13", {-130, 70}, 14, 1.35f);
    Card(fan, "card/face/diamonds/12", {130, 70}, -14, 1.35f);
    Card(fan, "card/face/hearts/1", {0, 95}, 0, 1.45f);

    GameObject* caption = engine::CreateUiObject(level, "Level");
    Place(*caption, {0.5f, 0.5f}, {0, -190}, {420, 80});
    Label(*caption, "Level " + std::to_string(LevelDataManager::Instance().OpenLevelsCount()), 46,
          palette::kGreenRim);

    engine::Button& play = WideButton(level, "PlayButton", "ui/button/green", "Play", palette::kGreenRim);
    play.onClick.AddListener([] {
        if (AudioManager* audio = AudioManager::instance()) audio->PlaySound(SoundName::button_taped);
        if (SceneMngr* mngr = SceneMngr::Instance()) mngr->GotoSceneGame();
    });
    return level;
}

// The game until the match mode deals its own table: the felt, a few cards face down, and the way back.
GameObject& BuildGameScreen(GameObject& canvas) {
    GameObject& game = FullScreen(canvas, "objGame");
    Picture(FullScreen(game, "Background"), "bg/table").raycastTarget = false;
    Title(game, "Level " + std::to_string(LevelDataManager::Instance().OpenLevelsCount()));

    GameObject& table = FullScreen(game, "Table");
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column <= row; ++column)
            Card(table, "card/back",
                 {(static_cast<float>(column) - static_cast<float>(row) * 0.5f) * 130.0f,
                  230.0f - static_cast<float>(row) * 110.0f},
                 0);

    engine::Button& back = WideButton(game, "BackButton", "ui/button/blue", "Levels", palette::kBlueRim);
    auto* handler = back.gameObject().AddComponent<BackLevel>();
    back.onClick.AddListener(*handler, [handler] { handler->BackToLevelScene(); });
    game.SetActive(false);
    return game;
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
    engine::SortingLayers::Set(kSortingLayers);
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
    // The pyramid mode's screens are not in this scene: its switcher holds empty groups and records Main.
    managers->CreateChild("SceneManager")->AddComponent<SceneManager>();
    managers->CreateChild("GameManager")->AddComponent<GameManager>();
    BuildAvatar(game, *managers);

    // Foundation widgets: the level scene's scenery, the coin counter on both screens, the gold cards,
    // and the effects holder with its templates.
    BuildLevelSceneScenery(level);
    BuildCoinCounter(level);
    BuildGoldCardCounter(level);
    BuildCoinCounter(game);
    BuildEffectManager(*managers);

    // Both panel frameworks open their panels above the two screens and below the fade.
    BuildPanelManager(*canvas);
    BuildUIPanelViews(*canvas);
    RegisterLocalisationPrefabs();
    RegisterCardPrefab();

    mngr->imageSceneChange = engine::Handle<engine::Image>(&BuildFade(*canvas));
}

}  // namespace app
