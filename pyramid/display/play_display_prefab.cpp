/*
 * Assembles the play screen's display in code and wires it together. BuildPlayDisplay puts a
 * GameUIManager on the screen object, then helper functions create each group of objects, attach
 * its widget, fill the widget's handles and store the widget in the manager, through which other
 * code reaches it. The goal panel, star row and tool bar are also handed back, because the entry
 * animation moves them. The undo button has its own builder, called separately with the same
 * manager. The two pop-up panels are registered as named prefabs.
 */
#include "pyramid/display/play_display_prefab.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/prefabs.h"
#include "engine/core/scene.h"
#include "engine/ui/anchored_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "foundation/art/art_library.h"
#include "foundation/art/palette.h"
#include "foundation/panels/panel_prefabs.h"
#include "localisation/multi_language.h"
#include "pyramid/display/combo_counter.h"
#include "pyramid/display/game_ui_manager.h"
#include "pyramid/display/goal_widgets.h"
#include "pyramid/display/play_scene_ani.h"
#include "pyramid/display/seed_count.h"
#include "pyramid/display/star_slider.h"
#include "pyramid/display/undo_button.h"
#include "pyramid/game_manager.h"
#include "pyramid/tools/tool_in_play.h"
#include "rewards/popup/reward_panel_parts.h"

