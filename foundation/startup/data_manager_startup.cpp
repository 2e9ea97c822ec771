/*
 * Brings the player's stored data into a usable state at start, then sets off the work that
 * depends on it. Awake runs DataInitialize, which migrates old data, fills in a new player's
 * values and resets the counters of a past day. Only then does it start the ad configuration
 * request and the layout fetch and schedule the version record. The preference store is the shared
 * state: "First" marks a finished first run, "old_data2" a finished migration, and the stored
 * dates decide the resets. Afterwards Update watches for unsaved writes and the developer keys.
 */
#include "foundation/startup/data_manager_startup.h"

#include <cstdint>
#include <utility>

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/storage/preference_store.h"
#include "engine/time/device_clock.h"
#include "foundation/core/utility.h"
#include "foundation/data/data_manager.h"
#include "foundation/data/level_data_manager.h"
#include "foundation/data/pref_keys.h"
#include "foundation/panels/ui_manager.h"
#include "foundation/panels/ui_tips.h"
#include "foundation/remote/ad_config.h"
#include "foundation/remote/layout_download.h"
#include "foundation/scene/boot_order.h"
#include "foundation/startup/application_version.h"
#include "foundation/startup/reward_links.h"

using engine::PlayerPrefs;

namespace {

constexpr int kMigratedMark = 100;
constexpr float kVersionRecordDelay = 0.5f;

engine::DateTime Now() {
    return engine::DeviceClock::Installed()->Now();
}

}  // namespace

DataManagerStartup& DataManagerStartup::Build(engine::GameObject& managers,
                                              std::function<std::string()> deviceLanguage) {
    // Stored before the component is added, so that it is in place whenever Awake runs and a first
    // start asks for the language.
    deviceLanguageName = std::move(deviceLanguage);
    return *managers.CreateChild("DataManager")->AddComponent<DataManagerStartup>();
}

int DataManagerStartup::BootOrder() const {
    return boot_order::kDataManager;
}

void DataManagerStartup::Awake() {
    MonoSingleton::Awake();
    // Must precede the two fetches: the ad request uses the stored language, which a first start
    // writes here, and the layout fetch uses the open level count, which migration may set.
    DataInitialize();
    StartCoroutine(AdConfig::LoadUrl());
    if (DataManager::isTest) DataManager::toolUnlockLevel = DataManager::testToolUnlockLevel;
    Invoke("EnterUpdateVersionPanel", kVersionRecordDelay, [this] { EnterUpdateVersionPanel(); });
    LoadMap();
}

void DataManagerStartup::Update() {
    // The flag is tested first, so the store is not asked again once the notice has been shown.
    if (!unsavedNoticeShown_ && PlayerPrefs::HasUnsavedWrites()) {
        // Once a run: the store keeps the changes and writes them when it can (the log says why).
        unsavedNoticeShown_ = true;
        UITips::content = std::string(kUnsavedProgressNotice);
        UIManager::Instance().OpenPanel(UIPanelType::UITips);
    }
    if (engine::Input::GetDeveloperKeyDown(engine::Key::G)) DataManager::ChangeGoldCount(999);
    if (engine::Input::GetDeveloperKeyDown(engine::Key::E)) DataManager::ChangeGoldCount(-9999);
}

// Starts a further request each time it is called, beside the one from Awake; each finished
// request applies the fixed settings again.
void DataManagerStartup::GetFullAdData() {
    StartCoroutine(AdConfig::LoadUrl());
}

void DataManagerStartup::LoadMap() {
    StartCoroutine(LayoutDownload::LoadMap(LevelDataManager::Instance().OpenLevelsCount()));
}

// Only records the version and opens no panel. After a first start it finds the version already
// written by WriteFirstRunValues and changes nothing.
void DataManagerStartup::EnterUpdateVersionPanel() {
    if (PlayerPrefs::GetInt("First") == 0) return;
    if (PlayerPrefs::GetString("Version", "") == kApplicationVersion) return;
    PlayerPrefs::SetString("Version", kApplicationVersion);
}

