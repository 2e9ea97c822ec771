// The builders of the daily rewards' panels but the jackpot's: the free coins and boosters, the booster
// wheel and the boosters' overview, the task reward, the daily tasks and the gem store.
#include <cmath>
#include <numbers>
#include <string>

#include "engine/anim/animator.h"
#include "engine/core/prefabs.h"
#include "engine/ui/canvas.h"
#include "foundation/art/palette.h"
#include "foundation/data/data_manager.h"
#include "foundation/panels/panel_prefabs.h"
#include "rewards/booster_wheel/ui_daily_booster_wheel.h"
#include "rewards/daily_prefabs/daily_rewards_prefabs.h"
#include "rewards/daily_prefabs/prefab_parts.h"
#include "rewards/daily_task/panel_daily_task.h"
#include "rewards/free_coins/free_coins_and_boosters.h"
#include "rewards/gem_store/ui_store.h"
#include "rewards/task/level_task.h"
#include "rewards/wheel/wheel_lights.h"

// Builds the reward panels as trees of game objects and registers a builder for each under the
// name it is later asked for by. A panel's builder makes a frame, adds the panel's component to
// it, fills the body with children and stores handles to those the component has to reach later.
// Taps go back through listeners that hold a pointer to the component. Where handles fill an
// array, the position is the index the component works with, so loop order and array order must
// stay in step. A null parent yields nullptr before anything is built.
void RegisterJackpotPanel();

