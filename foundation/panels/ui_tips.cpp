#include "foundation/panels/ui_tips.h"
#include "foundation/core/process_reset.h"

CORVANE_RESET_AT_START(UITips::content);

namespace {
constexpr const char* kCloseTimer = "CloseItself";
}

void UITips::OnEnter() {
    UIBasePanel::OnEnter();
    RefreshContent();
    // A timer left from an earlier showing must not cut this one short.
    CancelInvoke(kCloseTimer);
    Invoke(kCloseTimer, kShowSeconds, [this] { CloseItself(); });
}

void UITips::RefreshContent() {
    if (auto* text = textContent.Get()) text->SetText(content);
}