void DataManagerStartup::DataInitialize() {
    // Migration comes first, so it works on what the store held before this start and not on the
    // first-run values.
    Migrate();
    if (PlayerPrefs::GetInt("First") == 0) {
        // All of a new player's values, or none: a start killed half-way writes them all next time.
        PlayerPrefs::Transaction whole;
        WriteFirstRunValues();
    }
    // One reading of the clock serves both resets, so they judge the same date even when the start
    // falls at midnight.
    const engine::DateTime now = Now();
    ResetTaskCounters(now);
    ResetDailyTasks(now);
}

// The mark keeps later starts from multiplying the coins again. They are widened to 64 bits before
// the multiplication: 300,000,000 coins become 3,000,000,000, which int cannot hold, and are then
// clamped to 2,147,483,647.
void DataManagerStartup::Migrate() {
    if (PlayerPrefs::GetInt("old_data2") == kMigratedMark) return;
    PlayerPrefs::SetInt("old_data2", kMigratedMark);
    // Coins of the older layout were worth ten of today's; a huge count stops at the top of the range.
    PlayerPrefs::SetInt("Gold", ClampToInt(static_cast<std::int64_t>(DataManager::GetGoldCount()) * 10));
    // Counts down, so the first non-zero entry is the highest one. An entry at 7 opens 7 levels,
    // one at 0 or 1 opens 1, and with none the open count is not touched.
    for (int n = GameTables::stageMax; n >= 0; --n) {
        if (PlayerPrefs::GetInt(PrefKey("StageLock", n)) == 0) continue;
        LevelDataManager::Instance().SetOpenLevelsCount(n < 2 ? 1 : n);
        return;
    }
}

// Relies on the caller's transaction to be written as a whole. A missing language source or reward
// link is logged and its value left out, but the rest, "First" included, is still written.
void DataManagerStartup::WriteFirstRunValues() {
    DataManager::SetOpenLevelBoxFreeCount(DataManager::openBoxFreeCount);
    DataManager::SetLevelBoxIndex(-1);
    DataManager::ChangeToolCount(2, DataManager::add5Card);
    DataManager::ChangeUnDoCount(2);
    DataManager::ChangeFlowerCount(1);
    PlayerPrefs::SetInt("SaleOffPack", 29);
    PlayerPrefs::SetString("Version", kApplicationVersion);
    PlayerPrefs::SetFloat("MyVersion", 5.0f);
    PlayerPrefs::SetInt("Sliver", 0);
    PlayerPrefs::SetInt("SaleHour", Now().hour());
    PlayerPrefs::SetInt("SaleMinute", Now().minute());
    PlayerPrefs::SetInt("SaleSecond", Now().second());
    PlayerPrefs::SetInt("SaleTimerHour", 32);
    PlayerPrefs::SetInt("SaleTimerMinute", 0);
    PlayerPrefs::SetInt("SaleTimerSecond", 0);
    PlayerPrefs::SetInt("UnDo", 2);  // a new player has exactly two, whatever was there
    DataManager::SetStageStatus(1, false);
    PlayerPrefs::SetInt("FishPoolCapacity", 1);
    for (const char* counter :
         {"TaskLevel", "TaskLevelBonus", "TaskCombo", "TaskComboBonus", "TaskFish", "TaskFishBonus"})
        PlayerPrefs::SetInt(counter, 0);
    PlayerPrefs::SetInt("TaskYear", Now().year());
    PlayerPrefs::SetInt("TaskDay", Now().dayOfYear());
    PlayerPrefs::SetInt("CanSpin", 1);
    for (const char* part :
         {"UnLimitLife_Day", "UnLimitLife_Hour", "UnLimitLife_Minute", "UnLimitLife_Second"})
        PlayerPrefs::SetInt(part, 0);
    if (deviceLanguageName) {
        PlayerPrefs::SetString("Language", deviceLanguageName());
    } else {
        engine::log::Error("first start: the device language is not known here; no language is stored");
    }
    Utility::SaveTime("ads_start_time", Now());
    PlayerPrefs::SetInt("JokerPackTimeDay", Now().dayOfYear());
    PlayerPrefs::SetInt("JokerPackTimeHour", Now().hour());
    PlayerPrefs::SetInt("JokerPackTimeMinute", Now().minute());
    PlayerPrefs::SetInt("JokerPackTimeSecond", Now().second());
    PlayerPrefs::SetInt("SpinDay", Now().dayOfYear());
    PlayerPrefs::SetInt("SpinHour", Now().hour());
    PlayerPrefs::SetInt("SpinMinute", Now().minute());
    PlayerPrefs::SetInt("SpinSecond", Now().second());
    if (RewardLinks::setSpinEndTime) {
        RewardLinks::setSpinEndTime(0);
    } else {
        engine::log::Error("first start: the lucky spin is not in this build; its window is not written");
    }
    if (RewardLinks::changeJackpotFreeCount) {
        RewardLinks::changeJackpotFreeCount(1);
    } else {
        engine::log::Error("first start: the jackpot is not in this build; no free drop is given");
    }
    // Last: a store that holds "First" holds every value above.
    PlayerPrefs::SetInt("First", 1);
}

