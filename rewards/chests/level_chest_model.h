#pragma once
// The level chests: chest n belongs to the levels 10n to 10n + 9 and can be opened once while the
// current level lies in that range. Chest n pays the three items of table row (n - 1) mod 43, kinds and
// counts both from that one row, so the panel shows exactly what the claim grants.
#include <array>

#include "engine/core/signal.h"
#include "foundation/core/base_singleton.h"
#include "rewards/boosters/game_items.h"

class LevelChestModel : public BaseSingleton<LevelChestModel> {
  public:
    static constexpr int kRows = 43;
    static constexpr int kItems = 3;
    static constexpr int kLevelsPerChest = 10;

    struct Row {
        GameItem booster;  // item 1; items 0 and 2 are coins (Gems)
        int coins0;
        int coins2;
    };
    static const std::array<Row, kRows>& levelBonus();

    // A level chest was claimed or marked opened.
    engine::Signal<> actionChestOpened;
    bool isOpening = false;

    // The chest the current level offers: current level / 10.
    static int ChestOf(int level) { return level / kLevelsPerChest; }
    bool IsOpened(int chestIndex) const;
    void SetOpened(int chestIndex);
    GameItem GetItemType(int chestIndex, int itemIndex) const;
    int GetItemCount(int chestIndex, int itemIndex) const;

  private:
    friend class BaseSingleton<LevelChestModel>;
    LevelChestModel() = default;
    static const Row& RowOf(int chestIndex);
};
