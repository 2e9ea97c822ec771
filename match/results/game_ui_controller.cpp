/*
 * Drives the match screen's display and turns the board's signals into stored results. Enabling
 * the screen resets the star bar, clock and caption, starts a one-second tick and may offer a
 * tool. The board's start signal clears the per-level state, its stuck signal passes the card
 * count to the more-cards panel, and its win signal starts a coroutine. That coroutine waits for
 * the score and stars to settle, stores the win, clears the board and opens the won panel, in that
 * order.
 */
#include "match/results/game_ui_controller.h"

#include <string>

#include "engine/core/log.h"
#include "engine/time/time.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/avatar/avatar.h"
#include "foundation/core/utility.h"
#include "foundation/data/data_manager.h"
#include "foundation/data/level_data_manager.h"
#include "foundation/data/level_data_manager_cv.h"
#include "foundation/panels/panel_links.h"
#include "foundation/panels/panel_manager.h"
#include "foundation/panels/ui_manager.h"
#include "localisation/multi_language.h"
#include "match/board/corvane.h"
#include "match/boosters/data_manager_corvane.h"
#include "match/results/fireworks_ctrl.h"
#include "match/results/panel_continue.h"
#include "match/results/panel_tool_unlock.h"
#include "match/score/corvane_score.h"
#include "match/score/star_progress.h"

namespace {
constexpr const char* kClockTimer = "RefreshTime";
}

void GameUIController::Awake() {
    MonoSingleton::Awake();
}

void GameUIController::Start() {
    ConnectBoard();
    // This signal is static and can outlive the controller, while the listener captures `this`;
    // the connection is therefore kept and dropped in OnDestroy.
    movesChange_ = LevelDataManagerCV::movesChangeAction.Connect([this] { ShowMoves(); });
}

void GameUIController::OnDestroy() {
    movesChange_.Disconnect();
}

void GameUIController::ShowGameFail1(bool /*isClose*/) {
    DataManagerCorvane& wallet = DataManagerCorvane::Instance();
    wallet.SetFaildTimes(wallet.FaildTimes() + 1);
}

int GameUIController::ChangeMoves(int /*changeCount*/) const {
    return 0;
}

void GameUIController::ShowMoves() {
    ++movesShown;
}

// Called from both OnEnable and Start, so a board missing at the first call can still be found at
// a later one. The flag is set after a board is found and keeps the listeners from being connected
// twice, which would count every signal double.
void GameUIController::ConnectBoard() {
    if (boardConnected_) return;
    Corvane* board = Corvane::Instance();
    if (board == nullptr) {
        engine::log::Error("GameUIController: no board in the scene; levels end nowhere");
        return;
    }
    boardConnected_ = true;
    board->onBoardStart.Connect(*this, [this] {
        // Reopens the guard in ShowGameWin; without this the next play's win would be ignored as a
        // repeat.
        winStarted_ = false;
        OnLevelStart();
    });
    board->onWinAnimationDone.Connect(*this, [this] { ShowGameWin(); });
    board->onLost.Connect(*this, [](int left) { OnLevelStuck(left); });
}

void GameUIController::OnLevelStart() {
    // With the count back at 0, the level's first paid offer is priced as offer 1 again, and the
    // zeroed video counter allows one video offer in the new level.
    PanelContinue::count = 0;
    PanelContinue::levelVideoAddCardsTimes = 0;
    DataManager::isEndGame = false;
}

void GameUIController::OnLevelStuck(int tableCardCount) {
    // PanelContinue::ButtonEndGame reads this number to choose between its two tips.
    PanelContinue::leftCardsCount = tableCardCount;
}

void GameUIController::OnEnable() {
    ConnectBoard();
    if (StarProgress* stars = Stars()) stars->Reset();
    RefreshContent();
    // The first tick comes one second after enabling, so the 0 written by RefreshContent stays up
    // for a full second. OnDisable cancels the timer under the same name.
    InvokeRepeating(kClockTimer, 1, 1, [this] { RefreshTime(); });
    CheckBoosterUnlock();
}

void GameUIController::OnDisable() {
    CancelInvoke(kClockTimer);
}

StarProgress* GameUIController::Stars() {
    return starProgress != nullptr ? starProgress : StarProgress::Instance();
}

void GameUIController::RefreshContent() {
    totalSeconds = 0;
    if (auto* t = textLeftTime.Get()) t->SetText(Utility::GetWatchStringShort(0));
    if (auto* t = textLevelNum.Get())
        t->SetText(MultiLanguage::GetLanguageStringById(kLevelText) + " " +
                   std::to_string(LevelDataManager::Instance().CurrentLevel()));
}

