#pragma once
// The chest-opening panel shared by the star chest and the level chests: the chest drops in, opens on a
// tap to reveal three items, and the claim grants the three items and marks the chest opened, then flies
// eight coins to the coin counter as a show. The panel reads the items once when it opens and grants
// exactly those. The coin flight runs on the level scene's GemEndPos marker; it may be cut short by a
// scene switch, which costs the player nothing.
#include <array>

#include "engine/core/game_object.h"
#include "engine/core/lifetime.h"
#include "engine/time/routine.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/core/mono_singleton.h"
#include "foundation/panels/ui_base_panel.h"
#include "rewards/boosters/game_items.h"

enum class ChestType { LevelChest = 0, StarChest = 1 };

class UIChestOpen : public UIBasePanel {
  public:
    static constexpr int kItems = 3;
    static inline ChestType chestType = ChestType::StarChest;

    struct Shown {
        GameItem kind = GameItem::Gems;
        int count = 0;
    };

    engine::Handle<engine::GameObject> blueChest;    // the level chest
    engine::Handle<engine::GameObject> purpleChest;  // the star chest
    engine::Handle<engine::GameObject> objButtonOpen;
    engine::Handle<engine::GameObject> objButtonClaim;
    std::array<engine::Handle<engine::GameObject>, kItems> cards;
    std::array<engine::Handle<engine::Image>, kItems> itemImages;
    std::array<engine::Handle<engine::Text>, kItems> textItemCounts;

    void OnEnter() override;
    void OnExit() override;
    void OnButtonOpenTaped();
    void OnButtonClaimTaped();

    const std::array<Shown, kItems>& shown() const { return shown_; }
    // The picture of an item kind.
    static const char* ArtOf(GameItem kind);

  private:
    engine::GameObject* CurrentChest() const;
    engine::Routine ShowUp(engine::GameObject* chest);
    engine::Routine Opening(engine::GameObject* chest);
    std::array<Shown, kItems> shown_{};
    ChestType openType_ = ChestType::StarChest;
    int levelChest_ = 0;
    bool opened_ = false;
    bool claimed_ = false;
};

// Where the chest's coins land (the coin counter); `pos` is the point they appear around.
class GemEndPos : public MonoSingleton<GemEndPos> {
  public:
    engine::Handle<engine::GameObject> pos;

    // Eight coins, one every 0.05 s, fly to the counter; each lives 1.7 s.
    engine::Routine FlyCoins();
};

// The level chest's information: which level opens the next chest.
class UILevelChestInfo : public UIBasePanel {
  public:
    engine::Handle<engine::Text> textContent;
    void OnEnter() override;
};