namespace {

using namespace reward_parts;
using namespace daily_parts;
using engine::Color;
using engine::GameObject;
using engine::Vec2;

// --- Free coins and boosters ------------------------------------------------------------------------------

constexpr Vec2 kFreeBody{640, 980};

// Lays out one strip of the free coins panel: the tile, the icon on the left and the caption in
// the upper half. That leaves y -22 for the caller's bar or second line and the right end, near x
// 200, for its button. The booster rows pass a temporary string as art, which lives only until
// this call returns, so the view must not be kept here.
GameObject& Row(GameObject& body, std::string name, float y, std::string_view art, std::string caption) {
    GameObject& row = Child(body, std::move(name), {560, 130}, {0, y});
    Picture(row, "level/tile", palette::kCream);
    Icon(row, "Icon", art, {96, 96}, {-210, 0}, palette::kGold);
    LabelAt(row, "Caption", std::move(caption), 30, {-20, 26}, {260, 44}, palette::kPanelRimDark);
    return row;
}

// The six rows stand 150 units apart, from the daily video at y 320 down to the jackpot at -430. A
// new row needs the others moved, as the positions are plain numbers and no layout spreads them.
GameObject* BuildFreeCoins(engine::Scene&, GameObject* parent) {
    if (!parent) return nullptr;
    const PanelFrame frame = BuildPanelFrame(*parent, "FreeCoinsAndBoosters", kFreeBody);
    auto* panel = frame.root->AddComponent<FreeCoinsAndBoosters>();
    GameObject& body = *frame.body;
    Picture(body, "ui/panel", palette::kPanel);
    Ribbon(body, kFreeBody, Text(74));
    CloseButton(body, kFreeBody).onClick.AddListener(*panel, [panel] { panel->OnButtonCloseTaped(); });

    GameObject& daily = Row(body, "DailyVideo", 320, "level/icon/video", Text(78));
    // The bar and the count share the spot {-40, -22}. The count is created second, so it comes
    // later among the row's children and is drawn over the fill.
    panel->imageFill = engine::Handle<engine::Image>(&Bar(daily, "Progress", {220, 34}, {-40, -22}));
    panel->textCurrent = engine::Handle<engine::Text>(
        &LabelAt(daily, "Current", "0/5", 26, {-40, -22}, {200, 34}, Color::White(), palette::kGreenRim));
    engine::SkeletonGraphic& joker = Figure(daily, "Joker", "anim/free_joker", "idle", {56, 56}, {100, -6});
    panel->imageJoker = engine::Handle<GameObject>(&joker.gameObject());
    panel->skeletonJoker = engine::Handle<engine::SkeletonGraphic>(&joker);
    Press(daily, "ButtonWatch", "green", Text(54), {140, 80}, {200, 0}, *panel,
          [panel] { panel->OnButtonWatch1Taped(); });

    GameObject& coins = Row(body, "RandomCoins", 170, "icon/coin", Text(76));
    LabelAt(coins, "Line", Text(77), 22, {-20, -22}, {260, 34}, palette::kInk);
    Press(coins, "ButtonWatch", "green", Text(54), {140, 80}, {200, 0}, *panel,
          [panel] { panel->OnButtonWatchRandomTaped(); });

    // Boosters 0, 1 and 2 stand at y 20, -130 and -280, with the art of tools 3, 4 and 5 and the
    // texts 26, 27 and 28. The listener copies i, so the panel is told the row's index, 0 to 2,
    // and not the tool number in the art's name.
    for (int i = 0; i < 3; ++i) {
        GameObject& booster = Row(body, "Booster" + std::to_string(i), 20 - 150 * static_cast<float>(i),
                                  "icon/tool/" + std::to_string(3 + i), Text(26 + i));
        LabelAt(booster, "Line", "x1", 26, {-20, -22}, {260, 34}, palette::kInk);
        Press(booster, "ButtonWatch", "green", Text(54), {140, 80}, {200, 0}, *panel,
              [panel, i] { panel->OnButtonWatchBooterTaped(i); });
    }
    GameObject& jackpot = Row(body, "Jackpot", -430, "rewards/icon/jackpot", Text(81));
    Press(jackpot, "ButtonJackpot", "orange", Text(80), {160, 80}, {190, 0}, *panel,
          [panel] { panel->OnButtonJackpotPlayTaped(); });
    return frame.root;
}

// --- The daily booster wheel ---------------------------------------------------------------------------

constexpr Vec2 kWheelBody{640, 900};

// Only the disc is handed over as the part to turn. The sector icons and the lights are its
// children and turn with it, while the pointer and the hub hang on the body and stay still.
GameObject* BuildDailyWheel(engine::Scene&, GameObject* parent) {
    if (!parent) return nullptr;
    const UIPanelFrame frame = BuildUIPanelFrame(*parent, "UIDailyBoosterWheel", kWheelBody, false);
    auto* wheel = AddUIPanel<UIDailyBoosterWheel>(frame);
    GameObject& body = *frame.body;
    Picture(body, "ui/panel", palette::kPanel);
    Ribbon(body, kWheelBody, Text(31));

    GameObject& disc = Child(body, "Wheel", {480, 480}, {0, 80});
    Picture(disc, "level/spin/wheel", palette::kBlueTop);
    wheel->rectTransformWheel = engine::Handle<engine::RectTransform>(&engine::RectTransform::Of(disc));
    // Sector k faces the pointer when the wheel has turned k x 45 degrees: it sits k x 45 degrees
    // clockwise from the top (the undo's at 225, the never-drawn five cards' at 270).
    const char* art[7] = {"icon/tool/0", "icon/tool/1", "icon/tool/3", "icon/tool/4",
                          "icon/tool/5", "icon/undo",   "icon/tool/2"};
    // The angle is measured from the x axis, so k = 0 gives 90 degrees and the spot {0, 150} at
    // the top, and k = 1 gives 135 degrees and about {-106, 106}. Seven icons at steps of 45
    // degrees fill 315 of the 360, which leaves the place of k = 7 without an icon.
    for (int k = 0; k < 7; ++k) {
        const float a = (90.0f + 45.0f * static_cast<float>(k)) * std::numbers::pi_v<float> / 180;
        GameObject& icon = Icon(disc, "Sector" + std::to_string(k), art[k], {70, 70},
                                {150 * std::cos(a), 150 * std::sin(a)}, palette::kGold);
        // Each icon is tilted by its own share of the circle so that its top points away from the
        // hub; the icon that reaches the pointer then stands upright.
        icon.transform().SetLocalEulerAngles({0, 0, 45.0f * static_cast<float>(k)});
    }
    // The rim's bulbs, where the wheel's art draws them (233 of its 500 units from the centre).
    wheel->lights = engine::Handle<engine::SkeletonGraphic>(&wheel_lights::AddTo(disc, 480.0f * 233 / 500));
    // The disc's top edge is at 80 + 240 = 320. The pointer, 90 high and centred at 330, reaches
    // from 285 to 375 and so overlaps the rim. Moving or resizing the disc means changing these
    // sums too, and the hub's 80.
    Icon(body, "Pointer", "level/spin/pointer", {70, 90}, {0, 80 + 250}, palette::kRed);
    Icon(body, "Hub", "level/spin/hub", {110, 110}, {0, 80}, palette::kGoldDark);

    engine::Button& spin = Press(body, "ButtonSpin", "green", Text(33), {300, 110}, {0, -280}, *wheel,
                                 [wheel] { wheel->OnButtonSpinTaped(); });
    wheel->buttonSpin = engine::Handle<engine::Button>(&spin);
    wheel->buttonSpinAnimator =
        engine::Handle<engine::Animator>(&wheel_lights::AddSpinAnimator(spin.gameObject()));
    // Takes the same spot as the spin button, {0, -280}, so the two would cover each other if both
    // were shown. The wheel holds a handle to each and can switch between them.
    GameObject& later = Child(body, "ComeBackLater", {560, 110}, {0, -280});
    Label(later, Text(20), 34, palette::kPanelRimDark);
    wheel->objComeBackLater = engine::Handle<GameObject>(&later);
    engine::Button& close = CloseButton(body, kWheelBody);
    // The turning check is made at the moment of the tap. A tap during a turn is dropped, not
    // remembered, so the player has to tap again once the wheel has stopped.
    close.onClick.AddListener(*wheel, [wheel] {
        if (!wheel->turning()) wheel->OnCloseButtonTaped();
    });
    wheel->buttonClose = engine::Handle<engine::Button>(&close);
    // The root is switched off once the handles are in place, so the finished panel stays unseen
    // until something activates it.
    frame.root->SetActive(false);
    return frame.root;
}

// The boosters' overview: what the player holds of each tool and the undo.
GameObject* BuildPowerUps(engine::Scene&, GameObject* parent) {
    if (!parent) return nullptr;
    constexpr Vec2 kBody{600, 560};
    const UIPanelFrame frame = BuildUIPanelFrame(*parent, "UIPowerUps", kBody);
    auto* panel = AddUIPanel<UIPowerUps>(frame);
    GameObject& body = *frame.body;
    Picture(body, "ui/panel", palette::kPanel);
    Ribbon(body, kBody, Text(18));
    // Eight slots in two rows of four: k % 4 gives x -207, -69, 69 and 207, and k / 4, a
    // whole-number division, gives y 80 or -110. With k = 5 the slot is at {-69, -110}. Slots 132
    // wide at steps of 138 leave gaps of 6.
    for (int k = 0; k < 8; ++k) {
        const Vec2 at{(static_cast<float>(k % 4) - 1.5f) * 138, 80 - 190 * static_cast<float>(k / 4)};
        GameObject& slot = Child(body, "Booster" + std::to_string(k), {132, 150}, at);
        Picture(slot, "level/tile", palette::kCream);
        // Tools 0 to 6 come first and the undo is slot 7; the name texts follow the same order,
        // from 191 to 198.
        Icon(slot, "Icon", k < 7 ? "icon/tool/" + std::to_string(k) : "icon/undo", {90, 90}, {0, 16},
             palette::kGold);
        Label(Child(slot, "Name", {124, 30}, {0, -52}), Text(191 + k), 20, palette::kPanelRimDark);
    }
    CloseButton(body, kBody).onClick.AddListener(*panel, [panel] { panel->OnCloseButtonTaped(); });
    frame.root->SetActive(false);
    return frame.root;
}

// --- The task reward -----------------------------------------------------------------------------------

const char* SlotArt(int slot) {
    // The order is that of the bonus slots: the coin at 0, the heart at 1, tool t at t + 2 and the
    // undo at 9. No range check is made, so the caller must keep the slot within 0 to 9.
    static const char* art[10] = {"icon/coin",   "icon/heart",  "icon/tool/0", "icon/tool/1", "icon/tool/2",
                                  "icon/tool/3", "icon/tool/4", "icon/tool/5", "icon/tool/6", "icon/undo"};
    return art[slot];
}

GameObject* BuildTaskBonus(engine::Scene&, GameObject* parent) {
    if (!parent) return nullptr;
    const PanelFrame frame = BuildPanelFrame(*parent, "TaskBonus", {420, 300});
    auto* panel = frame.root->AddComponent<PanelTaskBonus>();
    GameObject& slot = *frame.body;
    Picture(slot, "level/tile", palette::kCream);
    panel->slot = engine::Handle<GameObject>(&slot);
    // All ten items are stacked on one spot and start hidden, so a reward is shown by activating
    // the item of its index and filling the count with the same index. Two active items would be
    // drawn over each other.
    for (int i = 0; i < 10; ++i) {
        GameObject& item = Child(slot, "Slot" + std::to_string(i), {300, 200}, {0, 10});
        Icon(item, "Icon", SlotArt(i), {140, 140}, {0, 30}, palette::kGold);
        panel->bonusSlotText[static_cast<std::size_t>(i)] = engine::Handle<engine::Text>(
            &LabelAt(item, "Count", "", 48, {0, -80}, {280, 64}, Color::White(), palette::kGreenRim));
        panel->bonusSlot[static_cast<std::size_t>(i)] = engine::Handle<GameObject>(&item);
        item.SetActive(false);
    }
    GameObject& effect = Icon(slot, "Effect", "ui/star/filled", {80, 80}, {150, 110}, palette::kGold);
    panel->effect = engine::Handle<GameObject>(&effect);
    frame.root->SetActive(false);
    return frame.root;
}

// --- The daily tasks -----------------------------------------------------------------------------------

constexpr Vec2 kDailyBody{640, 720};

GameObject* BuildDailyTask(engine::Scene&, GameObject* parent) {
    if (!parent) return nullptr;
    const PanelFrame frame = BuildPanelFrame(*parent, "DailyTask", kDailyBody);
    auto* panel = frame.root->AddComponent<PanelDailyTask>();
    GameObject& body = *frame.body;
    Picture(body, "ui/panel", palette::kPanel);
    Ribbon(body, kDailyBody, Text(36));
    CloseButton(body, kDailyBody).onClick.AddListener(*panel, [panel] { panel->Exit(); });
    // The 15 in the second caption is written out here and does not follow
    // PanelDailyTask::kTargets[1], so the two have to be changed together.
    const std::string captions[3] = {Text(48), "15 " + Text(186), Text(145)};
    const char* art[3] = {"ui/star/filled", "icon/tool/6", "icon/tool/0"};
    // The rows stand at y 160, -10 and -180. The count of 3 has to match PanelDailyTask::kTasks,
    // because the panel walks that many handles; it skips the empty ones, so a missing row would
    // simply not be shown.
    for (int i = 0; i < 3; ++i) {
        const auto k = static_cast<std::size_t>(i);
        GameObject& row =
            Child(body, "Task" + std::to_string(i), {560, 150}, {0, 160 - 170 * static_cast<float>(i)});
        Picture(row, "level/tile", palette::kCream);
        Icon(row, "Icon", art[i], {84, 84}, {-215, 10}, palette::kGold);
        Icon(row, "Coins", "icon/coin", {44, 44}, {-215, -48}, palette::kGold);
        // No handle is kept to this text, so it stays at 10 whatever PanelDailyTask::kRewardCoins
        // becomes. The count below is different: ShowTask rewrites it from the counter and the
        // target.
        LabelAt(row, "Reward", "10", 24, {-180, -48}, {50, 30}, palette::kPanelRimDark);
        LabelAt(row, "Caption", captions[i], 28, {-20, 34}, {280, 40}, palette::kPanelRimDark);
        panel->sliderImage[k] = engine::Handle<engine::Image>(&Bar(row, "Progress", {250, 36}, {-30, -20}));
        panel->sliderText[k] = engine::Handle<engine::Text>(
            &LabelAt(row, "Count", "0/10", 24, {-30, -20}, {240, 34}, Color::White(), palette::kGreenRim));
        panel->collectButton[k] =
            engine::Handle<engine::Button>(&Press(row, "ButtonCollect", "green", Text(47), {150, 80},
                                                  {190, 0}, *panel, [panel, i] { panel->Collect(i); }));
        // The stamp lies exactly where the collect button is, at {190, 0}. ShowTask shows the
        // stamp for a done task and hides the button, and does the reverse for the others. Hidden
        // here, it does not flash over the button before the first refresh.
        engine::SkeletonGraphic& stamp = Figure(row, "Done", "anim/task_stamp", "done", {100, 100}, {190, 0});
        panel->mark[k] = engine::Handle<GameObject>(&stamp.gameObject());
        panel->markSkeleton[k] = engine::Handle<engine::SkeletonGraphic>(&stamp);
        stamp.gameObject().SetActive(false);
    }
    return frame.root;
}

// --- The gem store -------------------------------------------------------------------------------------

constexpr Vec2 kStoreBody{640, 1000};

GameObject* BuildGemStore(engine::Scene&, GameObject* parent) {
    if (!parent) return nullptr;
    const UIPanelFrame frame = BuildUIPanelFrame(*parent, "UIStore", kStoreBody);
    auto* store = AddUIPanel<UIStore>(frame);
    GameObject& body = *frame.body;
    Picture(body, "ui/panel", palette::kPanel);
    Ribbon(body, kStoreBody, Text(165));
    CloseButton(body, kStoreBody).onClick.AddListener(*store, [store] { store->OnCloseButtonTaped(); });
    // Fourteen packs in six rows: two on top, then three, three, two, two and two.
    constexpr int kPerRow[UIStore::kRows] = {2, 3, 3, 2, 2, 2};
    // Counts the packs across all rows and is not set back per row: row 0 holds items 0 and 1, row
    // 1 holds 2 to 4, row 2 starts at 5 and the last item is 13. If kRows grew without new entries
    // in kPerRow, the extra entries would be zero and their rows would have no cells.
    int item = 0;
    for (int row = 0; row < UIStore::kRows; ++row) {
        GameObject& group =
            Child(body, "Row" + std::to_string(row), {580, 120}, {0, 250 - 125 * static_cast<float>(row)});
        store->storeItems[static_cast<std::size_t>(row)] = engine::Handle<GameObject>(&group);
        const int perRow = kPerRow[row];
        for (int c = 0; c < perRow; ++c, ++item) {
            // Centres the cells of a row around x 0: two cells land on -95 and 95, three on -190,
            // 0 and 190.
            const float x = (static_cast<float>(c) - static_cast<float>(perRow - 1) / 2) * 190;
            GameObject& cell = Child(group, "Item" + std::to_string(item), {180, 116}, {x, 0});
            Picture(cell, "store/row", palette::kCream);
            // The picture follows the product number that ProductOf gives, less one, and not the
            // cell's place in the grid, so reordering the products moves their pictures along.
            Icon(cell, "Coins", "store/coin_pile/" + std::to_string(UIStore::ProductOf(item) - 1), {64, 58},
                 {-50, 14}, palette::kGold);
            // Amounts and prices are appended once per cell, so entry i of both lists belongs to
            // item i. Skipping one of them for some cell would shift every later entry.
            store->textGemsCount.emplace_back(
                &LabelAt(cell, "Amount", "", 28, {30, 14}, {100, 40}, palette::kPanelRimDark));
            // The listener needs its own copy of the number: item moves on with the loop and is
            // gone when the builder returns.
            const int index = item;
            engine::Button& buy = Press(cell, "ButtonBuy", "green", "", {130, 44}, {0, -32}, *store,
                                        [store, index] { store->OnButtonBuyTaped(index); });
            // Press returns only the button, so the price text is looked up among its children.
            store->textPrices.emplace_back(buy.gameObject().GetComponentInChildren<engine::Text>());
        }
    }
    // At y 120 the button lies over the middle cell of row 1, whose centre is at {0, 125}; the
    // matching less button sits below the last row, which is at -375.
    engine::Button& more = Press(body, "ButtonMore", "blue", "+", {120, 70}, {0, 120}, *store,
                                 [store] { store->OnButtonMoreTaped(); });
    store->buttonMore = engine::Handle<GameObject>(&more.gameObject());
    engine::Button& less = Press(body, "ButtonLess", "blue", "-", {120, 70}, {0, -456}, *store,
                                 [store] { store->OnButtonLessTaped(); });
    store->buttonLess = engine::Handle<GameObject>(&less.gameObject());
    // The piggy sways while it can be bought; a coin drops into it when its savings grow.
    engine::SkeletonGraphic& piggyFigure =
        Figure(body, "Piggy", "anim/store_piggy", "idle", {130, 110}, {-210, 385});
    store->skeletonPiggy = engine::Handle<engine::SkeletonGraphic>(&piggyFigure);
    GameObject& piggy = piggyFigure.gameObject();
    // The count is a child of the piggy's figure, so it moves and hides with it.
    store->textPiggyCount = engine::Handle<engine::Text>(
        &LabelAt(piggy, "Count", "0", 26, {0, -50}, {120, 32}, Color::White(), palette::kRedRim));
    store->objPiggy = engine::Handle<GameObject>(&piggy);
    // The first-purchase badge turns its rays behind it.
    GameObject& first = Child(body, "FirstBadge", {110, 110}, {220, 385});
    // The rays are added before the badge and the text, which puts them at the back.
    store->skeletonFirst = engine::Handle<engine::SkeletonGraphic>(
        &Figure(first, "Rays", "anim/store_badge", "idle", {110, 110}, {0, 0}));
    Picture(Child(first, "Badge", {110, 110}, {0, 0}), "store/badge", palette::kRed);
    Label(Child(first, "Text", {90, 40}, {0, 0}), "x2", 34, Color::White(), palette::kRedRim);
    store->objFirst = engine::Handle<GameObject>(&first);
    frame.root->SetActive(false);
    return frame.root;
}

// --- The timed task's collect burst ----------------------------------------------------------------------

GameObject* BuildTaskCollectBurst(engine::Scene&, GameObject* parent) {
    if (!parent) return nullptr;
    engine::SkeletonGraphic& burst =
        Figure(*parent, kTaskCollectBurst, "anim/task_burst", "burst", {330, 330}, {0, 0});
    // Figure starts its animation as a loop. Setting the same one again on track 0 without the
    // loop replaces it, so the burst plays once.
    burst.animation().SetAnimation(0, "burst", false);
    return &burst.gameObject();
}

// A name that is already registered keeps its first builder. Calling the registration again
// therefore changes nothing, and a builder registered earlier under the same name wins.
template <class F>
void Add(const char* name, F build) {
    if (!engine::Prefabs::Has(name)) engine::Prefabs::Register(name, build);
}

}  // namespace

// Has to run before one of these prefabs is asked for by name. The jackpot's builder is registered
// by its own function, called last, so callers need only this one.
void RegisterDailyRewardPanels() {
    Add("FreeCoinsAndBoosters", BuildFreeCoins);
    Add("UIDailyBoosterWheel", BuildDailyWheel);
    Add("UIPowerUps", BuildPowerUps);
    Add("TaskBonus", BuildTaskBonus);
    Add("DailyTask", BuildDailyTask);
    Add("UIStore", BuildGemStore);
    Add(kTaskCollectBurst, BuildTaskCollectBurst);
    RegisterJackpotPanel();
}
