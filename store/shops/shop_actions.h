#pragma once
// What the shops share: the button sound, opening a first-framework panel, and the test whether a
// rewarded video may be asked for now.
#include "foundation/panels/panel_type.h"

namespace shop {

void PlayButtonSound();
// Logged when there is no panel manager.
void EnterPanel(PanelType type);
void ExitPanel();
// The host has a video ready, ads may show, and enough levels are open for the shops' videos.
bool CanAskForVideo();
// Asks the host for a video of that reward, or opens the "not ready" panel.
void AskForVideo(int videoBonusType);

}  // namespace shop
