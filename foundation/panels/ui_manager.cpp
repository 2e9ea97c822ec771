/*
 * Opens, stacks and closes panels under one scene root, with a single mask object kept right
 * behind the top panel. Opening finds or builds the panel, pauses the old top, sets the mask,
 * pushes the panel and then runs Init and OnEnter. Closing pops first, lets the panel exit and
 * hides it, then resumes the one below or, with an empty stack, fades the mask out. Lookups of the
 * root, mask and panels go through RootTransform, which empties the map and the stack once the
 * root is gone.
 */
#include "foundation/panels/ui_manager.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/prefabs.h"
#include "engine/core/scene.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/ui_tweens.h"
#include "foundation/core/process_reset.h"
#include "foundation/panels/panel_manager.h"
#include "foundation/panels/panel_sounds.h"

CORVANE_RESET_AT_START(UIManager::actionCheckPopUp);

namespace {
constexpr const char* kRootName = "UIPanelViews";
constexpr const char* kMaskName = "PanelMask";
// Compared with an object's name in ClosePanel, where the panel is at hand but not its type. It
// must stay equal to the name UIPanelTypeName gives for that member.
constexpr const char* kMovesPanelName = "UIAddMovesAndBoosters";

bool DimsBehind(UIPanelType type) {
    return type != UIPanelType::UITips && type != UIPanelType::UIAddMovesAndBoosters;
}
}  // namespace

engine::GameObject* UIManager::RootTransform() {
    if (auto* root = root_.Get()) return root;
    // Whatever was known belongs to a root that is gone (or was never found).
    panelDict_.clear();
    panelStack_.clear();
    mask_.Reset();
    maskImage_.Reset();
    auto* scene = engine::Scene::Current();
    // A failed search leaves root_ empty, so the next call searches again.
    root_ = scene ? scene->Find(kRootName) : nullptr;
    return root_.Get();
}

engine::GameObject* UIManager::Mask() {
    auto* root = RootTransform();
    if (!root) return nullptr;
    if (!mask_) {
        mask_ = root->FindChild(kMaskName);
        maskImage_ = mask_ ? mask_->GetComponent<engine::Image>() : nullptr;
    }
    return mask_.Get();
}

engine::Image* UIManager::MaskImage() {
    // Mask() is what fills maskImage_; without this call the handle would be empty before the
    // first lookup.
    Mask();
    return maskImage_.Get();
}

void UIManager::OpenPanel(UIPanelType type) {
    const std::string_view name = UIPanelTypeName(type);
    engine::log::Info("OpenPanel panelType {}", name);
    if (type == UIPanelType::UISetting) {
        // The settings panel belongs to the first framework; its object bears the same name.
        if (auto* panels = PanelManager::instance()) {
            panels->EnterPanel(PanelType::UISetting);
        } else {
            engine::log::Error("UIManager: no panel manager to show the settings panel");
        }
        return;
    }
    engine::GameObject* mask = Mask();
    engine::Image* maskImage = MaskImage();
    if (!mask || !maskImage) {
        engine::log::Error("UIManager: the scene has no \"{}\" with a \"{}\" image; {} not opened", kRootName,
                           kMaskName, name);
        return;
    }
    // Read after Mask(), whose root lookup may just have emptied the stack, and before the push
    // below.
    const bool othersOpen = !panelStack_.empty();
    UIBasePanel* panel = GetOrCreatePanel(type);
    if (!panel) return;
    if (othersOpen) {
        // A repeated request leaves here, before the top panel is paused or the mask and stack are
        // touched.
        if (IsOpen(*panel)) return;
        if (auto* top = TopPanel()) top->OnPause();
    }

    mask->SetActive(true);
    if (DimsBehind(type)) {
        auto& tweens = engine::TweenManager::Of(mask->scene());
        // A fade still running would write the same colour as the new one, so it is stopped first.
        tweens.Kill(*maskImage, false);
        // The fade starts from clear even when the mask was already dark under another panel:
        // alpha climbs from 0 to 0.7 in 0.3 s.
        maskImage->SetColor(engine::Color::Black().WithAlpha(0));
        engine::DoColor(*maskImage, engine::Color::Black().WithAlpha(kMaskAlpha), kMaskFadeSeconds);
    } else {
        mask->SetActive(false);
    }
    // The mask goes above the older panels here; the base OnEnter then puts the new panel above
    // the mask.
    mask->SetAsLastSibling();

    // The panel is looked up once more here; for the store that sounds its opening a second time.
    if (othersOpen) GetOrCreatePanel(type);
    // Pushed before OnEnter, so that a panel asking IsOpen while it enters finds itself on the
    // stack.
    panelStack_.emplace_back(panel);
    // Init fetches the animator to which the base OnEnter sends its "open" trigger, so it has to
    // run first.
    panel->Init();
    panel->OnEnter();
    if (auto* root = RootTransform()) root->SetAsLastSibling();
}

