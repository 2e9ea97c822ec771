#pragma once
// The game-wide booster counts: boosters granted by items, rewarded videos and the jackpot. Each type
// keeps a count and a few flags in the preference store under "booster_<field>_" + the type's name, and
// every count change is copied into DataManager's tool counts (types 0 to 6) or undo count (type 7),
// which are what the level start and the in-play tools spend. The match mode's own booster model builds
// its keys the same way, so the counts named Fireworks, Undo and Add5Cards are shared by both.
//
// Types 8 and 9 (the items Boost9 and Boost10) have keys of their own ("Count" and "9") and no tool.
#include <array>
#include <cstdint>
#include <string>

#include "engine/core/signal.h"
#include "foundation/core/base_singleton.h"
#include "foundation/data/booster_type.h"

class BoosterModel : public BaseSingleton<BoosterModel> {
  public:
    static constexpr int kTypeCount = 10;

    // Indexed by type value 0 to 9.
    static constexpr std::array<int, kTypeCount> boosterUnlockLevels = {9, 12, 16, 19, 25, 5, 18, 27, 35, 41};
    static constexpr std::array<int, kTypeCount> boosterFreeCount = {3, 3, 3, 3, 3, 3, 3, 3, 3, 3};
    static constexpr std::array<int, kTypeCount> boosterPrice = {70,  120, 120, 90,   290,
                                                                 600, 600, 600, 2600, 1300};
    static constexpr std::array<int, kTypeCount> boosterValuationType = {1, 1, 1, 1, 1, 0, 0, 0, 0, 0};

    // A picked or tip flag was written.
    engine::Signal<> OnChangeBoosterType;
    // Boosters or unlimited time were granted.
    engine::Signal<> actionAddCountOrTime;

    // The type's part of its keys: the enum member's name, or the number for a value without one.
    static std::string TypeKeyName(BoosterType type);

    int GetCount(BoosterType type) const;
    // Adds `count` (negative to spend). A change that would leave fewer than 0 is refused: false, and
    // neither this count nor the tool it mirrors changes. A bonus grant marks the type as newly added.
    bool ChangeCount(BoosterType type, int count, bool isBonus);

    bool IsUnLocked(BoosterType type) const;
    bool HasNewShowed(BoosterType type) const;
    void SetNewShowed(BoosterType type);
    // The highest type 0 to 7 that is unlocked and whose new mark has not been shown; -1 if none.
    int GetNewBooster() const;

    bool IsChecked(BoosterType type) const;
    void SetChecked(BoosterType type, bool isChecked);
    bool IsShowTips(BoosterType type) const;
    void SetShowTips(BoosterType type, bool isShow);
    bool IsBoosterNewAdded(BoosterType type) const;
    void SetBoosterNewAddedRead(BoosterType type);

    // The tables; 0 for a type outside them.
    static int GetFreeCount(BoosterType type);
    static int GetValuationType(BoosterType type);
    static int GetPrice(BoosterType type);

    // Ticks of the phone-clock end of unlimited use; 0 when none was stored.
    std::int64_t GetUnlimitedEndTime(BoosterType type) const;
    // Whole seconds until that end; 0 when unset or past.
    int GetUnlimitedLeftTime(BoosterType type) const;
    // Lengthens a running period or starts one from now; zero or negative seconds are refused.
    void AddUnlimitedTime(BoosterType type, int seconds);

  private:
    friend class BaseSingleton<BoosterModel>;
    BoosterModel() = default;
};
