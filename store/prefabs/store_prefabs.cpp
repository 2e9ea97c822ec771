/*
 * Builds the waiting panel, a spinner picture above a line of localised text inside the common
 * panel frame, with a PanelWait component on the frame's root. Registration only stores the
 * builder under the key "Wait". The builder needs a parent object and returns null without one. It
 * hands the panel back switched off, so it stays hidden until something activates it.
 */
#include "store/prefabs/store_prefabs.h"

#include "engine/core/prefabs.h"
#include "engine/core/scene.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "foundation/art/palette.h"
#include "foundation/panels/panel_art.h"
#include "foundation/panels/panel_prefabs.h"
#include "localisation/multi_language.h"
#include "localisation/scene_fonts.h"
#include "store/panel_wait.h"

namespace {

constexpr engine::Vec2 kWaitBodySize{280, 300};
constexpr engine::Vec2 kSpinnerSize{140, 140};
constexpr int kLoadingText = 42;

engine::GameObject* BuildPanelWait(engine::Scene& /*scene*/, engine::GameObject* parent) {
    if (parent == nullptr) return nullptr;
    const PanelFrame frame = BuildPanelFrame(*parent, "Wait", kWaitBodySize);
    auto* wait = frame.root->AddComponent<PanelWait>();

    engine::GameObject* spinner = engine::CreateUiObject(*frame.body, "Spinner");
    auto& rect = engine::RectTransform::Of(*spinner);
    rect.SetSizeDelta(kSpinnerSize);
    rect.SetAnchoredPosition({0, 30});
    auto* image = spinner->AddComponent<engine::Image>();
    UsePanelArt(*image, "icon/coin", palette::kGold);
    // Left out of raycasts, like the text below, so neither picks up a tap in the middle of the
    // panel.
    image->raycastTarget = false;
    wait->spinner = engine::Handle<engine::GameObject>(spinner);

    engine::GameObject* loading = engine::CreateUiObject(*frame.body, "Loading");
    auto& loadingRect = engine::RectTransform::Of(*loading);
    loadingRect.SetSizeDelta({240, 56});
    loadingRect.SetAnchoredPosition({0, -95});
    auto* text = loading->AddComponent<engine::Text>();
    text->SetFont(SceneFonts::fontDefalut());
    text->SetFontSize(36);
    text->SetColor(palette::kInk);
    text->SetAlignment(engine::TextAlign::MiddleCenter);
    text->SetBestFit(true, 18);
    text->raycastTarget = false;
    // No words are set on the text here; the id leaves the choice of string to MultiLanguage.
    loading->AddComponent<MultiLanguage>()->id = kLoadingText;

    frame.root->SetActive(false);
    return frame.root;
}

}  // namespace

void RegisterStorePrefabs() {
    if (!engine::Prefabs::Has("Wait")) engine::Prefabs::Register("Wait", BuildPanelWait);
}
