#pragma once
// The match mode's own booster counts, kept in the preference store beside the game-wide tools: per
// kind a count, a picked flag, "new" marks and an unlimited-use end time. Three kinds (Fireworks, Undo,
// Add5Cards) share their stored values with the game-wide booster model, whose key names are the same.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/signal.h"
#include "foundation/core/base_singleton.h"

enum class BoosterTypeCV {
    Turnover = 0,
    Add3Cards = 1,
    AddJoker = 2,
    Wild = 3,
    Fireworks = 4,
    Undo = 5,
    Add5Cards = 6,
    Count = 7,
};

inline constexpr int kBoosterTypeCVCount = static_cast<int>(BoosterTypeCV::Count);

class BoosterModelCV : public BaseSingleton<BoosterModelCV> {
  public:
    // By kind: the count of open levels that unlocks it, the boosters a new player is meant to have, the
    // price, and what the price is paid in (1 the mode's gems, 0 its coins).
    static constexpr std::array<int, kBoosterTypeCVCount> boosterUnlockLevels{3, 8, 19, 6, 16, 1, 1};
    static constexpr std::array<int, kBoosterTypeCVCount> boosterFreeCount{3, 3, 3, 2, 1, 3, 3};
    static constexpr std::array<int, kBoosterTypeCVCount> boosterPrice{50, 50, 50, 90, 290, 50, 90};
    static constexpr std::array<int, kBoosterTypeCVCount> boosterValuationType{1, 1, 1, 1, 1, 1, 1};

    // Raised when a picked flag or a tip flag is written.
    engine::Signal<> OnChangeBoosterType;
    // Raised when boosters are granted or unlimited time is added.
    engine::Signal<> actionAddCountOrTime;

    // The kind's name as the stored keys spell it ("Turnover" .. "Add5Cards"); empty for Count.
    static std::string_view KindName(BoosterTypeCV kind);
    // A kind out of 0..6 is logged and answered as locked, empty and refused.
    static bool IsValidKind(BoosterTypeCV kind);

    bool IsUnLocked(BoosterTypeCV kind);
    int GetCount(BoosterTypeCV kind);
    bool IsChecked(BoosterTypeCV kind);
    bool IsShowTips(BoosterTypeCV kind);
    bool IsBoosterNewAdded(BoosterTypeCV kind);
    // Adds `count` (negative spends). A result below 0 is refused (false) and nothing is stored; reaching
    // 0 clears the picked flag. A positive grant (`isBonus`) marks the kind as newly added either way.
    bool ChangeCount(BoosterTypeCV kind, int count, bool isBonus);
    void SetChecked(BoosterTypeCV kind, bool checked);
    void SetShowTips(BoosterTypeCV kind, bool show);
    void SetBoosterNewAddedRead(BoosterTypeCV kind);
    void SetNewShowed(BoosterTypeCV kind);
    bool HasNewShowed(BoosterTypeCV kind);
    // The highest kind unlocked past level 1 whose new mark was not shown yet; -1 when none.
    int GetNewBooster();

    int GetValuationType(BoosterTypeCV kind) const;
    int GetPrice(BoosterTypeCV kind) const;
    int GetFreeCount(BoosterTypeCV kind) const;

    // The stored end of free use, as ticks; 0 when none.
    std::int64_t GetUnlimitedEndTime(BoosterTypeCV kind);
    // Whole seconds of free use left on the phone's clock; 0 when none.
    int GetUnlimitedLeftTime(BoosterTypeCV kind);
    // Extends free use from the later of its stored end and now.
    void AddUnlimitedTime(BoosterTypeCV kind, int seconds);

    static std::string CountKey(BoosterTypeCV kind);
    static std::string CheckedKey(BoosterTypeCV kind);
    static std::string NewAddKey(BoosterTypeCV kind);
    static std::string ShowedKey(BoosterTypeCV kind);
    static std::string ShowTipKey(BoosterTypeCV kind);
    static std::string UnlimitedEndKey(BoosterTypeCV kind);

  private:
    friend class BaseSingleton<BoosterModelCV>;
    BoosterModelCV() = default;
};
