/*
 * Keeps the jackpot's lasting state in the preference store and works out its countdowns from
 * stored times whenever they are asked for. The getters read the store afresh, so only the play
 * state and the last announced countdown live in memory. The refill runs on the corrected clock,
 * while the like cooldown and the winner's age use the phone's. Changes to the free drops, the
 * play state and the previous winner are written first and then announced by a signal, so a
 * listener that reads back sees the new value.
 */
#include "rewards/jackpot_modle.h"

#include <cstdlib>

#include "engine/core/random.h"
#include "engine/core/strings.h"
#include "engine/storage/preference_store.h"
#include "engine/time/device_clock.h"
#include "foundation/core/utility.h"
#include "foundation/data/level_data_manager.h"
#include "foundation/data/pref_keys.h"
#include "foundation/time/time_manager.h"

namespace {

using engine::PlayerPrefs;

engine::DateTime PhoneNow() {
    return engine::DeviceClock::Installed()->Now();
}

// The corrected clock, or the phone's before the clock exists.
engine::DateTime ClockNow() {
    if (const TimeManager* clock = TimeManager::Instance()) return clock->dateTime;
    return PhoneNow();
}

}  // namespace

// This check also gives the starting gift: the first call with enough levels open adds two free
// drops and clears the first-play flag, so later calls only answer. GetNextJackpotTime and
// TimePassOneSeconds pass through here and can therefore give it too.
bool JackpotModle::IsValid() {
    if (LevelDataManager::Instance().OpenLevelsCount() < validLevelCount) return false;
    if (GetFirstPlay()) {
        PlayerPrefs::SetInt("JackpotFreeTimes", SaturatingSum(GetFreeCount(), 2));
        SetFirstPlay(false);
    }
    return true;
}

int JackpotModle::GetFreeCount() {
    return PlayerPrefs::GetInt("JackpotFreeTimes");
}

void JackpotModle::ChangeFreeCount(int count) {
    // A negative count spends drops. With 1 held and -3 asked, the total of -2 is stored as 0.
    const int total = SaturatingSum(GetFreeCount(), count);
    PlayerPrefs::SetInt("JackpotFreeTimes", total < 0 ? 0 : total);
    OnChangeFreeTimes.Raise();
}

int JackpotModle::GetNextJackpotTime() {
    if (!IsValid()) return -1;
    const std::string text = PlayerPrefs::GetString("Jackpot_leftTime", "0");
    // Text that does not parse as a whole number gives -1, the same answer as a jackpot that is
    // not valid yet; the default "0" means that no period was started.
    const std::optional<std::int64_t> read = engine::ParseStrictInt64(text, {.plus = false});
    if (!read) return -1;
    const std::int64_t stored = *read;
    if (stored == 0) return 0;
    const std::int64_t now = ClockNow().ticks();
    if (stored < 0 || now <= stored) return -1;
    // Ticks become whole seconds before the subtraction: a start 3600 s ago leaves 172800 - 3600 =
    // 169200. The result is below 172800 plus one second, so the cast is lossless.
    const std::int64_t elapsed = (now - stored) / engine::kTicksPerSecond;
    return elapsed < kRefillSeconds ? static_cast<int>(kRefillSeconds - elapsed) : 0;
}

void JackpotModle::ChangeJackpotTime() {
    Utility::SaveTime("Jackpot_leftTime", ClockNow());
}

void JackpotModle::SetJackpotType(JackpotType type) {
    jackpotType_ = type;
    OnChnageJackpotType.Raise();
}

bool JackpotModle::GetFirstPlay() {
    // An unset flag (0) and a set one (1) both count as first play; only the -1 written by
    // SetFirstPlay(false) ends it.
    return PlayerPrefs::GetInt("FirstPlayJackpot", 0) >= 0;
}

void JackpotModle::SetFirstPlay(bool isFirst) {
    PlayerPrefs::SetInt("FirstPlayJackpot", isFirst ? 1 : -1);
}

int JackpotModle::GetJackpotBonusType() {
    return PlayerPrefs::GetInt("JackpotBonusType", 0);
}

void JackpotModle::ChangeJackpotBonusType(BonusType type) {
    PlayerPrefs::SetInt("JackpotBonusType", static_cast<int>(type));
}

int JackpotModle::GetJackpotGoodCount() {
    return PlayerPrefs::GetInt("JackpotGoodCount", 0);
}

void JackpotModle::ChangeJackpotGoodCount(int value) {
    // Only the upper end is limited here: 4 likes plus 3 are stored as 5.
    const int count = SaturatingSum(GetJackpotGoodCount(), value);
    PlayerPrefs::SetInt("JackpotGoodCount", count > JackpotFulllGoodCount ? JackpotFulllGoodCount : count);
}

void JackpotModle::SetJackpotGoodCount(int value) {
    PlayerPrefs::SetInt("JackpotGoodCount", value);
}

