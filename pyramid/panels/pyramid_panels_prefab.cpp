/*
 * Builds the won, lost and leave-level panels in code and registers the builders by name. Each
 * builder makes a frame, adds the panel component to its root, creates the child objects and
 * stores handles to them in the component, whose methods later show, move and fill them. The root
 * is returned inactive. Because the panels work through these handles, and in one case through a
 * child's name, moving or renaming an object here can change how a panel behaves. A separate
 * function puts the button that opens the leave-level panel on the play screen.
 */
#include "pyramid/panels/pyramid_panels_prefab.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/prefabs.h"
#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "foundation/art/art_library.h"
#include "foundation/art/palette.h"
#include "foundation/panels/panel_manager.h"
#include "foundation/panels/panel_prefabs.h"
#include "localisation/multi_language.h"
#include "pyramid/panels/panel_fail.h"
#include "pyramid/panels/panel_pass.h"
#include "rewards/piggy/piggy_figure.h"
#include "rewards/popup/reward_panel_parts.h"

namespace pyramid {
namespace {

using namespace reward_parts;
using engine::Color;
using engine::GameObject;
using engine::Vec2;

// Ties a button to a panel method. The lambda keeps a plain pointer, so the panel must live as
// long as the button can be pressed; here both belong to the same frame.
template <class Panel, class Fn>
void OnPress(engine::Button& button, Panel* panel, Fn fn) {
    button.onClick.AddListener(*panel, [panel, fn] { (panel->*fn)(); });
}

GameObject& Ribbon(GameObject& body, Vec2 size, const std::string& title) {
    // The ribbon is centred 10 below the top edge: in a panel 860 high that is y = 420, so its 100
    // units of height reach 40 above the frame.
    GameObject& ribbon = Child(body, "Ribbon", {500, 100}, {0, size.y / 2 - 10});
    Picture(ribbon, "ui/panel/ribbon", palette::kRedBottom);
    LabelAt(ribbon, "Title", title, 44, {0, 8}, {440, 70}, Color::White(), palette::kRedRim);
    return ribbon;
}

// Without a parent nothing is built and null is returned, as in the other two builders.
GameObject* BuildPanelPass(engine::Scene&, GameObject* parent) {
    if (!parent) return nullptr;
    const Vec2 size{620, 860};
    const PanelFrame frame = BuildPanelFrame(*parent, "PanelPass", size);
    auto* panel = frame.root->AddComponent<PanelPass>();
    GameObject& body = *frame.body;
    Ribbon(body, size, MultiLanguage::GetLanguageStringById(22));
    panel->levelText = engine::Handle<engine::Text>(
        &LabelAt(body, "Level", "", 38, {0, 325}, {400, 56}, palette::kPanelRimDark));

    // The height given here is just a start: ShowPiggyBank moves this slot to 215 or 190 and the
    // score slot to 90 or 40 on every opening.
    GameObject& starSlot = Child(body, "StarSlot", {520, 160}, {0, 220});
    panel->starSlot = engine::Handle<GameObject>(&starSlot);
    for (std::size_t i = 0; i < 3; ++i) {
        // Gives x = -150, 0 and 150, with the middle star 26 higher than its neighbours.
        const Vec2 at{(static_cast<float>(i) - 1) * 150, i == 1 ? 20.0f : -6.0f};
        // The empty star is created before the gold one at the same spot, so the gold one covers
        // it when ShowStar switches it on.
        Icon(starSlot, "Empty" + std::to_string(i), "pyramid/panel/star_empty", {120, 120}, at,
             palette::kPanelShade);
        GameObject& star =
            Icon(starSlot, "Star" + std::to_string(i), "pyramid/panel/star", {120, 120}, at, palette::kGold);
        panel->star[i] = engine::Handle<GameObject>(&star);
        GameObject& sparkle = Icon(starSlot, "Particle" + std::to_string(i), "pyramid/map/unlock", {200, 200},
                                   at, palette::kGoldLight);
        sparkle.SetActive(false);
        // Appended in star order, because ShowStarParticle uses the same index for both lists.
        panel->particle.emplace_back(&sparkle);
    }

    GameObject& scoreSlot = Child(body, "ScoreSlot", {520, 90}, {0, 100});
    panel->scoreSlot = engine::Handle<GameObject>(&scoreSlot);
    // One object fills two roles: it is moved as scoreSlot and switched on as panelScore.
    panel->panelScore = engine::Handle<GameObject>(&scoreSlot);
    LabelAt(scoreSlot, "Caption", "Score", 30, {0, 28}, {300, 40}, palette::kPanelRim);
    panel->scoreText = engine::Handle<engine::Text>(
        &LabelAt(scoreSlot, "Score", "0", 52, {0, -18}, {400, 64}, palette::kGold, palette::kInk));

    // With the piggy bank: the piggy and its coins under the score; without it a plain space.
    GameObject& normal = Child(body, "NormalGo", {520, 140}, {0, -70});
    LabelAt(normal, "Text", "Well played!", 40, {0, 0}, {500, 60}, palette::kPanelRimDark);
    panel->normalGo = engine::Handle<GameObject>(&normal);
    // Sits exactly where NormalGo does. ShowPiggyBank shows one and hides the other, so the two do
    // not overlap on screen.
    GameObject& piggyGo = Child(body, "PiggyBankGo", {520, 160}, {0, -70});
    GameObject& piggy = Icon(piggyGo, "Piggy", "results/piggy", {170, 160}, {-80, 0}, Color::Hex(0xF59AB5));
    // ShowStar and AddPiggyBankGold look for this component on the piggy object itself; without it
    // they skip the animations.
    piggy.AddComponent<PiggyFigure>();
    panel->piggy = engine::Handle<GameObject>(&piggy);
    Icon(piggyGo, "Coin", "icon/coin", {56, 56}, {60, 0}, palette::kGold);
    panel->piggyBankGoldCountText = engine::Handle<engine::Text>(
        &LabelAt(piggyGo, "Count", "0", 44, {150, 0}, {140, 60}, palette::kGold, palette::kInk));
    panel->piggyBankGo = engine::Handle<GameObject>(&piggyGo);

    GameObject& buttons = Child(body, "PanelButton", {600, 300}, {0, -285});
    panel->panelButton = engine::Handle<GameObject>(&buttons);
    engine::Button& next = TextButton(buttons, "ButtonNext", "green",
                                      MultiLanguage::GetLanguageStringById(93), {260, 100}, {120, -50});
    OnPress(next, panel, &PanelPass::Next);
    // The panel's OK button is the Next button, so ButtonOKEnable tints this object together with
    // its label.
    panel->buttonOK = engine::Handle<GameObject>(&next.gameObject());
    engine::Button& exit = TextButton(buttons, "ButtonExit", "blue", "Map", {200, 100}, {-150, -50});
    OnPress(exit, panel, &PanelPass::Exit);

    GameObject& video = Child(buttons, "VideoGo", {280, 100}, {-150, 70});
    // The holder is what OnEnter shows or hides by the number of open levels; the button inside
    // has its own handle below, for the dimming and tap state.
    panel->objButtonVideo = engine::Handle<GameObject>(&video);
    engine::Button& videoButton = TextButton(video, "ButtonVideo", "orange", "", {260, 96}, {0, 0});
    Icon(videoButton.gameObject(), "Video", "level/icon/video", {60, 60}, {-80, 4}, palette::kOrangeTop);
    Icon(videoButton.gameObject(), "Seed", "pyramid/panel/seed", {50, 50}, {10, 4}, palette::kGoldDark);
    // Must hold a bare number, since VideoSeeds parses this label to learn the amount. Adding a
    // plus sign or a word would make it 0.
    panel->videoBonusText =
        engine::Handle<engine::Text>(&LabelAt(videoButton.gameObject(), "VideoBonusText", "10", 38, {76, 6},
                                              {90, 56}, Color::White(), palette::kOrangeRim));
    OnPress(videoButton, panel, &PanelPass::Video);
    panel->videoButton = engine::Handle<GameObject>(&videoButton.gameObject());
    GameObject& hint = Child(video, "VideoPopUp", {200, 44}, {0, 70});
    LabelAt(hint, "Text", "Free seeds!", 28, {0, 0}, {200, 44}, palette::kGold, palette::kInk);
    // Lies inside the video holder, so it is seen only while that holder is shown too.
    hint.SetActive(false);
    panel->ojbVideoPopUp = engine::Handle<GameObject>(&hint);

    engine::Button& share = TextButton(buttons, "ButtonShare", "blue", "Share", {220, 96}, {150, 70});
    OnPress(share, panel, &PanelPass::Share);
    panel->normalShare = engine::Handle<GameObject>(&share.gameObject());
    // Takes the same place and the same handler as the plain share. The caption is fixed text, so
    // a change of kShareCoins has to be made here as well.
    engine::Button& goldShare =
        TextButton(buttons, "ButtonGoldShare", "orange", "Share +30", {240, 96}, {150, 70});
    Icon(goldShare.gameObject(), "Coin", "icon/coin", {44, 44}, {-100, 30}, palette::kGold);
    OnPress(goldShare, panel, &PanelPass::Share);
    panel->goldShare = engine::Handle<GameObject>(&goldShare.gameObject());

    // The UFO joker's teaser: its first showing flies in, later ones just show.
    for (int k = 1; k <= 2; ++k) {
        // Created after the rest of the body, so the dark sheet and its OK button lie over the
        // stars and the other buttons.
        GameObject& ufo = Child(body, "UFO" + std::to_string(k), {560, 420}, {0, 60});
        Picture(ufo, "ui/pixel", palette::kMask).SetColor(Color(0, 0, 0, 0.5f));
        // UFOAni finds the ship by the name "Ship". In the first teaser it is moved to y = 300; in
        // the second it stays at this place.
        GameObject& ship = Icon(ufo, "Ship", "level/ufo", {200, 200}, {0, 60}, palette::kBlueTop);
        (void)ship;
        LabelAt(ufo, "Text", "A UFO joker joins your next levels!", 30, {0, -100}, {520, 80}, Color::White(),
                palette::kInk);
        engine::Button& ok = TextButton(ufo, "ButtonOK", "green", "OK", {160, 80}, {0, -170});
        if (k == 1) {
            OnPress(ok, panel, &PanelPass::UFO1Button);
            // Stands where UFOAni ends its drop, at (30, 170). The second teaser has no animation
            // and gets no joker.
            GameObject& joker = Icon(ufo, "UfoJoker", "icon/tool/0", {90, 90}, {30, 170}, palette::kGold);
            panel->ufoJoker = engine::Handle<GameObject>(&joker);
            panel->UFO1 = engine::Handle<GameObject>(&ufo);
        } else {
            OnPress(ok, panel, &PanelPass::UFO2Button);
            panel->UFO2 = engine::Handle<GameObject>(&ufo);
        }
        ufo.SetActive(false);
    }
    // Left inactive, so nothing shows until the panel is entered; OnEnter switches the object on.
    frame.root->SetActive(false);
    return frame.root;
}

// Lays out the lost panel. The texts and pictures set here are starting values, which PanelFail
// can replace through the stored handles.
GameObject* BuildPanelFail(engine::Scene&, GameObject* parent) {
    if (!parent) return nullptr;
    const Vec2 size{620, 780};
    const PanelFrame frame = BuildPanelFrame(*parent, "PanelFail", size);
    auto* panel = frame.root->AddComponent<PanelFail>();
    GameObject& body = *frame.body;
    Ribbon(body, size, "Level failed");
    panel->levelText = engine::Handle<engine::Text>(
        &LabelAt(body, "Level", "", 38, {0, 290}, {400, 56}, palette::kPanelRimDark));

    // The goals: a combo card first when the level has a combo goal, then the gold and blue cards.
    GameObject& goals = Child(body, "Goals", {580, 170}, {0, 160});
    GameObject& comboCard = Child(goals, "ComboCard", {96, 130}, {-220, 0});
    Picture(comboCard, "ui/button/purple", palette::kPurpleTop);
    LabelAt(comboCard, "Text", "Combo", 24, {0, 0}, {96, 40}, Color::White(), palette::kPurpleRim);
    panel->comboCard = engine::Handle<GameObject>(&comboCard);
    // A child of the goal row and not of the combo card, so hiding the card does not hide the
    // mark; that is why it has its own handle. Its x of -190 is the card's -220 plus the same 30
    // that the goal marks use.
    GameObject& comboMark =
        Icon(goals, "ComboMark", "level/tick", {56, 56}, {-190, -50}, palette::kGreenBottom);
    panel->comboMark = engine::Handle<GameObject>(&comboMark);
    panel->comboMarkImage = engine::Handle<engine::Image>(comboMark.GetComponent<engine::Image>());
    for (std::size_t i = 0; i < PanelFail::kSlots; ++i) {
        // The five slots stand at x = -220, -110, 0, 110 and 220, so the first one starts on the
        // combo card's place.
        GameObject& slot =
            Child(goals, "Goal" + std::to_string(i), {96, 130}, {(static_cast<float>(i) - 2) * 110, 0});
        auto& card = Picture(slot, "card/back/gold", palette::kGold);
        GameObject& mark = Icon(slot, "Mark", "level/tick", {56, 56}, {30, -50}, palette::kGreenBottom);
        panel->normalCard[i] = engine::Handle<GameObject>(&slot);
        // The card and mark images are stored apart from the slot, so their sprites can be swapped
        // between the pairs in cardSprite and markSprite without rebuilding it.
        panel->normalCardImage[i] = engine::Handle<engine::Image>(&card);
        panel->noramlMark[i] = engine::Handle<engine::Image>(mark.GetComponent<engine::Image>());
        slot.SetActive(false);
    }

    GameObject& row = Child(body, "Row", {560, 90}, {0, 0});
    Icon(row, "Heart", "icon/heart", {70, 70}, {-200, 0}, palette::kRed);
    panel->heartCount = engine::Handle<engine::Text>(
        &LabelAt(row, "HeartCount", "0", 44, {-120, 0}, {100, 60}, Color::White(), palette::kRedRim));
    Icon(row, "Seed", "pyramid/panel/seed", {64, 64}, {80, 0}, palette::kGoldDark);
    panel->seedText = engine::Handle<engine::Text>(
        &LabelAt(row, "SeedText", "0", 44, {170, 0}, {120, 60}, palette::kGold, palette::kInk));

    GameObject& retryGo = Child(body, "RetryGo", {600, 120}, {0, -140});
    engine::Button& retry = TextButton(retryGo, "ButtonRetry", "green", "Retry", {260, 100}, {130, 0});
    OnPress(retry, panel, &PanelFail::Retry);
    // okButton is the retry button itself, stored as a Button and not as a GameObject like the
    // neighbouring handles.
    panel->okButton = engine::Handle<engine::Button>(&retry);
    engine::Button& video = TextButton(retryGo, "ButtonVideo", "orange", "", {240, 100}, {-140, 0});
    Icon(video.gameObject(), "Video", "level/icon/video", {60, 60}, {-50, 4}, palette::kOrangeTop);
    LabelAt(video.gameObject(), "Text", "Watch", 34, {40, 6}, {130, 56}, Color::White(), palette::kOrangeRim);
    OnPress(video, panel, &PanelFail::ButtonVideo);
    // The video button sits inside RetryGo, so hiding that group takes both retry and video away.
    panel->videoButton = engine::Handle<GameObject>(&video.gameObject());
    panel->retryGo = engine::Handle<GameObject>(&retryGo);
    // Covers the same area as RetryGo, so the two are meant to be shown in turn and not together.
    GameObject& pointGo = Child(body, "PointGo", {600, 120}, {0, -140});
    LabelAt(pointGo, "Text", "Keep going, you can do it!", 34, {0, 0}, {560, 60}, palette::kPanelRimDark);
    panel->pointGo = engine::Handle<GameObject>(&pointGo);

    // Hangs on the body and not on RetryGo, so the way back to the map does not depend on the
    // retry group being shown.
    engine::Button& map = TextButton(body, "ButtonBackToMap", "blue", "Map", {220, 90}, {0, -280});
    OnPress(map, panel, &PanelFail::Exit);
    panel->backToMapButton = engine::Handle<GameObject>(&map.gameObject());
    frame.root->SetActive(false);
    return frame.root;
}

GameObject* BuildPanelRetry(engine::Scene&, GameObject* parent) {
    if (!parent) return nullptr;
    const Vec2 size{600, 560};
    const PanelFrame frame = BuildPanelFrame(*parent, "PanelRetry", size);
    auto* panel = frame.root->AddComponent<PanelRetry>();
    GameObject& body = *frame.body;
    Ribbon(body, size, "Leave level?");
    panel->levelText = engine::Handle<engine::Text>(
        &LabelAt(body, "LevelText", "", 32, {0, 130}, {540, 60}, palette::kPanelRimDark));
    LabelAt(body, "Caption", "Score", 30, {0, 50}, {300, 40}, palette::kPanelRim);
    // The five zeros match the least width that ScoreText gives, so the layout is sized for the
    // usual text.
    panel->scoreText = engine::Handle<engine::Text>(
        &LabelAt(body, "ScoreText", "00000", 56, {0, -10}, {400, 70}, palette::kGold, palette::kInk));
    LabelAt(body, "Warning", "Leaving costs a life.", 28, {0, -80}, {540, 44}, palette::kRedBottom);
    engine::Button& retry = TextButton(body, "ButtonRetry", "green", "Retry", {240, 100}, {130, -180});
    OnPress(retry, panel, &PanelRetry::Retry);
    engine::Button& quit = TextButton(body, "ButtonQuit", "red", "Quit", {240, 100}, {-130, -180});
    OnPress(quit, panel, &PanelRetry::Exit);
    // The close button goes to the panel manager and not to Exit or Retry, so it does not start
    // either of the panel's own ways of leaving the level. The manager is looked up at the press.
    CloseButton(body, size).onClick.AddListener(*panel, [] {
        if (PanelManager* panels = PanelManager::instance()) panels->ExitPanel();
    });
    frame.root->SetActive(false);
    return frame.root;
}

}  // namespace

// Adds the button to the given play screen. With both anchors at the top left corner it keeps its
// distance from there, 52 to the right and 210 down, whatever the size of the screen.
void PlaceLeaveButton(GameObject& playScreen) {
    GameObject* object = engine::CreateUiObject(playScreen, "ButtonPause");
    engine::RectTransform& rect = engine::RectTransform::Of(*object);
    rect.SetAnchorMin({0, 1});
    rect.SetAnchorMax({0, 1});
    rect.SetSizeDelta({84, 84});
    rect.SetAnchoredPosition({52, -210});
    auto* image = object->AddComponent<engine::Image>();
    image->SetSprite(ArtLibrary::Get("ui/button/pause"));
    auto* button = object->AddComponent<engine::Button>();
    // The button is told which image is its graphic, so the two belong together; the image
    // therefore has to be added first.
    button->SetTargetGraphic(image);
    // Captures nothing and asks for the manager at each press, so it does not depend on a panel
    // manager existing when the button is made.
    button->onClick.AddListener([] {
        if (PanelManager* panels = PanelManager::instance()) panels->EnterPanel(PanelType::PanelRetry);
    });
}

// Stores the builder functions and builds nothing yet. It has to run before one of these names is
// asked for, and the names are the same ones the builders give their root objects.
void RegisterPyramidPanels() {
    engine::Prefabs::Register("PanelPass", BuildPanelPass);
    engine::Prefabs::Register("PanelFail", BuildPanelFail);
    engine::Prefabs::Register("PanelRetry", BuildPanelRetry);
}

}  // namespace pyramid
