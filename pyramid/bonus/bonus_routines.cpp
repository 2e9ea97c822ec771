// The controller's routines for what a bonus or a reward brings: the bonus card's show and discard, the
// joker bought onto the waste pile, the card-bonus meter's card under the draw pile, the combo rewards'
// cards and joker flown onto it (and the two older reward routines kept beside them), and the widgets'
// hooks on the board.
#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/transform_tweens.h"
#include "foundation/art/art_library.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/avatar/avatar.h"
#include "pyramid/bonus/ui_boss_card_count.h"
#include "pyramid/bonus/ui_card_bonus.h"
#include "pyramid/card.h"
#include "pyramid/combo/combo_bonus.h"
#include "pyramid/display/game_ui_manager.h"
#include "pyramid/game_manager.h"
#include "pyramid/layout/cell_codes.h"

namespace {

void Sound(SoundName name) {
    if (AudioManager* audio = AudioManager::instance()) audio->PlaySound(name);
}

void Effect(const char* name) {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayEffect(name);
}

}  // namespace

// -1 means that nothing has been dealt yet, which callers can tell from 0, an empty draw pile.
int GameManager::GetHandCardCount() const {
    if (!started_ && board_.cards().empty()) return -1;
    return static_cast<int>(board_.handCardList().size());
}

// The reward routines switch input off before their first wait and set it again at the end, so no
// tap lands between their steps.
void GameManager::InputOn(bool on) {
    canTouch = on;
    canTouchUI = on;
}

// Each hold needs exactly one ReleaseEndCheck. The routines below therefore do their early exits
// before taking it and have no exit between the two.
void GameManager::HoldEndCheck() {
    board_.BeginPending();
}

// The hold goes first: the board does not judge the piles while a bonus is pending, so a check
// made before that would decide nothing.
void GameManager::ReleaseEndCheck() {
    board_.FinishPending();
    OnPickComplete();
}

void GameManager::InitBonusWidgets() {
    // Every table take fills the meter and lights the combo bar; a draw clears the bar.
    board_.onTableTake = [this](int cardId) {
        // Views are indexed by card id. A card that the board has added but Refresh has not yet
        // shown has no view, and the effect then starts from the origin.
        const pyramid::Card* view =
            cardId < static_cast<int>(views_.size()) ? views_[static_cast<std::size_t>(cardId)] : nullptr;
        const engine::Vec3 at = view ? view->transform().position() : engine::Vec3{};
        if (pyramid::GameUIManager* ui = pyramid::GameUIManager::instance()) ui->ChangeCardBonus(1, at);
        // The flag is true for colour 0, which the rules count as red.
        if (pyramid::ComboBonus* bar = pyramid::ComboBonus::Instance())
            bar->AddCombo(board_.card(cardId).cardColor == 0, at);
    };
    board_.onDrawn = [](int) {
        if (pyramid::ComboBonus* bar = pyramid::ComboBonus::Instance()) bar->ClearCombo();
        if (pyramid::GameUIManager* ui = pyramid::GameUIManager::instance()) ui->ChangeCardBonus(0, {});
    };
    // Takes back the one step that the take added to the meter; the combo bar is left as it is.
    board_.onTakeUndone = [this](int cardId) {
        const pyramid::Card* view =
            cardId < static_cast<int>(views_.size()) ? views_[static_cast<std::size_t>(cardId)] : nullptr;
        if (pyramid::GameUIManager* ui = pyramid::GameUIManager::instance())
            ui->ChangeCardBonus(-1, view ? view->transform().position() : engine::Vec3{});
    };
    RefreshBonusHud();
}

void GameManager::RefreshBonusHud() {
    if (pyramid::GameUIManager* ui = pyramid::GameUIManager::instance())
        ui->ShowBossCardCount(static_cast<int>(board_.bossCardList().size()));
}

// Ids are indexes into the board's cards, so one left over from an interrupted flight could name a
// different card after a new deal.
void GameManager::ResetBonusWidgets() {
    // (The meter and the boss-joker count are reset with the rest of the display.)
    flying_.clear();
}

void GameManager::ShowBonusDrawn(pyramid::PendingBonus bonus) {
    // The bonus card is looked up as the waste top, so this has to run before the board discards
    // it.
    if (bonus == pyramid::PendingBonus::Leaf || board_.usedCardList().empty()) return;
    // The bonus mark swells on the drawn card while it waits.
    const pyramid::Card* view = views_[static_cast<std::size_t>(board_.usedCardList().back())];
    if (!view || !view->overlay) return;
    engine::Transform& mark = view->overlay->transform();
    const float pulse = bonus == pyramid::PendingBonus::Candy ? 0.35f : 0.25f;
    engine::DoPunchScale(mark, {pulse, pulse, 0}, 1.2f, 4, 0.6f);
    Sound(SoundName::UseCardBonus);
}

