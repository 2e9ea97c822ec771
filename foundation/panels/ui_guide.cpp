/*
 * Writes the shared help line into its text each time the panel opens.
 */
#include "foundation/panels/ui_guide.h"
#include "foundation/core/process_reset.h"

CORVANE_RESET_AT_START(UIGuide::contentString);

void UIGuide::OnEnter() {
    UIBasePanel::OnEnter();
    if (engine::Text* text = textContent.Get()) text->SetText(contentString);
}
