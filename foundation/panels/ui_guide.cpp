#include "foundation/panels/ui_guide.h"

void UIGuide::OnEnter() {
    UIBasePanel::OnEnter();
    if (engine::Text* text = textContent.Get()) text->SetText(contentString);
}
