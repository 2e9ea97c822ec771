#pragma once
// The level-progress facade the whole game talks to: the level being played and its running score, in
// memory only, and every saved value forwarded to LevelDataManagerCV. Each set of the current level is
// announced (currentLevelSet), a repeat of the same level too: the store's host bridge reports it to
// the Android host.
#include "engine/core/signal.h"
#include "foundation/core/base_singleton.h"

class LevelDataManager : public BaseSingleton<LevelDataManager> {
  public:
    int currentLevel = 1;
    int currentScore = 0;
    // Raised after every set of CurrentScore.
    static inline engine::Signal<> scoreChangeAction;
    // Raised with the level on every set of CurrentLevel. The host bridge listens for the whole run, so
    // a process reset leaves its listeners alone; a listener of a scene holds a Connection.
    static inline engine::Signal<int> currentLevelSet;
    // Raised only by the pyramid mode's level map.
    engine::Signal<> actionOpenLevelChanged;

    int CurrentLevel() const { return currentLevel; }
    void SetCurrentLevel(int value);
    int CurrentScore() const { return currentScore; }
    void SetCurrentScore(int value);

    int OpenLevelsCount();
    void SetOpenLevelsCount(int value);
    bool IsLevelPassed(int level);
    int GetLevelStarCount(int level);
    void SetLevelStarCount(int level, int count);
    bool IsLevelUnlock(int levelIndex);
    void SetLevelUnlock(int levelIndex, bool isUnlock);
    int GetLevelWinTimes(int level);
    void AddOneLevelWinTimes(int level);
    int GetLevelPlayTimes(int level);
    void AddOneLevelPlayTimes(int level);
    void SaveFailed();
    int GetFailedTimeFromLevel(int level);

    // Game starts (the pyramid controller adds one per process) and lost games, kept here only.
    static int GameStartTimes();
    static void SetGameStartTimes(int value);
    static int GameFailedTimes();
    static void SetGameFailedTimes(int value);

  private:
    friend class BaseSingleton<LevelDataManager>;
    LevelDataManager() = default;
};
