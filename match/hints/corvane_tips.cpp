/*
 * Searches the board for the best move and shows it, as a glow after idle time or as a masked
 * pointer during the tutorial. Attach ties this to the board's signals: frames check the idle
 * time, while draws, pairs and absorbs count down guidSteps. Each way of showing calls HideTips
 * first and FindTipsCards second, because both work on tips_ and a list replaced too early would
 * leave old cards glowing. While guidSteps is above zero, idle and instant hints stay off.
 */
#include "match/hints/corvane_tips.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/prefabs.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/time/device_clock.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_tweens.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/data/level_data_manager.h"
#include "match/board/corvane.h"
#include "match/card_controller.h"
#include "match/level_data_cv.h"
#include "match/score/score_add_model.h"

namespace {

constexpr float kMaskAlpha = 0.5f;
constexpr float kMaskFadeSeconds = 0.5f;
constexpr float kPointerFadeSeconds = 0.3f;
constexpr float kPointerHideSeconds = 0.2f;

bool Open(const CardController* card) {
    return card && card->IsSelectable() && card->model().isFaceUp;
}

engine::DateTime Now() {
    return engine::DeviceClock::Installed()->Now();
}

// The fade starts from the sprite's current alpha, so a caller that wants a fade-in must set the
// alpha to 0 first.
void FadeSprite(engine::SpriteRenderer& sprite, float to, float seconds) {
    engine::SpriteRenderer* s = &sprite;
    engine::Tween::To<float>([s] { return s->color.a; }, [s](float a) { s->color.a = a; }, to, seconds)
        .SetTarget(sprite);
}

int GuideStepsLeft() {
    return LevelDataCV::Instance().guidSteps;
}

}  // namespace

void CorvaneTips::Start() {
    // Connections may already exist from a direct Attach call; they are kept, so Start does not
    // switch to another board.
    if (!connections_.empty()) return;
    if (Corvane* corvane = Board()) {
        Attach(*corvane);
    } else {
        engine::log::Error("CorvaneTips: no board on the game screen; hints are off");
    }
}

void CorvaneTips::OnDestroy() {
    // The handlers capture `this`, so they must not outlive the component.
    connections_.clear();
}

Corvane* CorvaneTips::Board() const {
    return board ? board : Corvane::Instance();
}

void CorvaneTips::Attach(Corvane& corvane) {
    board = &corvane;
    // Dropping the old connections first keeps a second Attach from running every handler twice.
    connections_.clear();
    connections_.push_back(corvane.onHideTips.Connect([this] { HideTips(); }));
    connections_.push_back(corvane.onFrame.Connect([this] { CheckTips(); }));
    connections_.push_back(corvane.onTutorialCheck.Connect([this] { CheckGuide(); }));
    // The missed-pair search runs at once, while the signal is being handled. The instant hint
    // waits, and whether it may show is judged when it fires, after the step count has dropped.
    connections_.push_back(corvane.onBeforeDraw.Connect([this] {
        CheckTipMiss();
        CheckFinishOneStepGuide();
        Invoke("ShowTipsRightNow", kInstantHintDelay, [this] { ShowTipsRightNow(); });
    }));
    connections_.push_back(corvane.onAfterPair.Connect([this] {
        CheckFinishOneStepGuide();
        Invoke("ShowTipsRightNow", kInstantHintDelay, [this] { ShowTipsRightNow(); });
    }));
    // Unlike a pair, an absorb delays the step count itself and asks for no instant hint.
    connections_.push_back(corvane.onAfterAbsorb.Connect([this] {
        Invoke("CheckFinishOneStepGuide", kInstantHintDelay, [this] { CheckFinishOneStepGuide(); });
    }));
}