// Reads the waste top, so it must be called before Board::DiscardWasteTop takes the card away.
void GameManager::DiscardBonusView() {
    engine::GameObject* root = world.Get();
    if (!root || board_.usedCardList().empty()) return;
    const int id = board_.usedCardList().back();
    pyramid::Card* view = views_[static_cast<std::size_t>(id)];
    if (!view) return;
    // A copy of the spent card tips over and falls away; the card itself leaves the waste pile.
    pyramid::Card& falling = pyramid::Card::Create(*root);
    falling.gameObject().SetName("DiscardedBonus");
    falling.Show(board_.card(id), view->order());
    engine::Transform& t = falling.transform();
    t.SetLocalPosition(view->transform().localPosition());
    t.SetLocalScale(view->transform().localScale());
    engine::DoLocalRotate(t, {0, 0, 30}, 0.5f);
    // The fall lasts 0.8 s and the tilt 0.5 s, so hanging the removal on the fall lets both finish
    // first.
    engine::DoLocalMoveY(t, -22, 0.8f).OnComplete([object = &falling.gameObject()] {
        engine::Destroy(object);
    });
}

// Flies a card that the board already holds from a point in the world root's local space to its
// resting place. The rules count the card from the moment it was added; only the picture travels.
void GameManager::FlyIn(int cardId, engine::Vec3 from, float seconds, float fromScale, bool wobble) {
    if (cardId < 0) return;
    // Listed before Refresh, so the card already counts as in flight when its view is made.
    flying_.push_back(cardId);
    Refresh();  // makes the new card's view
    pyramid::Card* view =
        cardId < static_cast<int>(views_.size()) ? views_[static_cast<std::size_t>(cardId)] : nullptr;
    if (!view) {
        // Without a view no tween will ever finish, so the id has to be removed here or it would
        // stay listed as flying.
        flying_.erase(std::remove(flying_.begin(), flying_.end(), cardId), flying_.end());
        return;
    }
    int order = 0;
    const engine::Vec3 rest = RestingPlace(cardId, order);
    engine::Transform& t = view->transform();
    // Stops any tween already running on this transform, which would pull against the flight.
    engine::DoKill(t);
    t.SetLocalPosition(from);
    t.SetLocalScale({fromScale, fromScale, 1});
    engine::DoScale(t, {1.1f, 1.1f, 1}, seconds);
    // The callback holds a reference to the view's transform, so the view has to live until the
    // flight ends.
    engine::DoLocalMove(t, rest, seconds)
        .SetEase(wobble ? engine::Ease::InOutSine : engine::Ease::OutQuad)
        .OnComplete([this, cardId, &t, wobble] {
            flying_.erase(std::remove(flying_.begin(), flying_.end(), cardId), flying_.end());
            if (!wobble) return;
            Effect("card_bonuscard");
            // The delays chain the three turns: 0.05 s to one side, 0.1 s across, then 0.05 s back
            // to upright, 0.2 s in all.
            engine::DoLocalRotate(t, {0, 0, -5}, 0.05f);
            engine::DoLocalRotate(t, {0, 0, 5}, 0.1f).SetDelay(0.05f);
            engine::DoLocalRotate(t, {0, 0, 0}, 0.05f).SetDelay(0.15f);
        });
}

engine::Routine GameManager::AddJokerFromLeft(engine::Vec3 fromWorld) {
    Sound(SoundName::PickTableCard);
    canTouchUI = false;
    // The joker is the waste top from here on and the undo history is gone, before anything has
    // moved on screen.
    const int id = board_.BuyJoker();
    engine::Vec3 from = fromWorld;
    // Positions are set and tweened in the root's local space, so the world point is converted
    // first.
    if (engine::GameObject* root = world.Get()) from = root->transform().InverseTransformPoint(fromWorld);
    flying_.push_back(id);
    Refresh();
    if (pyramid::Card* view =
            id < static_cast<int>(views_.size()) ? views_[static_cast<std::size_t>(id)] : nullptr) {
        int order = 0;
        const engine::Vec3 rest = RestingPlace(id, order);
        engine::Transform& t = view->transform();
        engine::DoKill(t);
        t.SetLocalPosition(from);
        t.SetLocalScale({1.1f, 1.1f, 1});
        // The raised order draws the joker over its neighbours on the way; the Refresh on landing
        // follows once the id has left the flying list.
        view->Show(board_.card(id), order + 5);
        // Two full turns, so the card lands upright.
        engine::DoLocalRotateBy(t, {0, 0, -720}, 0.5f);
        engine::DoLocalMove(t, rest, 0.5f).SetEase(engine::Ease::OutSine).OnComplete([this, id] {
            flying_.erase(std::remove(flying_.begin(), flying_.end(), id), flying_.end());
            Refresh();
        });
    } else {
        flying_.pop_back();
    }
    // Input returns after 0.1 s of a 0.5 s flight, as a tap is judged by the board, where the
    // joker already lies on the waste pile.
    co_await engine::Wait(0.1f);
    InputOn(true);
}

