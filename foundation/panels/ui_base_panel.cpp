#include "foundation/panels/ui_base_panel.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "foundation/panels/panel_sounds.h"
#include "foundation/panels/ui_manager.h"

void UIBasePanel::Init() {
    animator = gameObject().GetComponentInChildren<engine::Animator>(true);
}

void UIBasePanel::OnEnter() {
    PlayPanelEffect("dailog_enter");
    gameObject().SetActive(true);
    if (auto* a = animator.Get()) a->SetTrigger("open");
    gameObject().SetAsLastSibling();
    isActive = true;
}

void UIBasePanel::OnResume() {
    gameObject().SetAsLastSibling();
}

void UIBasePanel::OnExit() {
    PlayPanelEffect("dailog_exit");
    isActive = false;
    gameObject().SetAsFirstSibling();
}

void UIBasePanel::OnCloseAnimationFinshied() {
    // The close this panel asked for ends here. When a newer panel opened over it meanwhile, that one
    // stays open: this panel alone leaves the stack.
    auto& manager = UIManager::Instance();
    if (manager.TopPanel() == this) {
        manager.ClosePanel();
        InactivePanel();
        return;
    }
    if (manager.RemoveFromStack(*this)) OnExit();
    InactivePanel();
}

void UIBasePanel::OnCloseButtonTaped() {
    PlayPanelEffect("button_taped");
    Close();
}

void UIBasePanel::Close() {
    auto* a = animator.Get();
    if (!a) {
        // Without a close animation nothing would ever report its end: the panel would stay for good.
        engine::log::Error("panel {}: no animator to play its close; closed at once", gameObject().name());
        OnCloseAnimationFinshied();
        return;
    }
    a->SetTrigger("close");
}

void UIBasePanel::InactivePanel() {
    gameObject().SetAsFirstSibling();
    gameObject().SetActive(false);
}

void UIBasePanel::CloseItself() {
    if (!UIManager::Instance().IsOpen(*this)) return;
    OnCloseAnimationFinshied();
}