namespace pyramid {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;

// The two overloads let builders wrap either a reference from a helper or a pointer from
// AddComponent without spelling out the type.
template <class T>
engine::Handle<T> H(T& object) {
    return engine::Handle<T>(&object);
}
template <class T>
engine::Handle<T> H(T* object) {
    return engine::Handle<T>(object);
}

GameObject& At(GameObject& parent, const std::string& name, Vec2 anchor, Vec2 position, Vec2 size) {
    return engine::CreateAnchoredUiObject(parent, name, anchor, position, size);
}

engine::Text& Words(GameObject& parent, const std::string& name, const std::string& text, int size, Vec2 at,
                    Vec2 box, Color color = Color::White(), Color outline = palette::kInk) {
    return reward_parts::LabelAt(parent, name, text, size, at, box, color, outline);
}

// The text table's rows of the display's fixed labels.
constexpr int kComboLabel = 223, kTargetLabel = 224;

// A fixed label in the player's language: its row, shown again whenever the language changes, shrunk to
// fit its box when a language's word is longer.
engine::Text& Words(GameObject& parent, const std::string& name, int textId, int size, Vec2 at, Vec2 box,
                    Color color = Color::White(), Color outline = palette::kInk) {
    engine::Text& text =
        Words(parent, name, MultiLanguage::GetLanguageStringById(textId), size, at, box, color, outline);
    // The component keeps the row number, so the label can be looked up again; the string passed
    // above only covers the language in use at build time.
    text.gameObject().AddComponent<MultiLanguage>()->id = textId;
    text.SetBestFit(true, size / 2);
    return text;
}

// One goal of the goal panel: its card, its count and the tick that replaces the count once it is met.
void Goal(UI_CardTarget& target, std::size_t k, GameObject& grid, const char* name, const char* icon) {
    // (The tip highlighter gives each slot a canvas of its own, to lift it above its mask.)
    GameObject& slot = At(grid, name, {0.5f, 0.5f}, {0, 0}, {110, 120});
    // The icon argument also picks the layout. With a card picture the count has the "X0" form;
    // without one a worded label stands above a "0/0" count. Both forms match what
    // UI_CardTarget::ShowCount writes later.
    if (icon) {
        reward_parts::Icon(slot, "Icon", icon, {52, 72}, {-22, 8}, palette::kGold);
        target.targetText[k] = H(Words(slot, "Count", "X0", 30, {28, -8}, {70, 44}));
    } else {
        Words(slot, "Label", kComboLabel, 24, {0, 24}, {110, 36}, palette::kGoldLight, palette::kInk);
        target.targetText[k] = H(Words(slot, "Count", "0/0", 32, {0, -16}, {110, 44}));
    }
    // The tick sits at x 28, right over the count, on a card goal. On the combo goal it moves out
    // to 36, because that count stays visible beside it.
    GameObject& tick = reward_parts::Icon(slot, "Mark", "level/tick", {48, 48}, {icon ? 28.0f : 36.0f, -8},
                                          palette::kGreenTop);
    tick.SetActive(false);
    // k has to follow the order UI_CardTarget uses, 0 blue, 1 combo, 2 gold, since its ShowCount
    // picks the number to write by index alone.
    target.slot[k] = H(slot);
    target.mark[k] = H(tick);
}

// One panel object carries three widgets: the card goals on its left side, the target score and
// the running score on its right. The group reference hands the panel back for the entry
// animation.
void BuildGoalPanel(GameObject& screen, GameUIManager& ui, GameObject*& group) {
    GameObject& panel = At(screen, "GoalPanel", {0.5f, 1}, {0, -95}, {680, 150});
    reward_parts::Picture(panel, "ui/panel", palette::kPanelShade);
    group = &panel;
    auto* target = panel.AddComponent<UI_CardTarget>();
    // The built widths suit three goals: a grid of 3 * 110 = 330 and a backdrop of 330 + 30 = 360.
    // UI_CardTarget::Update narrows both when fewer slots are active.
    GameObject& backdrop = At(panel, "GoalBackground", {0.5f, 0.5f}, {-130, 0}, {360, 112});
    reward_parts::Picture(backdrop, "ui/progress/frame", palette::kPanelShade)
        .SetColor(Color(0, 0, 0, 0.25f));
    GameObject& grid = At(panel, "GoalGrid", {0.5f, 0.5f}, {-130, 0}, {330, 112});
    target->transformBackground = H(engine::RectTransform::Of(backdrop));
    target->transformGrid = H(engine::RectTransform::Of(grid));
    Goal(*target, 0, grid, "BlueGoal", "card/back/blue");
    Goal(*target, 1, grid, "ComboGoal", nullptr);
    Goal(*target, 2, grid, "GoldGoal", "card/back/gold");
    ui.cardTarget = H(target);

    auto* score = panel.AddComponent<UI_ScoreTarget>();
    Words(panel, "TargetLabel", kTargetLabel, 24, {190, 46}, {200, 34}, palette::kInk, Color::Clear());
    score->socreText =
        H(Words(panel, "Target", "0", 30, {190, 14}, {200, 40}, palette::kPanelRimDark, Color::Clear()));
    GameObject& reached =
        reward_parts::Icon(panel, "TargetMark", "level/tick", {40, 40}, {276, 16}, palette::kGreenTop);
    reached.SetActive(false);
    score->mark = H(reached);
    ui.scoreTarget = H(score);

    auto* current = panel.AddComponent<UI_CurrentScore>();
    // The starting text has the same five digits that ChangeScore(0) writes, so the first update
    // causes no visible jump.
    current->textScore = H(Words(panel, "Score", "00000", 46, {190, -34}, {260, 56}));
    ui.currentScore = H(current);
}

void BuildStarRow(GameObject& screen, GameUIManager& ui, GameObject*& group) {
    GameObject& row = At(screen, "StarRow", {0.5f, 1}, {0, -205}, {680, 70});
    group = &row;
    GameObject& bar = At(row, "StarBar", {0.5f, 0.5f}, {-60, 0}, {440, 34});
    reward_parts::Picture(bar, "ui/progress/frame", palette::kPanelShade);
    // The fill is 432 wide and centred, so it runs from -216 to 216. The Start and End markers,
    // the light's first place and the star formula below all rest on these numbers and must change
    // with them.
    GameObject& fillObject = At(bar, "Fill", {0.5f, 0.5f}, {0, 0}, {432, 26});
    engine::Image& fill = reward_parts::Picture(fillObject, "ui/progress/fill", palette::kGreenTop);
    fill.SetType(engine::ImageType::Filled);
    fill.SetFillMethod(engine::FillMethod::Horizontal);
    fill.SetFillAmount(0);
    auto* slider = bar.AddComponent<UI_StarSlider>();
    slider->slider = H(fill);
    // The two markers are empty one-unit objects that only lend the slider their positions.
    slider->startPos = H(At(bar, "Start", {0.5f, 0.5f}, {-216, 0}, {1, 1}));
    slider->endPos = H(At(bar, "End", {0.5f, 0.5f}, {216, 0}, {1, 1}));
    GameObject& light =
        reward_parts::Icon(bar, "SliderLight", "play/sparkle", {44, 44}, {-216, 0}, Color::White());
    light.SetActive(false);
    slider->sliderLight = H(light);
    for (std::size_t i = 0; i < 3; ++i) {
        // kStarFill is a fraction of the bar, turned here into a place along it: 0 would be -216,
        // 0.5 the middle and 1 the right end at 216. Each star therefore stands where the fill
        // reaches its fraction.
        const float x = -216 + 432 * UI_StarSlider::kStarFill[i];
        const std::string n = std::to_string(i + 1);
        reward_parts::Icon(bar, "StarEmpty" + n, "ui/star/empty", {50, 50}, {x, 4}, palette::kPanelShade);
        GameObject& trail =
            reward_parts::Icon(bar, "Trail" + n, "play/star_burst", {96, 96}, {x, 4}, palette::kGold);
        GameObject& star =
            reward_parts::Icon(bar, "Star" + n, "ui/star/filled", {54, 54}, {x, 4}, palette::kGold);
        GameObject& effect =
            reward_parts::Icon(bar, "StarEffect" + n, "play/sparkle", {80, 80}, {x, 4}, palette::kGold);
        // Only the empty star outline is visible at first; the trail, the filled star and the
        // sparkle wait for the slider to switch them on.
        for (GameObject* o : {&trail, &star, &effect})
            o->SetActive(false);
        slider->star[i] = H(star);
        slider->trial[i] = H(trail);
        slider->effect[i] = H(effect);
    }
    ui.starSlider = H(slider);

    // The seed counter and its double-seeds offer, at the row's right end.
    GameObject& seeds = At(row, "SeedCount", {0.5f, 0.5f}, {240, 0}, {150, 60});
    reward_parts::Picture(seeds, "play/score/plate", palette::kPanelShade);
    GameObject& icon =
        reward_parts::Icon(seeds, "Icon", "pyramid/seed", {48, 48}, {-46, 2}, palette::kGreenTop);
    auto* counter = seeds.AddComponent<UI_SeedCount>();
    // The icon is used twice, as the counter's own picture and as the landing place (trialPos) for
    // seeds that fly in through UI_SeedCount::ShowSeed.
    counter->icon = H(icon);
    counter->seedCountText = H(Words(seeds, "Text", "0", 30, {20, 0}, {90, 44}));
    counter->trialPos = H(icon);
    ui.seedCount = H(counter);
    GameObject& offer = At(row, "DoubleSeed", {0.5f, 0.5f}, {306, -2}, {56, 56});
    // The component sits on the holder and not on the video icon. Refresh hides the icon, and
    // hiding the holder would switch off the component's own object too.
    auto* doubling = offer.AddComponent<DoubleSeed>();
    GameObject& video =
        reward_parts::Icon(offer, "Slot", "level/icon/video", {54, 54}, {0, 0}, palette::kBlueTop);
    // The button needs its image to catch taps, so the flag is set here explicitly.
    video.GetComponent<engine::Image>()->raycastTarget = true;
    video.AddComponent<engine::Button>()->onClick.AddListener(*doubling, [doubling] { doubling->Button(); });
    doubling->slot = H(video);
    doubling->iamge = H(*video.GetComponent<engine::Image>());
    // The "x2" shares its centre with the video icon; DoubleSeed::Refresh shows at most one of the
    // two.
    GameObject& watched = At(offer, "Watched", {0.5f, 0.5f}, {0, 0}, {56, 40});
    Words(watched, "Text", "x2", 28, {0, 0}, {56, 40}, palette::kGold, palette::kInk);
    doubling->objWatched = H(watched);
}

void BuildCombo(GameObject& screen, GameUIManager& ui) {
    // The counter's own rest places are left of the screen's middle; its holder puts them below the table.
    GameObject& holder = At(screen, "ComboHolder", {0.5f, 0.5f}, {24, -318}, {10, 10});
    auto* combo = holder.AddComponent<UI_Combo>();
    // Built at UI_Combo::hidePos, relative to the holder, so the counter begins at the hidden end
    // of its movement.
    GameObject& counter =
        At(holder, "Combo", {0.5f, 0.5f}, {UI_Combo::hidePos.x, UI_Combo::hidePos.y}, {210, 76});
    // Two flames flank the counter, at x -70 and 70, each tinted orange over its own picture.
    for (int i = 0; i < 2; ++i) {
        GameObject& fire = reward_parts::Icon(counter, "Fire" + std::to_string(i), "play/blast", {120, 120},
                                              {i == 0 ? -70.0f : 70.0f, 6}, palette::kGold);
        fire.GetComponent<engine::Image>()->SetColor(Color(1, 0.6f, 0.2f, 0.85f));
        fire.SetActive(false);
        combo->fireGo.push_back(H(fire));
    }
    reward_parts::Picture(counter, "play/combo/red", palette::kRedBottom);
    Words(counter, "Label", kComboLabel, 26, {-8, 0}, {110, 40});
    // Digit 0 is the left one at x 54 and digit 1 the right one at 84. The images get no picture
    // here; the counter has room for two digits.
    for (int i = 0; i < 2; ++i) {
        GameObject& digit =
            At(counter, "Digit" + std::to_string(i), {0.5f, 0.5f}, {54.0f + 30 * i, 0}, {30, 44});
        auto* image = digit.AddComponent<engine::Image>();
        image->raycastTarget = false;
        // Keeps a narrow digit such as 1 from being stretched across the 30 by 44 box.
        image->SetPreserveAspect(true);
        combo->numImage[static_cast<std::size_t>(i)] = H(image);
    }
    // Only the visible counter is switched off. The holder with UI_Combo on it stays active.
    counter.SetActive(false);
    combo->comboGo = H(counter);
    // The bursts hang on the screen and not on the holder, so they do not move with the counter.
    // They stand at x -220, 0 and 220, level with the praise word.
    for (int i = 0; i < 3; ++i) {
        GameObject& burst =
            reward_parts::Icon(screen, "ComboCelebration" + std::to_string(i), "play/star_burst", {140, 140},
                               {-220.0f + 220 * i, 270}, palette::kGold);
        burst.SetActive(false);
        combo->effect.push_back(H(burst));
    }
    GameObject& words = At(screen, "ComboWords", {0.5f, 0.5f}, {0, 270}, {600, 110});
    combo->wordText = H(Words(words, "Text", "", 72, {0, 0}, {600, 110}, palette::kGold, palette::kRedRim));
    // Some languages' words are long: they shrink to the line.
    combo->wordText.Get()->SetBestFit(true, 40);
    // The word object stays active and is hidden by its zero scale, so showing it takes a change
    // of scale, not SetActive.
    words.transform().SetLocalScale({0, 0, 1});
    combo->sgWords = H(words);
    ui.combo = H(combo);
}

// The bottom bar: the seven tools, the in-play ones full size and the pre-level ones smaller.
void BuildToolBar(GameObject& screen, GameUIManager& ui, GameObject*& group) {
    GameObject& bar = At(screen, "ToolBar", {0.5f, 0}, {0, 66}, {700, 116});
    reward_parts::Picture(bar, "play/score/plate", palette::kPanelShade);
    group = &bar;
    auto* tools = bar.AddComponent<UI_ToolInPlay>();
    // kOrder lists tool indexes from left to right and kX gives the place of each, so the two
    // arrays must stay the same length. The fourth place, for example, holds tool 6 at x 10, and
    // the fifth holds tool 3 at x 120.
    constexpr int kOrder[] = {0, 1, 2, 6, 3, 4, 5};
    constexpr float kX[] = {-290, -190, -90, 10, 120, 205, 290};
    for (int place = 0; place < 7; ++place) {
        const int i = kOrder[place];
        // Everything stored in the widget goes under the tool index, not the place on the bar, so
        // reordering kOrder moves the pictures without mixing up the tools.
        const std::size_t k = static_cast<std::size_t>(i);
        const float s = UI_ToolInPlay::RestScale(i);
        GameObject& slot = At(bar, "ToolSlot" + std::to_string(i), {0.5f, 0.5f}, {kX[place], 2}, {96, 96});
        slot.transform().SetLocalScale({s, s, 1});
        engine::Image& back = reward_parts::Picture(slot, "play/slot", palette::kPanelShade);
        back.raycastTarget = true;
        tools->toolSlot[k] = H(back);
        // A slot needs a canvas of its own so that it can be sorted above the dim mask apart from
        // the rest of the bar.
        tools->slotCanvas[k] = H(slot.AddComponent<engine::Canvas>());
        // The screen carries a CanvasGroup that governs everything below it. Tool 1 steps out of
        // it, so its slot stays usable when that group blocks the rest.
        if (i == 1) slot.AddComponent<engine::CanvasGroup>()->ignoreParentGroups = true;
        auto* button = slot.AddComponent<engine::Button>();
        // i is captured by value; a reference would outlive the loop variable it points to.
        button->onClick.AddListener(*tools, [tools, i] { tools->UseTool(i); });
        auto* press = slot.AddComponent<ToolSlotPress>();
        // The press handler needs the same index as the click listener, or holding and tapping a
        // slot would concern different tools.
        press->index = i;
        press->bar = H(tools);
        // Tool 1 has its picture under a separate name; the others are found by number, so tool 6
        // uses "icon/tool/6".
        const std::string art = i == 1 ? "pyramid/tool/hammer" : "icon/tool/" + std::to_string(i);
        tools->toolImage[k] = H(reward_parts::Icon(slot, "Tool", art, {72, 72}, {0, 2}, palette::kGold));
        // The count badge, the "+" badge and the unlimited badge share the corner at (32, 32), so
        // UI_ToolInPlay has to show one at a time.
        GameObject& badge = At(slot, "Count", {0.5f, 0.5f}, {32, 32}, {44, 44});
        reward_parts::Picture(badge, "play/badge/red", palette::kRedBottom);
        tools->toolCount[k] = H(Words(badge, "Text", "0", 26, {0, 1}, {44, 40}));
        tools->toolCountSlot[k] = H(badge);
        GameObject& none = At(slot, "NoBoosters", {0.5f, 0.5f}, {32, 32}, {44, 44});
        reward_parts::Picture(none, "play/badge/green", palette::kGreenTop);
        Words(none, "Text", "+", 32, {0, 2}, {44, 40});
        tools->objNoBoosters[k] = H(none);
        // The in-play tools can be unlimited; the pre-level ones never are.
        if (s == 1.0f) {
            // The test is an exact comparison, so RestScale must return precisely 1 for a tool
            // that is to have this badge. For the other tools the objUnlimiteds entry is not
            // filled, and code reading it must allow for that.
            GameObject& unlimited = At(slot, "Unlimited", {0.5f, 0.5f}, {32, 32}, {46, 46});
            reward_parts::Picture(unlimited, "play/badge/gem", palette::kBlueTop);
            Words(unlimited, "Text", "\u221e", 30, {0, 2}, {46, 40});
            unlimited.SetActive(false);
            tools->objUnlimiteds[k] = H(unlimited);
        }
    }
    // The arrow belongs to the bar and starts 110 above its middle, hidden until
    // UI_ToolInPlay::ShowArrow is called for.
    GameObject& arrow = At(bar, "TipArrow", {0.5f, 0.5f}, {0, 110}, {80, 80});
    reward_parts::Picture(arrow, "farm/arrow", palette::kGreenTop);
    arrow.transform().SetLocalEulerAngles({0, 0, -90});
    arrow.SetActive(false);
    tools->tipArrow = H(arrow);
    ui.toolInPlay = H(tools);
}

}  // namespace