void JackpotModle::ChangeJacpotGoodTime(int hours) {
    const engine::DateTime now = PhoneNow();
    PlayerPrefs::SetInt("JackpotGoodTimeYear", now.dayOfYear());
    PlayerPrefs::SetInt("JackpotGoodTimeHour", now.hour());
    PlayerPrefs::SetInt("JackpotGoodTimeMinute", now.minute());
    // The whole cooldown goes into the seconds field, so nothing has to carry into minutes, hours
    // or days: two hours from second 30 are stored as 7230.
    PlayerPrefs::SetInt("JackpotGoodTimeSecond", now.second() + hours * 3600);
}

int JackpotModle::GetJackpotGoodTime() {
    const engine::DateTime now = PhoneNow();
    // Each field falls back to its current value, so with nothing stored the sum is 0 and a like
    // is allowed. A two-hour like at 10:00:30, read at 11:15:10 that day, gives -3600 - 900 + 7220
    // = 2720 s.
    std::int64_t left =
        static_cast<std::int64_t>(PlayerPrefs::GetInt("JackpotGoodTimeYear", now.dayOfYear()) -
                                  now.dayOfYear()) *
            86400 +
        static_cast<std::int64_t>(PlayerPrefs::GetInt("JackpotGoodTimeHour", now.hour()) - now.hour()) *
            3600 +
        static_cast<std::int64_t>(PlayerPrefs::GetInt("JackpotGoodTimeMinute", now.minute()) - now.minute()) *
            60 +
        (static_cast<std::int64_t>(PlayerPrefs::GetInt("JackpotGoodTimeSecond", now.second())) -
         now.second());
    // The day of year carries no year: a like late in December read in January looks most of a year
    // away. No cooldown is longer than five hours, so such a remainder belongs to last year's like.
    if (left > kLongestLikeCooldown)
        left -= static_cast<std::int64_t>(engine::DateTime::IsLeapYear(now.year() - 1) ? 366 : 365) * 86400;
    // Still too long (a damaged value): the cooldown counts as over.
    if (left > kLongestLikeCooldown) return 0;
    // Goes negative once the cooldown is over. Across a common year's end, a two-hour like at
    // 23:00 on day 365 read at 00:30 on day 1 comes out as 1800 s after the year is taken off.
    return static_cast<int>(left);
}

bool JackpotModle::GetChangeInformation() {
    return PlayerPrefs::GetInt("isChangeInformation", 0) > 0;
}

void JackpotModle::ChangeInformation(bool isChangeInformation) {
    PlayerPrefs::SetInt("isChangeInformation", isChangeInformation ? 1 : 0);
}

void JackpotModle::ChangeJackpotPreviousWinner(int icon, const std::string& name) {
    PlayerPrefs::SetInt("JackpotPreviousWinnerIcon", icon);
    PlayerPrefs::SetString("JackpotPreviousWinnerName", name);
    OnChangeJackpotWinnerInformation.Raise();
}

int JackpotModle::GetJackpotWinnerIcon() {
    return PlayerPrefs::GetInt("JackpotPreviousWinnerIcon", -1);
}

std::string JackpotModle::GetJackpotWinnerName() {
    return PlayerPrefs::GetString("JackpotPreviousWinnerName", "");
}

void JackpotModle::SetJackpotWinnerTime() {
    const engine::DateTime now = PhoneNow();
    // The minute stored next may be negative, as with 10:02 less 4, kept as hour 10 and minute -2.
    // GetJackpotWinnerTime works in total minutes, so at 10:05 it still finds 7.
    PlayerPrefs::SetInt("JackpotWinnerTimeHour", now.hour());
    // A uniform 1 to 4 minutes ago (both ends).
    PlayerPrefs::SetInt("JackpotWinnerTimeMinute", now.minute() - engine::Random::Global().Range(1, 5));
}

std::string JackpotModle::GetJackpotWinnerTime() {
    const engine::DateTime now = PhoneNow();
    const int hour = PlayerPrefs::GetInt("JackpotWinnerTimeHour", now.hour());
    // The fallbacks make an unset time read as "1 min ago".
    const int minute = PlayerPrefs::GetInt("JackpotWinnerTimeMinute", now.minute() - 1);
    const long d = std::labs((static_cast<long>(now.hour()) - hour) * 60 + now.minute() - minute);
    if (d >= 60) return std::to_string(d / 60) + " hour ago";
    return std::to_string(d) + " min ago";
}

void JackpotModle::SetJackpotDropCount(int count) {
    // Adds to the stored count rather than replacing it: 2 stored and 3 passed give 5, and a
    // negative count takes drops away down to 0.
    const int total = SaturatingSum(GetJackpotDropCount(), count);
    PlayerPrefs::SetInt("JackpotDropCount", total <= 0 ? 0 : total);
}

int JackpotModle::GetJackpotDropCount() {
    return PlayerPrefs::GetInt("JackpotDropCount", 0);
}

void JackpotModle::TimePassOneSeconds() {
    if (!IsValid()) return;
    const int next = GetNextJackpotTime();
    // Several ticks within one second raise the signal once, and a countdown resting at 0 is
    // announced a single time.
    if (next < 0 || next == lastNextTime) return;
    lastNextTime = next;
    OnPassOneSecond.Raise();
}
