#pragma once
// The shared reward popup (the first framework's panel "BonusGet"). The caller fills a ten-slot reward
// vector, or names a pack kind from which the popup builds the vector, and opens the panel; on opening it
// shows every non-empty slot and grants them all at once. Coins alone show as one small line that slides
// in and leaves by itself after 2 s; any other reward stays until the player closes it.
//
//   PanelBonusGet::normalBonus = {30, 0, 0, 0, 0, 0, 0, 0, 0, 0};
//   PanelBonusGet::bonusType = PanelBonusGet::BonusType::Normal;
//   PanelManager::instance()->EnterPanel(PanelType::BonusGet);
//
// Slots, in LevelBonusType order: 0 coins, 1 lives (-1 and -2 mark an unlimited period and a higher
// maximum the caller already granted), 2 to 8 tools 0 to 6 (by slot number, whatever the member's name),
// 9 undo.
#include <array>
#include <optional>

#include "engine/core/game_object.h"
#include "engine/core/lifetime.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/data/game_tables.h"
#include "foundation/panels/panel_base.h"

enum class LevelBonusType {
    Gold = 0,
    Life = 1,
    Joker = 2,
    Add5Card = 3,
    Hammer = 4,
    Rocket = 5,
    CardsFaceup = 6,
    SeeNextCard = 7,
    RemoveAllBlockers = 8,
    Undo = 9,
};

class PanelBonusGet : public PanelBase {
  public:
    using RewardVector = GameTables::RewardVector;
    static constexpr int kSlotCount = 10;
    static constexpr int kUnlimitedLivesMarker = -1;
    static constexpr int kMaxLivesMarker = -2;
    static constexpr float kCoinLineRise = 250;
    static constexpr float kCoinLineSeconds = 2;

    enum class BonusType {
        Normal = 0,
        FirstGift = 1,
        NormalGift = 2,
        SweetGift = 3,
        SaleGift = 4,
        JokerGift = 5,
        ProgressGift = 6,
        ToolGift = 7,
        LifeGift = 8,
        SeasonGift1 = 9,
        SeasonGift2 = 10,
    };

    // Set by the caller before every opening; the popup never resets them.
    static inline BonusType bonusType = BonusType::Normal;
    static inline int jokerBonusType = 0;  // joker pack variant 0 to 2
    static inline int bundleIdx = 0;       // coin-shop bundle 0 to 5
    static inline RewardVector normalBonus{};
    // Set by a caller whose goods were granted already (the popup could not be shown at the time): the
    // next opening shows the vector and grants nothing. Cleared by that opening.
    static inline bool alreadyGranted = false;

    // One line per slot.
    std::array<engine::Handle<engine::Text>, kSlotCount> bonusSlotText;
    std::array<engine::Handle<engine::GameObject>, kSlotCount> bonusSlot;
    // The coins-only line and the many-slot layout.
    engine::Handle<engine::GameObject> singleSlot;
    engine::Handle<engine::GameObject> muitSlot;
    engine::Handle<engine::Text> singleGoldText;
    // The bottom decoration for one slot, and the one for several.
    engine::Handle<engine::GameObject> objBottomOne;
    engine::Handle<engine::Image> imageBottom;

    // The vector a pack kind stands for (Normal: normalBonus). A kind outside the enumeration, or a pack
    // whose settings hold too few numbers, gives the zero vector (logged).
    static RewardVector BuildVector(BonusType type);

    void OnEnter() override;
    void OnExit() override;
    void OnResume() override;
    // Builds, shows and grants the vector.
    void ShowBonus();
    // What an opening grants: coins, lives above 0, undo, tools 0 to 6.
    static void Grant(const RewardVector& vector);
    // The close button, and the coins-only line's timer.
    void Exit();
    // What the popup asks for after it has gone: a timed offer (none is ever armed).
    void ShowPanel();

    // The vector of the last opening.
    const RewardVector& shownBonus() const { return shown_; }

  private:
    void CoinLineTimeUp();

    RewardVector shown_{};
    std::optional<engine::Vec2> restCoinLine_;
    bool exitWhenTop_ = false;
};