// The undo button at the bottom left: a badge with the stored undos, or the coin price under it.
UI_UnDoButton& BuildUndoButton(GameObject& screen, GameUIManager& ui) {
    GameObject& undo = At(screen, "ButtonUndo", {0, 0}, {75, 250}, {110, 110});
    engine::Image& icon = reward_parts::Picture(undo, "icon/undo", Color::White());
    icon.raycastTarget = true;
    auto* widget = undo.AddComponent<UI_UnDoButton>();
    // The click goes to the widget's UnDo, so the choice between a stored undo and a paid one is
    // not made here.
    undo.AddComponent<engine::Button>()->onClick.AddListener(*widget, [widget] { widget->UnDo(); });
    GameObject& count = At(undo, "Count", {0.5f, 0.5f}, {38, 38}, {48, 48});
    reward_parts::Picture(count, "play/badge/red", palette::kRedBottom);
    widget->countText = H(Words(count, "Text", "0", 26, {0, 1}, {48, 40}));
    widget->count = H(count);
    GameObject& price = At(undo, "Price", {0.5f, 0}, {0, -14}, {110, 40});
    reward_parts::Icon(price, "Coin", "icon/coin", {34, 34}, {-30, 0}, palette::kGold);
    widget->priceText = H(Words(price, "Text", "60", 26, {14, 0}, {70, 40}));
    widget->price = H(price);
    // The badge starts hidden and the price visible, which is the state for a player with no
    // stored undos.
    count.SetActive(false);
    ui.unDoButton = H(widget);
    return *widget;
}

