// The pyramid mode's scripted tutorials, run by the controller: level 1 (six plain takes), level 10 (one
// take, on the first play only), level 17 (the save slot: park, take, fetch, take) and level 34 (the combo
// goal); the blue-goal hint on the first level that has blue cards and the pinch hint on level 4.
//
// Every step clears the undo history and leaves only its highlighted cards tappable; the step after a
// successful draw, plain or bandage take or save follows. A step that has nothing to highlight, or whose
// highlighted move cannot be made, ends the tutorial and gives the whole table back, so the player is
// never left with nothing to tap.
#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/storage/preference_store.h"
#include "foundation/data/level_data_manager.h"
#include "foundation/panels/panel_manager.h"
#include "pyramid/card.h"
#include "pyramid/game_manager.h"
#include "pyramid/tutorial/tip_manager.h"

namespace {

pyramid::TipManager* Tips() {
    return pyramid::TipManager::instance();
}

bool FirstPlayOfLevel10() {
    return LevelDataManager::Instance().GetLevelPlayTimes(10) <= 1;
}

}  // namespace

void GameManager::ResetTips() {
    isTiping = false;
    currentTipStep = 0;
    tipFirstDrawSeen_ = false;
    board_.canSave = true;
    if (pyramid::TipManager* tips = Tips()) tips->ResetData();
}

bool GameManager::TipPlainTake(int cardId) const {
    if (board_.PileOf(cardId) != pyramid::Pile::Table) return false;
    const pyramid::CardState& card = board_.card(cardId);
    // Keys that still carry their key, moss, arrows and leaves are event takes: they teach nothing here.
    switch (card.cardType) {
        case pyramid::CardType::Key:
            return !card.isKey;
        case pyramid::CardType::Moss:
        case pyramid::CardType::MossUpDown:
        case pyramid::CardType::UpDown:
        case pyramid::CardType::Leaf:
            return false;
        default:
            return true;
    }
}

void GameManager::TipAfterMove(pyramid::TapResult result, bool firstDraw) {
    using pyramid::TapResult;
    if (firstDraw) {
        StartCoroutine(InitializeTip());
        return;
    }
    if (!isTiping) return;
    const bool advances = result == TapResult::Drawn || result == TapResult::Stripped ||
                          result == TapResult::Parked || result == TapResult::Fetched ||
                          (result == TapResult::Taken && tipPlainTake_);
    if (!advances) return;
    if (pyramid::TipManager* tips = Tips()) tips->ExitTip(false, false);
    ++currentTipStep;
    ShowStageTip(level_, currentTipStep);
}

engine::Routine GameManager::InitializeTip() {
    // A panel the level's start opens (the offer of a tool) is answered first.
    co_await engine::NextFrame();
    co_await engine::WaitUntil([] {
        const PanelManager* panels = PanelManager::instance();
        return !panels || panels->TopPanel() == nullptr;
    });
    if (isGameOver) co_return;
    if (level_ == 1 || (level_ == 10 && FirstPlayOfLevel10()) || level_ == 17 || level_ == 34) {
        ++currentTipStep;
        isTiping = true;
        if (level_ == 1) co_await Stage_1_Tip(currentTipStep);
        if (level_ == 10) co_await Stage_10_Tip(currentTipStep);
        if (level_ == 17) co_await Stage_17_Tip(currentTipStep);
        if (level_ == 34) co_await Stage_34_Tip(currentTipStep);
    }
    // The blue hint belongs to the first level ever met with blue cards, on every play of it.
    if (engine::PlayerPrefs::GetInt("BlueTip", 0) == 0 && board_.blueCardCount() > 0) {
        engine::PlayerPrefs::SetInt("BlueTip", 1);
        engine::PlayerPrefs::SetInt("BlueTipStage", level_);
    }
    if (level_ > 0 && level_ == engine::PlayerPrefs::GetInt("BlueTipStage", 0)) {
        co_await engine::Wait(0.3f);
        if (pyramid::TipManager* tips = Tips(); tips && !isGameOver) tips->ShowBlueTip();
    }
}

void GameManager::ShowStageTip(int stage, int tipIndex) {
    if (stage == 1) StartCoroutine(Stage_1_Tip(tipIndex));
    if (stage == 10 && FirstPlayOfLevel10()) StartCoroutine(Stage_10_Tip(tipIndex));
    if (stage == 17) StartCoroutine(Stage_17_Tip(tipIndex));
    if (stage == 34) StartCoroutine(Stage_34_Tip(tipIndex));
}

void GameManager::EndTutorial() {
    isTiping = false;
    board_.canSave = true;
    if (pyramid::TipManager* tips = Tips()) {
        // A save or combo hint that still shows closes first; then the mask fades and every card takes
        // taps again.
        if (tips->isSaveAreaTip || tips->isComboTip) tips->ExitTip(true, true);
        tips->ExitTip(true, true);
    }
}

// The common start of a step: nothing before it can be undone and only its highlight can be tapped.
// True when this is the step after the last, which ends the tutorial.
bool GameManager::TipStepFrame(int tipIndex) {
    board_.ClearUnDo();
    for (pyramid::Card* view : views_)
        if (view) view->colliderOn = false;
    return level_ >= 1 && level_ <= static_cast<int>(tipStep.size()) &&
           tipIndex > tipStep[static_cast<std::size_t>(level_ - 1)];
}

