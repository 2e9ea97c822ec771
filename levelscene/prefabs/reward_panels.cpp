// The builders of the reward panels the level scene opens: the lucky spin, the login calendar, the chest
// opening and its information panels, and the star that flies into the star chest.
#include <array>
#include <string>

#include "engine/core/prefabs.h"
#include "engine/ui/button.h"
#include "foundation/art/palette.h"
#include "foundation/panels/panel_prefabs.h"
#include "foundation/panels/ui_base_panel.h"
#include "levelscene/prefabs/level_panels.h"
#include "levelscene/prefabs/ui_parts.h"
#include "localisation/multi_language.h"
#include "rewards/chests/ui_chest_open.h"
#include "rewards/login/ui_daily_login.h"
#include "rewards/piggy/piggy_prefabs.h"
#include "rewards/spin/panel_spin.h"

namespace {

using engine::GameObject;
using engine::Vec2;
using namespace ui_parts;

constexpr int kLuckyText = 21;
constexpr int kSpinText = 33;
constexpr int kDailyBonusText = 142;
constexpr int kClaimText = 97;
constexpr int kTapToOpenText = 86;
constexpr int kRewardText = 85;
constexpr int kLevelChestText = 98;
constexpr int kStarChestText = 102;
constexpr int kCollectStarsText = 103;

// The caption fills the button except for a strip 8 units high along its bottom edge. At the
// default 300 by 104 the text area is therefore 96 high and its centre sits 4 units above the
// button's, clear of the art's lower rim.
engine::Button* Wide(GameObject& body, std::string name, const char* art, engine::Color rim, std::string text,
                     Vec2 at, std::function<void()> onPress, Vec2 size = {300, 104}) {
    engine::Button* button = ArtButton(body, std::move(name), art, size, at, std::move(onPress));
    engine::Text* label = LabelChild(button->gameObject(), std::move(text), 44, rim);
    engine::RectTransform::Of(label->gameObject()).SetOffsetMin({0, 8});
    return button;
}

// The sector is used as an index unchecked, so it must lie from 0 to kSectors - 1. The array takes
// its length from kSectors: lowering that below the eight names here stops the build, but raising
// it leaves null entries at the end, which Art cannot turn into a string view.
const char* ToolArtOfSlot(int sector) {
    static constexpr std::array<const char*, PanelSpin::kSectors> art{
        "icon/tool/0", "icon/tool/1", "icon/tool/2", "icon/tool/3",
        "icon/tool/4", "icon/tool/5", "icon/tool/6", "icon/undo"};
    return art[static_cast<std::size_t>(sector)];
}

// --- The lucky spin --------------------------------------------------------------------------------------

constexpr Vec2 kSpinBody{640, 900};

// The PanelSpin component is added before any button because the press handlers capture its raw
// pointer. The wheel, timer, price and spin button are then handed to it through its fields.
// Unlike the other panel builders here, this one does not switch its root off before returning it.
GameObject* BuildPanelSpin(engine::Scene&, GameObject* parent) {
    if (!parent) return nullptr;
    const PanelFrame frame = BuildPanelFrame(*parent, "UISpin", kSpinBody);
    auto* panel = frame.root->AddComponent<PanelSpin>();
    Art(*frame.body, "ui/panel", palette::kPanel);
    Ribbon(*frame.body, kSpinBody, Text(kLuckyText));
    // The close button's centre lies 30 units inside the right and top edges. On this 640 by 900
    // body that is (290, 420).
    ArtButton(*frame.body, "ButtonClose", "ui/button/close", {84, 84},
              {kSpinBody.x / 2 - 30, kSpinBody.y / 2 - 30}, [panel] { panel->Exit(); });

    // Sector k lies under the pointer when the wheel rests at -45k degrees.
    auto* wheel = Child(*frame.body, "Wheel", {500, 500}, {0, 60});
    Art(*wheel, "level/spin/wheel", palette::kGold);
    // Every arm stands at the wheel's centre and only its angle differs; the icon 170 units along
    // it lands on a circle and turns with the wheel. Sector 2's arm is turned 90 degrees, so a
    // wheel at -90 brings it upright. The step of 45 is a full turn over eight sectors and has to
    // change if kSectors does.
    for (int k = 0; k < PanelSpin::kSectors; ++k) {
        auto* arm = Child(*wheel, "Sector" + std::to_string(k), {10, 10}, {});
        arm->transform().SetLocalEulerAngles({0, 0, 45.0f * static_cast<float>(k)});
        Art(*Child(*arm, "Icon", {84, 84}, {0, 170}), ToolArtOfSlot(k));
    }
    panel->table = wheel;
    // The pointer and the hub are children of the body, not of the wheel, so they keep still while
    // it turns. The wheel's top edge is at 60 + 250 = 310 and the pointer reaches down to 330 - 45
    // = 285, so its tip overlaps the rim by 25.
    Art(*Child(*frame.body, "Pointer", {70, 90}, {0, 330}), "level/spin/pointer", palette::kRed);
    Art(*Child(*frame.body, "Hub", {110, 110}, {0, 60}), "level/spin/hub", palette::kGoldDark);

    auto* timer = Child(*frame.body, "Timer", {300, 50}, {0, -235});
    panel->timer = Label(*timer, "00:00:00", 34, engine::Color(0, 0, 0, 0), palette::kInk);

    engine::Button* spin = ArtButton(*frame.body, "SpinButton", "ui/button/green", {330, 112},
                                     {0, -kSpinBody.y / 2 + 110}, [panel] { panel->Spin(); });
    // The label is shifted left of centre to leave room for the cost: it covers x from -145 to 25,
    // the coin 32 to 80 and the price box 72 to 152, all inside the button's half width of 165.
    LabelChild(*Child(spin->gameObject(), "Label", {170, 70}, {-60, 8}), Text(kSpinText), 42,
               palette::kGreenRim);
    Art(*Child(spin->gameObject(), "Coin", {48, 48}, {56, 8}), "icon/coin");
    panel->priceText =
        Label(*Child(spin->gameObject(), "Price", {80, 50}, {112, 8}), "50", 36, palette::kGreenRim);
    panel->spinButton = &spin->gameObject();
    return frame.root;
}

// --- The login calendar ----------------------------------------------------------------------------------

constexpr Vec2 kDailyBody{660, 860};

// The icon comes from the chest panel's own lookup, so an item kind added to the calendar needs
// its art there.
void DayReward(GameObject& slot, GameItem kind, Vec2 at, float size) {
    Art(*Child(slot, "Item", {size, size}, at), UIChestOpen::ArtOf(kind));
}

// Each day's objects go into the panel's arrays at the day's index, counted from 0, so those
// arrays need room for kDays entries. The root is switched off last, once every handle is set, so
// the finished panel comes back hidden and must be activated to be seen.
GameObject* BuildUIDailyLogin(engine::Scene&, GameObject* parent) {
    if (!parent) return nullptr;
    const UIPanelFrame frame = BuildUIPanelFrame(*parent, "UIDailyLogin", kDailyBody);
    auto* panel = AddUIPanel<UIDailyLogin>(frame);
    Art(*frame.body, "ui/panel", palette::kPanel);
    Ribbon(*frame.body, kDailyBody, Text(kDailyBonusText));
    ArtButton(*frame.body, "ButtonClose", "ui/button/close", {84, 84},
              {kDailyBody.x / 2 - 30, kDailyBody.y / 2 - 30}, [panel] { panel->OnCloseButtonTaped(); });

    for (int i = 0; i < UIDailyLogin::kDays; ++i) {
        const auto k = static_cast<std::size_t>(i);
        const bool seventh = i == UIDailyLogin::kDays - 1;
        // The days before the last fill rows of three, 190 apart across and 180 apart down; the
        // integer division i / 3 gives the row. Day 5 has i = 4, so column 1 and row 1, and lands
        // at (0, 50). The last day gets a wide slot of its own below them.
        const Vec2 at =
            seventh ? Vec2{0, -150}
                    : Vec2{(static_cast<float>(i % 3) - 1) * 190, 230 - 180 * static_cast<float>(i / 3)};
        const Vec2 size = seventh ? Vec2{560, 150} : Vec2{170, 160};
        auto* slot = Child(*frame.body, "Day" + std::to_string(i + 1), size, at);
        Art(*slot, seventh ? "level/day/wide" : "level/day", palette::kPanelShade);
        panel->textDays[k] =
            Label(*Child(*slot, "Number", {60, 40}, {0, size.y / 2 - 26}), "", 30, palette::kPanelRimDark);
        if (seventh) {
            // The last day shows two rewards, so rewardItems needs an entry past the one for its
            // own index. Indices 6 and 7 are written out and hold only while kDays is 7.
            DayReward(*slot, UIDailyLogin::rewardItems[6], {-70, -10}, 90);
            DayReward(*slot, UIDailyLogin::rewardItems[7], {70, -10}, 90);
        } else if (i == 5) {
            // The sixth day's pair is named here and not read from rewardItems, so a change to
            // that day's reward has to be made here too.
            DayReward(*slot, GameItem::Boost1, {-30, -10}, 76);
            DayReward(*slot, GameItem::Boost8, {30, -10}, 76);
        } else {
            DayReward(*slot, UIDailyLogin::rewardItems[k], {0, -10}, 96);
        }
        auto* current = Fill(*slot, "Current");
        Art(*current, "level/day/current", palette::kGold.WithAlpha(0.5f));
        // Moved to the front of the child list, the highlight draws behind the number and the
        // reward icons made before it. The mask and the tick, added afterwards, stay above them.
        current->SetSiblingIndex(0);
        panel->objCurrent[k] = current;
        auto* mask = Fill(*slot, "Mask");
        // The mask reuses the slot's own art, so the darkening follows the slot's outline. The
        // tick is made after it and is not dimmed.
        Art(*mask, seventh ? "level/day/wide" : "level/day")
            ->SetColor(engine::Color(0.2f, 0.15f, 0.1f, 0.45f));
        panel->objMasks[k] = mask;
        auto* claimed = Child(*slot, "Claimed", {80, 80}, {0, -10});
        Art(*claimed, "level/tick", palette::kGreenBottom);
        panel->objHaveClaim[k] = claimed;
    }
    panel->textNext = Label(*Child(*frame.body, "Next", {600, 50}, {0, -260}), "", 30,
                            engine::Color(0, 0, 0, 0), palette::kInk);
    engine::Button* claim =
        Wide(*frame.body, "ClaimButton", "ui/button/green", palette::kGreenRim, Text(kClaimText),
             {0, -kDailyBody.y / 2 + 90}, [panel] { panel->OnButtonClaimTaped(); });
    panel->buttonClaim = claim;
    frame.root->SetActive(false);
    return frame.root;
}

// --- The chests -----------------------------------------------------------------------------------------

constexpr Vec2 kChestBody{640, 820};

// Both chests stand at the same spot, and so do the two buttons, at y = -410 + 110 = -300, so only
// one of each pair should be active at a time. The cards and both buttons start switched off, and
// the panel holds handles to all of them.
GameObject* BuildUIChestOpen(engine::Scene&, GameObject* parent) {
    if (!parent) return nullptr;
    const UIPanelFrame frame = BuildUIPanelFrame(*parent, "UIChestOpen", kChestBody, false);
    auto* panel = AddUIPanel<UIChestOpen>(frame);
    Ribbon(*frame.body, kChestBody, Text(kRewardText));
    auto* purple = Child(*frame.body, "StarChest", {260, 260}, {0, 40});
    Art(*purple, "level/chest/star", palette::kPurpleBottom);
    panel->purpleChest = purple;
    auto* blue = Child(*frame.body, "LevelChest", {250, 250}, {0, 40});
    Art(*blue, "level/chest/level", palette::kBlueBottom);
    panel->blueChest = blue;
    for (int k = 0; k < UIChestOpen::kItems; ++k) {
        const auto i = static_cast<std::size_t>(k);
        // Subtracting 1 from the index centres a row of three: the cards stand at x = -190, 0 and
        // 190. Another value of kItems would need another offset.
        auto* card = Child(*frame.body, "Card" + std::to_string(k), {170, 200},
                           {(static_cast<float>(k) - 1) * 190, 260});
        Art(*card, "level/tile", palette::kCream);
        panel->itemImages[i] = Art(*Child(*card, "Item", {110, 110}, {0, 20}), "icon/coin");
        panel->textItemCounts[i] =
            Label(*Child(*card, "Count", {150, 50}, {0, -66}), "", 38, palette::kPanelRimDark);
        panel->cards[i] = card;
        card->SetActive(false);
    }
    engine::Button* open =
        Wide(*frame.body, "OpenButton", "ui/button/orange", palette::kOrangeRim, Text(kTapToOpenText),
             {0, -kChestBody.y / 2 + 110}, [panel] { panel->OnButtonOpenTaped(); }, {340, 104});
    panel->objButtonOpen = &open->gameObject();
    open->gameObject().SetActive(false);
    engine::Button* claim =
        Wide(*frame.body, "ClaimButton", "ui/button/green", palette::kGreenRim, Text(kClaimText),
             {0, -kChestBody.y / 2 + 110}, [panel] { panel->OnButtonClaimTaped(); });
    panel->objButtonClaim = &claim->gameObject();
    claim->gameObject().SetActive(false);
    frame.root->SetActive(false);
    return frame.root;
}

// Panel must offer OnCloseButtonTaped, which the close button calls. A line of 0 leaves the
// content text empty, for a panel whose text is set later. The label is passed back through out if
// that is given; with a null parent, out is left untouched.
template <class Panel>
GameObject* BuildInfo(GameObject* parent, const char* name, int title, int line,
                      engine::Handle<engine::Text>* out) {
    if (!parent) return nullptr;
    constexpr Vec2 kBody{580, 420};
    const UIPanelFrame frame = BuildUIPanelFrame(*parent, name, kBody);
    auto* panel = AddUIPanel<Panel>(frame);
    Art(*frame.body, "ui/panel", palette::kPanel);
    Ribbon(*frame.body, kBody, Text(title));
    engine::Text* text = Label(*Child(*frame.body, "Content", {500, 200}, {0, 0}), line > 0 ? Text(line) : "",
                               38, engine::Color(0, 0, 0, 0), palette::kInk);
    if (out) *out = text;
    ArtButton(*frame.body, "ButtonClose", "ui/button/close", {84, 84}, {kBody.x / 2 - 30, kBody.y / 2 - 30},
              [panel] { panel->OnCloseButtonTaped(); });
    frame.root->SetActive(false);
    return frame.root;
}

// The star is a plain picture at the parent's centre with no component of its own, so whoever
// creates it has to move it and remove it.
GameObject* BuildStarToChest(engine::Scene&, GameObject* parent) {
    if (!parent) return nullptr;
    auto* star = Child(*parent, "StarToChest", {96, 96}, {});
    Art(*star, "ui/star/filled");
    return star;
}

}  // namespace

