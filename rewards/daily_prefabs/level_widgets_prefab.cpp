// The level scene's widgets of the daily rewards: the free coins entry, the jackpot icon, the booster
// wheel's entry and icon, the daily tasks' entry and the timed task's card.
#include <string>

#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "foundation/art/art_library.h"
#include "foundation/art/palette.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/panels/panel_manager.h"
#include "rewards/booster_wheel/ui_daily_booster_wheel.h"
#include "rewards/daily_prefabs/daily_rewards_prefabs.h"
#include "rewards/daily_prefabs/prefab_parts.h"
#include "rewards/daily_task/panel_daily_task.h"
#include "rewards/jackpot/ui_jackpot.h"
#include "rewards/task/level_task.h"

namespace {

using namespace reward_parts;
using namespace daily_parts;
using engine::Color;
using engine::GameObject;
using engine::Vec2;

// The common root of the captioned side widgets. Components are put on this holder and the
// tappable icon becomes its child, so hiding the icon does not switch the component off.
GameObject& Holder(GameObject& level, std::string name, Vec2 at) {
    return Child(level, std::move(name), {130, 150}, at);
}

const char* SlotArt(int slot) {
    static const char* art[10] = {"icon/coin",   "icon/heart",  "icon/tool/0", "icon/tool/1", "icon/tool/2",
                                  "icon/tool/3", "icon/tool/4", "icon/tool/5", "icon/tool/6", "icon/undo"};
    // The slot is not checked and has to be 0 to 9. The timed task's card asks for each slot below
    // TaskData::kBonusTypes, so raising that count past 10 needs more art here first.
    return art[slot];
}

}  // namespace

GameObject& BuildFreeCoinsEntry(GameObject& level, Vec2 at) {
    GameObject& holder = Holder(level, "FreeCoins", at);
    // This entry has no component of its own: the tap looks up the audio and panel managers at
    // that moment, and skips whichever does not exist.
    Side(holder, "FreeCoinsButton", "level/icon/video", Text(76), [] {
        if (auto* audio = AudioManager::Instance()) audio->PlayEffect("button_taped");
        if (auto* panels = PanelManager::instance()) panels->EnterPanel(PanelType::FreeCoinsAndBoosters);
    });
    return holder;
}

GameObject& BuildJackpotItem(GameObject& level, Vec2 at) {
    GameObject& holder = Holder(level, "Jackpot", at);
    // Added before the icon because the tap handler captures it.
    auto* item = holder.AddComponent<JackpotItem>();
    const SideIcon icon = Side(holder, "JackpotButton", "rewards/icon/jackpot", "",
                               [item] { item->OnButtonOpenJackpotTaped(); });
    item->buttonOpen = engine::Handle<engine::Button>(icon.button);
    item->objTips = engine::Handle<GameObject>(&Badge(icon.button->gameObject()));
    // The caption is built empty and handed over as the countdown's text, so the item writes the
    // time left straight under its icon.
    item->textLeftTime = engine::Handle<engine::Text>(icon.caption);
    return holder;
}

GameObject& BuildDailyBoosterWheelItem(GameObject& level, Vec2 at) {
    GameObject& holder = Holder(level, "DailyBoosterWheel", at);
    auto* item = holder.AddComponent<DailyBoosterWheelItem>();
    const SideIcon icon =
        Side(holder, "WheelButton", "rewards/icon/wheel", "", [item] { item->OnButtonOpenTaped(); });
    item->buttonOpen = engine::Handle<engine::Button>(icon.button);
    item->objTips = engine::Handle<GameObject>(&Badge(icon.button->gameObject()));
    item->textLeftTime = engine::Handle<engine::Text>(icon.caption);
    item->textButton =
        engine::Handle<engine::Text>(&LabelAt(icon.button->gameObject(), "ButtonText", Text(33), 24, {0, -36},
                                              {110, 30}, Color::White(), palette::kBlueRim));
    GameObject& description = Child(holder, "Description", {10, 10}, {0, 0});
    description.SetActive(
        false);  // the card's line has no room beside the side icons; kept for the entry card
    // The label lies under a switched-off parent: text set through this handle is kept but not
    // drawn.
    item->textDescription = engine::Handle<engine::Text>(&Label(description, Text(34), 18, palette::kInk));
    return holder;
}

