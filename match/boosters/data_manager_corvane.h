#pragma once
// The match mode's small wallet (its coins, gems and points) and a few counters, all in the preference
// store. The first use on a new install grants three undo boosters and records the data version.
#include "engine/core/signal.h"

class DataManagerCorvane {
  public:
    static constexpr int kHasRunMark = 1200;
    static constexpr int kFirstRunVersion = 6;
    static constexpr int kFirstRunUndoGrant = 3;

    engine::Signal<> actionCoinsChange;
    engine::Signal<> actionGemsChange;
    engine::Signal<> actionPointsChange;
    engine::Signal<> cashChangeAction;
    engine::Signal<> actionCashTypeChanged;

    // The stored data version, read when the wallet is made (1 before).
    int version = 1;
    int startTimes = 0;
    int faildTimes = 0;
    int enterStoreTimes = 0;

    // Made on first use, which runs Load().
    static DataManagerCorvane& Instance();
    // Grants the first run's boosters once per install, reads the stored version and counts a start.
    void Load();

    int GetCoinsCount() const;
    int GetGemsCount() const;
    int GetPointsCount() const;
    // Add `delta`; a result below 0 is refused (false) and changes nothing. Spending coins plays
    // "spend_coins" first, a refused spend too.
    bool ChangeCoinsCount(int delta);
    bool ChangeGemsCount(int delta);
    bool ChangePointsCount(int delta);

    int StartTimes();
    void SetStartTimes(int value);
    int FaildTimes();
    void SetFaildTimes(int value);
    int EnterStoreTimes();
    void SetEnterStoreTimes(int value);

    // Drops every listener of the five events.
    void CleanUp();

  private:
    DataManagerCorvane();
};
