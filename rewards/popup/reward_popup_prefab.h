#pragma once
// Registers the builder of the shared reward popup "BonusGet" (a first-framework panel).
void RegisterRewardPopupPrefab();