// Either a greater year or a greater day of the year counts as new: from day 365 of 2025 to day 1
// of 2026 the year decides, from day 40 to 41 the day does. The date is stored after the zeros, so
// an interrupted reset is done again at the next start.
void DataManagerStartup::ResetTaskCounters(engine::DateTime now) {
    const int year = now.year();
    const int day = now.dayOfYear();
    // A clock set back, or a stored year ahead of the phone's, resets nothing until a later day comes.
    const bool newDay = year > PlayerPrefs::GetInt("TaskYear") || day > PlayerPrefs::GetInt("TaskDay");
    if (!newDay) return;
    for (const char* counter :
         {"TaskLevel", "TaskLevelBonus", "TaskCombo", "TaskComboBonus", "TaskFish", "TaskFishBonus"})
        PlayerPrefs::SetInt(counter, 0);
    PlayerPrefs::SetInt("TaskYear", year);
    PlayerPrefs::SetInt("TaskDay", day);
}

// Unlike the task counters, a different day in either direction resets here: a clock set back from
// day 41 to day 40 does too.
void DataManagerStartup::ResetDailyTasks(engine::DateTime now) {
    const int year = now.year();
    const int day = now.dayOfYear();
    // The year is kept beside the day so that the same day a year later is a new day too. Data from
    // before the year was kept compares the day alone, once.
    const bool yearKnown = PlayerPrefs::HasKey("DailyTaskYear");
    // Stored day 40 of 2025 against day 40 of 2026 is a new day. With no stored year, day 40
    // against day 40 counts as the same day.
    const bool sameDay = PlayerPrefs::GetInt("DailyTaskDay") == day &&
                         (!yearKnown || PlayerPrefs::GetInt("DailyTaskYear") == year);
    if (!sameDay) {
        ResetTaskData();
        PlayerPrefs::SetInt("DailyTaskDay", day);
    }
    // Written outside the branch, so data without a year gains one even when nothing was reset.
    PlayerPrefs::SetInt("DailyTaskYear", year);
}

// Clears the counters and the three bonus entries, 0 to 2, but not the date, which the caller
// stores afterwards.
void DataManagerStartup::ResetTaskData() {
    for (const char* counter : {"ThougthNewLevel", "CompleteCombo", "FeedFish", "Bonus3Times"})
        PlayerPrefs::SetInt(counter, 0);
    for (int j = 0; j < 3; ++j)
        PlayerPrefs::SetInt(PrefKey("DailyTaskBonus", j), 0);
}
