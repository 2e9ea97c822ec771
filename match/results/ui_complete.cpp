/*
 * Runs the won panel: OnEnter reports and stores the win, fills in the labels and starts one
 * delayed effect per star, and the button handlers then leave for the level scene. The star count
 * drives most of it, from the visible stars and their coins to the gold cards, which pass through
 * the shared CardGold::collectCardCount. DataManager::isEndGame keeps the win report to one per
 * play. Score, stars and bonus depend on whether the pyramid or the match game is current.
 */
#include "match/results/ui_complete.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/core/log.h"
#include "engine/storage/preference_store.h"
#include "engine/tween/tween.h"
#include "foundation/art/palette.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/counters/card_gold.h"
#include "foundation/data/data_manager.h"
#include "foundation/data/level_data_manager.h"
#include "foundation/data/pref_keys.h"
#include "foundation/panels/panel_manager.h"
#include "foundation/scene/level_scene_links.h"
#include "foundation/scene/pyramid_controller.h"
#include "foundation/scene/scene_mngr.h"
#include "localisation/multi_language.h"
#include "match/results/game_ui_controller.h"
#include "match/score/score_add.h"
#include "rewards/piggy/piggy_bank_content.h"
#include "store/system_porting.h"

using engine::PlayerPrefs;

namespace {

constexpr int kLevelText = 89;
constexpr int kMostDailyWins = 9;

void Effect(std::string_view name) {
    if (auto* audio = AudioManager::Instance()) audio->PlayEffect(name);
}

}  // namespace

// The stored value works the other way round from its key: 0 means unlimited and 1 means limited.
bool UIComplete::IsToolSlotUnlimited(int slot) {
    return PlayerPrefs::GetInt(PrefKey("booster_is_unlimited", slot)) == 0;
}

void UIComplete::SetToolSlotLimited(int slot) {
    PlayerPrefs::SetInt(PrefKey("booster_is_unlimited", slot), 1);
}

void UIComplete::OnEnter() {
    UIBasePanel::OnEnter();
    LevelDataManager& levels = LevelDataManager::Instance();
    const int level = levels.CurrentLevel();

    // One report per won play.
    if (!DataManager::isEndGame) {
        DataManager::isEndGame = true;
        SystemPorting::WinStage(level);
    } else {
        engine::log::Info("UIComplete: the result of this play was already reported");
    }
    Effect("pass");

    const int dailyWins = PlayerPrefs::GetInt("ThougthNewLevel");
    // Counts only while the daily bonus entry is still 0, and stops at 10: a count of 9 still
    // passes the test and becomes 10, which then fails it.
    if (PlayerPrefs::GetInt("DailyTaskBonus0") == 0 && dailyWins <= kMostDailyWins)
        PlayerPrefs::SetInt("ThougthNewLevel", dailyWins + 1);
    if (DataManager::GetTaskType() == TaskType::WinCount) DataManager::ChangetTaskCount(1);
    // Includes level 0 and the level itself, so winning level 3 adds a pass to 0, 1, 2 and 3.
    for (int i = 0; i <= level; ++i)
        DataManager::ChangePassCount(i, 1);

    if (auto* t = textLevel.Get()) {
        t->SetText(MultiLanguage::GetLanguageStringById(kLevelText) + " " + std::to_string(level));
        MultiLanguage::SetFont(*t);
    }
    if (auto* t = textScore.Get()) {
        ScoreAdd::Instance().StartAdding(*t, levels.CurrentScore());
        MultiLanguage::SetFont(*t);
    }

    ShowWinBonus(level);

    // The best stars stored for the level, which may be more than this win's.
    const int n = std::clamp(levels.GetLevelStarCount(level), 0, 3);
    CardGold::collectCardCount = n;
    if (stars[0].Get() != nullptr) {
        for (int k = 1; k <= 3; ++k) {
            engine::GameObject* star = stars[static_cast<std::size_t>(k - 1)].Get();
            if (star == nullptr) continue;
            star->SetActive(k <= n);
            // The stars follow each other half a second apart: k = 1, 2 and 3 wait about 0.33,
            // 0.83 and 1.33 seconds.
            if (k <= n)
                StartCoroutine(DelayPlayStarSound(k, static_cast<float>(k) * 30.0f / 60.0f - 1.0f / 6.0f));
        }
    }

    // The rating request and the big advert exclude each other, so a level in kRateLevels shows no
    // advert here.
    if (std::find(kRateLevels.begin(), kRateLevels.end(), level) != kRateLevels.end()) {
        Invoke("ShowRateUs", 1, [this] { ShowRateUs(); });
    } else {
        SystemPorting::OpenBigAd();
    }

    // The pyramid map's records of the level: the pyramid level's score and best stars; the match mode
    // has no pyramid score or stars.
    const PyramidController* pyramid =
        SceneMngr::currrentGame == CurrentGame::SolitairePyramid ? PyramidController::instance() : nullptr;
    DataManager::SetStageScore(level, pyramid ? pyramid->currentScore : 0);
    // A weaker replay does not lower the record: 3 stored stars and a win with 2 leave 3.
    DataManager::SetStageStars(
        level, pyramid ? std::max(DataManager::GetStageStars(level), pyramid->currentStarCount) : 0);

    // Needs collectCardCount as set above from the stars: with 10 cards and 2 stars the total
    // becomes 12 and the label reads "+2".
    CardGold::SetCount(CardGold::Count() + CardGold::collectCardCount);
    if (auto* t = textCardCount.Get()) t->SetText("+" + std::to_string(CardGold::collectCardCount));
    if (auto* close = objClose.Get()) close->SetActive(levels.OpenLevelsCount() > 4);

    // u is the slot in the tool bar, not the tool's index; kToolBarTools translates between them.
    // A slot turns limited at the first win that finds its tool unlocked.
    for (int u = 0; u < static_cast<int>(kToolBarTools.size()); ++u) {
        if (!DataManager::IsToolLocked(kToolBarTools[static_cast<std::size_t>(u)]) && IsToolSlotUnlimited(u))
            SetToolSlotLimited(u);
    }
}

