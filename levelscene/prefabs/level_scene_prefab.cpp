/*
 * Puts together the content of the level scene: the map of stops, the chests and the gift on the
 * left, the calendar, spin, piggy bank and daily videos on the right, Play, the tab bar and the
 * lives row. BuildLevelSceneContent adds the Menu first and then calls one builder per group. A
 * builder adds the components its widget needs, wires taps to them or to a manager, and stores the
 * parts that change later in their fields. Some also fill fields of the Menu, such as the star's
 * start, stay and end places, so it has to exist before they run.
 */
#include "levelscene/prefabs/level_scene_prefab.h"

#include <array>
#include <string>

#include "engine/tween/tween.h"
#include "engine/ui/image_fill.h"
#include "foundation/ambient/turns.h"
#include "foundation/art/palette.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/counters/strength.h"
#include "foundation/displays/show_number.h"
#include "foundation/displays/show_unlimited_time.h"
#include "foundation/layout/hobbin_gift_item.h"
#include "foundation/layout/only_one_guide.h"
#include "foundation/panels/panel_manager.h"
#include "foundation/panels/ui_guide.h"
#include "foundation/panels/ui_manager.h"
#include "foundation/widgets/widget_art.h"
#include "levelscene/menu/level_map.h"
#include "levelscene/menu/menu.h"
#include "levelscene/menu/unlimited_lives_time.h"
#include "levelscene/menu/update_reward.h"
#include "levelscene/prefabs/ui_parts.h"
#include "levelscene/tab/map_bottom_items.h"
#include "localisation/multi_language.h"
#include "rewards/chests/chest_items.h"
#include "rewards/chests/ui_chest_open.h"
#include "rewards/lives/top_lives_item_prefab.h"
#include "rewards/login/daily_item.h"
#include "rewards/piggy/piggy_bank_icon.h"
#include "rewards/piggy/piggy_item.h"
#include "rewards/piggy/piggy_prefabs.h"
#include "rewards/spin_icon.h"
#include "store/shops/panel_ball_cat_gift.h"