GameObject& BuildPowerUpsItem(GameObject& level, Vec2 at) {
    // A small round icon without a caption: it stands in the top bar between the coins and the gold cards.
    GameObject& holder = Child(level, "PowerUps", {90, 90}, at);
    auto* item = holder.AddComponent<PowerUpsItem>();
    GameObject& icon = Child(holder, "PowerUpsButton", {84, 84}, {0, 0});
    engine::Image* plate = &Picture(icon, "level/spin/hub", palette::kGoldDark);
    // The plate is the button's target graphic and has to accept taps; the booster picture on top
    // is only decoration.
    plate->raycastTarget = true;
    Icon(icon, "Booster", "icon/tool/1", {54, 54}, {0, 2}, palette::kGold);
    auto* button = icon.AddComponent<engine::Button>();
    button->SetTargetGraphic(plate);
    button->onClick.AddListener(*item, [item] { item->OnButtonTaped(); });
    // At an offset of 32 with a half size of 17, the badge reaches 49 from the centre, 7 past the
    // icon's edge at 42, so it overhangs the top right corner.
    GameObject& badge = Child(icon, "Badge", {34, 34}, {32, 32});
    Picture(badge, "level/badge", palette::kRed);
    item->objTips = engine::Handle<GameObject>(&badge);
    return holder;
}

GameObject& BuildDailyTaskEntry(GameObject& level, Vec2 at) {
    // A small entry without a caption: it stands beside the timed task's card.
    GameObject& holder = Child(level, "DailyTasks", {90, 90}, at);
    auto* daily = holder.AddComponent<EnterDaily>();
    auto* entry = holder.AddComponent<EnterDailyTask>();
    GameObject& icon = Child(holder, "DailyTaskButton", {84, 84}, {0, 0});
    engine::Image* image = &Picture(icon, "rewards/icon/tasks", palette::kOrangeTop);
    image->raycastTarget = true;
    auto* button = icon.AddComponent<engine::Button>();
    button->SetTargetGraphic(image);
    button->onClick.AddListener(*button, [entry] { entry->EnterButton(); });
    daily->slot = engine::Handle<GameObject>(&icon);
    // Both components sit on the holder but point at the icon, so either can hide the entry
    // without switching itself off.
    entry->slot = daily->slot;
    GameObject& badge = Child(icon, "Badge", {34, 34}, {32, 32});
    Picture(badge, "level/badge", palette::kRed);
    entry->tipPoint = engine::Handle<GameObject>(&badge);
    return holder;
}

