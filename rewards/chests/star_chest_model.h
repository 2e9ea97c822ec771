#pragma once
// The star chest: the stars of won levels fly into it, twenty a chest; a full chest can be opened for
// three items. The first ten chests pay the items of their table row; later ones two random coin amounts
// and one random booster, drawn anew at every lookup (the opening panel reads them once and grants what
// it showed).
#include <array>

#include "engine/core/signal.h"
#include "foundation/core/base_singleton.h"
#include "rewards/boosters/game_items.h"

class StarChestModel : public BaseSingleton<StarChestModel> {
  public:
    static constexpr int MAX_STARS = 20;
    static constexpr int kItems = 3;
    static constexpr int kTableRows = 10;
    static constexpr const char* kStarCountKey = "star_chest_star_count";
    static constexpr const char* kChestIndexKey = "star_chest_index";
    static constexpr const char* kOpenedKey = "star_chest_opened";
    static constexpr const char* kGuideKey = "guide_open_star_chest";

    struct Item {
        GameItem kind;
        int count;
    };
    using Chest = std::array<Item, kItems>;
    static const std::array<Chest, kTableRows>& starBonus();

    // A chest was opened or claimed.
    engine::Signal<> actionChestChanged;
    // A star landed.
    engine::Signal<> actionStarChanged;
    // From the moment the opening panel shows a star chest until its items are granted.
    bool isOpening = false;
    int chestIndex = 0;

    int GetStarCount() const;
    // One more star, up to MAX_STARS; at MAX_STARS nothing is stored or raised.
    void AddOneStar();
    int GetChestIndex();
    GameItem GetItemType(int itemIndex);
    int GetItemCount(int itemIndex);
    // Both at once, so that a random chest's kind and count come from one draw.
    Item GetItem(int itemIndex);
    void SetOpened();
    bool IsOpened() const;

  private:
    friend class BaseSingleton<StarChestModel>;
    StarChestModel() = default;
};
