#pragma once
// The jackpot pinball's model: the free drops and their 48-hour refill (on the corrected clock, which it
// reads before its first answer too), the price of a paid drop, the panel's play state, the slots'
// labels and rewards, the likes meter with its cooldown and the invented previous winner (phone clock).
#include <array>
#include <string>
#include <vector>

#include "engine/core/signal.h"
#include "foundation/core/base_singleton.h"

enum class JackpotType { End = 0, Loading = 1, Playing = 2 };

// The kinds of the board's slots.
enum class BonusType {
    Null = 0,
    Common = 1,
    Uncommon = 2,
    Unusual = 3,
    Rare = 4,
    Legendary = 5,
    Jackpot = 6,
    Uncommon2 = 7
};

class JackpotModle : public BaseSingleton<JackpotModle> {
  public:
    static constexpr int kRefillSeconds = 172800;
    // No like cooldown is longer: a remainder above it comes from a year change between the like and now.
    static constexpr int kLongestLikeCooldown = 5 * 3600;

    // The kind of the slot the ball last landed in.
    BonusType bonusType = BonusType::Null;
    int validLevelCount = 10;
    engine::Signal<> OnChnageJackpotType;
    int dropGold = 35;
    // Slot labels by kind - 1.
    static inline const std::array<std::string, 6> JackpotBonus = {"X1", "X1", "28", "X1", "X1", "Jackpot"};
    // By kind - 1: free drops for Common, coins for Unusual and Jackpot, booster counts for Rare and
    // Legendary (the booster videos read element 3 too).
    static inline const std::array<int, 7> bonusCount = {1, 1, 28, 1, 1, 10000, 1};
    // The invented winners' names; filled from the task list's resource when the jackpot is placed.
    static inline std::vector<std::string> winnerName;
    engine::Signal<> OnChangeFreeTimes;
    int JackpotFulllGoodCount = 5;
    engine::Signal<> OnChangeJackpotWinnerInformation;
    engine::Signal<> OnPassOneSecond;
    int lastNextTime = -1;

    bool IsValid();
    static int GetFreeCount();
    // Adds `count` free drops; the count never goes below 0.
    void ChangeFreeCount(int count);
    // Seconds until the refill period ends: -1 when not valid or the stored start is not in the past, 0
    // when none was started or it is over.
    int GetNextJackpotTime();
    void ChangeJackpotTime();

    JackpotType GetJackpotType() const { return jackpotType_; }
    void SetJackpotType(JackpotType type);

    static bool GetFirstPlay();
    static void SetFirstPlay(bool isFirst);
    static int GetJackpotBonusType();
    static void ChangeJackpotBonusType(BonusType type);
    static int GetJackpotGoodCount();
    void ChangeJackpotGoodCount(int value);
    static void SetJackpotGoodCount(int value);
    // Starts a like cooldown of `hours`.
    static void ChangeJacpotGoodTime(int hours);
    // Seconds left of the like cooldown; 0 or less allows a like.
    static int GetJackpotGoodTime();
    static bool GetChangeInformation();
    static void ChangeInformation(bool isChangeInformation);
    void ChangeJackpotPreviousWinner(int icon, const std::string& name);
    static int GetJackpotWinnerIcon();
    static std::string GetJackpotWinnerName();
    static void SetJackpotWinnerTime();
    static std::string GetJackpotWinnerTime();
    static void SetJackpotDropCount(int count);
    static int GetJackpotDropCount();
    // The clock's per-second tick: raises OnPassOneSecond when the refill countdown changed.
    void TimePassOneSeconds();

  private:
    friend class BaseSingleton<JackpotModle>;
    JackpotModle() = default;
    JackpotType jackpotType_ = JackpotType::Loading;
};
