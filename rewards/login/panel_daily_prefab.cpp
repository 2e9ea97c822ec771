/*
 * Builds the pyramid map's calendar in code and wires it into a PanelDaily: frame, ribbon, close
 * and collect buttons, seven day slots and the wait line. The loop appends one entry per day to
 * each of the panel's lists, so index i means day i + 1 in all of them, which PanelDaily relies
 * on. The panel is handed back inactive, with its texts and marks left for RefreshContent to set.
 */
#include "rewards/login/panel_daily_prefab.h"

#include <array>
#include <string>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/art/palette.h"
#include "foundation/panels/panel_prefabs.h"
#include "rewards/daily_prefabs/prefab_parts.h"
#include "rewards/login/panel_daily.h"

namespace {

using namespace reward_parts;
using daily_parts::Text;
using engine::Color;
using engine::GameObject;
using engine::Handle;
using engine::Vec2;

constexpr Vec2 kBody{640, 880};
constexpr int kDailyBonusText = 142;
constexpr int kDayText = 143;
constexpr int kCollectText = 47;

// Each day's pictures, in the order the day grants them.
const std::array<std::vector<const char*>, PanelDaily::kDays> kDayArt{{{"icon/undo"},
                                                                       {"icon/tool/4"},
                                                                       {"icon/tool/5"},
                                                                       {"icon/tool/0"},
                                                                       {"icon/tool/1"},
                                                                       {"icon/tool/0", "icon/undo"},
                                                                       {"icon/tool/1", "icon/tool/4"}}};

// Days 1 to 6 fill two rows of three, and day 7 has a wide row to itself. For i = 4 the column is
// 4 % 3 = 1, so x is 0, and the row is 4 / 3 = 1, so y is 250 - 186 = 64. The steps of 196 and 186
// leave gaps of 20 and 16 between tiles of 176 by 170.
Vec2 SlotAt(int i) {
    if (i == PanelDaily::kDays - 1) return {0, -120};
    return {(static_cast<float>(i % 3) - 1) * 196, 250 - 186 * static_cast<float>(i / 3)};
}

}  // namespace

PanelDaily& BuildPanelDaily(GameObject& panelManager) {
    const PanelFrame frame = BuildPanelFrame(panelManager, "UIDailyLogin", kBody);
    auto* panel = frame.root->AddComponent<PanelDaily>();
    GameObject& body = *frame.body;
    Picture(body, "ui/panel", palette::kPanel);
    daily_parts::Ribbon(body, kBody, Text(kDailyBonusText));
    CloseButton(body, kBody).onClick.AddListener(*panel, [panel] { panel->Exit(); });
    panel->bonusTextOutlineColor = {palette::kPanelRimDark, palette::kGreenRim};

    GameObject& collect = Child(body, "Collect", {320, 112}, {0, -kBody.y / 2 + 92});
    engine::Button& button =
        TextButton(collect, "ButtonCollect", "green", Text(kCollectText), {320, 112}, {});
    button.onClick.AddListener(*panel, [panel] { panel->ButtonCollect(); });
    // The handle is to the holder around the button, so RefreshContent hides both together.
    panel->collectGo = Handle<GameObject>(&collect);

    for (int i = 0; i < PanelDaily::kDays; ++i) {
        const bool seventh = i == PanelDaily::kDays - 1;
        const Vec2 size = seventh ? Vec2{572, 160} : Vec2{176, 170};
        GameObject& slot = Child(body, "Day" + std::to_string(i + 1), size, SlotAt(i));
        // Larger than the tile by 18 each way, so a rim of 9 shows around it.
        GameObject& ready = Child(slot, "Ready", size + Vec2{18, 18}, {});
        Picture(ready, "level/day/current", palette::kGold.WithAlpha(0.6f));
        panel->markGo.emplace_back(&ready);
        engine::Image& tile = Picture(slot, seventh ? "level/day/wide" : "level/day", palette::kPanelShade);
        panel->slotImage.emplace_back(&tile);
        // The outline starts in the unclaimed colour, the same as bonusTextOutlineColor[0].
        engine::Text& number =
            LabelAt(slot, "Number", Text(kDayText) + " " + std::to_string(i + 1), 28, {0, size.y / 2 - 24},
                    {size.x - 20, 38}, Color::White(), palette::kPanelRimDark);
        panel->bonusTextOutline.emplace_back(&number);
        // The art has to agree with what PanelDaily::Bonus pays: day 2 shows icon/tool/4 and pays
        // tool 4.
        const auto& art = kDayArt[static_cast<std::size_t>(i)];
        // Two icons on a narrow tile shrink to 74 and sit at -34 and 34, reaching 34 + 37 = 71 to
        // each side of a half-width of 88. Day 7 has room for two at 96.
        const float iconSize = art.size() > 1 ? (seventh ? 96 : 74) : 96;
        const float spread = seventh ? 80 : 34;
        for (std::size_t k = 0; k < art.size(); ++k) {
            const float x = art.size() > 1 ? (k == 0 ? -spread : spread) : 0;
            GameObject& picture = Icon(slot, "Bonus" + std::to_string(k), art[k], {iconSize, iconSize},
                                       {x, -14}, palette::kGold);
            // Only the first icon is listed, even on days 6 and 7; a second entry would shift the
            // later days' indexes.
            if (k == 0) panel->bonus.emplace_back(picture.GetComponent<engine::Image>());
        }
        GameObject& claimed = Child(slot, "Claimed", size, {});
        Picture(claimed, seventh ? "level/day/wide" : "level/day", Color::Clear())
            .SetColor(Color(0.2f, 0.15f, 0.1f, 0.45f));
        Icon(claimed, "Tick", "level/tick", {90, 90}, {0, -10}, palette::kGreenBottom);
        panel->lockGo.emplace_back(&claimed);
        panel->slot.emplace_back(&slot);
        // The day's picture flies down into the collect button.
        panel->bonusPos.emplace_back(&collect);
    }
    // Starts empty. The line and the collect button take turns: the text is filled only while
    // there is a wait, the button shown only when it is 0.
    panel->textTimeLeft =
        Handle<engine::Text>(&LabelAt(body, "TimeLeft", "", 32, {0, -270}, {560, 50}, palette::kInk));
    panel->addEffect = "play/sparkle";
    panel->trailEffect = {"play/sparkle", "play/star_burst"};
    frame.root->SetActive(false);
    return *panel;
}