void GameUIController::RefreshTime() {
    // A negative value in the public totalSeconds freezes the clock until RefreshContent sets it
    // to 0 again.
    if (totalSeconds < 0) return;
    // The clock stops when the table is cleared: the time bonus counts the play up to the last pair, not
    // the end-of-level show that follows.
    if (const Corvane* board = Corvane::Instance(); board != nullptr && board->isFinish) return;
    ++totalSeconds;
    if (auto* t = textLeftTime.Get())
        t->SetText(Utility::GetWatchStringShort(static_cast<float>(totalSeconds)));
}

void GameUIController::CheckBoosterUnlock() {
    const int level = LevelDataManager::Instance().CurrentLevel();
    int tool = -1;
    // The order is the priority and the search stops at the first hit, so one call offers at most
    // one tool. If tools 0 and 1 are both reached and locked, 0 is offered now and 1 has to wait
    // for a later enable, once 0 is unlocked.
    for (int candidate : {0, 1, 6}) {
        if (level >= DataManager::toolUnlockLevel[static_cast<std::size_t>(candidate)] &&
            DataManager::IsToolLocked(candidate)) {
            tool = candidate;
            break;
        }
    }
    if (tool < 0) return;
    PanelManager* panels = PanelManager::instance();
    if (panels == nullptr) {
        engine::log::Error("GameUIController: no panel manager to offer tool {}", tool);
        return;
    }
    // Set before the panel is entered, so that the panel can find its tool while opening.
    PanelToolUnLock::toolIndex = tool;
    panels->EnterPanel(PanelType::ToolUnLock);
}

void GameUIController::OnButtonSettingTaped(int /*index*/) {
    if (auto* audio = AudioManager::Instance()) audio->PlaySound(SoundName::button_taped);
    if (PanelLinks::setSettingsType) {
        PanelLinks::setSettingsType(true);
    } else {
        engine::log::Error("GameUIController: no settings panel to set to the game");
    }
    if (PanelManager* panels = PanelManager::instance()) panels->EnterPanel(PanelType::UISetting);
}

void GameUIController::ShowGameWin() {
    if (winStarted_) {
        engine::log::Info("GameUIController: the win of this play is already under way");
        return;
    }
    // Raised before the coroutine starts, so a second signal during its waits cannot store the win
    // twice.
    winStarted_ = true;
    StartCoroutine(WinRoutine());
}

engine::Routine GameUIController::WinRoutine() {
    if (Avatar* avatar = Avatar::Instance()) avatar->DoSmile4(false);
    // The table is cleared: fireworks over it while the won panel comes.
    if (FireworksCtrl* fireworks = FireworksCtrl::Instance()) fireworks->ShowFireworks();
    co_await engine::Wait(0.1f);

    // The last pair's points may still be flying, and a star may still be lighting: read the stars only
    // once every point has landed and the bar shows them.
    // A number that never lands (its widget gone) must not hold the level's end for good.
    StarProgress* stars = Stars();
    // Taken once, outside the loop, so that repeated laps share a single limit of 5 seconds and do
    // not each get a new one.
    const double deadline = engine::Time::time() + kMostScoreWaitSeconds;
    // One wait may not be enough: refreshing the bar with the landed points can start another star
    // lighting. In that case isAnimation is true after RefreshContent and the loop waits again;
    // otherwise the star count is final and the loop ends.
    for (;;) {
        co_await engine::WaitUntil([stars, deadline] {
            if (engine::Time::Reached(deadline)) return true;
            // Looked up at each check, as the score object may go away during the wait; a missing
            // one counts as nothing pending.
            const CorvaneScore* score = CorvaneScore::Instance();
            const bool pending = score != nullptr && score->HasPendingScore();
            return !pending && (stars == nullptr || !stars->isAnimation);
        });
        if (engine::Time::Reached(deadline)) {
            engine::log::Error("GameUIController: points still pending after {} s; the win goes on",
                               kMostScoreWaitSeconds);
            break;
        }
        if (stars == nullptr) break;
        stars->RefreshContent();
        if (!stars->isAnimation) break;
    }

    LevelDataManager& levels = LevelDataManager::Instance();
    // Read once, so that the win, the stars and the log lines all refer to the same level.
    const int level = levels.CurrentLevel();
    levels.AddOneLevelWinTimes(level);
    if (stars == nullptr) engine::log::Error("GameUIController: no star bar; the win is stored with 0 stars");
    levels.SetLevelStarCount(level, stars != nullptr ? stars->starCount : 0);
    engine::log::Info("level = {}", level);
    engine::log::Info("playTimes = {}", levels.GetLevelPlayTimes(level));
    engine::log::Info("winTimes = {}", levels.GetLevelWinTimes(level));
    // The board is cleared after the results are stored and before the won panel opens over it.
    if (Corvane* board = Corvane::Instance()) board->Clear();
    UIManager::Instance().OpenPanel(UIPanelType::UIComplete);
}
