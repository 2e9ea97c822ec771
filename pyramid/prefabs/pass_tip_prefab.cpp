/*
 * Builds the level-won banner in advance and hands its parts to the controller as handles. Mask
 * and banner are siblings under the play screen, each with its own sorting canvas: order 40 for
 * the mask and 41 for the banner keep the ribbon above the dimming. Both are built inactive, and
 * later changes reach them through the four handles set at the end.
 */
#include "pyramid/prefabs/pass_tip_prefab.h"

#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "foundation/art/art_library.h"
#include "foundation/art/palette.h"
#include "match/score/play_ui.h"
#include "pyramid/game_manager.h"

namespace pyramid {

void BuildPassTip(engine::GameObject& screen, GameManager& controller) {
    using play_ui::Centred;
    // The mask dims the table under the banner and lets taps through (the won sequence takes none).
    engine::GameObject* mask = engine::CreateUiObject(screen, "PassTipMask");
    // Anchors on opposite corners with a zero size delta make the mask exactly as large as its
    // parent, whatever the screen size.
    engine::RectTransform& rect = engine::RectTransform::Of(*mask);
    rect.SetAnchorMin({0, 0});
    rect.SetAnchorMax({1, 1});
    rect.SetSizeDelta({0, 0});
    auto* maskCanvas = mask->AddComponent<engine::Canvas>();
    maskCanvas->overrideSorting = true;
    maskCanvas->SetSortingLayerName(play_ui::kPlayLayer);
    maskCanvas->SetSortingOrder(40);
    engine::Image& dim = play_ui::Picture(*mask, "ui/pixel");
    // The alpha starts at 0, so activating the mask alone darkens nothing; the dimming appears as
    // the colour is raised through passTipMask.
    dim.SetColor(engine::Color(0, 0, 0, 0));
    mask->SetActive(false);

    engine::GameObject& banner = Centred(screen, "PassTip", {0, GameManager::kPassTipAway}, {640, 300});
    auto* canvas = banner.AddComponent<engine::Canvas>();
    canvas->overrideSorting = true;
    canvas->SetSortingLayerName(play_ui::kPlayLayer);
    canvas->SetSortingOrder(41);
    play_ui::Picture(Centred(banner, "Burst", {0, 10}, {420, 420}), "play/star_burst")
        .SetColor(engine::Color(1, 0.9f, 0.55f, 0.85f));
    play_ui::Picture(Centred(banner, "Ribbon", {0, 0}, {600, 200}), "ui/panel/ribbon", true);
    engine::Text& level = play_ui::Label(Centred(banner, "Level", {0, 34}, {520, 70}), 50,
                                         engine::Color::White(), palette::kPanelRimDark, 3);
    engine::Text& done = play_ui::Label(Centred(banner, "Completed", {0, -30}, {520, 60}), 38,
                                        palette::kGoldLight, palette::kInk, 3);
    banner.SetActive(false);

    // The level and "Completed" labels were built without words, so both texts must be filled
    // through these handles.
    controller.passTip = engine::Handle<engine::GameObject>(&banner);
    controller.passTipMask = engine::Handle<engine::Image>(&dim);
    controller.passTipLevel = engine::Handle<engine::Text>(&level);
    controller.passTipWords = engine::Handle<engine::Text>(&done);
}

}  // namespace pyramid
