/*
 * Assembles the pyramid mode's play screen under two separate roots: a UI group on the canvas and
 * a scaled world object that holds the save slot and the UFO. As each part is built, its handle
 * goes to the controller, the display or the save slot component, which work the parts from then
 * on. Both roots end up inactive, and just the UI group joins the switcher's play group. The last
 * steps register the score pop-up, the slot's unlock panel and the reward handler that links a
 * watched video to that panel.
 */
#include "pyramid/prefabs/pyramid_screen.h"

#include "engine/core/game_object.h"
#include "engine/core/prefabs.h"
#include "engine/core/scene.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/anchored_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_builders.h"
#include "foundation/art/art_library.h"
#include "foundation/art/palette.h"
#include "foundation/panels/panel_prefabs.h"
#include "foundation/scene/scene_manager.h"
#include "localisation/multi_language.h"
#include "match/banner/start_tip.h"
#include "match/score/play_ui.h"
#include "pyramid/bonus/bonus_screen.h"
#include "pyramid/card.h"
#include "pyramid/display/game_ui_manager.h"
#include "pyramid/display/play_display_prefab.h"
#include "pyramid/game_manager.h"
#include "pyramid/num_show_score.h"
#include "pyramid/prefabs/pass_tip_prefab.h"
#include "pyramid/save_area.h"
#include "pyramid/tutorial/tip_screen.h"
#include "rewards/popup/reward_panel_parts.h"
#include "store/notify/system_notify.h"

