#pragma once
// The builders of the level scene's panels, registered with engine::Prefabs under their panel types'
// names: the level start panel, the settings with its help and rating prompts and the video prompts, the
// lucky spin, the login calendar, the chest opening and its information panels, and the star that flies
// into the chest.
void RegisterLevelScenePanels();
void RegisterRewardPanels();
