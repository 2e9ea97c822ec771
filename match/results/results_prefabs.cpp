/*
 * Builds the results screens in code: each builder makes a frame, adds the panel component,
 * creates pictures, labels and buttons under the body, and stores handles to the parts the panel
 * changes later. Buttons call back into the panel through listeners. RegisterResultsPrefabs files
 * the panel builders by name, and a builder runs when its name is asked for; it returns a hidden
 * root, or null without a parent. The game screen's display is different: BuildGameUIController
 * builds it straight into the given object and leaves it visible.
 */
#include "match/results/results_prefabs.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/prefabs.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "foundation/art/palette.h"
#include "foundation/panels/panel_prefabs.h"
#include "localisation/multi_language.h"
#include "match/results/game_ui_controller.h"
#include "match/results/panel_continue.h"
#include "match/results/panel_quit_level.h"
#include "match/results/panel_tool_info.h"
#include "match/results/panel_tool_unlock.h"
#include "match/results/ui_complete.h"
#include "match/results/ui_failed.h"
#include "rewards/piggy/piggy_bank_content.h"
#include "rewards/piggy/piggy_prefabs.h"
#include "rewards/popup/reward_panel_parts.h"

namespace {

using namespace reward_parts;
using engine::Color;
using engine::GameObject;
using engine::Vec2;

constexpr int kPassText = 43;

// The text is looked up while the panel is being built, so a label keeps the language of that
// moment unless its panel sets it again, as UIComplete does on entry.
std::string Txt(int id) {
    return MultiLanguage::GetLanguageStringById(id);
}

// The tool's index is the file name: tool 2 gives "icon/tool/2".
std::string ToolArt(int tool) {
    return "icon/tool/" + std::to_string(tool);
}

// Turns a reference into the handle type of the panels' fields. The object must belong to the
// scene, not to the builder's stack, because the handle is read long after the builder has
// returned.
template <class T>
engine::Handle<T> H(T& object) {
    return engine::Handle<T>(&object);
}

// Puts the title ribbon on the top edge of a body: a height of 900 gives y = 900 / 2 - 8 = 442.
// Callers that rewrite the title later pass label to get the text object back; the others leave it
// null and the title stays fixed.
GameObject& Ribbon(GameObject& body, Vec2 bodySize, const std::string& text, engine::Text** label = nullptr) {
    GameObject& ribbon = Child(body, "Ribbon", {500, 104}, {0, bodySize.y / 2 - 8});
    Picture(ribbon, "ui/panel/ribbon", palette::kRedBottom);
    engine::Text& title =
        LabelAt(ribbon, "Title", text, 46, {0, 8}, {440, 74}, Color::White(), palette::kRedRim);
    if (label) *label = &title;
    return ribbon;
}

// --- the won panel ---

GameObject* BuildUIComplete(engine::Scene& /*scene*/, GameObject* parent) {
    if (parent == nullptr) return nullptr;
    const Vec2 size{620, 900};
    const UIPanelFrame frame = BuildUIPanelFrame(*parent, "UIComplete", size, false);
    auto* panel = AddUIPanel<UIComplete>(frame);
    GameObject& body = *frame.body;
    panel->shakeTarget = H(body);
    engine::Text* caption = nullptr;
    Ribbon(body, size, Txt(89), &caption);
    // The ribbon's title doubles as the level caption. Text 89 is only its start value, since
    // UIComplete::OnEnter writes the same text again with the level number behind it.
    panel->textLevel = H(*caption);

    const Vec2 starAt[3] = {{-150, 250}, {0, 285}, {150, 250}};
    for (std::size_t k = 0; k < 3; ++k) {
        // The filled star is a child of the empty slot and lies exactly over it. Hiding the star
        // therefore uncovers the empty picture: with two stars won, the third slot shows as empty
        // without further work.
        GameObject& slot = Icon(body, "StarSlot" + std::to_string(k), "ui/star/empty", {130, 130}, starAt[k],
                                palette::kGreyTop);
        GameObject& star = Icon(slot, "Star", "ui/star/filled", {130, 130}, {}, palette::kGold);
        panel->stars[k] = H(star);
    }
    LabelAt(body, "ScoreTitle", Txt(91), 32, {0, 150}, {300, 44}, palette::kInkSoft);
    panel->textScore = H(LabelAt(body, "Score", "0", 60, {0, 95}, {400, 70}, palette::kGold, palette::kInk));

    // The match level's bonuses under the score: a title on the left, the points on the right.
    const auto bonusRow = [&body](const char* name, int text, float y, engine::Handle<engine::Text>& points) {
        GameObject& row = Child(body, name, {440, 42}, {0, y});
        LabelAt(row, "Title", Txt(text), 30, {-70, 0}, {280, 42}, palette::kInkSoft);
        points = H(LabelAt(row, "Points", "+0", 34, {150, 0}, {160, 42}, palette::kGold, palette::kInk));
        return &row;
    };
    // The rows are 42 high and their centres 44 apart (36 and -8), which leaves a gap of 2 between
    // them.
    panel->objLevelBonus = H(*bonusRow("LevelBonus", UIComplete::kLevelBonusText, 36, panel->textLevelBonus));
    panel->objTimeBonus = H(*bonusRow("TimeBonus", UIComplete::kTimeBonusText, -8, panel->textTimeBonus));

    const float piggyY = -105;
    PiggyBankContent& piggy = BuildPiggyBankContent(body, piggyY);
    panel->piggyBankContent = H(piggy);
    // Has to agree with where BuildPiggyBankContent draws the figure. The height is shared through
    // piggyY, but the -110 is repeated here by hand, so moving the figure sideways means changing
    // this number too.
    const Vec2 piggyAt{-110, piggyY};  // the figure's place within the body
    for (std::size_t k = 0; k < 3; ++k) {
        // The coin of star k starts at the star and lands on the piggy: the end anchor's local position is
        // taken within the start anchor.
        GameObject& start = Child(body, "GoldStart" + std::to_string(k), {10, 10}, starAt[k]);
        // For star 0 at (-150, 250) the end anchor gets (-110 + 150, -105 - 250) = (40, -355).
        // Adding the start position back gives (-110, -105), the piggy's place, and the same holds
        // for the other two stars.
        GameObject& end =
            Child(start, "GoldEnd", {10, 10}, {piggyAt.x - starAt[k].x, piggyAt.y - starAt[k].y});
        piggy.transformGoldStarts[k] = H(start);
        piggy.transformGoldEnds[k] = H(end);
    }

    GameObject& cards = Child(body, "GoldCards", {300, 90}, {0, -228});
    Icon(cards, "Icon", "icon/gold_card", {80, 80}, {-60, 0}, palette::kGold);
    panel->textCardCount =
        H(LabelAt(cards, "Count", "+0", 44, {50, 0}, {140, 70}, Color::White(), palette::kInk));

    engine::Button& next = TextButton(body, "ButtonContinue", "green", Txt(99), {300, 110}, {60, -330});
    // The lambda copies the panel pointer, so it does not depend on this function's locals after
    // the return. It does depend on the panel itself still existing when the button is pressed.
    next.onClick.AddListener(*panel, [panel] { panel->OnButtonContinueTaped(); });
    panel->objNext = H(next.gameObject());
    engine::Button& share = TextButton(body, "ButtonShare", "blue", Txt(13), {160, 100}, {-200, -330});
    share.onClick.AddListener(*panel, [panel] { panel->OnButtonShareTaped(); });
    panel->objShare = H(share.gameObject());
    engine::Button& close = CloseButton(body, size);
    close.onClick.AddListener(*panel, [panel] { panel->OnButtonToMapTaped(); });
    // The handle lets UIComplete::OnEnter hide the close button while 4 or fewer levels are open.
    panel->objClose = H(close.gameObject());

    frame.root->SetActive(false);
    return frame.root;
}

// --- the lost panel ---

GameObject* BuildUIFailed(engine::Scene& /*scene*/, GameObject* parent) {
    if (parent == nullptr) return nullptr;
    const Vec2 size{600, 700};
    const UIPanelFrame frame = BuildUIPanelFrame(*parent, "UIFailed", size, false);
    auto* panel = AddUIPanel<UIFailed>(frame);
    GameObject& body = *frame.body;
    engine::Text* caption = nullptr;
    Ribbon(body, size, Txt(89), &caption);
    panel->textLevel = H(*caption);
    GameObject& heart = Icon(body, "Heart", "icon/heart", {150, 150}, {0, 170}, palette::kRed);
    heart.transform().SetLocalEulerAngles({0, 0, -12});
    LabelAt(body, "Message", Txt(95), 36, {0, 50}, {520, 90}, palette::kInk);
    LabelAt(body, "ScoreTitle", Txt(91), 32, {0, -40}, {300, 44}, palette::kInkSoft);
    panel->textScore = H(LabelAt(body, "Score", "0", 56, {0, -95}, {400, 70}, palette::kGold, palette::kInk));
    engine::Button& next = TextButton(body, "ButtonContinue", "green", Txt(99), {300, 110}, {0, -240});
    next.onClick.AddListener(*panel, [panel] { panel->OnButtonContinueTaped(); });
    panel->objContinue = H(next.gameObject());
    // The pass-level video: a purple button with the video mark, left of Continue.
    engine::Button& pass = TextButton(body, "ButtonPass", "purple", Txt(kPassText), {220, 110}, {-170, -240});
    pass.onClick.AddListener(*panel, [panel] { panel->OnButtonPassTaped(); });
    Icon(pass.gameObject(), "Video", "level/icon/video", {64, 64}, {-92, 40}, palette::kPurpleTop);
    panel->objPass = H(pass.gameObject());
    // Starts hidden, so the video offer appears only after something switches it on through
    // objPass. Continue has no such step and is there from the start.
    pass.gameObject().SetActive(false);
    CloseButton(body, size).onClick.AddListener(*panel, [panel] { panel->OnButtonToMapTaped(); });
    frame.root->SetActive(false);
    return frame.root;
}

// --- the more-cards panel ---

GameObject& EndGameButton(GameObject& parent, PanelContinue& panel, const char* name, Vec2 size, Vec2 at) {
    // Builds one size of the end-game button; both sizes call the same handler and start hidden.
    engine::Button& button = TextButton(parent, name, "red", Txt(11), size, at);
    // Here the panel is a reference parameter, so its address is stored by value in p; capturing
    // the parameter by reference would tie the listener to this call.
    button.onClick.AddListener(panel, [p = &panel] { p->ButtonEndGame(); });
    // The outlined colour variant: a golden rim around the button.
    GameObject& outline = Child(button.gameObject(), "Outline", {size.x + 14, size.y + 14}, {});
    Picture(outline, "ui/progress/frame", palette::kGoldLight).SetColor(palette::kGoldLight.WithAlpha(0.85f));
    // TextButton has already made the label, so the rim would otherwise come after it among the
    // children and be drawn over the text.
    outline.SetAsFirstSibling();
    // The order of the calls fixes the index: the big button's rim is entry 0 and the small one's
    // is entry 1.
    panel.endGameOutlines.push_back(H(outline));
    button.gameObject().SetActive(false);
    return button.gameObject();
}

GameObject* BuildPanelContinue(engine::Scene& /*scene*/, GameObject* parent) {
    if (parent == nullptr) return nullptr;
    const Vec2 size{640, 940};
    const UIPanelFrame frame = BuildUIPanelFrame(*parent, "UIAddMovesAndBoosters", size, false);
    // The board stays visible but dimmed behind the offer, and taps stop here.
    frame.root->AddComponent<engine::Image>()->SetColor(Color::Black().WithAlpha(0.55f));
    auto* panel = AddUIPanel<PanelContinue>(frame);
    GameObject& body = *frame.body;
    Ribbon(body, size, Txt(39));
    LabelAt(body, "Left", Txt(51), 34, {0, 350}, {520, 50}, palette::kInk);

    // Five cards: for a free tool or for coins.
    engine::Button& add5 = TextButton(body, "ButtonAdd5", "green", "", {520, 130}, {0, 230});
    add5.onClick.AddListener(*panel, [panel] { panel->AddCard(); });
    Icon(add5.gameObject(), "Icon", ToolArt(2), {100, 100}, {-190, 4}, palette::kGreenTop);
    // Name texts run from 191 upwards by tool index, as in BuildPanelToolInfo. Tool 2 is therefore
    // text 193, and tool 4 on the video button is text 195; picture and name have to be changed
    // together.
    LabelAt(add5.gameObject(), "Name", Txt(193), 34, {-30, 4}, {220, 60}, Color::White(), palette::kGreenRim);
    GameObject& price = Child(add5.gameObject(), "Price", {160, 80}, {165, 4});
    Icon(price, "Coin", "icon/coin", {56, 56}, {-50, 0}, palette::kGold);
    panel->peiceText =
        H(LabelAt(price, "Text", "80", 40, {25, 0}, {100, 60}, Color::White(), palette::kGreenRim));
    panel->add5Price = H(price);
    // Sits at the same place as the price, (165, 4), so the two are alternatives: with both
    // switched on they would overlap.
    panel->add5Count = H(LabelAt(add5.gameObject(), "FreeCount", "Free x1", 34, {165, 4}, {160, 60},
                                 palette::kGoldLight, palette::kGreenRim));

    // Three cards for a video.
    engine::Button& video = TextButton(body, "ButtonWatch", "orange", "", {520, 130}, {0, 80});
    video.onClick.AddListener(*panel, [panel] { panel->OnButtonWatchTaped(); });
    Icon(video.gameObject(), "Icon", ToolArt(4), {100, 100}, {-190, 4}, palette::kOrangeTop);
    LabelAt(video.gameObject(), "Name", Txt(195), 34, {-30, 4}, {220, 60}, Color::White(),
            palette::kOrangeRim);
    LabelAt(video.gameObject(), "Watch", Txt(54), 34, {165, 4}, {160, 60}, Color::White(),
            palette::kOrangeRim);
    panel->objAddByVideo = H(video.gameObject());

    // The extra-cards wheel.
    engine::Button& wheel = TextButton(body, "ButtonWinMoves", "blue", "", {520, 130}, {0, -70});
    wheel.onClick.AddListener(*panel, [panel] { panel->OnButtonWinCardsTaped(); });
    Icon(wheel.gameObject(), "Icon", "results/wheel", {100, 100}, {-190, 4}, palette::kBlueTop);
    LabelAt(wheel.gameObject(), "Name", Txt(37), 34, {40, 18}, {360, 50}, Color::White(), palette::kBlueRim);
    panel->textNextFreeSpin = H(LabelAt(wheel.gameObject(), "NextFreeSpin", "", 22, {40, -28}, {380, 34},
                                        Color::White(), palette::kBlueRim));
    panel->buttonWinMoves = H(wheel);
    // Kept from top to bottom, at heights 230, 80 and -70, as rect transforms and not as buttons.
    // Anything that goes through this list by index depends on the order.
    for (engine::Button* b : {&add5, &video, &wheel})
        panel->buttons.push_back(H(engine::RectTransform::Of(b->gameObject())));

    // The countdown and the end-game button; their heights are measured from this anchor.
    GameObject& bottom = Child(body, "Bottom", {600, 10}, {0, -440});
    // The timer and both end-game buttons share the spot (0, 185) above the anchor, which is -440
    // + 185 = -255 within the body. At first only the timer is visible there, because the buttons
    // are built hidden.
    GameObject& timer = Child(bottom, "Timer", {110, 110}, {0, 185});
    Picture(timer, "ui/star/empty", palette::kGreyTop).SetColor(Color::Black().WithAlpha(0.25f));
    GameObject& fill = Child(timer, "Fill", {110, 110}, {});
    auto& fillImage = Picture(fill, "ui/pixel", palette::kRed);
    fillImage.SetColor(palette::kRed.WithAlpha(0.8f));
    // A filled image can show just a part of its picture, and the radial method makes that part a
    // sector, so the red area can sweep round like a clock hand. The number is added after it and
    // so stays readable on top.
    fillImage.SetType(engine::ImageType::Filled);
    fillImage.SetFillMethod(engine::FillMethod::Radial360);
    panel->timerImage = H(fillImage);
    panel->timerText = H(LabelAt(timer, "Text", "3", 56, {}, {100, 80}, Color::White(), palette::kInk));
    panel->timer = H(timer);
    panel->buttenEndGameBig = H(EndGameButton(bottom, *panel, "ButtonEndGameBig", {320, 110}, {0, 185}));
    panel->buttenEndGameSmall = H(EndGameButton(bottom, *panel, "ButtonEndGameSmall", {220, 86}, {0, 185}));

    // The tip of the first end-game press drops in from above.
    GameObject& tip = Child(*frame.root, "QuitTip", {600, 200}, {0, 104});
    Picture(tip, "ui/panel", palette::kPanel);
    GameObject& gold = Child(tip, "GoldCardTip", {600, 200}, {});
    Icon(gold, "Icon", "icon/gold_card", {100, 100}, {-220, 0}, palette::kGold);
    panel->textLeftCards = H(LabelAt(gold, "Text", "", 32, {50, 0}, {440, 150}, palette::kInk));
    panel->goldcardTip = H(gold);
    GameObject& life = Child(tip, "LifeTip", {600, 200}, {});
    Icon(life, "Icon", "icon/heart", {100, 100}, {-220, 0}, palette::kRed);
    LabelAt(life, "Text", Txt(141), 32, {50, 0}, {440, 150}, palette::kInk);
    panel->lifeTip = H(life);
    GameObject& ufo = Child(tip, "UfoTip", {600, 200}, {});
    panel->ufoTip = H(ufo);
    panel->quitTip = H(engine::RectTransform::Of(tip));
    // The frame and its three contents are all switched off separately. Showing a tip takes two
    // steps: the frame and the content that fits.
    for (GameObject* o : {&tip, &gold, &life, &ufo})
        o->SetActive(false);

    frame.root->SetActive(false);
    return frame.root;
}

// --- the first framework's panels ---

GameObject* BuildPanelQuitLevel(engine::Scene& /*scene*/, GameObject* parent) {
    if (parent == nullptr) return nullptr;
    const Vec2 size{580, 520};
    const PanelFrame frame = BuildPanelFrame(*parent, "QuitLevel", size);
    // Panels of the first framework get their component directly on the root, while those of the
    // second go through AddUIPanel. The two kinds of frame are not interchangeable.
    auto* panel = frame.root->AddComponent<PanelQuitLevel>();
    GameObject& body = *frame.body;
    Ribbon(body, size, Txt(184));
    Icon(body, "Heart", "icon/heart", {130, 130}, {0, 110}, palette::kRed);
    LabelAt(body, "Text", Txt(141), 34, {0, -20}, {500, 110}, palette::kInk);
    TextButton(body, "ButtonQuit", "red", Txt(184), {220, 100}, {-130, -170})
        .onClick.AddListener(*panel, [panel] { panel->OK(); });
    TextButton(body, "ButtonCancel", "green", Txt(183), {220, 100}, {130, -170})
        .onClick.AddListener(*panel, [panel] { panel->Cancel(); });
    // The corner button does the same as Cancel, so closing the panel this way never gives up the
    // level.
    CloseButton(body, size).onClick.AddListener(*panel, [panel] { panel->Cancel(); });
    frame.root->SetActive(false);
    return frame.root;
}

GameObject* BuildPanelToolUnLock(engine::Scene& /*scene*/, GameObject* parent) {
    if (parent == nullptr) return nullptr;
    const Vec2 size{580, 700};
    const PanelFrame frame = BuildPanelFrame(*parent, "ToolUnLock", size);
    auto* panel = frame.root->AddComponent<PanelToolUnLock>();
    GameObject& body = *frame.body;
    Ribbon(body, size, Txt(139));
    GameObject& glow = Icon(body, "Glow", "ui/star/filled", {260, 260}, {0, 140}, palette::kGoldLight);
    glow.GetComponent<engine::Image>()->SetColor(palette::kGoldLight.WithAlpha(0.35f));
    // Made after the glow and at the same centre, so the tool is drawn in front of it. The picture
    // for tool 0 is a start value that OnEnter replaces.
    GameObject& tool = Icon(body, "Tool", ToolArt(0), {170, 170}, {0, 140}, palette::kGold);
    panel->toolImage = H(*tool.GetComponent<engine::Image>());
    // Fills the whole array, tools 0 to 6, which is the range ValidTool lets through. Another tool
    // needs the array, this loop and that check changed together.
    for (int i = 0; i < 7; ++i)
        panel->toolSprite[static_cast<std::size_t>(i)] = ToolArt(i);
    LabelAt(body, "Text", Txt(178), 30, {0, -30}, {500, 110}, palette::kInk);
    TextButton(body, "ButtonClaim", "green", Txt(97), {230, 100}, {-130, -200})
        .onClick.AddListener(*panel, [panel] { panel->Cliam(); });
    engine::Button& x2 = TextButton(body, "ButtonX2", "orange", Txt(168), {230, 100}, {130, -200});
    x2.onClick.AddListener(*panel, [panel] { panel->Video(); });
    panel->buttonX2 = H(x2);
    // Relies on TextButton naming its label "Text". The result is used without a null check, so
    // that name is a condition for building this panel.
    panel->textX2Button = H(*x2.gameObject().FindChild("Text")->GetComponent<engine::Text>());
    // Goes to Exit and not to Cliam: the tool is unlocked, but no copy is given.
    CloseButton(body, size).onClick.AddListener(*panel, [panel] { panel->Exit(); });
    frame.root->SetActive(false);
    return frame.root;
}

GameObject* BuildPanelToolInfo(engine::Scene& /*scene*/, GameObject* parent) {
    if (parent == nullptr) return nullptr;
    const Vec2 size{560, 560};
    const PanelFrame frame = BuildPanelFrame(*parent, "ToolInfo", size);
    auto* panel = frame.root->AddComponent<PanelToolInfo>();
    GameObject& body = *frame.body;
    Ribbon(body, size, Txt(66));
    GameObject& tool = Icon(body, "Tool", ToolArt(0), {170, 170}, {0, 90}, palette::kGold);
    panel->toolImage = H(*tool.GetComponent<engine::Image>());
    // Picture and name are pushed in the same round, so entry i of both lists belongs to tool i.
    // Names run from text 191 for tool 0 to 197 for tool 6; all lie on the same spot and start
    // hidden, and ShowTool switches on the one that matches.
    for (int i = 0; i < 7; ++i) {
        panel->toolSprite.push_back(ToolArt(i));
        engine::Text& name =
            LabelAt(body, "Text" + std::to_string(i), Txt(191 + i), 40, {0, -80}, {500, 80}, palette::kInk);
        panel->textGo.push_back(H(name.gameObject()));
        name.gameObject().SetActive(false);
    }
    TextButton(body, "ButtonOk", "green", Txt(83), {220, 100}, {0, -200})
        .onClick.AddListener(*panel, [panel] { panel->Exit(); });
    frame.root->SetActive(false);
    return frame.root;
}

// The first registration of a name wins. Calling RegisterResultsPrefabs again changes nothing, and
// a builder registered earlier under one of these names is kept.
void Register(const char* name, engine::PrefabBuilder builder) {
    if (!engine::Prefabs::Has(name)) engine::Prefabs::Register(name, std::move(builder));
}

}  // namespace