engine::Routine GameManager::AddBonusCard(engine::Vec3 pos) {
    (void)pos;
    if (!started_ || isGameOver) co_return;
    HoldEndCheck();
    if (Avatar* avatar = Avatar::Instance()) avatar->DoSmile2(false);
    InputOn(false);
    Sound(SoundName::UseCardBonus);
    // A burst on the draw pile's top card.
    if (engine::GameObject* root = world.Get()) {
        engine::GameObject* burst = root->CreateChild("CardBonusEffect");
        // Each card in the pile brings the burst 0.1 nearer: with 12 cards it sits at -1.2 from
        // the pile's base.
        burst->transform().SetLocalPosition(
            handPos + engine::Vec3{0, 0, -0.1f * static_cast<float>(board_.handCardList().size())});
        burst->transform().SetLocalScale({2, 2, 1});
        auto* sprite = burst->AddComponent<engine::SpriteRenderer>();
        sprite->sprite = ArtLibrary::Get("play/sparkle");
        sprite->SetSortingLayerName("Play");
        engine::Destroy(burst, 1);
    }
    co_await engine::Wait(0.3f);
    co_await engine::Wait(0.5f);
    // The level may have ended during the 0.8 s of waiting. No card is added then, but the hold
    // below is still released.
    if (!isGameOver) {
        // The card goes under the pile and is drawn last, so the order of the cards above it does
        // not change.
        board_.AddBottomHandCard();
        Refresh();
    }
    InputOn(!isGameOver);
    ReleaseEndCheck();
}

engine::Routine GameManager::DoBonusCards(int cardCount, int fixedCard, engine::Vec3 starPos) {
    if (isGameOver || !started_) co_return;
    // Without the hold, a move that used up the draw pile could be judged before the reward cards
    // reach it.
    HoldEndCheck();
    InputOn(false);
    engine::Vec3 from = starPos;
    if (engine::GameObject* root = world.Get()) from = root->transform().InverseTransformPoint(starPos);
    // The ranks are chosen against the table as it stands when the reward comes.
    const std::vector<int> ranks = board_.MatchedRanks(cardCount, fixedCard);
    // A level that ends midway stops the deal; cards already added stay in the pile.
    for (int i = 0; i < cardCount && !isGameOver; ++i) {
        Sound(SoundName::PickTableCard);
        FlyIn(board_.AddHandCard(ranks[static_cast<std::size_t>(i)]), {from.x, from.y, 0}, 1.5f, 0.5f, true);
        co_await engine::Wait(0.1f);
    }
    // The last card started 0.1 s before this wait and flies for 1.5 s, so it is still listed as
    // flying at the Refresh below.
    co_await engine::Wait(1.3f);
    Refresh();
    InputOn(!isGameOver);
    ReleaseEndCheck();
}

engine::Routine GameManager::DoBonusJoker(int cardCount, engine::Vec3 starPos) {
    if (isGameOver || !started_) co_return;
    HoldEndCheck();
    InputOn(false);
    engine::Vec3 from = starPos;
    if (engine::GameObject* root = world.Get()) from = root->transform().InverseTransformPoint(starPos);
    for (int i = 0; i < cardCount && !isGameOver; ++i) {
        Sound(SoundName::PickTableCard);
        FlyIn(board_.AddHandJoker(), {from.x, from.y, 0}, 1.0f, 0.5f, true);
        co_await engine::Wait(0.2f);
    }
    // With the 0.2 s pause after the last joker this makes 1.0 s, the length of its flight.
    co_await engine::Wait(0.8f);
    Refresh();
    InputOn(!isGameOver);
    ReleaseEndCheck();
}

// Differs from DoBonusCards in the picture only: the cards start from a fixed point in the root's
// local space, keep one size and land without a wobble.
engine::Routine GameManager::ComboBonusNormal(int cardCount, int fixedCard) {
    if (isGameOver || !started_) co_return;
    HoldEndCheck();
    InputOn(false);
    const std::vector<int> ranks = board_.MatchedRanks(cardCount, fixedCard);
    for (int i = 0; i < cardCount && !isGameOver; ++i) {
        Sound(SoundName::PickTableCard);
        FlyIn(board_.AddHandCard(ranks[static_cast<std::size_t>(i)]), {8, 11, 0}, 1.0f, 1.1f, false);
        co_await engine::Wait(0.2f);
    }
    co_await engine::Wait(0.8f);
    Refresh();
    InputOn(!isGameOver);
    ReleaseEndCheck();
}

engine::Routine GameManager::ComboBonusJoker(int cardCount) {
    if (isGameOver || !started_) co_return;
    InputOn(false);
    for (int i = 0; i < cardCount && !isGameOver; ++i) {
        Sound(SoundName::PickTableCard);
        // Added one at a time so that each joker sets off 0.2 s after the one before. A count of 1
        // returns exactly one id, which makes front() valid.
        const std::vector<int> added = board_.AddBossJokers(1);
        FlyIn(added.front(), {8, 11, 0}, 1.0f, 1.1f, false);
        co_await engine::Wait(0.2f);
    }
    co_await engine::Wait(0.8f);
    Refresh();
    // Input stays off if the level ended while the jokers were flying.
    InputOn(!isGameOver);
}