// Leaves two cards for a playable pair, one stock card when there is no pair, or nothing. The
// result is stored in tips_ and copied to the board's tipsCards; without a board it is empty.
std::vector<CardController*> CorvaneTips::FindTipsCards() {
    tips_.clear();
    Corvane* corvane = Board();
    if (!corvane) {
        engine::log::Error("CorvaneTips: no board to search");
        return tips_;
    }
    const auto& table = corvane->tableCards;
    CardController* reserveTop = corvane->reserveCards[0].empty() ? nullptr : corvane->reserveCards[0].back();
    if (!Open(reserveTop) && reserveTop && !reserveTop->IsSelectable()) reserveTop = nullptr;
    const bool reserveOpen = reserveTop && reserveTop->IsSelectable();

    int bestValue = -1;
    std::vector<CardController*> best;
    // Only a strictly higher value replaces the best pair, so the search order settles ties:
    // values 1, 3, 3 keep the first 3. Starting from -1 lets a value of 0 win.
    auto consider = [&](int value, CardController* a, CardController* b) {
        if (value > bestValue) {
            bestValue = value;
            best = {a, b};
        }
    };
    auto matchValue = [](const CardController& a, const CardController& b) {
        return static_cast<int>(ScoreAddModel::GetMatchType(a.model().cardKind, b.model().cardKind));
    };
    // Suit-symbol pairs on the table, then with the open reserve; then matches in the same order.
    for (std::size_t i = 0; i < table.size(); ++i)
        for (std::size_t j = i + 1; j < table.size(); ++j)
            if (Open(table[i]) && Open(table[j]) && Corvane::IsTwoCardKindFillable(*table[i], *table[j]))
                consider(kFillPairValue, table[i], table[j]);
    // Searched after the table, so a table pair of the same value is preferred to one that uses
    // the reserve.
    if (reserveOpen)
        for (CardController* card : table)
            if (Open(card) && Corvane::IsTwoCardKindFillable(*card, *reserveTop))
                consider(kFillPairValue, card, reserveTop);
    // A match found from here on replaces a suit-symbol pair only if its value is above
    // kFillPairValue.
    for (std::size_t i = 0; i < table.size(); ++i)
        for (std::size_t j = i + 1; j < table.size(); ++j)
            if (Open(table[i]) && Open(table[j]) && Corvane::IsTwoCardsMatchable(*table[i], *table[j]))
                consider(matchValue(*table[i], *table[j]), table[i], table[j]);
    if (reserveOpen)
        for (CardController* card : table)
            if (Open(card) && Corvane::IsTwoCardsMatchable(*card, *reserveTop))
                consider(matchValue(*card, *reserveTop), card, reserveTop);

    if (!best.empty()) {
        tips_ = best;
    } else if (!corvane->leftCards.empty() && corvane->leftCards.front()) {
        // A single card points at the stock; CheckTipMiss tells it from a pair by the list's size.
        tips_ = {corvane->leftCards.front()};
    }
    corvane->tipsCards = tips_;
    return tips_;
}

void CorvaneTips::CheckTips() {
    Corvane* corvane = Board();
    if (!corvane || GuideStepsLeft() > 0 || corvane->isFinish) return;
    const float delay = LevelDataManager::Instance().CurrentLevel() == 2 ? kIdleSecondsLevel2 : kIdleSeconds;
    if ((Now() - corvane->lastAcionTime).TotalSeconds() <= delay) return;
    HideTips();
    FindTipsCards();
    // Restarts the idle clock. Without it the search and the glow would be repeated on every
    // following frame; now the next hint waits a full delay.
    corvane->lastAcionTime = Now();
    Glow(tips_);
}

void CorvaneTips::ShowTipsRightNow() {
    // Instant hints are for levels up to 1, once the tutorial steps are used up.
    if (GuideStepsLeft() > 0 || LevelDataManager::Instance().CurrentLevel() > 1) return;
    HideTips();
    FindTipsCards();
    Glow(tips_);
}

void CorvaneTips::CheckTipMiss() {
    HideTips();
    FindTipsCards();
    // Two cards mean a pair could still be played when the draw began. A lone stock card is no
    // miss, so it gets neither sound nor shake.
    if (tips_.size() != 2) return;
    if (auto* audio = AudioManager::Instance()) audio->PlayEffect("should_undo");
    for (CardController* card : tips_)
        Shake(*card);
}

void CorvaneTips::Glow(const std::vector<CardController*>& cards) {
    for (CardController* card : cards)
        if (card) card->SetIsGuide(true);
}

void CorvaneTips::Shake(CardController& card) {
    engine::Transform& t = card.transform();
    // Stops earlier tweens on the transform, which would fight the shake over the same position.
    engine::DoKill(t);
    // Home height from the record, not the current one: a shake cut off halfway would otherwise
    // make the card drift. From y 40 it goes to 40 + h, 40 - h, 40 + h and back to 40 in 0.6
    // seconds, h being kShakeHeight.
    const float y = card.model().pos.y;
    auto s = engine::Tween::Sequence();
    s.Append(engine::DoLocalMoveY(t, y + kShakeHeight, 0.1f).SetEase(engine::Ease::OutSine))
        .Append(engine::DoLocalMoveY(t, y - kShakeHeight, 0.2f).SetEase(engine::Ease::InOutSine))
        .Append(engine::DoLocalMoveY(t, y + kShakeHeight, 0.2f).SetEase(engine::Ease::InOutSine))
        .Append(engine::DoLocalMoveY(t, y, 0.1f).SetEase(engine::Ease::OutSine));
}