void UIComplete::ShowWinBonus(int level) {
    // Only a match play has the clock and the points table; the pyramid mode opens this panel too.
    const GameUIController* play =
        SceneMngr::currrentGame == CurrentGame::Corvane ? GameUIController::Instance() : nullptr;
    // Outside a match play the bonus is reset to its default, so no values of an earlier win
    // remain, and both rows are hidden.
    winBonus_ =
        play != nullptr ? PointsModel::GetWinBonus(level, play->totalSeconds) : PointsModel::WinBonus{};
    const bool shown = play != nullptr;
    if (auto* row = objLevelBonus.Get()) row->SetActive(shown);
    if (auto* row = objTimeBonus.Get()) row->SetActive(shown);
    if (!shown) return;
    // The titles in the player's language of today, in its font.
    for (auto [row, text] :
         {std::pair{objLevelBonus.Get(), kLevelBonusText}, std::pair{objTimeBonus.Get(), kTimeBonusText}}) {
        engine::GameObject* title = row != nullptr ? row->FindChild("Title") : nullptr;
        engine::Text* label = title != nullptr ? title->GetComponent<engine::Text>() : nullptr;
        if (label == nullptr) continue;
        label->SetText(MultiLanguage::GetLanguageStringById(text));
        MultiLanguage::SetFont(*label);
    }
    if (auto* t = textLevelBonus.Get()) t->SetText("+" + std::to_string(winBonus_.levelPoints));
    if (auto* t = textTimeBonus.Get()) {
        t->SetText("+" + std::to_string(winBonus_.timePoints));
        t->SetColor(winBonus_.InTime() ? palette::kGold : palette::kInkSoft);
    }
    engine::log::Info("UIComplete: level {} bonus {} + time bonus {} ({} s of {} s)", level,
                      winBonus_.levelPoints, winBonus_.timePoints, play->totalSeconds, winBonus_.limitedTime);
}

// The index counts from 1 to match the sound names, while the piggy counts from 0: star 1 plays
// "pass_star1" and sends coin 0. The handles are read after the wait, since the objects may have
// gone by then.
engine::Routine UIComplete::DelayPlayStarSound(int starSoundIdx, float delayTime) {
    co_await engine::Wait(delayTime);
    Effect("pass_star" + std::to_string(starSoundIdx));
    if (PiggyBankContent* piggy = piggyBankContent.Get()) piggy->TryAddCoinsToPiggy(starSoundIdx - 1);
    if (engine::GameObject* body = shakeTarget.Get())
        engine::DoShakePosition(body->transform(), 0.15f, {30, 30, 0}, 50, 90, true);
}

void UIComplete::ShowRateUs() {
    if (PanelManager* panels = PanelManager::instance()) panels->EnterPanel(PanelType::UIRateUS);
}

namespace {
void BackToLevelScene() {
    if (SceneMngr* scenes = SceneMngr::Instance()) {
        scenes->GotoSceneLevel();
    } else {
        engine::log::Error("level results: no scene switch to return to the level scene");
    }
}

// Leaves a request with the level scene's menu through a hook that may be unset; in that case only
// the error is logged and the caller still changes scene.
void QueueNextPlay() {
    if (LevelSceneLinks::setNextActionPopUpPlayPanel) {
        LevelSceneLinks::setNextActionPopUpPlayPanel();
    } else {
        engine::log::Error("level results: no level-scene menu to start the next play");
    }
}
}  // namespace

// Unlike Continue, this leaves the current level as it is and queues no play.
void UIComplete::OnButtonToMapTaped() {
    Effect("button_taped");
    OnCloseAnimationFinshied();
    BackToLevelScene();
}

void UIComplete::OnButtonShareTaped() {
    Effect("button_taped");
    SystemPorting::OpenShare();
}

void UIComplete::OnButtonContinueTaped() {
    Effect("button_taped");
    LevelDataManager& levels = LevelDataManager::Instance();
    // The queued request carries no level number, so the current level is moved on first, for
    // example from 7 to 8.
    levels.SetCurrentLevel(levels.CurrentLevel() + 1);
    OnCloseAnimationFinshied();
    QueueNextPlay();
    BackToLevelScene();
}