namespace pyramid {
namespace {

using engine::GameObject;
using engine::Vec2;

GameObject& Child(GameObject& parent, const char* name, Vec2 anchor, Vec2 position, Vec2 size) {
    return engine::CreateAnchoredUiObject(parent, name, anchor, position, size);
}

// The picture is itself a tap target; the backdrop is built with it, unlike the mask of the
// level-won banner, which lets taps through.
engine::Image& Picture(GameObject& object, const char* art, bool sliced = false) {
    return engine::AddImage(object, ArtLibrary::Get(art), {.sliced = sliced, .takesTaps = true});
}

engine::Text& Label(GameObject& parent, const char* name, Vec2 anchor, Vec2 at, int size,
                    std::string text = {}) {
    return engine::CreateLabel(parent, name, anchor, at, {260, 60}, std::move(text),
                               {.size = size, .outline = palette::kPanelRimDark});
}

// The level-start banner: the level's number on a ribbon and the level's goal under it (the gold cards,
// the gold and blue cards, or the streak the level asks for).
StartTip& Banner(GameObject& screen) {
    using play_ui::Centred;
    // The root stands at StartTip's own kInY, so the built position follows that constant when it
    // changes.
    GameObject& root = Centred(screen, "StartTip", {0, StartTip::kInY}, {600, 240});
    auto* canvas = root.AddComponent<engine::Canvas>();
    canvas->overrideSorting = true;
    canvas->SetSortingLayerName(play_ui::kPlayLayer);
    auto* tip = root.AddComponent<StartTip>();
    play_ui::Picture(Centred(root, "Ribbon", {0, 20}, {580, 200}), "ui/panel/ribbon", true);
    tip->levelText = &play_ui::Label(Centred(root, "Level", {0, 52}, {480, 70}), 54, engine::Color::White(),
                                     palette::kPanelRimDark, 3);
    // The three goal lines share one place at y -22, so at most one of them may be shown at a
    // time.
    const auto line = [&](const char* name) -> GameObject& {
        return Centred(root, name, {0, -22}, {560, 70});
    };
    // Lays out a count and its card icon around x: the label's centre goes 20 left of it and the
    // icon's 100 right. The blue line calls it with -110 and 110, which gives labels at -130 and
    // 90 and icons at -10 and 210.
    const auto goal = [](GameObject& slot, const char* name, const char* icon, float x) {
        play_ui::Label(Centred(slot, name, {x - 20, 0}, {200, 60}), 34, palette::kGoldLight, palette::kInk,
                       3);
        play_ui::Picture(Centred(slot, std::string(name) + "Icon", {x + 100, 0}, {44, 60}), icon);
    };
    GameObject& normal = line("Normal");
    goal(normal, "Gold", "card/back/gold", 0);
    GameObject& blue = line("Blue");
    goal(blue, "Gold", "card/back/gold", -110);
    goal(blue, "Blue", "card/back/blue", 110);
    GameObject& combo = line("Combo");
    // This label sits on the slot object itself instead of a child, so switching the combo slot on
    // or off also switches its text.
    tip->comboText = &play_ui::Label(combo, 32, palette::kGoldLight, palette::kInk, 3);
    tip->normalSlot = &normal;
    tip->blueSlot = &blue;
    tip->comboSlot = &combo;
    for (GameObject* slot : {&normal, &blue, &combo})
        slot->SetActive(false);
    return *tip;
}

// The unlock panel's rows of the text table: its title, its line and "Free" on the video button.
constexpr int kSaveSlotTitle = 233, kSaveSlotText = 234, kFree = 19;

// A fixed text in the player's language, shown again whenever the language changes.
void Translated(engine::Text& text, int textId) {
    // The text is set once here for the current language; the component added next keeps the id,
    // so the same row can be looked up again later.
    text.SetText(MultiLanguage::GetLanguageStringById(textId));
    text.gameObject().AddComponent<MultiLanguage>()->id = textId;
    text.SetBestFit(true, 14);
}

// The unlock panel of a locked save slot: 30 coins or a video.
GameObject* BuildPanelSaveArea(engine::Scene& /*scene*/, GameObject* parent) {
    using namespace reward_parts;
    // The frame builder needs a real parent object, so without one nothing is built and the caller
    // gets nullptr.
    if (parent == nullptr) return nullptr;
    const Vec2 size{560, 600};
    const PanelFrame frame = BuildPanelFrame(*parent, "SaveArea", size);
    auto* panel = frame.root->AddComponent<PanelSaveArea>();
    GameObject& body = *frame.body;
    // The namespace is spelled out because this file has its own Child and Picture, which a bare
    // call would find first. With a height of 600 the ribbon's y is 600 / 2 - 30 = 270.
    GameObject& ribbon = reward_parts::Child(body, "Ribbon", {540, 110}, {0, size.y / 2 - 30});
    reward_parts::Picture(ribbon, "ui/panel/ribbon", palette::kRed);
    Translated(
        LabelAt(ribbon, "Title", "", 40, {0, 6}, {500, 80}, engine::Color::White(), palette::kPanelRimDark),
        kSaveSlotTitle);
    Icon(body, "Slot", "pyramid/save_frame", {120, 168}, {0, 110}, palette::kBlueTop);
    Icon(body, "Lock", "overlay/lock", {120, 168}, {0, 110}, palette::kGold);
    Translated(LabelAt(body, "Text", "", 28, {0, -40}, {480, 90}, palette::kInk), kSaveSlotText);
    // The price on the button comes from the constant that ButtonGold checks and charges, so the
    // shown and the paid amount cannot drift apart.
    engine::Button& gold = TextButton(body, "ButtonGold", "green", std::to_string(UI_SaveArea::kUnlockCoins),
                                      {220, 100}, {-125, -190});
    Icon(gold.gameObject(), "Coin", "icon/coin", {48, 48}, {-70, 4}, palette::kGold);
    // The lambda holds a bare pointer to the panel, so it may run only while that component lives;
    // the same goes for the two listeners below.
    gold.onClick.AddListener(*panel, [panel] { panel->ButtonGold(); });
    // The caption is left empty because the word is translated below; that step relies on
    // TextButton making its Text even for an empty caption.
    engine::Button& video = TextButton(body, "ButtonVideo", "orange", "", {220, 100}, {125, -190});
    // The word stands right of the video icon, so a longer word shrinks instead of running under it.
    engine::Text& free = *video.gameObject().GetComponentInChildren<engine::Text>();
    Translated(free, kFree);
    engine::RectTransform& freeBox = engine::RectTransform::Of(free.gameObject());
    // Measured from the button's centre, a box 136 wide at x 28 spans -40 to 96, and the icon, 52
    // wide at x -70, spans -96 to -44. That leaves a gap of 4, so widening the box or the icon
    // needs a new position.
    freeBox.SetAnchoredPosition({28, 3});
    freeBox.SetSizeDelta({136, 82});
    Icon(video.gameObject(), "Video", "level/icon/video", {52, 52}, {-70, 4}, palette::kBlueTop);
    video.onClick.AddListener(*panel, [panel] { panel->ButtonVideo(); });
    panel->videoButton = engine::Handle<engine::Button>(&video);
    // The group lets OnEnter fade the button, its icon and its word with a single alpha value.
    panel->canvasGroup =
        engine::Handle<engine::CanvasGroup>(video.gameObject().AddComponent<engine::CanvasGroup>());
    CloseButton(body, size).onClick.AddListener(*panel, [panel] { panel->Exit(); });
    frame.root->SetActive(false);
    return frame.root;
}

}  // namespace

// The order of the steps matters: the display must exist before the undo button and the save
// slot's handle, and the world root before the tip layer, which takes both roots.
void BuildPyramidScreen(GameObject& canvas, GameManager& controller, SceneManager& switcher) {
    GameObject* screen = engine::CreateUiObject(canvas, "PyramidPlay");
    engine::RectTransform& rect = engine::RectTransform::Of(*screen);
    rect.SetAnchorMin({0, 0});
    rect.SetAnchorMax({1, 1});
    rect.SetSizeDelta({0, 0});
    GameObject& background = Child(*screen, "PyramidBackground", {0.5f, 0.5f}, {0, 0}, {720, 1600});
    Picture(background, "bg/table");

    // The display: goals, target and score, stars, seeds, streak, the draw-pile count and the tool bar.
    GameUIManager& display = BuildPlayDisplay(*screen);
    // The anchor is the middle of the screen's bottom edge, so the label stays 160 left of it and
    // 318 above it at every screen height. It starts without text.
    controller.textBoss =
        engine::Handle<engine::Text>(&Label(*screen, "BossCount", {0.5f, 0}, {-160, 318}, 30));
    BuildUndoButton(*screen, display);

    // The cards' world root: the controller's units, 0.375 world units each (the widest table and the save
    // slot fit the screen).
    GameObject* world = canvas.scene().CreateObject("PyramidWorld");
    // Children of this root are placed in the controller's units. The save slot's slide of 6
    // units, for example, covers 6 * 0.375 = 2.25 world units.
    world->transform().SetLocalScale({GameManager::kWorldScale, GameManager::kWorldScale, 1});
    GameObject* slot = world->CreateChild("ImageSaveFrame");
    slot->transform().SetLocalPosition(GameManager::savePos);
    // The frame is drawn a tenth larger than kArtScale, the scale the UFO below uses.
    slot->transform().SetLocalScale({Card::kArtScale * 1.1f, Card::kArtScale * 1.1f, 1});
    auto* frame = slot->AddComponent<engine::SpriteRenderer>();
    frame->sprite = ArtLibrary::Get("pyramid/save_frame");
    frame->SetSortingLayerName("Card");
    auto* saveArea = slot->AddComponent<UI_SaveArea>();
    // As a child of the slot, the lock slides, scales and hides with it. Order 7000 lifts it over
    // the frame, which gets no order of its own.
    GameObject* lock = slot->CreateChild("AddMark");
    auto* lockArt = lock->AddComponent<engine::SpriteRenderer>();
    lockArt->sprite = ArtLibrary::Get("overlay/lock");
    lockArt->SetSortingLayerName("Card");
    lockArt->SetSortingOrder(7000);
    // The mark is more than a picture: UI_SaveArea reads its active flag as the locked state.
    // Built inactive, the slot counts as unlocked until Initialize sets the flag for a level.
    saveArea->addMark = engine::Handle<GameObject>(lock);
    display.saveArea = engine::Handle<UI_SaveArea>(saveArea);
    lock->SetActive(false);
    slot->SetActive(false);

    // The UFO that flies the UFO joker in, with the beam it lowers the joker on.
    GameObject* ufo = world->CreateChild("UFO");
    ufo->transform().SetLocalScale({Card::kArtScale, Card::kArtScale, 1});
    GameObject* beam = ufo->CreateChild("Light");
    // The offset is in the UFO's local units, so the beam hangs 1.6 * kArtScale below the saucer
    // in the world root's units and follows it as it flies.
    beam->transform().SetLocalPosition({0, -1.6f, 0});
    auto* beamArt = beam->AddComponent<engine::SpriteRenderer>();
    beamArt->sprite = ArtLibrary::Get("pyramid/ufo_light");
    beamArt->SetSortingLayerName("Card");
    beamArt->SetSortingOrder(7900);
    auto* saucer = ufo->AddComponent<engine::SpriteRenderer>();
    saucer->sprite = ArtLibrary::Get("pyramid/ufo");
    saucer->SetSortingLayerName("Card");
    // Saucer at 8000, beam at 7900 and lock at 7000 share the "Card" layer, so the saucer covers
    // the top of its beam and both pass over the lock.
    saucer->SetSortingOrder(8000);
    // The beam has its own switch, so showing the UFO does not yet show the beam.
    beam->SetActive(false);
    ufo->SetActive(false);
    controller.ufo = engine::Handle<GameObject>(ufo);
    controller.ufoLight = engine::Handle<GameObject>(beam);
    controller.startTip = engine::Handle<StartTip>(&Banner(*screen));
    BuildPassTip(*screen, controller);

    BuildBonusWidgets(*screen, controller);
    BuildTipLayer(*screen, *world, controller);

    controller.playScreen = engine::Handle<GameObject>(screen);
    // The world root is not under the canvas group, so switching the play group leaves it as it
    // is; it has to be shown and hidden through this handle.
    controller.world = engine::Handle<GameObject>(world);
    controller.saveSlot = engine::Handle<GameObject>(slot);
    screen->SetActive(false);
    world->SetActive(false);
    switcher.playGo.push_back(engine::Handle<GameObject>(screen));
    // The blue score pop-up the effects holder copies.
    Num_ShowScore::Register();
    // The check keeps a second build of the screen from registering the panel again.
    if (!engine::Prefabs::Has("SaveArea")) engine::Prefabs::Register("SaveArea", BuildPanelSaveArea);
    // The handler captures nothing and looks up the slot when it runs, so it does not depend on
    // the objects built here. Its key is the value ButtonVideo stores before the video opens.
    SystemNotify::SetVideoRewardHandler(PanelSaveArea::kVideoBonusType,
                                        [] { PanelSaveArea::OnVideoWatched(); });
}

}  // namespace pyramid
