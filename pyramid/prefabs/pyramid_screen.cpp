#include "pyramid/prefabs/pyramid_screen.h"

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "foundation/art/art_library.h"
#include "foundation/art/palette.h"
#include "foundation/scene/scene_manager.h"
#include "pyramid/card.h"
#include "pyramid/game_manager.h"
#include "pyramid/num_show_score.h"

namespace pyramid {
namespace {

using engine::GameObject;
using engine::Vec2;

GameObject& Child(GameObject& parent, const char* name, Vec2 anchor, Vec2 position, Vec2 size) {
    GameObject* object = engine::CreateUiObject(parent, name);
    engine::RectTransform& rect = engine::RectTransform::Of(*object);
    rect.SetAnchorMin(anchor);
    rect.SetAnchorMax(anchor);
    rect.SetAnchoredPosition(position);
    rect.SetSizeDelta(size);
    return *object;
}

engine::Image& Picture(GameObject& object, const char* art, bool sliced = false) {
    auto* image = object.AddComponent<engine::Image>();
    image->SetSprite(ArtLibrary::Get(art));
    if (sliced) image->SetType(engine::ImageType::Sliced);
    return *image;
}

engine::Text& Label(GameObject& parent, const char* name, Vec2 anchor, Vec2 at, int size,
                    std::string text = {}) {
    GameObject& object = Child(parent, name, anchor, at, {260, 60});
    auto* label = object.AddComponent<engine::Text>();
    label->SetText(std::move(text));
    label->SetFont("Title");
    label->SetFontSize(size);
    label->SetAlignment(engine::TextAlign::MiddleCenter);
    label->SetHorizontalOverflow(engine::HorizontalWrapMode::Overflow);
    label->SetOutline(true, palette::kPanelRimDark, 3);
    label->raycastTarget = false;
    return *label;
}

// One goal of the goal panel: an icon and its count.
engine::Text& Goal(GameObject& panel, const char* name, const char* icon, float x) {
    GameObject& slot = Child(panel, name, {0.5f, 0.5f}, {x, 0}, {120, 100});
    Picture(Child(slot, "Icon", {0.5f, 0.5f}, {0, 12}, {52, 72}), icon).raycastTarget = false;
    return Label(slot, "Count", {0.5f, 0.5f}, {0, -36}, 30);
}

}  // namespace

void BuildPyramidScreen(GameObject& canvas, GameManager& controller, SceneManager& switcher) {
    GameObject* screen = engine::CreateUiObject(canvas, "PyramidPlay");
    engine::RectTransform& rect = engine::RectTransform::Of(*screen);
    rect.SetAnchorMin({0, 0});
    rect.SetAnchorMax({1, 1});
    rect.SetSizeDelta({0, 0});
    GameObject& background = Child(*screen, "PyramidBackground", {0.5f, 0.5f}, {0, 0}, {720, 1600});
    Picture(background, "bg/table");

    // The goal panel across the top: gold, blue and combo goals, the target and the running score.
    GameObject& panel = Child(*screen, "GoalPanel", {0.5f, 1}, {0, -95}, {680, 150});
    Picture(panel, "ui/panel", true).raycastTarget = false;
    controller.textGold = engine::Handle<engine::Text>(&Goal(panel, "GoldGoal", "card/back/gold", -250));
    controller.textBlue = engine::Handle<engine::Text>(&Goal(panel, "BlueGoal", "card/back/blue", -130));
    GameObject& combo = Child(panel, "ComboGoal", {0.5f, 0.5f}, {0, 0}, {140, 100});
    Label(combo, "Label", {0.5f, 0.5f}, {0, 16}, 26, "Combo");
    controller.textCombo = engine::Handle<engine::Text>(&Label(combo, "Count", {0.5f, 0.5f}, {0, -30}, 30));
    Label(panel, "TargetLabel", {0.5f, 0.5f}, {200, 42}, 22, "Target");
    controller.textTarget =
        engine::Handle<engine::Text>(&Label(panel, "Target", {0.5f, 0.5f}, {200, 12}, 28));
    controller.textScore = engine::Handle<engine::Text>(&Label(panel, "Score", {0.5f, 0.5f}, {200, -30}, 40));
    controller.textLevel =
        engine::Handle<engine::Text>(&Label(*screen, "LevelText", {0.5f, 1}, {0, -200}, 34));
    controller.textStreak =
        engine::Handle<engine::Text>(&Label(*screen, "Streak", {0.5f, 0.5f}, {250, -260}, 48));
    controller.textHand =
        engine::Handle<engine::Text>(&Label(*screen, "HandCount", {0.5f, 0}, {-10, 60}, 30));
    controller.textBoss =
        engine::Handle<engine::Text>(&Label(*screen, "BossCount", {0.5f, 0}, {-160, 60}, 30));

    GameObject& undo = Child(*screen, "ButtonUndo", {0, 0}, {75, 250}, {110, 110});
    Picture(undo, "icon/undo");
    auto* button = undo.AddComponent<engine::Button>();
    button->onClick.AddListener([] {
        if (GameManager* manager = GameManager::instance()) manager->OnUndoButton();
    });
    controller.textUndoPrice = engine::Handle<engine::Text>(&Label(undo, "Price", {0.5f, 0}, {0, -10}, 26));

    // The cards' world root: the controller's units, 0.375 world units each (the widest table and the save
    // slot fit the screen).
    GameObject* world = canvas.scene().CreateObject("PyramidWorld");
    world->transform().SetLocalScale({GameManager::kWorldScale, GameManager::kWorldScale, 1});
    GameObject* slot = world->CreateChild("ImageSaveFrame");
    slot->transform().SetLocalPosition(GameManager::savePos);
    slot->transform().SetLocalScale({Card::kArtScale * 1.1f, Card::kArtScale * 1.1f, 1});
    auto* frame = slot->AddComponent<engine::SpriteRenderer>();
    frame->sprite = ArtLibrary::Get("pyramid/save_frame");
    frame->SetSortingLayerName("Card");

    controller.playScreen = engine::Handle<GameObject>(screen);
    controller.world = engine::Handle<GameObject>(world);
    controller.saveSlot = engine::Handle<GameObject>(slot);
    screen->SetActive(false);
    world->SetActive(false);
    switcher.playGo.push_back(engine::Handle<GameObject>(screen));
    // The blue score pop-up the effects holder copies.
    Num_ShowScore::Register();
}

}  // namespace pyramid
