#pragma once
// Registers the builder of the extra-cards wheel "UIWinMovesWheel" (a second-framework panel).
void RegisterWinMovesWheelPrefab();
