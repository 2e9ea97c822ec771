#include "store/prefabs/store_prefabs.h"

#include "engine/core/prefabs.h"
#include "engine/core/scene.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "foundation/art/palette.h"
#include "foundation/panels/panel_art.h"
#include "foundation/panels/panel_prefabs.h"
#include "store/panel_wait.h"

namespace {

constexpr engine::Vec2 kWaitBodySize{260, 260};
constexpr engine::Vec2 kSpinnerSize{140, 140};

engine::GameObject* BuildPanelWait(engine::Scene& /*scene*/, engine::GameObject* parent) {
    if (parent == nullptr) return nullptr;
    const PanelFrame frame = BuildPanelFrame(*parent, "Wait", kWaitBodySize);
    auto* wait = frame.root->AddComponent<PanelWait>();

    engine::GameObject* spinner = engine::CreateUiObject(*frame.body, "Spinner");
    auto& rect = engine::RectTransform::Of(*spinner);
    rect.SetSizeDelta(kSpinnerSize);
    auto* image = spinner->AddComponent<engine::Image>();
    UsePanelArt(*image, "icon/coin", palette::kGold);
    image->raycastTarget = false;
    wait->spinner = engine::Handle<engine::GameObject>(spinner);

    frame.root->SetActive(false);
    return frame.root;
}

}  // namespace

void RegisterStorePrefabs() {
    if (!engine::Prefabs::Has("Wait")) engine::Prefabs::Register("Wait", BuildPanelWait);
}