namespace {

// Builder in the form Prefabs::Register expects, hence the unused scene argument. Without a parent
// there is nothing to attach the panel to, so it returns null; otherwise it returns the panel's
// root, switched off.
GameObject* BuildToolUseTip(engine::Scene& /*scene*/, GameObject* parent) {
    if (!parent) return nullptr;
    const PanelFrame frame = BuildPanelFrame(*parent, "ToolUseTip", {300, 300});
    auto* panel = frame.root->AddComponent<PanelToolUseTip>();
    GameObject& glow =
        reward_parts::Icon(*frame.body, "Glow", "play/star_burst", {280, 280}, {0, 0}, palette::kGold);
    (void)glow;
    GameObject& tool =
        reward_parts::Icon(*frame.body, "Tool", "icon/tool/3", {170, 170}, {0, 0}, palette::kGold);
    // The panel is given the Image itself, not the object, so that it can change the picture; tool
    // 3 is only the initial one.
    panel->toolImage = H(*tool.GetComponent<engine::Image>());
    frame.root->SetActive(false);
    return frame.root;
}

GameObject* BuildGetSeed(engine::Scene& /*scene*/, GameObject* parent) {
    if (!parent) return nullptr;
    const engine::Vec2 size{520, 520};
    const PanelFrame frame = BuildPanelFrame(*parent, "GetSeed", size);
    auto* panel = frame.root->AddComponent<PanelGetSeed>();
    reward_parts::Icon(*frame.body, "Seed", "pyramid/seed", {180, 180}, {0, 70}, palette::kGreenTop);
    // "x0" is a starting text: PanelGetSeed::OnEnter replaces it with the seed count when the
    // panel opens.
    panel->seedCountText =
        H(Words(*frame.body, "Count", "x0", 60, {0, -60}, {300, 80}, palette::kGold, palette::kInk));
    reward_parts::TextButton(*frame.body, "ButtonAwesome", "green", "Awesome", {240, 96}, {0, -170})
        .onClick.AddListener(*panel, [panel] { panel->ButtonAwesome(); });
    frame.root->SetActive(false);
    return frame.root;
}

}  // namespace

