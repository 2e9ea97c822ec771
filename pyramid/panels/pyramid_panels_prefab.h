#pragma once
// The builders of the pyramid mode's won, failed and retry panels, registered as "PanelPass",
// "PanelFail" and "PanelRetry" for the first panel framework.
#include "engine/core/game_object.h"

namespace pyramid {

void RegisterPyramidPanels();
// The play screen's pause button in its top-left corner: it opens the leave-level panel.
void PlaceLeaveButton(engine::GameObject& playScreen);

}  // namespace pyramid