GameUIController& BuildGameUIController(GameObject& game) {
    GameObject& bar = Child(game, "GameUIController", {720, 180}, {0, 550});
    auto& rect = engine::RectTransform::Of(bar);
    // With both anchors at the centre the bar keeps its fixed size, and its position is measured
    // from the middle of the parent.
    rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    auto* controller = bar.AddComponent<GameUIController>();

    GameObject& caption = Child(bar, "Caption", {220, 64}, {170, 40});
    Picture(caption, "ui/progress/frame", palette::kPanelShade).SetColor(Color::Black().WithAlpha(0.35f));
    controller->textLevelNum =
        H(LabelAt(caption, "TextLevelNum", Txt(89), 34, {}, {200, 56}, Color::White(), palette::kInk));
    GameObject& clock = Child(bar, "Clock", {220, 56}, {170, -30});
    Picture(clock, "ui/progress/frame", palette::kPanelShade).SetColor(Color::Black().WithAlpha(0.35f));
    Icon(clock, "Icon", "results/clock", {48, 48}, {-80, 0}, palette::kBlueTop);
    controller->textLeftTime =
        H(LabelAt(clock, "TextLeftTime", "00:00", 32, {20, 0}, {140, 50}, Color::White(), palette::kInk));

    GameObject& settings =
        Icon(bar, "ButtonSetting", "results/settings", {88, 88}, {316, 10}, palette::kBlueTop);
    // The button has no picture of its own and gets its taps through this icon, which must
    // therefore take part in hit tests.
    settings.GetComponent<engine::Image>()->raycastTarget = true;
    settings.AddComponent<engine::Button>()->onClick.AddListener(
        *controller, [controller] { controller->OnButtonSettingTaped(0); });
    return *controller;
}

void RegisterResultsPrefabs() {
    RegisterPiggyPrefabs();
    Register("UIComplete", BuildUIComplete);
    Register("UIFailed", BuildUIFailed);
    Register("UIAddMovesAndBoosters", BuildPanelContinue);
    Register("QuitLevel", BuildPanelQuitLevel);
    Register("ToolUnLock", BuildPanelToolUnLock);
    Register("ToolInfo", BuildPanelToolInfo);
}
