/*
 * Registers a builder under the name "BonusGet" that assembles the popup's objects and stores
 * handles to them in a PanelBonusGet component. The body carries the ribbon, ten slots and two
 * buttons, while the coins line hangs beside it under the root. The builder fixes the structure
 * and the starting states; ShowBonus sets the amounts and picks the visible parts on each opening.
 * ShowBonus skips an empty handle silently, so a part whose handle isn't stored here would just
 * never change.
 */
#include "rewards/popup/reward_popup_prefab.h"

#include <string>

#include "engine/core/log.h"
#include "engine/core/prefabs.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "foundation/art/palette.h"
#include "foundation/panels/panel_prefabs.h"
#include "localisation/multi_language.h"
#include "rewards/popup/panel_bonus_get.h"
#include "rewards/popup/reward_panel_parts.h"

namespace {

using namespace reward_parts;

constexpr engine::Vec2 kBodySize{600, 560};
constexpr int kCongratulationsText = 22;

// Coins, lives and undo are picked out first; the rest are tools, numbered from slot 2. Slot 4
// gives "icon/tool/2".
std::string SlotArt(int slot) {
    if (slot == 0) return "icon/coin";
    if (slot == 1) return "icon/heart";
    if (slot == 9) return "icon/undo";
    return "icon/tool/" + std::to_string(slot - 2);
}

// Five slots 100 wide with four gaps of 8 take 532, which fits the row's 540. Wider slots or a
// sixth one would not fit.
engine::GameObject& Row(engine::GameObject& parent, std::string name, float y) {
    engine::GameObject& row = Child(parent, std::move(name), {540, 150}, {0, y});
    auto* layout = row.AddComponent<engine::HorizontalLayoutGroup>();
    layout->childAlignment = engine::TextAlign::MiddleCenter;
    layout->spacing = 8;
    return row;
}

engine::GameObject* BuildPanelBonusGet(engine::Scene& /*scene*/, engine::GameObject* parent) {
    if (parent == nullptr) {
        engine::log::Error("BonusGet: built only under the panel manager");
        return nullptr;
    }
    const PanelFrame frame = BuildPanelFrame(*parent, "BonusGet", kBodySize);
    // Added before the parts are built, because the handles and the button listeners below refer
    // to it.
    auto* popup = frame.root->AddComponent<PanelBonusGet>();

    // The many-slot layout: a ribbon, two rows of slot lines and a bottom, with a close button.
    // The body itself is the many-slot layout, so the coins-only line shows without the big panel.
    engine::GameObject& many = *frame.body;
    popup->muitSlot = engine::Handle<engine::GameObject>(&many);
    engine::GameObject& ribbon = Child(many, "Ribbon", {460, 100}, {0, kBodySize.y / 2 - 10});
    Picture(ribbon, "ui/panel/ribbon", palette::kRedBottom);
    // The title is looked up once, while building; ShowBonus doesn't write it again.
    LabelAt(ribbon, "Title", MultiLanguage::GetLanguageStringById(kCongratulationsText), 42, {0, 8},
            {400, 70}, engine::Color::White(), palette::kRedRim);

    engine::GameObject* rows[2] = {&Row(many, "Row0", 100), &Row(many, "Row1", -60)};
    for (int i = 0; i < PanelBonusGet::kSlotCount; ++i) {
        // Slots 0 to 4 go to the first row and 5 to 9 to the second. The position is left at zero,
        // as the row's layout group places the slot.
        engine::GameObject& slot = Child(*rows[i / 5], "Slot" + std::to_string(i), {100, 140}, {});
        Icon(slot, "Icon", SlotArt(i), {92, 92}, {0, 18}, palette::kGold);
        engine::Text& count =
            LabelAt(slot, "Count", "", 30, {0, -48}, {100, 40}, engine::Color::White(), palette::kInk);
        popup->bonusSlot[static_cast<std::size_t>(i)] = engine::Handle<engine::GameObject>(&slot);
        popup->bonusSlotText[static_cast<std::size_t>(i)] = engine::Handle<engine::Text>(&count);
        // Slots start hidden; ShowBonus switches on those that hold a reward.
        slot.SetActive(false);
    }

    // This bottom and the next share one place, and ShowBonus shows just one of them. It disables
    // this one's image but switches the other's whole object, hence the two kinds of handle.
    engine::GameObject& bottom = Child(many, "Bottom", {500, 20}, {0, -170});
    auto& bottomImage = Picture(bottom, "ui/progress/frame", palette::kPanelShade);
    popup->imageBottom = engine::Handle<engine::Image>(&bottomImage);
    engine::GameObject& bottomOne = Child(many, "BottomOne", {220, 20}, {0, -170});
    Picture(bottomOne, "ui/progress/fill", palette::kGold);
    popup->objBottomOne = engine::Handle<engine::GameObject>(&bottomOne);
    bottomOne.SetActive(false);

    engine::Button& ok = TextButton(many, "ButtonOk", "green", "OK", {240, 96}, {0, -kBodySize.y / 2 + 70});
    // Both buttons go through the same Exit as the coins line's timer, so the follow-up after
    // closing is the same for each way out.
    ok.onClick.AddListener(*popup, [popup] { popup->Exit(); });
    CloseButton(many, kBodySize).onClick.AddListener(*popup, [popup] { popup->Exit(); });

    // The coins-only line, near the top of the screen.
    engine::GameObject& single = Child(*frame.root, "SingleSlot", {320, 110}, {0, 420});
    Picture(single, "ui/panel", palette::kPanel);
    Icon(single, "Coin", "icon/coin", {80, 80}, {-90, 0}, palette::kGold);
    popup->singleGoldText = engine::Handle<engine::Text>(
        &LabelAt(single, "Gold", "0", 46, {40, 0}, {180, 80}, palette::kGold, palette::kInk));
    // Hung on the root and not on the body: ShowBonus switches the body off for coins alone, and a
    // child of it would vanish too.
    popup->singleSlot = engine::Handle<engine::GameObject>(&single);
    single.SetActive(false);

    // Handed back inactive, so building the popup doesn't put it on screen.
    frame.root->SetActive(false);
    return frame.root;
}

}  // namespace

void RegisterRewardPopupPrefab() {
    // Asked first, so a repeated call leaves the existing registration alone.
    if (!engine::Prefabs::Has("BonusGet")) engine::Prefabs::Register("BonusGet", BuildPanelBonusGet);
}
