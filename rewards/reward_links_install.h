#pragma once
// Fills the foundation's slots for the rewards (the first start's spin window and free jackpot drop, the
// clock's wheel ticks). The scene builder calls it before the boot.
void InstallRewardLinks();