// These names must be registered before anything asks for the panels by name. The builders look up
// their captions when they run, so a panel carries the language in force when it is built.
void RegisterRewardPanels() {
    // The level scene's piggy and coin piggy open the piggy panels.
    RegisterPiggyPrefabs();
    engine::Prefabs::Register("UISpin", BuildPanelSpin);
    engine::Prefabs::Register("UIDailyLogin", BuildUIDailyLogin);
    engine::Prefabs::Register("UIChestOpen", BuildUIChestOpen);
    // The return type is spelled out because the body returns both nullptr and a GameObject
    // pointer, from which none can be deduced. The label is found again by its path, so the
    // frame's body must stay named "Panel" and the text object "Content".
    engine::Prefabs::Register("UILevelChestInfo", [](engine::Scene&, GameObject* parent) -> GameObject* {
        if (!parent) return nullptr;
        GameObject* root =
            BuildInfo<UILevelChestInfo>(parent, "UILevelChestInfo", kLevelChestText, 0, nullptr);
        if (root)
            root->GetComponent<UILevelChestInfo>()->textContent =
                root->FindPath("Panel/Content")->GetComponent<engine::Text>();
        return root;
    });
    // This text is fixed when the panel is built, so the plain base panel is enough and no handle
    // to the label is kept.
    engine::Prefabs::Register("UIStarChestInfo", [](engine::Scene&, GameObject* parent) {
        return BuildInfo<UIBasePanel>(parent, "UIStarChestInfo", kStarChestText, kCollectStarsText, nullptr);
    });
    engine::Prefabs::Register("StarToChest", BuildStarToChest);
}
