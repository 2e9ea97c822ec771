#include "foundation/panels/panel_manager.h"

#include "engine/core/log.h"
#include "engine/core/prefabs.h"
#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "engine/ui/rect_transform.h"
#include "foundation/panels/panel_links.h"
#include "foundation/panels/panel_sounds.h"

void PanelManager::Awake() {
    instance_ = engine::Handle<PanelManager>(this);
    panelList_.clear();
    panelStack_.clear();
    // The data manager's object carries nothing to see; it is kept out of the picture.
    if (auto* dataManager = scene().FindPath("/Manager/DataManager"))
        dataManager->transform().SetLocalScale({});
}

void PanelManager::Update() {
    if (engine::Input::BackPressed()) OnBackKey();
}

void PanelManager::OnBackKey() {
    if (panelStack_.empty()) {
        if (PanelLinks::takeBackKey && PanelLinks::takeBackKey()) return;
        // On the pyramid play screen the back key asks whether to leave the level.
        if (PanelLinks::pyramidPlayScreen && PanelLinks::pyramidPlayScreen() &&
            engine::Prefabs::Has(std::string(PanelTypeName(PanelType::PanelRetry)))) {
            EnterPanel(PanelType::PanelRetry);
            return;
        }
        if (!PanelLinks::inGameScene || !PanelLinks::setSettingsType) {
            engine::log::Warn(
                "PanelManager: back key: the settings panel or the scene switcher is not in the "
                "scene yet; nothing opened");
            return;
        }
        PanelLinks::setSettingsType(PanelLinks::inGameScene());
        PlayPanelSound(SoundName::button_taped);
        EnterPanel(PanelType::UISetting);
        return;
    }
    if (auto* top = TopPanel()) top->OnBackPressed();
}

PanelBase* PanelManager::FindOrLoad(PanelType type) {
    if (auto it = panelList_.find(type); it != panelList_.end() && it->second) return it->second.Get();

    const std::string name(PanelTypeName(type));
    if (name.empty()) {
        engine::log::Error("PanelManager: no panel type {}", static_cast<int>(type));
        return nullptr;
    }
    engine::log::Info("{}", name);
    engine::GameObject* object = gameObject().FindChild(name);
    bool loaded = false;
    if (!object) {
        if (!engine::Prefabs::Has(name)) {
            engine::log::Error(
                "PanelManager: panel {} has neither an object under the manager nor a builder; "
                "not opened",
                name);
            return nullptr;
        }
        object = engine::Prefabs::Instantiate(name, scene(), &gameObject());
        if (!object) return nullptr;
        object->SetName(name);
        loaded = true;
    }
    auto* panel = object->GetComponent<PanelBase>();
    if (!panel) {
        engine::log::Error("PanelManager: the object of panel {} carries no panel component; not opened",
                           name);
        if (loaded) engine::Destroy(object);
        return nullptr;
    }
    object->SetParent(&gameObject(), true);
    object->transform().SetLocalScale({1, 1, 1});
    object->transform().SetLocalPosition({});
    auto& rect = engine::RectTransform::Of(*object);
    rect.SetOffsetMin({0, 0});
    rect.SetOffsetMax({0, 0});
    panel->GetData();
    panelList_[type] = engine::Handle<PanelBase>(panel);
    return panel;
}

void PanelManager::EnterPanel(PanelType type) {
    PanelBase* panel = FindOrLoad(type);
    if (!panel) return;
    // A panel stands on the stack once. Asked for again while it is the top (a double tap on a "+"), it
    // stays as it is; asked for while it lies lower down, it comes to the top and is entered again, with
    // its earlier place taken off the stack.
    if (TopPanel() == panel) {
        panel->OnEnterAgain();
        return;
    }
    std::erase_if(panelStack_, [panel](const engine::Handle<PanelBase>& p) { return p.Get() == panel; });
    panel->gameObject().SetAsLastSibling();
    // The newest panel of either framework draws on top: this framework's root goes above the other's
    // (both draw on the same layer and order), as the other framework's root does when it opens one.
    if (engine::GameObject* root = panel->gameObject().parent()) root->SetAsLastSibling();
    if (auto* top = TopPanel()) top->OnPause();
    panel->OnEnter();
    panelStack_.emplace_back(panel);
    SetPyramidCanTouch(false);
}

void PanelManager::EnterPanel(std::string_view name) {
    const auto type = ParsePanelType(name);
    if (!type) {
        engine::log::Error("PanelManager: \"{}\" names no panel type", name);
        return;
    }
    EnterPanel(*type);
}

void PanelManager::ExitPanel() {
    if (panelStack_.empty()) return;
    const engine::Handle<PanelBase> top = panelStack_.back();
    panelStack_.pop_back();
    if (auto* panel = top.Get()) panel->OnExit();
    if (!panelStack_.empty()) {
        if (auto* next = TopPanel()) next->OnResume();
        return;
    }
    SetPyramidCanTouch(true);
}

void PanelManager::OnLoadScene() {
    while (!panelStack_.empty()) {
        const engine::Handle<PanelBase> top = panelStack_.back();
        panelStack_.pop_back();
        if (auto* panel = top.Get()) panel->OnLoadScene();
    }
}

PanelBase* PanelManager::GetPanel(PanelType type) const {
    const auto it = panelList_.find(type);
    return it == panelList_.end() ? nullptr : it->second.Get();
}

PanelBase* PanelManager::TopPanel() const {
    return panelStack_.empty() ? nullptr : panelStack_.back().Get();
}

std::vector<std::string> PanelManager::OpenPanelNames() const {
    std::vector<std::string> names;
    for (const auto& p : panelStack_)
        if (auto* panel = p.Get()) names.push_back(panel->gameObject().name());
    return names;
}

void PanelManager::SetPyramidCanTouch(bool canTouch) const {
    // The pyramid mode's card taps stop while a panel of this framework is open over its play screen.
    if (!PanelLinks::pyramidPlayScreen || !PanelLinks::pyramidPlayScreen()) return;
    if (!PanelLinks::setPyramidCanTouch) {
        engine::log::Warn(
            "PanelManager: the pyramid play screen shows but its controller is not in the scene");
        return;
    }
    PanelLinks::setPyramidCanTouch(canTouch);
}