// Each name is checked first, so calling this again, as BuildPlayDisplay does for every screen it
// builds, keeps the builders already registered.
void RegisterPlayDisplayPanels() {
    if (!engine::Prefabs::Has("ToolUseTip")) engine::Prefabs::Register("ToolUseTip", BuildToolUseTip);
    if (!engine::Prefabs::Has("GetSeed")) engine::Prefabs::Register("GetSeed", BuildGetSeed);
}

GameUIManager& BuildPlayDisplay(GameObject& screen) {
    auto* ui = screen.AddComponent<GameUIManager>();
    // This group sits on the screen object itself, so it covers the whole display apart from the
    // one tool slot that ignores parent groups.
    ui->eventSystem = H(screen.AddComponent<engine::CanvasGroup>());
    GameObject *goals = nullptr, *stars = nullptr, *bar = nullptr;
    BuildGoalPanel(screen, *ui, goals);
    BuildStarRow(screen, *ui, stars);
    BuildCombo(screen, *ui);

    // The draw-pile count, on the pile's corner.
    GameObject& hand = At(screen, "HandCount", {0.5f, 0}, {36, 322}, {56, 56});
    reward_parts::Picture(hand, "play/badge/red", palette::kRedBottom);
    auto* count = hand.AddComponent<UI_HandCardCount>();
    count->handCount = H(Words(hand, "Text", "0", 28, {0, 1}, {56, 44}));
    ui->handCardCount = H(count);

    GameObject& level = At(screen, "LevelText", {0.5f, 1}, {0, -258}, {300, 50});
    auto* levelNumber = level.AddComponent<UI_Level>();
    levelNumber->levelText = H(Words(level, "Text", "000", 34, {0, 0}, {300, 50}));
    ui->level = H(levelNumber);

    // Has to come before the mask: the line that stores the mask uses ui->toolInPlay without
    // testing it, and BuildToolBar is what fills it.
    BuildToolBar(screen, *ui, bar);
    // The dim layer the arrow's slot stands above.
    GameObject& mask = At(screen, "ToolTipMask", {0.5f, 0.5f}, {0, 0}, {720, 1600});
    auto* maskCanvas = mask.AddComponent<engine::Canvas>();
    // With its own sorting the mask is ordered by the "Tip" layer and not by its place among the
    // screen's children, so it can cover objects created after it.
    maskCanvas->overrideSorting = true;
    maskCanvas->SetSortingLayerName("Tip");
    reward_parts::Picture(mask, "ui/pixel", Color::Black()).SetColor(Color(0, 0, 0, 0.55f));
    mask.SetActive(false);
    ui->toolInPlay.Get()->mask = H(mask);

    auto* entry = screen.AddComponent<UI_PlaySceneAni>();
    // The animation's three handles take the goal panel, the tool bar and, as topBoosters, the
    // star row.
    entry->target = H(goals);
    entry->bottom = H(bar);
    entry->topBoosters = H(stars);

    RegisterPlayDisplayPanels();
    RegisterSeedRewards();
    // The tool unlock offer's arrow for the hammer lands on this bar (the controller blocks the table
    // until a slot is tapped).
    GameManager::showToolArrow = [](bool show, int index) {
        // The callback is static and can be called after this screen is gone, so it looks up the
        // current manager each time instead of capturing ui. With no manager or no bar the call
        // does nothing.
        GameUIManager* manager = GameUIManager::instance();
        if (UI_ToolInPlay* tools = manager ? manager->toolInPlay.Get() : nullptr)
            tools->ShowArrow(show, index);
    };
    return *ui;
}

}  // namespace pyramid