GameObject& BuildLevelTask(GameObject& level, Vec2 at) {
    constexpr Vec2 kSize{330, 128};
    GameObject& card = Child(level, "LevelTask", kSize, at);
    // A canvas of its own gives the card its own sorting layer and order, so the task can move the
    // whole card in front of other things or behind them through taskCanvas.
    auto* canvas = card.AddComponent<engine::Canvas>();
    canvas->SetSortingLayerName("Default");
    canvas->SetSortingOrder(4);
    // The halo of a finished task: the glow breathes and sparkles run round the rim.
    GameObject& light =
        Figure(card, "Light", "anim/task_light", "shine", {kSize.x + 40, kSize.y + 40}, {0, 0}).gameObject();
    // The tile on a child of its own, so that the halo above lies behind it.
    Picture(Child(card, "Tile", kSize, {0, 0}), "level/tile", palette::kCream);
    auto* task = card.AddComponent<LevelTask>();
    task->taskCanvas = engine::Handle<engine::Canvas>(canvas);
    task->effectLight = engine::Handle<GameObject>(&light);
    // The halo is 40 wider and higher than the card, so 20 of it shows on each side of the tile.
    // It stays off until the task is finished.
    light.SetActive(false);

    GameObject& bonusIcon = Child(card, "BonusIcon", {80, 80}, {-118, 10});
    task->bonusIcon = engine::Handle<GameObject>(&bonusIcon);
    // The pictures are stacked on one spot and all start hidden, each stored under its bonus type,
    // so that showing entry k is enough to show that bonus.
    for (int k = 0; k < TaskData::kBonusTypes; ++k) {
        GameObject& icon =
            Icon(bonusIcon, "Icon" + std::to_string(k), SlotArt(k), {72, 72}, {0, 0}, palette::kGold);
        icon.SetActive(false);
        task->icon[static_cast<std::size_t>(k)] = engine::Handle<GameObject>(&icon);
    }
    // Built after the pictures so that it is drawn over them, and under bonusIcon so that it is
    // hidden along with them.
    GameObject& sparkle = Child(bonusIcon, "Sparkle", {30, 30}, {28, 28});
    auto* sparkleImage = &Picture(sparkle, "ui/star/filled", palette::kGold);
    auto* flip = sparkle.AddComponent<LevelTaskLight>();
    flip->image = engine::Handle<engine::Image>(sparkleImage);
    flip->sprite = {ArtLibrary::Get("ui/star/filled"), ArtLibrary::Get("ui/star/empty"),
                    ArtLibrary::Get("ui/star/filled")};
    task->timeTextGo = engine::Handle<engine::Text>(
        &LabelAt(card, "Time", "00:00:00", 20, {-118, -44}, {110, 26}, palette::kPanelRimDark));
    task->taskTextGo =
        engine::Handle<engine::Text>(&LabelAt(card, "Task", "", 24, {40, 38}, {230, 32}, palette::kInk));
    task->slider = engine::Handle<engine::Image>(&Bar(card, "Progress", {220, 30}, {40, 4}));
    task->countTextGo = engine::Handle<engine::Text>(
        &LabelAt(card, "Count", "0/1", 20, {40, 4}, {200, 26}, Color::White(), palette::kGreenRim));
    GameObject& marker = Icon(card, "SliderEffect", "ui/star/filled", {34, 34}, {-70, 4}, palette::kGold);
    task->taskSliderEffect = engine::Handle<GameObject>(&marker);
    // The two markers stand on the bar's ends: centred at x 40 and 220 wide, it runs from 40 - 110
    // = -70 to 40 + 110 = 150. The star effect starts at the left one. If the bar is moved or
    // resized, all three have to follow.
    task->sliderStartPos = engine::Handle<GameObject>(&Child(card, "SliderStart", {2, 2}, {-70, 4}));
    task->sliderEndPos = engine::Handle<GameObject>(&Child(card, "SliderEnd", {2, 2}, {150, 4}));
    // This slot, the completed slot and the time-out slot share the place at {40, -36}, one for
    // each state of the task. Only this one starts active, so a state change has to hide one slot
    // and show another.
    GameObject& collect = Child(card, "CollectSlot", {230, 40}, {40, -36});
    task->bonusTextGo = engine::Handle<engine::Text>(&Label(collect, "", 22, palette::kPanelRimDark));
    task->collectSlot = engine::Handle<GameObject>(&collect);

    GameObject& completed = Child(card, "CompletedSlot", {230, 48}, {40, -36});
    // The button is shifted 20 to the left, ending at x 65, which leaves room for the tick that
    // begins at 68.
    Press(completed, "ButtonCollect", "green", Text(47), {170, 48}, {-20, 0}, *task,
          [task] { task->ButtonCollect(); });
    GameObject& mark =
        Icon(completed, "CompletedMark", "level/tick", {44, 44}, {90, 0}, palette::kGreenBottom);
    task->completedMark = engine::Handle<GameObject>(&mark);
    GameObject& tip = Child(card, "CompletedTip", {200, 30}, {40, -80});
    Label(tip, Text(125), 24, Color::White(), palette::kGreenRim);
    task->completedTip = engine::Handle<GameObject>(&tip);
    // The tip is placed in the card's coordinates and then moved under the completed slot, keeping
    // its place: {40, -80} on the card becomes {0, -44} in the slot. From then on it shows and
    // hides with the slot.
    tip.SetParent(&completed, true);
    task->completedSlot = engine::Handle<GameObject>(&completed);
    // Sparks sweeping along the full bar above the collect button.
    GameObject& trail =
        Figure(completed, "Trail", "anim/task_trail", "trail", {230, 40}, {0, 40}).gameObject();
    // An offset of 40 above the slot's centre at y -36 puts the trail at y 4, right on the
    // progress bar, with 5 to spare on each side.
    task->effectTrail = engine::Handle<GameObject>(&trail);
    completed.SetActive(false);

    GameObject& timeOut = Child(card, "TimeOutSlot", {230, 48}, {40, -36});
    Press(timeOut, "ButtonNext", "orange", Text(93), {170, 48}, {0, 0}, *task,
          [task] { task->ButtonReset(0.5f); });
    task->timeOutSlot = engine::Handle<GameObject>(&timeOut);
    timeOut.SetActive(false);
    // The burst is passed by its prefab name, not as a child of the card, so it does not vanish
    // when the card is hidden.
    task->collectEffect = kTaskCollectBurst;
    return card;
}