namespace {

using engine::GameObject;
using engine::Vec2;
using namespace ui_parts;

// String ids, looked up while the scene is built, except the level goal, which is fetched at each
// tap on the ribbon.
constexpr int kPlayText = 80;
constexpr int kSweetGiftText = 56;
constexpr int kDailyVideoText = 78;
constexpr int kLevelGoalText = 199;
// Shrinks the coin piggy's 150 by 170 slot to 90 by 102.
constexpr float kCoinPiggyScale = 0.6f;

// Stops of the level path, from the oldest shown at the bottom to the furthest ahead at the top.
constexpr std::array<Vec2, LevelMap::kStops> kStopAt{
    {{-150, -255}, {120, -135}, {-40, 10}, {150, 160}, {-110, 290}}};

// Fills map.stops[i] with the objects of one stop. The index must be below LevelMap::kStops, since
// kStopAt holds that many places.
void BuildStop(GameObject& path, LevelMap& map, int i) {
    // The stop with kBehind stops before it is the large one. Glow, padlock and star places are
    // worked out from size, so they follow the choice of 150 or 112.
    const bool middle = i == LevelMap::kBehind;
    const float size = middle ? 150.0f : 112.0f;
    GameObject* root =
        Child(path, "Stop" + std::to_string(i), {size, size}, kStopAt[static_cast<std::size_t>(i)]);
    LevelMap::Stop& stop = map.stops[static_cast<std::size_t>(i)];
    stop.root = root;

    // Made first so that it lies behind the disc, and 1.7 times as wide: 255 for the large stop,
    // about 190 for the others.
    GameObject* glow = Child(*root, "Glow", {size * 1.7f, size * 1.7f}, {});
    Art(*glow, "level/stop/glow", palette::kGoldLight.WithAlpha(0.4f));
    stop.glow = glow;
    stop.disc = Art(*Fill(*root, "Disc"), "level/stop/won", palette::kGreenBottom);
    stop.number = LabelChild(*root, "", middle ? 58 : 44, palette::kInk.WithAlpha(0.8f));
    // Just the large stop gets picture digits besides its text number. On the others stop.digits
    // is not set here, so code that uses it has to allow for that.
    if (middle) {
        auto* row = Child(*root, "Digits", {140, 64}, {0, 2});
        auto* digits = row->AddComponent<ShowNumber>();
        digits->numSprite = WidgetArt::Digits();
        digits->interval = 2;
        for (int k = 0; k < 3; ++k)
            digits->numImage.push_back(DigitHolder(*row, "Num" + std::to_string(k)));
        stop.digits = digits;
    }
    // Padlock, glow and stars are all left active here, and the disc has its won look. What a stop
    // really shows is settled later through the handles in stop.
    GameObject* lock = Child(*root, "Lock", {size * 0.5f, size * 0.5f}, {0, 0});
    Art(*lock, "level/lock", palette::kGreyBottom);
    stop.lock = lock;
    for (int k = 0; k < 3; ++k) {
        // The stars hang along the lower edge, the middle one 8 units deeper. With size 150 they
        // sit at {-45, -77}, {0, -85} and {45, -77}.
        const float x = (static_cast<float>(k) - 1) * size * 0.3f;
        const float y = -size * 0.5f - (k == 1 ? 10.0f : 2.0f);
        stop.stars[static_cast<std::size_t>(k)] =
            Art(*Child(*root, "Star" + std::to_string(k), {38, 38}, {x, y}), "ui/star/filled");
    }
}

void BuildPath(GameObject& level, Menu& /*menu*/) {
    GameObject* path = Child(level, "Map", {720, 900}, {0, 0});
    // One pass for each gap between neighbouring stops, so five stops give four gaps and 16 dots.
    // The dots are made before the stops, so a stop covers any dot that reaches under it.
    for (int i = 0; i + 1 < LevelMap::kStops; ++i) {
        const Vec2 a = kStopAt[static_cast<std::size_t>(i)], b = kStopAt[static_cast<std::size_t>(i + 1)];
        for (int d = 1; d <= 4; ++d) {
            // Dividing by 5 spaces the dots from one fifth to four fifths of the way, clear of the
            // stops' centres. From {-150, -255} to {120, -135} the first dot lands at {-96, -231}.
            const float t = static_cast<float>(d) / 5.0f;
            const Vec2 at{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
            Art(*Child(*path, "Dot", {22, 22}, at), "level/path/dot", palette::kCream.WithAlpha(0.8f));
        }
    }
    // BuildStop writes into this component's stops, so it has to exist before the loop.
    auto* map = path->AddComponent<LevelMap>();
    for (int i = 0; i < LevelMap::kStops; ++i)
        BuildStop(*path, *map, i);
}

// The caption overlaps the icon's lower edge: the icon ends at y -59, and the plate runs from -46
// down to -86. Callers find the plate again by the name Caption, so that name must stay. The
// result is the icon, not the plate.
GameObject* SideIcon(GameObject& level, std::string name, std::string_view art, Vec2 at, std::string caption,
                     std::function<void()> onPress) {
    engine::Button* button = ArtButton(level, std::move(name), art, {118, 118}, at, std::move(onPress));
    GameObject& icon = button->gameObject();
    GameObject* plate = Child(icon, "Caption", {150, 40}, {0, -66});
    Art(*plate, "level/caption", palette::kPanelRimDark.WithAlpha(0.75f));
    LabelChild(*plate, std::move(caption), 24, palette::kPanelRimDark);
    return &icon;
}

// The StarChestItem on the widget gets the picture, bar, count, open button and guide. The menu
// gets the widget itself as the end place of the star, which is why this builder takes the menu
// and BuildLevelChest does not.
void BuildStarChest(GameObject& level, Menu& menu) {
    auto* widget = Child(level, "StarChest", {130, 150}, {-282, 380});
    auto* item = widget->AddComponent<StarChestItem>();
    auto* chest = Child(*widget, "Chest", {118, 118}, {0, 14});
    Art(*chest, "level/chest/star", palette::kPurpleBottom);
    auto* info = chest->AddComponent<engine::Button>();
    info->onClick.AddListener(*item, [item] { item->OnButtonChestInfoTaped(); });
    // A button gets no taps unless a graphic on it takes raycasts, so the picture is made a
    // target.
    chest->GetComponent<engine::Image>()->raycastTarget = true;
    item->chest = chest;

    auto* bar = Child(*widget, "Progress", {132, 34}, {0, -58});
    Art(*bar, "ui/progress/frame", palette::kPanelRimDark);
    auto* fill = Fill(*bar, "Fill");
    // Insets of 4 leave a 124 by 26 fill inside the 132 by 34 frame.
    engine::RectTransform::Of(*fill).SetOffsetMin({4, 4});
    engine::RectTransform::Of(*fill).SetOffsetMax({-4, -4});
    engine::Image* fillImage = Art(*fill, "ui/progress/fill", palette::kGold);
    // The amount runs from 0 to 1 across the fill, so 5 of 20 stars would be 0.25, or 31 of the
    // 124 units.
    fillImage->SetType(engine::ImageType::Filled);
    fillImage->SetFillMethod(engine::FillMethod::Horizontal);
    fillImage->SetFillAmount(0);
    item->ImageProgress = fillImage;
    item->textCurrentMaxStars = LabelChild(*bar, "0/20", 24, palette::kPanelRimDark);

    engine::Button* open = ArtButton(*widget, "OpenButton", "ui/button/green", {120, 52}, {0, -14},
                                     [item] { item->OnButtonChestOpenTaped(); });
    LabelChild(open->gameObject(), MultiLanguage::GetLanguageStringById(7), 28, palette::kGreenRim);
    // The button lies across the lower part of the chest, where it would take taps meant for the
    // picture, so it starts inactive. The item reaches it through objOpen.
    open->gameObject().SetActive(false);
    item->objOpen = &open->gameObject();
    auto* guide = Child(*widget, "Guide", {70, 70}, {60, 60});
    Art(*guide, "level/hand", palette::kCream);
    item->onlyOneGuide = guide->AddComponent<OnlyOneGuide>();
    guide->SetActive(false);
    menu.transformStarEndPos = widget;
}

// Arranged like the star chest, but with a line of text for the target level in place of the bar,
// empty until the item fills it.
void BuildLevelChest(GameObject& level) {
    auto* widget = Child(level, "LevelChest", {130, 150}, {-282, 215});
    auto* item = widget->AddComponent<LevelChestItem>();
    auto* chest = Child(*widget, "Chest", {112, 112}, {0, 14});
    Art(*chest, "level/chest/level", palette::kBlueBottom);
    chest->GetComponent<engine::Image>()->raycastTarget = true;
    chest->AddComponent<engine::Button>()->onClick.AddListener(*item,
                                                               [item] { item->OnButtonChestInfoTaped(); });
    item->chest = chest;
    auto* plate = Child(*widget, "Target", {150, 38}, {0, -56});
    Art(*plate, "level/caption", palette::kPanelRimDark.WithAlpha(0.75f));
    item->textTargetLevel = LabelChild(*plate, "", 24, palette::kPanelRimDark);
    engine::Button* open = ArtButton(*widget, "OpenButton", "ui/button/green", {120, 52}, {0, -14},
                                     [item] { item->OnButtonChestOpenTaped(); });
    LabelChild(open->gameObject(), MultiLanguage::GetLanguageStringById(7), 28, palette::kGreenRim);
    open->gameObject().SetActive(false);
    item->objOpen = &open->gameObject();
}

void BuildRightIcons(GameObject& level) {
    // The calendar's icon shows once the calendar is open, the spin's while its window lasts.
    auto* dailyHolder = Child(level, "Daily", {130, 150}, {282, 380});
    // The component sits on the holder and gets the icon as its slot. The icon can then be
    // switched off without stopping the component, which could not bring it back from an inactive
    // object. The spin below is built the same way.
    auto* daily = dailyHolder->AddComponent<DailyItem>();
    GameObject* dailyIcon =
        SideIcon(*dailyHolder, "DailyButton", "level/icon/calendar", {0, 10},
                 MultiLanguage::GetLanguageStringById(142), [daily] { daily->OnButtonTaped(0); });
    auto* badge = Child(*dailyIcon, "Badge", {40, 40}, {44, 44});
    Art(*badge, "level/badge", palette::kRed);
    daily->objContent = badge;
    daily->slot = dailyIcon;

    auto* spinHolder = Child(level, "Spin", {130, 150}, {282, 215});
    auto* spin = spinHolder->AddComponent<SpinIcon>();
    // The caption is a starting value in the countdown's format; the timer handle set below lets
    // the component overwrite it.
    GameObject* spinIcon = SideIcon(*spinHolder, "SpinButton", "level/icon/spin", {0, 10}, "00:30:00",
                                    [spin] { spin->ShowSpin(); });
    spin->slot = spinIcon;
    // Reaches the label through the child names Caption and Text, so renaming either one breaks
    // this chain.
    spin->timer = spinIcon->FindChild("Caption")->FindChild("Text")->GetComponent<engine::Text>();
}

// Under the chests the sweet-gift offer (on its open-level pattern); under the calendar and the spin the
// piggy bank, once the coin piggy is switched on the coin piggy, and at the bottom today's videos.
void BuildPiggyAndGift(GameObject& level) {
    // Two components share this holder: a tap on the icon enters the store's offer, and a tap on
    // the caption goes to the gift item.
    auto* gift = Child(level, "SweetGift", {130, 150}, {-282, 50});
    auto* hobbin = gift->AddComponent<HobbinGiftItem>();
    auto* store = gift->AddComponent<BallCatGiftIcon>();
    GameObject* icon =
        SideIcon(*gift, "GiftButton", "level/icon/gift", {0, 10},
                 MultiLanguage::GetLanguageStringById(kSweetGiftText), [store] { store->Enter(); });
    // The offer's box breathes, to catch the eye.
    auto* breathe = icon->AddComponent<ButtonAni>();
    // Growing to 1.08 takes the 118-wide icon to about 127. The caption is the icon's child, so it
    // swells along with it.
    breathe->targetScale = {1.08f, 1.08f, 1};
    breathe->time = 0.6f;
    GameObject* caption = icon->FindChild("Caption");
    // The plate carries a button of its own on top of the icon's, so it has to take raycasts
    // itself for a tap to count as one on the caption.
    caption->GetComponent<engine::Image>()->raycastTarget = true;
    caption->AddComponent<engine::Button>()->onClick.AddListener(*hobbin,
                                                                 [hobbin] { hobbin->OnButtonTaped(); });

    // Today's videos: the count of the day and one more to watch.
    auto* video = Child(level, "DailyVideo", {130, 150}, {282, -80});
    // This widget has no component: the tap goes straight to the two managers, and each is
    // checked, so a missing one just drops its part of the tap.
    SideIcon(*video, "VideoButton", "level/icon/video", {0, 10},
             MultiLanguage::GetLanguageStringById(kDailyVideoText), [] {
                 if (AudioManager* audio = AudioManager::instance())
                     audio->PlaySound(SoundName::button_taped);
                 if (PanelManager* panels = PanelManager::instance()) panels->EnterPanel(PanelType::Video);
             });

    GameObject* piggySlot = Child(level, "Piggy", {150, 170}, {282, 80});
    // Zero puts the item at the slot's own place, so the slot alone decides where it stands.
    engine::RectTransform::Of(BuildPiggyItem(*piggySlot).gameObject()).SetAnchoredPosition({0, 0});
    // The coin piggy keeps coins: it sits small in the top bar between the coin and gold-card counters,
    // clear of the side columns and the level path.
    GameObject* coinPiggySlot = Child(level, "CoinPiggy", {150, 170}, {0, 0}, {0.5f, 1});
    // Measured from the middle of the top edge, where the slot is anchored: 8 to the right and 62
    // down.
    engine::RectTransform::Of(*coinPiggySlot).SetAnchoredPosition({8, -62});
    // Scaling the slot and not the icon shrinks everything inside it together.
    coinPiggySlot->transform().SetLocalScale({kCoinPiggyScale, kCoinPiggyScale, 1});
    engine::RectTransform::Of(BuildPiggyBankIcon(*coinPiggySlot).gameObject()).SetAnchoredPosition({0, 0});
}

// Right of the lives row, after an update, the gift that opens the update's thank-you.
void BuildUpdateReward(GameObject& level) {
    // Anchored to the top right corner, 75 to the left and 150 down, the same -150 that the lives
    // row is given.
    auto* holder = Child(level, "UpdateReward", {100, 100}, {-75, -150}, {1, 1});
    auto* icon = holder->AddComponent<UpdateRewardIcon>();
    engine::Button* gift =
        ArtButton(*holder, "GiftButton", "level/icon/gift", {84, 84}, {0, 0}, [icon] { icon->Enter(); });
    auto* badge = Child(gift->gameObject(), "Badge", {34, 34}, {32, 32});
    Art(*badge, "level/badge", palette::kRed);
    LabelChild(*badge, "!", 24, palette::kRedRim);
    // As with the calendar, the component stays on the holder, so the gift can be hidden without
    // stopping it.
    icon->slot = &gift->gameObject();
}

// The lives row's "+" is the lives widget's button (Strength): it opens the lives shop. The row's own
// component keeps the count and the countdown.
void PlaceStrength(GameObject& lives) {
    // Works on a row that is already built and finds its parts by name. A missing Count or
    // CountDown just leaves that text unset.
    auto* strength = lives.AddComponent<Strength>();
    if (GameObject* count = lives.FindChild("Count"))
        strength->strengthText = count->GetComponentInChildren<engine::Text>();
    if (GameObject* countDown = lives.FindChild("CountDown"))
        strength->timerText = countDown->GetComponentInChildren<engine::Text>();
    // While unlimited lives last, their 24-hour countdown covers the lives countdown in the bar; it
    // hides itself once they have run out (at once for a player who never had them).
    GameObject* unlimited = Child(lives, "UnlimitedTime", {150, 50}, {14, 0});
    auto* plate = unlimited->AddComponent<engine::Image>();
    plate->SetSprite(WidgetArt::Get("widget/counter/bar"));
    plate->SetType(engine::ImageType::Sliced);
    // Lets taps pass through to whatever the plate covers.
    plate->raycastTarget = false;
    engine::Text* left = LabelChild(*unlimited, "", 26, palette::kInk, palette::kGoldLight);
    unlimited->AddComponent<ShowUnlimitedTime>()->time = left;
    // A grant of unlimited lives brings the countdown back (it hid itself while none ran).
    auto* keeper = lives.AddComponent<UnlimitedLivesTime>();
    // The keeper lives on the row and not on the plate, because a component on the hidden plate
    // could not wake it again.
    keeper->countdown = engine::Handle<GameObject>(unlimited);
    if (GameObject* countDown = lives.FindChild("CountDown"))
        keeper->covered = engine::Handle<GameObject>(countDown);

    // The plus button is optional: without it the texts and countdowns are still set up, and just
    // the way to the shop is missing.
    GameObject* plus = lives.FindChild("AddButton");
    auto* button = plus ? plus->GetComponent<engine::Button>() : nullptr;
    if (!button) return;
    // Clears whatever was attached to the button before, so a tap runs ButtonAdd alone.
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener(*strength, [strength] { strength->ButtonAdd(); });
}

void BuildTabBar(GameObject& level) {
    auto* bar = Child(level, "TabBar", {720, 112}, {0, -582});
    // As a raycast target the bar itself takes the taps that fall between the tabs, so they do not
    // reach what lies behind it.
    Art(*bar, "level/tabbar", palette::kPanelRimDark.WithAlpha(0.85f))->raycastTarget = true;
    auto* tabs = bar->AddComponent<MapBottomItems>();
    struct TabArt {
        const char* name;
        const char* icon;
        float x;
    };
    // The order matters: the index picks the slots in objItemsSelected and objItemsNormal, and the
    // loop ties 0, 1 and 2 to the flowers, home and farm handlers.
    constexpr std::array<TabArt, 3> kTabs{{{"Flowers", "level/icon/flower", -168},
                                           {"Home", "level/icon/home", 0},
                                           {"Farm", "level/icon/farm", 168}}};
    for (int i = 0; i < 3; ++i) {
        const TabArt& art = kTabs[static_cast<std::size_t>(i)];
        auto* tab = Child(*bar, art.name, {MapBottomItems::kNormalWidth, 0}, {art.x, 0});
        // Keeps the width and replaces the height of 0 given above with 96.
        engine::RectTransform::Of(*tab).SetSizeDelta({MapBottomItems::kNormalWidth, 96});
        // Both looks are made in full and left active, one over the other; the tabs component gets
        // them in two arrays so that it can switch between them.
        auto* selected = Fill(*tab, "Selected");
        Art(*selected, "level/tab/selected", palette::kGold);
        Art(*Child(*selected, "Icon", {84, 84}, {0, 6}), art.icon);
        auto* normal = Fill(*tab, "Normal");
        Art(*Child(*normal, "Icon", {68, 68}, {0, 0}), art.icon);
        tabs->objItemsSelected[static_cast<std::size_t>(i)] = selected;
        tabs->objItemsNormal[static_cast<std::size_t>(i)] = normal;
        auto* button = tab->AddComponent<engine::Button>();
        // Alpha 0 makes the image invisible, yet it still gives the button the whole tab as an
        // area to be tapped.
        tab->AddComponent<engine::Image>()->SetColor(engine::Color(1, 1, 1, 0));
        if (i == 0) {
            button->onClick.AddListener(*tabs, [tabs] { tabs->OnButtonFlowersTaped(); });
            // The field holds two buttons while the bar has one flowers tab, so both entries point
            // to the same one. The farm tab does likewise; the home button is wired but not kept.
            tabs->buttonFlowers = {engine::Handle<engine::Button>(button),
                                   engine::Handle<engine::Button>(button)};
        } else if (i == 1) {
            button->onClick.AddListener(*tabs, [tabs] { tabs->OnButtonHomeTaped(); });
        } else {
            button->onClick.AddListener(*tabs, [tabs] { tabs->OnButtonFarmTaped(); });
            tabs->buttonFarms = {engine::Handle<engine::Button>(button),
                                 engine::Handle<engine::Button>(button)};
        }
    }
    // Settings and leaderboard stand at the two ends of the bar. They are plain buttons with no
    // selected look, so they stay out of the tab arrays.
    ArtButton(*bar, "SettingButton", "level/icon/settings", {84, 84}, {-300, 0},
              [tabs] { tabs->OnButtonSettingTaped(); });
    ArtButton(*bar, "LeaderboardButton", "level/icon/leaderboard", {84, 84}, {300, 0},
              [tabs] { tabs->OnButtonLeaderboardTaped(); });
}

void BuildPlay(GameObject& level, Menu& menu) {
    auto* caption = Child(level, "LevelCaption", {380, 96}, {0, -360});
    Art(*caption, "ui/panel/ribbon", palette::kRedBottom)->raycastTarget = true;
    // A tap on the level's ribbon tells the level's goal in the guide panel.
    caption->AddComponent<engine::Button>()->onClick.AddListener(menu, [] {
        if (AudioManager* audio = AudioManager::instance()) audio->PlaySound(SoundName::button_taped);
        // The guide's text is passed in a static string, so it is set before the panel is opened.
        // Looking it up at each tap lets it follow a change of language.
        UIGuide::contentString = MultiLanguage::GetLanguageStringById(kLevelGoalText);
        UIManager::Instance().OpenPanel(UIPanelType::UIGuide);
    });
    engine::Text* text = LabelChild(*caption, "", 46, palette::kRedRim);
    engine::RectTransform::Of(text->gameObject()).SetOffsetMin({0, 12});
    // The ribbon is empty until the menu writes the level into it.
    menu.textLevel = text;

    // Capturing the menu by reference works because it is a component of level, the parent of this
    // button.
    engine::Button* play = ArtButton(level, "PlayButton", "ui/button/green", {330, 112}, {0, -462},
                                     [&menu] { menu.OnButtonPlayTaped(); });
    engine::Text* label = LabelChild(play->gameObject(), MultiLanguage::GetLanguageStringById(kPlayText), 54,
                                     palette::kGreenRim);
    engine::RectTransform::Of(label->gameObject()).SetOffsetMin({0, 8});

    // Shown on the very first visit: a hand pointing at Play.
    auto* welcome = Child(level, "Welcome", {96, 96}, {150, -500});
    Art(*welcome, "level/hand", palette::kCream);
    // An endless swing between full size and 1.15, half a second each way. It is set up before the
    // hand is hidden, so showing the hand is just a matter of activating it.
    engine::DoScale(welcome->transform(), 1.15f, 0.5f).SetLoops(-1, engine::LoopType::Yoyo);
    welcome->SetActive(false);
    menu.objWelcome = welcome;
}

void BuildStarMarkers(GameObject& level, Menu& menu) {
    // The markers have no picture; they are just places whose transforms the menu keeps for the
    // star.
    menu.transformStartPos = Child(level, "StarStart", {10, 10}, {0, -100});
    // The three resting places form a shallow arch, the middle one 50 higher than those at x -120
    // and 120.
    constexpr std::array<Vec2, 3> kStay{{{-120, 80}, {0, 130}, {120, 80}}};
    for (std::size_t k = 0; k < 3; ++k)
        menu.transformstarStayPos[k] = Child(level, "StarStay" + std::to_string(k), {10, 10}, kStay[k]);
}

}  // namespace

void BuildLevelSceneContent(GameObject& level) {
    auto* menu = level.AddComponent<Menu>();
    // The path goes first, so that the icons and buttons built after it are drawn over it.
    BuildPath(level, *menu);
    BuildStarChest(level, *menu);
    BuildLevelChest(level);
    BuildRightIcons(level);
    BuildPiggyAndGift(level);
    BuildPlay(level, *menu);
    BuildTabBar(level);
    BuildStarMarkers(level, *menu);
    // The lives sit in a row of their own under the coin and gold-card counters.
    GameObject& lives = BuildTopLivesItem(level);
    engine::RectTransform::Of(lives).SetAnchoredPosition({0, -150});
    // Has to follow BuildTopLivesItem, since it looks for that row's Count, CountDown and
    // AddButton by name.
    PlaceStrength(lives);
    BuildUpdateReward(level);

    auto* coins = Child(level, "GemEndPos", {10, 10}, {-240, 580});
    auto* end = coins->AddComponent<GemEndPos>();
    // The child's offset cancels the parent's: {-240, 580} plus {240, -580} puts Pos at the centre
    // of the level, while the object itself stands near the top left.
    end->pos = Child(*coins, "Pos", {10, 10}, {240, -580});
}
