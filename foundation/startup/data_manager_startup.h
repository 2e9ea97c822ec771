#pragma once
// The player-data start-up, the first component of the boot. Before anything else reads the player's
// data it converts data of the older layout, writes a new player's first values, clears the counters of
// a new day, and starts the ad-configuration fetch and the download of the highest open level's pyramid
// layout; half a second later it records the application's version. While it lives it also answers the
// developer keys G (999 coins more) and E (9999 coins fewer), and tells the player once a run when the
// player's data cannot be saved.
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/game_object.h"
#include "engine/time/date_time.h"
#include "foundation/core/mono_singleton.h"
#include "foundation/core/process_reset.h"

class DataManagerStartup : public MonoSingleton<DataManagerStartup> {
  public:
    static constexpr std::string_view kUnsavedProgressNotice =
        "Your progress cannot be saved right now. The game keeps trying.";

    // The language name a first start stores for this device ("German", "Chinese", "English"); set by
    // whoever builds the scene, since the language map lives with the localisation.
    static inline std::function<std::string()> deviceLanguageName;
    CORVANE_RESET_MEMBERS_AT_START(deviceLanguageName);

    // Adds the start-up under the managers' object as "DataManager".
    static DataManagerStartup& Build(engine::GameObject& managers,
                                     std::function<std::string()> deviceLanguage);

    // Migration, first run and the day-change resets, on the phone's time now.
    static void DataInitialize();
    // Clears the daily tasks' counters and collected flags.
    static void ResetTaskData();

    // Records the application's version when it changed since the last record (after a first run).
    void EnterUpdateVersionPanel();
    // Starts the ad-configuration fetch again.
    void GetFullAdData();
    // Starts the download of the pyramid layout of the count of open levels.
    void LoadMap();

    int BootOrder() const override;
    void Awake() override;
    void Update() override;

  private:
    static void Migrate();
    static void WriteFirstRunValues();
    static void ResetTaskCounters(engine::DateTime now);
    static void ResetDailyTasks(engine::DateTime now);

    bool unsavedNoticeShown_ = false;
};
