#pragma once
// The builders of the pyramid mode's won, failed and retry panels, registered as "PanelPass",
// "PanelFail" and "PanelRetry" for the first panel framework.
namespace pyramid {

void RegisterPyramidPanels();

}  // namespace pyramid
