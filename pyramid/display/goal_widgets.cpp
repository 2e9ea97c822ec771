/*
 * Turns the board's goals and the running score into text and reached marks on the play screen.
 * The goal panel pulls its numbers from the GameManager's board each time ShowCount runs, and does
 * nothing while no GameManager exists; its Update then lays out whichever slots Initialize left
 * active. The score, target and hand-count widgets are pushed their values by callers instead. The
 * level number is read from LevelDataManager and written again on a language change. Handles are
 * tested before use, so a widget with an empty handle skips that part.
 */
#include "pyramid/display/goal_widgets.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/transform.h"
#include "engine/tween/ease.h"
#include "engine/tween/transform_tweens.h"
#include "foundation/counters/card_gold.h"
#include "foundation/data/game_tables.h"
#include "foundation/data/level_data_manager.h"
#include "localisation/multi_language.h"
#include "pyramid/game_manager.h"

namespace pyramid {
namespace {

void Show(const engine::Handle<engine::GameObject>& object, bool show) {
    if (engine::GameObject* o = object.Get()) o->SetActive(show);
}

void Write(const engine::Handle<engine::Text>& text, const std::string& value) {
    if (engine::Text* t = text.Get()) t->SetText(value);
}

// The digits argument is a minimum width: Padded(1250, 5) gives "01250", while Padded(123456, 5)
// keeps its six digits.
std::string Padded(int value, int digits) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%0*d", digits, value);
    return buffer;
}

}  // namespace

void UI_CardTarget::Initialize() {
    const GameManager* game = GameManager::instance();
    if (!game) return;
    const Board& board = game->board();
    Show(slot[0], board.blueCardCount() > 0);
    Show(slot[1], board.targetCombo() > 0);
    Show(slot[2], true);
    ShowCount();
    // ShowCount raises this static to the board's gold count, so the zero has to be written after
    // that call to stand.
    CardGold::collectCardCount = 0;
}

void UI_CardTarget::ShowCount() {
    const GameManager* game = GameManager::instance();
    if (!game) return;
    const Board& b = game->board();
    // Collecting past the goal must not show a negative count: a goal of 5 with 6 collected writes
    // "X0".
    Write(targetText[0], "X" + std::to_string(std::max(0, b.blueCardCount() - b.currentBlueCard)));
    Write(targetText[1], std::to_string(b.currentTargetCombo) + "/" + std::to_string(b.targetCombo()));
    Write(targetText[2], "X" + std::to_string(std::max(0, b.targetCard() - b.currentTargetCard)));
    Show(mark[0], b.currentBlueCard >= b.blueCardCount());
    Show(mark[1], b.currentTargetCombo >= b.targetCombo());
    Show(mark[2], b.currentTargetCard >= b.targetCard());
    // A goal that is met shows its mark in place of its count.
    if (engine::Text* t = targetText[0].Get())
        t->gameObject().SetActive(b.currentBlueCard < b.blueCardCount());
    // Only the blue and gold counts give way to their marks; the combo text has no such switch, so
    // a met combo goal shows both "4/4" and its mark.
    if (engine::Text* t = targetText[2].Get())
        t->gameObject().SetActive(b.currentTargetCard < b.targetCard());
    // Keeps the highest gold count seen since Initialize; a later drop in currentTargetCard does
    // not lower it.
    CardGold::collectCardCount = std::max(CardGold::collectCardCount, b.currentTargetCard);
}

void UI_CardTarget::Update() {
    engine::RectTransform* background = transformBackground.Get();
    engine::RectTransform* grid = transformGrid.Get();
    if (!background || !grid) return;
    // The goals the level has stand side by side in the grid, which is as wide as they are.
    constexpr float kSlotWidth = 110;
    int shown = 0;
    for (const auto& s : slot)
        if (const engine::GameObject* o = s.Get(); o && o->activeSelf()) ++shown;
    const float gridWidth = kSlotWidth * static_cast<float>(shown);
    // The size is compared first because this runs every frame and the rectangle needs setting
    // only when the number of active slots changes.
    if (grid->sizeDelta().x != gridWidth) grid->SetSizeDelta({gridWidth, grid->sizeDelta().y});
    // k advances for active slots only, so a hidden goal leaves no gap. Two shown goals make a
    // grid of 220 with centres at -55 and 55; three make 330 with centres at -110, 0 and 110.
    int k = 0;
    for (const auto& s : slot)
        if (engine::GameObject* o = s.Get(); o && o->activeSelf())
            engine::RectTransform::Of(*o).SetAnchoredPosition(
                {(static_cast<float>(k++) + 0.5f) * kSlotWidth - gridWidth / 2, 0});
    const float width = grid->sizeDelta().x + 30;
    if (background->sizeDelta().x != width) background->SetSizeDelta({width, background->sizeDelta().y});
}

void UI_ScoreTarget::Initialize(int targetScore) {
    Show(mark, false);
    Write(socreText, std::to_string(targetScore));
}

void UI_ScoreTarget::TargetComplete(bool isComplete) {
    engine::GameObject* m = mark.Get();
    if (!m) return;
    if (!isComplete) {
        m->SetActive(false);
        return;
    }
    // Callers may report completion repeatedly; a mark that is already up must not drop in again.
    if (m->activeSelf()) return;
    engine::Transform& t = m->transform();
    // Ends earlier scale tweens on the mark, which would otherwise fight the new drop over the
    // same scale.
    engine::DoKill(t);
    t.SetLocalScale({3, 3, 1});
    engine::DoScale(t, 1.0f, 0.3f).SetEase(engine::Ease::InCubic).OnComplete([&t] {
        engine::DoPunchScale(t, {0.1f, 0.1f, 0.1f}, 0.5f, 10, 1);
    });
    // Switched on only after the scale is set to 3, so the mark does not first appear at its
    // resting size.
    m->SetActive(true);
}

void UI_ScoreTarget::ResetData() {
    Write(socreText, "0");
    Show(mark, false);
    // This clears the stored score as well as the display, so it must not be called merely to
    // blank the text.
    LevelDataManager::Instance().SetCurrentScore(0);
}

void UI_CurrentScore::ChangeScore(int score) {
    Write(textScore, Padded(score, 5));
}

void UI_HandCardCount::ShowHandCount(int count) {
    Write(handCount, std::to_string(count));
}

void UI_Level::Awake() {
    languageChanged_ = MultiLanguage::languageChangeAction.Connect([this] { Initialize(); });
    // The level number is a developer's aid: it shows only with the developer switch on.
    gameObject().SetActive(GameTables::isTest);
}

void UI_Level::Initialize() {
    Write(levelText, Padded(LevelDataManager::Instance().CurrentLevel(), 3));
}

}  // namespace pyramid