// Moves the card's renderers together, children included, so that its parts are not split between
// two layers.
void CorvaneTips::SetCardLayer(CardController& card, const char* layer) {
    for (engine::Renderer* renderer : card.gameObject().GetComponentsInChildren<engine::Renderer>(true))
        renderer->SetSortingLayerName(layer);
}

// Undoes both Glow and CheckGuide: glow off, card layer restored, pointers removed, lists emptied
// and the mask faded out. Cards that never had a pointer just skip that part.
void CorvaneTips::HideTips() {
    Corvane* corvane = Board();
    for (CardController* card : tips_) {
        if (!card) continue;
        card->SetIsGuide(false);
        SetCardLayer(*card, kCardLayer);
        engine::GameObject* glow = card->imageGuide ? &card->imageGuide->gameObject() : nullptr;
        engine::GameObject* pointer = glow ? glow->FindChild("CardGuide") : nullptr;
        if (!pointer) continue;
        // A stock card loses its pointer at once; on other cards it fades out first.
        if (card->model().location == CardLocation::Left) {
            engine::Destroy(pointer);
            continue;
        }
        // The new name keeps lookups of "CardGuide" from finding the fading pointer in place of
        // one that CheckGuide adds meanwhile.
        pointer->SetName("CardGuideHiding");
        if (engine::GameObject* image = pointer->FindChild("Image")) {
            if (auto* sprite = image->GetComponent<engine::SpriteRenderer>())
                FadeSprite(*sprite, 0.0f, kPointerHideSeconds);
        }
        // Destruction waits exactly as long as the fade.
        engine::Destroy(pointer, kPointerHideSeconds);
    }
    tips_.clear();
    if (corvane) corvane->tipsCards.clear();
    if (MaskShown()) {
        engine::log::Info("hide Mask");
        // A fade-in still running would push the alpha up again.
        maskTween_.Kill();
        engine::Image* mask = guideMask;
        mask->SetColor(engine::Color(0, 0, 0, mask->color().a));
        // The mask stays active until the fade ends, so MaskShown is still true during it and
        // another HideTips restarts the fade from the alpha reached.
        maskTween_ = engine::DoFade(*mask, 0, kMaskFadeSeconds).OnComplete([mask] {
            mask->gameObject().SetActive(false);
        });
    }
}

bool CorvaneTips::MaskShown() const {
    return guideMask && guideMask->gameObject().activeSelf();
}

void CorvaneTips::CheckGuide() {
    Corvane* corvane = Board();
    if (!corvane || GuideStepsLeft() <= 0 || !corvane->canTip) return;
    HideTips();
    FindTipsCards();
    if (!tips_.empty() && guideMask) {
        guideMask->gameObject().SetActive(true);
        guideMask->SetColor(engine::Color(0, 0, 0, 0));
        // HideTips may just have started a fade-out, whose completion would switch the mask off
        // under the new guide.
        maskTween_.Kill();
        maskTween_ = engine::DoFade(*guideMask, kMaskAlpha, kMaskFadeSeconds);
        engine::log::Info("show Mask");
    }
    for (CardController* card : tips_) {
        card->SetIsGuide(true);
        engine::GameObject* glow = card->imageGuide ? &card->imageGuide->gameObject() : nullptr;
        if (!glow) continue;
        engine::GameObject* pointer = engine::Prefabs::Instantiate(guidePrefab, scene(), glow);
        if (!pointer) continue;
        pointer->SetName("CardGuide");
        // Upright whatever the card's own turn.
        const engine::Vec3 euler = card->transform().localEulerAngles();
        // The pointer is a child of the glow and inherits the card's turn: a card at 30 degrees
        // gets a pointer at -30, which adds up to 0.
        pointer->transform().SetLocalEulerAngles({0, 0, -euler.z});
        // Done after the pointer is attached, so that its renderers change layer along with the
        // card's.
        SetCardLayer(*card, kGuideLayer);
        if (engine::GameObject* image = pointer->FindChild("Image")) {
            if (auto* sprite = image->GetComponent<engine::SpriteRenderer>()) {
                sprite->color = engine::Color(1, 1, 1, 0);
                FadeSprite(*sprite, 1.0f, kPointerFadeSeconds);
            }
        }
    }
}

// Each draw, pair or absorb uses up one step. Going from 2 to 1 schedules the next guide, and from
// 1 to 0 schedules none. Outside the tutorial the count runs below zero, which the tests here
// treat like 0.
void CorvaneTips::CheckFinishOneStepGuide() {
    LevelDataCV& level = LevelDataCV::Instance();
    --level.guidSteps;
    if (level.guidSteps > 0) Invoke("CheckGuide", kNextGuideDelay, [this] { CheckGuide(); });
}