void UIManager::ClosePanel() {
    if (!panelStack_.empty()) {
        const engine::Handle<UIBasePanel> top = panelStack_.back();
        // Popped before OnExit runs, so code called from there already sees the panel below as the
        // top.
        panelStack_.pop_back();
        if (auto* panel = top.Get()) {
            panel->OnExit();
            panel->InactivePanel();
        }
        if (auto* next = TopPanel()) {
            next->OnResume();
            if (auto* mask = Mask()) {
                // The order of these two calls puts the mask just below the resumed panel. With A
                // under B, the children end as B (hidden), mask, A.
                mask->SetAsLastSibling();
                next->gameObject().SetAsLastSibling();
                // The mask keeps the colour it had: no fade runs here.
                mask->SetActive(next->gameObject().name() != kMovesPanelName);
            }
        }
    }
    // Also reached when the stack was empty from the start; the fade then simply runs again.
    if (panelStack_.empty()) FadeMaskOut();
}

void UIManager::FadeMaskOut() {
    engine::GameObject* mask = Mask();
    engine::Image* image = MaskImage();
    if (!mask || !image) return;
    engine::TweenManager::Of(mask->scene()).Kill(*image, false);
    // The fade outlasts this call and the mask may be destroyed meanwhile, so the callback holds a
    // handle and not the pointer.
    const engine::Handle<engine::GameObject> maskObject(mask);
    engine::DoColor(*image, engine::Color::Black().WithAlpha(0), kMaskFadeSeconds).OnComplete([maskObject] {
        if (auto* o = maskObject.Get()) o->SetActive(false);
    });
}

UIBasePanel* UIManager::GetPanel(UIPanelType type) {
    // Drops the entries of a root that is gone before the map is searched.
    RootTransform();
    const auto it = panelDict_.find(type);
    return it == panelDict_.end() ? nullptr : it->second.Get();
}

UIBasePanel* UIManager::GetOrCreatePanel(UIPanelType type) {
    engine::GameObject* root = RootTransform();
    if (type == UIPanelType::UIStore) PlayPanelEffect("coins_shop_open");
    // An entry whose panel was destroyed counts as missing, and the panel is built anew.
    if (auto it = panelDict_.find(type); it != panelDict_.end() && it->second) return it->second.Get();

    const std::string name(UIPanelTypeName(type));
    if (!root) {
        engine::log::Error("UIManager: the scene has no \"{}\" to hold panel {}", kRootName, name);
        return nullptr;
    }
    if (!engine::Prefabs::Has(name)) {
        engine::log::Error("UIManager: panel {} has no builder yet; not opened", name);
        return nullptr;
    }
    engine::GameObject* object = engine::Prefabs::Instantiate(name, root->scene(), root);
    if (!object) return nullptr;
    // The name is read later: ClosePanel uses it to decide on the mask, and OpenPanelNames lists
    // it.
    object->SetName(name);
    auto* panel = object->GetComponent<UIBasePanel>();
    if (!panel) {
        engine::log::Error("UIManager: the object of panel {} carries no panel component; not opened", name);
        // Otherwise the unusable object would stay under the root, and another would join it at
        // each request.
        engine::Destroy(object);
        return nullptr;
    }
    // Assignment also replaces an entry whose handle has gone empty, which an insert would leave
    // in place.
    panelDict_[type] = engine::Handle<UIBasePanel>(panel);
    return panel;
}

void UIManager::CleanUp() {
    panelDict_.clear();
    // Each round pops one entry before it calls panel code. A lower panel therefore gets OnResume
    // in one round and OnExit in the next.
    while (!panelStack_.empty())
        ClosePanel();
}

bool UIManager::HasPanelShowing() {
    if (panelStack_.empty()) return false;
    auto* mask = Mask();
    // The mask decides the answer: with only the toast open it is inactive and the result is true,
    // while under a dimming panel it is active and the result is false.
    return mask && !mask->activeSelf();
}

UIBasePanel* UIManager::TopPanel() const {
    return panelStack_.empty() ? nullptr : panelStack_.back().Get();
}

bool UIManager::IsOpen(const UIBasePanel& panel) const {
    // Compares addresses; the handle of a destroyed panel matches nothing.
    return std::any_of(panelStack_.begin(), panelStack_.end(),
                       [&](const engine::Handle<UIBasePanel>& p) { return p.Get() == &panel; });
}

std::vector<std::string> UIManager::OpenPanelNames() const {
    std::vector<std::string> names;
    // Destroyed panels are skipped, so the list can be shorter than openCount().
    for (const auto& p : panelStack_)
        if (auto* panel = p.Get()) names.push_back(panel->gameObject().name());
    return names;
}

bool UIManager::RemoveFromStack(const UIBasePanel& panel) {
    const auto it = std::find_if(panelStack_.begin(), panelStack_.end(),
                                 [&](const engine::Handle<UIBasePanel>& p) { return p.Get() == &panel; });
    if (it == panelStack_.end()) return false;
    panelStack_.erase(it);
    return true;
}