namespace {

// The highlight of a take: the table card the step names and the waste top it goes onto.
struct TakeTip {
    int card = -1;
    bool ok = false;  // both cards are there and the take is allowed
};

// `fromEnd` 1 is the last card of the table list. The take must be allowed against the waste top.
TakeTip TableTakeTip(const pyramid::Board& board, int fromEnd) {
    TakeTip tip;
    const auto& table = board.tableCardList();
    if (static_cast<int>(table.size()) < fromEnd) return tip;
    tip.card = table[table.size() - static_cast<std::size_t>(fromEnd)];
    const pyramid::CardState& card = board.card(tip.card);
    tip.ok = !board.usedCardList().empty() && !card.isPressed && !card.Blocked() &&
             pyramid::Board::Adjoins(card.cardValue, board.currentValue);
    return tip;
}

}  // namespace

engine::Routine GameManager::Stage_1_Tip(int tipIndex) {
    const bool last = TipStepFrame(tipIndex);
    co_await engine::Wait(0.3f);
    if (!isTiping) co_return;
    const TakeTip tip = TableTakeTip(board_, 1);
    pyramid::TipManager* tips = Tips();
    if (tip.card >= 0 && !board_.usedCardList().empty() && tips) {
        pyramid::Card* card = views_[static_cast<std::size_t>(tip.card)];
        pyramid::Card* waste = views_[static_cast<std::size_t>(board_.usedCardList().back())];
        int order = 0;
        tips->ShowTip({card, waste}, {RestingPlace(tip.card, order), usedPos});
    }
    if (last || !tip.ok) {
        if (!last)
            engine::log::Warn("GameManager: the tutorial of level {} cannot show step {}; it ends", level_,
                              tipIndex);
        EndTutorial();
    }
}

engine::Routine GameManager::Stage_10_Tip(int tipIndex) {
    const bool last = TipStepFrame(tipIndex);
    if (last) {
        EndTutorial();
        co_return;
    }
    co_await engine::Wait(0.6f);
    if (!isTiping) co_return;
    const TakeTip tip = TableTakeTip(board_, 1);
    if (pyramid::TipManager* tips = Tips(); tips && tip.ok) {
        pyramid::Card* card = views_[static_cast<std::size_t>(tip.card)];
        pyramid::Card* waste = views_[static_cast<std::size_t>(board_.usedCardList().back())];
        int order = 0;
        tips->ShowTip({card, waste}, {RestingPlace(tip.card, order), usedPos});
    } else {
        engine::log::Warn("GameManager: the tutorial of level 10 cannot show its step; it ends");
        EndTutorial();
    }
}

engine::Routine GameManager::Stage_17_Tip(int tipIndex) {
    const bool last = TipStepFrame(tipIndex);
    pyramid::TipManager* tips = Tips();
    if (last || !tips) {
        EndTutorial();
        co_return;
    }
    bool shown = false;
    if (tipIndex == 1) {
        // Park the waste top: the slot takes it when there is a card to draw after it.
        co_await engine::Wait(0.3f);
        if (!isTiping) co_return;
        const auto& used = board_.usedCardList();
        if (!used.empty() && !board_.handCardList().empty() && board_.savedCard() < 0) {
            pyramid::Card* waste = views_[static_cast<std::size_t>(used.back())];
            tips->ShowSaveAreaTip(waste, usedPos, savePos);
            shown = true;
        }
    } else if (tipIndex == 2 || tipIndex == 4) {
        board_.canSave = false;
        co_await engine::Wait(0.6f);
        if (!isTiping) co_return;
        const TakeTip tip = TableTakeTip(board_, tipIndex == 2 ? 1 : 4);
        if (tip.ok) {
            pyramid::Card* card = views_[static_cast<std::size_t>(tip.card)];
            pyramid::Card* waste = views_[static_cast<std::size_t>(board_.usedCardList().back())];
            int order = 0;
            tips->ShowTip({card, waste}, {RestingPlace(tip.card, order), usedPos});
            shown = true;
        }
        if (tipIndex == 4 && shown) {
            co_await engine::Wait(0.2f);
            board_.canSave = true;
        }
    } else if (tipIndex == 3) {
        // Fetch the parked card; the table card it goes with glows beside it.
        board_.canSave = false;
        co_await engine::Wait(0.8f);
        if (!isTiping) co_return;
        const auto& table = board_.tableCardList();
        if (board_.savedCard() >= 0 && table.size() >= 4) {
            TakeTip tip;
            tip.card = table[table.size() - 4];
            pyramid::Card* saved = views_[static_cast<std::size_t>(board_.savedCard())];
            pyramid::Card* card = views_[static_cast<std::size_t>(tip.card)];
            int order = 0;
            tips->ShowTip({saved, card}, {savePos, RestingPlace(tip.card, order)});
            shown = true;
            co_await engine::Wait(0.2f);
            board_.canSave = true;
        }
    }
    if (!shown) {
        engine::log::Warn("GameManager: the tutorial of level 17 cannot show step {}; it ends", tipIndex);
        EndTutorial();
    }
}

engine::Routine GameManager::Stage_34_Tip(int tipIndex) {
    const bool last = TipStepFrame(tipIndex);
    pyramid::TipManager* tips = Tips();
    if (last || !tips) {
        EndTutorial();
        co_return;
    }
    co_await engine::Wait(0.3f);
    if (!isTiping) co_return;
    // The hint explains the goal; the table comes back at the first tap, and the next take ends it.
    tips->ShowComboTip({}, {}, true);
}

void GameManager::ShowScaleTip(bool show) {
    canMove_ = !show;
    if (pyramid::TipManager* tips = Tips()) tips->ShowScaleTip(show);
}
