/*
 * Passes display changes from the controller to the widgets of the play screen. Initialize fills
 * them from the dealt board, ResetData clears them, and the remaining calls forward one change
 * each. Awake also installs the hooks through which panels reach the seed counter. A widget whose
 * handle is empty is skipped, so a screen may lack some of them.
 */
#include "pyramid/display/game_ui_manager.h"

#include "foundation/data/level_data_manager.h"
#include "foundation/panels/panel_links.h"
#include "pyramid/bonus/ui_boss_card_count.h"
#include "pyramid/bonus/ui_card_bonus.h"
#include "pyramid/display/combo_counter.h"
#include "pyramid/display/goal_widgets.h"
#include "pyramid/display/seed_count.h"
#include "pyramid/display/star_slider.h"
#include "pyramid/display/undo_button.h"
#include "pyramid/game_manager.h"
#include "pyramid/panels/pyramid_end_links.h"
#include "pyramid/save_area.h"
#include "pyramid/tools/tool_in_play.h"
#include "store/promotions/promo_views.h"

namespace pyramid {

void GameUIManager::Awake() {
    instance_ = engine::Handle<GameUIManager>(this);
    // The hooks capture nothing and look up the manager when called, so they hold no pointer to
    // this object and do nothing to the counter once it is gone.
    PanelLinks::seedTimer = [](bool run) {
        GameUIManager* ui = GameUIManager::instance();
        UI_SeedCount* seeds = ui ? ui->seedCount.Get() : nullptr;
        if (!seeds) return;
        if (run)
            seeds->TimerStart();
        else
            seeds->TimerStop();
    };
    // The pyramid's end panels read the counter: the lost panel counts up to the seeds earned in this
    // play, and the won panel's seeds video pays the number it shows, which the seeds panel then shows.
    PyramidEndLinks::earnedSeeds = [] {
        // Without a play screen or a counter the earned seeds read as 0.
        GameUIManager* ui = GameUIManager::instance();
        const UI_SeedCount* seeds = ui ? ui->seedCount.Get() : nullptr;
        return seeds ? seeds->earnedPoint : 0;
    };
    PyramidEndLinks::setSeedCount = [](int count) {
        GameUIManager* ui = GameUIManager::instance();
        // Two copies of the number are kept equal here: the counter's own and the panel's static
        // one. The panel's is set even when there is no counter.
        if (UI_SeedCount* seeds = ui ? ui->seedCount.Get() : nullptr) seeds->seedCount = count;
        PanelGetSeed::seedCount = count;
    };
}

void GameUIManager::OnEnable() {
    if (BottomAds* bar = BottomAds::Instance()) bar->Init();
}

// Needs the board to be dealt already, since target score, table cards and hand cards are read
// from it. Without a game manager the target and the table count are 0 and the hand count is left
// alone. The streak counter and the boss count get nothing here; ResetData brings them to rest.
void GameUIManager::Initialize() {
    const GameManager* game = GameManager::instance();
    if (UI_CardTarget* w = cardTarget.Get()) w->Initialize();
    if (UI_ScoreTarget* w = scoreTarget.Get()) w->Initialize(game ? game->board().targetScore() : 0);
    if (UI_CurrentScore* w = currentScore.Get()) w->Initialize();
    if (UI_StarSlider* w = starSlider.Get()) w->Initialize();
    const int levelNumber = LevelDataManager::Instance().CurrentLevel();
    if (UI_SaveArea* w = saveArea.Get()) w->Initialize(levelNumber);
    if (UI_ToolInPlay* w = toolInPlay.Get()) w->Initialize();
    if (UI_UnDoButton* w = unDoButton.Get()) w->Initialize();
    if (UI_Level* w = level.Get()) w->Initialize();
    if (UI_SeedCount* w = seedCount.Get()) w->Initialize();
    if (UI_CardBonus* w = cardBonus.Get())
        w->Init(levelNumber, game ? static_cast<int>(game->board().tableCardList().size()) : 0);
    if (game) ShowHandCardCount(static_cast<int>(game->board().handCardList().size()));
}

// Covers the widgets that change during play; the level number is not among them and is set by
// Initialize alone. The streak counter resets by showing a streak of 0 with bonuses off, so no
// smile plays and the undo history is untouched.
void GameUIManager::ResetData() {
    if (UI_CardTarget* w = cardTarget.Get()) w->ResetData();
    if (UI_ScoreTarget* w = scoreTarget.Get()) w->ResetData();
    if (UI_CurrentScore* w = currentScore.Get()) w->ResetData();
    if (UI_StarSlider* w = starSlider.Get()) w->ResetData();
    if (UI_BossCardCount* w = bossCardCount.Get()) w->ResetData();
    if (UI_HandCardCount* w = handCardCount.Get()) w->ResetData();
    if (UI_SaveArea* w = saveArea.Get()) w->ResetData();
    if (UI_ToolInPlay* w = toolInPlay.Get()) w->ResetData();
    if (UI_UnDoButton* w = unDoButton.Get()) w->ResetData();
    if (UI_Combo* w = combo.Get()) w->ResetData();
    if (UI_SeedCount* w = seedCount.Get()) w->ResetData();
    if (UI_CardBonus* w = cardBonus.Get()) w->ResetData();
}

// Updates more than the display: the score is also stored in the level data, even when no widget
// is present.
void GameUIManager::ChangeScore(int scoreValue) {
    const GameManager* game = GameManager::instance();
    if (UI_CurrentScore* w = currentScore.Get()) w->ChangeScore(scoreValue);
    // Sent on every change, so a score that drops below the target again reports false. Reaching
    // it exactly counts: 500 of 500 is complete.
    if (UI_ScoreTarget* w = scoreTarget.Get())
        w->TargetComplete(game && scoreValue >= game->board().targetScore());
    if (UI_StarSlider* w = starSlider.Get()) w->ShowSlider(scoreValue);
    LevelDataManager::Instance().SetCurrentScore(scoreValue);
}

// With canBonus on this has an effect beyond the display: a streak of 5 clears the undo history.
void GameUIManager::ShowCurrentCombo(int value, bool canBonus) {
    if (UI_Combo* w = combo.Get()) w->ShowCombo(value, canBonus);
}

void GameUIManager::ShowTargetCount() {
    if (UI_CardTarget* w = cardTarget.Get()) w->ShowCount();
}

// Shows the number it is given and does not read the board, so the caller has to pass the count
// after its change.
void GameUIManager::ShowHandCardCount(int count) {
    if (UI_HandCardCount* w = handCardCount.Get()) w->ShowHandCount(count);
}

void GameUIManager::ShowBossCardCount(int count) {
    if (UI_BossCardCount* w = bossCardCount.Get()) w->ShowBossCount(count);
}

void GameUIManager::ChangeCardBonus(int value, engine::Vec3 pos) {
    if (UI_CardBonus* w = cardBonus.Get()) w->ChangeValue(value, pos);
}

// The switch lives in the canvas group alone; without a group, turning input off has no effect.
void GameUIManager::CanTouchUI(bool can) {
    if (engine::CanvasGroup* group = eventSystem.Get()) group->interactable = can;
}

// A missing group counts as touchable, which matches CanTouchUI having nothing to switch off.
bool GameUIManager::canTouchUI() const {
    const engine::CanvasGroup* group = eventSystem.Get();
    return !group || group->interactable;
}

}  // namespace pyramid
