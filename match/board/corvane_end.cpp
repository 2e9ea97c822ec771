// The end of a level: the lost position and the win sequence.
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/time/routine.h"
#include "engine/tween/transform_tweens.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/avatar/avatar.h"
#include "foundation/panels/ui_manager.h"
#include "match/board/corvane.h"
#include "match/card_controller.h"

namespace {

constexpr engine::Vec3 kWinCardsEnd{-700, 800, 0};
constexpr float kWinCardSeconds = 0.6f;
// How often a waiting lose test looks again whether the work under way has ended.
constexpr float kSettleRecheck = 0.05f;

bool Open(const CardController& card) {
    return card.IsSelectable() && card.model().isFaceUp;
}

}  // namespace

bool Corvane::IsLostPosition() const {
    if (!leftCards.empty() || tableCards.empty()) return false;
    std::vector<const CardController*> open;
    for (const CardController* card : tableCards)
        if (Open(*card)) open.push_back(card);
    for (std::size_t i = 0; i < open.size(); ++i)
        for (std::size_t j = i + 1; j < open.size(); ++j)
            if (IsTwoCardsMatchable(*open[i], *open[j])) return false;
    if (const CardController* top = ReserveTop(); top && top->IsSelectable())
        for (const CardController* card : open)
            if (IsTwoCardsMatchable(*card, *top)) return false;
    // A suit-symbol card that can absorb is a move too.
    return !HasAvailableAbsorption();
}

std::shared_ptr<void> Corvane::HoldSettling() {
    std::shared_ptr<int> count = settling_;
    ++*count;
    return std::shared_ptr<void>(nullptr, [count](void*) { --*count; });
}

void Corvane::CheckGameEnd() {
    if (isFinish) return;
    // Halves still merging, a card still being absorbed or faces still turning may open a move: judge
    // the position once they are done, never on the way.
    if (IsSettling()) {
        if (loseTestWaiting_) return;
        loseTestWaiting_ = true;
        RecheckWhenSettled();
        return;
    }
    if (!IsLostPosition()) {
        lostDeclared_ = false;
        return;
    }
    // The same dead position found again (a later check of one move) does not open a second offer.
    if (lostDeclared_) return;
    lostDeclared_ = true;
    const int left = static_cast<int>(tableCards.size());
    engine::log::Info("Corvane: no move left with {} cards on the table", left);
    onLost.Raise(left);
    if (Avatar* avatar = Avatar::Instance()) avatar->DoFear1(true);
    UIManager::Instance().OpenPanel(UIPanelType::UIAddMovesAndBoosters);
}

void Corvane::RecheckWhenSettled() {
    Later(kSettleRecheck, [this] {
        if (IsSettling()) return RecheckWhenSettled();
        loseTestWaiting_ = false;
        CheckGameEnd();
    });
}

void Corvane::RunLoseTestLater(float delay) {
    Later(delay, [this] { CheckGameEnd(); });
}

void Corvane::DoFinishAnimation() {
    isFinish = true;
    SetCanGameResponse(false);
    StartCoroutine(WinRoutine());
}

engine::Routine Corvane::WinRoutine() {
    HideTips();
    const std::vector<CardController*> cards = leftCards;
    for (std::size_t i = 0; i < cards.size(); ++i) {
        engine::Transform& t = cards[i]->transform();
        const float delay = static_cast<float>(i) * 0.1f;
        const engine::Vec3 half = t.localScale() * 0.5f;
        engine::DoScale(t, half, kWinCardSeconds).SetDelay(delay);
        engine::DoLocalRotateBy(t, {0, 0, 720}, kWinCardSeconds).SetDelay(delay);
        engine::DoLocalMove(t, kWinCardsEnd, kWinCardSeconds).SetDelay(delay).OnComplete(Guard([this] {
            onWinCardArrived.Raise();
        }));
    }
    for (std::size_t i = 0; i < cards.size(); ++i) {
        if (AudioManager* audio = AudioManager::Instance()) audio->PlayEffect("card_up");
        co_await engine::Wait(0.1f);
    }
    co_await engine::Wait(0.5f);
    if (onWinAnimationDone.ListenerCount() == 0)
        engine::log::Info("Corvane: level won; nothing shows the level's end");
    onWinAnimationDone.Raise();
}
