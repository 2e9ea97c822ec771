/*
 * Builds the extra-cards wheel panel in code and registers that builder under the panel's name.
 * The builder lays out the disc, pointer and buttons, stores handles to the parts UIWinMovesWheel
 * drives and routes the taps to its methods. The icons' places and tilts have to match the panel's
 * reward table and the way wheel_turn rotates the disc.
 */
#include "rewards/wheel/wheel_prefab.h"

#include <cmath>
#include <numbers>
#include <string>

#include "engine/anim/animator.h"
#include "engine/core/prefabs.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "foundation/art/palette.h"
#include "foundation/panels/panel_prefabs.h"
#include "localisation/multi_language.h"
#include "rewards/popup/reward_panel_parts.h"
#include "rewards/wheel/ui_win_moves_wheel.h"
#include "rewards/wheel/wheel_lights.h"

namespace {

using namespace reward_parts;
using engine::Color;
using engine::GameObject;

constexpr engine::Vec2 kBodySize{640, 860};

GameObject* BuildUIWinMovesWheel(engine::Scene& /*scene*/, GameObject* parent) {
    if (parent == nullptr) return nullptr;
    const UIPanelFrame frame = BuildUIPanelFrame(*parent, "UIWinMovesWheel", kBodySize, false);
    auto* wheel = AddUIPanel<UIWinMovesWheel>(frame);
    GameObject& body = *frame.body;

    // Half the body's height is 430, so the ribbon is centred at 420, just under the top edge.
    GameObject& ribbon = Child(body, "Ribbon", {500, 100}, {0, kBodySize.y / 2 - 10});
    Picture(ribbon, "ui/panel/ribbon", palette::kRedBottom);
    LabelAt(ribbon, "Title", MultiLanguage::GetLanguageStringById(37), 42, {0, 8}, {440, 70}, Color::White(),
            palette::kRedRim);

    GameObject& disc = Child(body, "Wheel", {460, 460}, {0, 90});
    Picture(disc, "results/wheel", palette::kBlueTop);
    wheel->rectTransformWheel = engine::Handle<engine::RectTransform>(&engine::RectTransform::Of(disc));
    // The tool sectors' icons turn with the wheel: sector k sits k x 45 degrees counter-clockwise from the
    // top.
    const int tools[8] = {0, -1, 4, -1, 5, -1, 3, -1};
    // -1 marks the sectors that give Play On cards, which get no icon here. The table has to stay
    // in step with UIWinMovesWheel::rewardItems, or the disc shows something other than what is
    // granted.
    for (int k = 0; k < 8; ++k) {
        if (tools[k] < 0) continue;
        // For k = 2 the angle is 0, so the icon sits at the right of the disc, and a turn of 2 x
        // 45 degrees brings it up under the pointer.
        const float a = (90.0f - 45.0f * static_cast<float>(k)) * std::numbers::pi_v<float> / 180;
        const float r = 460.0f / 400.0f * 186.0f * 0.64f;
        GameObject& icon = Icon(disc, "Sector" + std::to_string(k), "icon/tool/" + std::to_string(tools[k]),
                                {66, 66}, {r * std::cos(a), r * std::sin(a)}, palette::kGold);
        // Tilted by the opposite of the sector's stop angle, so the winning icon stands upright
        // under the pointer, give or take the jitter.
        icon.transform().SetLocalEulerAngles({0, 0, -45.0f * static_cast<float>(k)});
    }
    // The rim's bulbs on the rim's band (192 of the art's 400 units from the centre).
    wheel->lights = engine::Handle<engine::SkeletonGraphic>(&wheel_lights::AddTo(disc, 460.0f * 192 / 400));
    // A child of the body and not of the disc, so it stays still at the disc's top edge, y 320.
    Icon(body, "Pointer", "results/wheel/pointer", {70, 76}, {0, 90 + 230}, palette::kRed);

    engine::Button& spin = TextButton(body, "ButtonSpin", "green", "", {300, 110}, {0, -230});
    spin.onClick.AddListener(*wheel, [wheel] { wheel->OnButtonSpinTaped(); });
    wheel->buttonSpin = engine::Handle<engine::Button>(&spin);
    wheel->buttonSpinAnimator =
        engine::Handle<engine::Animator>(&wheel_lights::AddSpinAnimator(spin.gameObject()));
    // The free and paid faces share one spot on the button; RefreshContent shows one and hides the
    // other.
    GameObject& free = Child(spin.gameObject(), "SpinFree", {280, 90}, {0, 3});
    Label(free, MultiLanguage::GetLanguageStringById(19), 44, Color::White(), palette::kGreenRim);
    wheel->objSpinFree = engine::Handle<GameObject>(&free);
    GameObject& paid = Child(spin.gameObject(), "SpinGems", {280, 90}, {0, 3});
    Icon(paid, "Coin", "icon/coin", {56, 56}, {-60, 0}, palette::kGold);
    LabelAt(paid, "Price", std::to_string(UIWinMovesWheel::kSpinPrice), 44, {30, 0}, {120, 70},
            Color::White(), palette::kGreenRim);
    wheel->objSpinGems = engine::Handle<GameObject>(&paid);

    engine::Button& playOn = TextButton(body, "ButtonPlayOn", "orange",
                                        MultiLanguage::GetLanguageStringById(39), {300, 110}, {0, -350});
    playOn.onClick.AddListener(*wheel, [wheel] { wheel->OnButtonPlayOnTaped(); });
    wheel->objPlayOn = engine::Handle<GameObject>(&playOn.gameObject());
    // Shown by SpinEnded when an odd sector comes up.
    playOn.gameObject().SetActive(false);

    engine::Button& close = CloseButton(body, kBodySize);
    close.onClick.AddListener(*wheel, [wheel] { wheel->OnCloseButtonTaped(); });
    wheel->buttonClose = engine::Handle<engine::Button>(&close);

    frame.root->SetActive(false);
    return frame.root;
}

}  // namespace

void RegisterWinMovesWheelPrefab() {
    // A repeated call leaves the first registration in place.
    if (!engine::Prefabs::Has("UIWinMovesWheel"))
        engine::Prefabs::Register("UIWinMovesWheel", BuildUIWinMovesWheel);
}
