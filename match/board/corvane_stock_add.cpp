// Cards added to the stock: the level start's picks (a joker, three extra cards, turnover cards) and the
// pool cards that the more-cards offer and the boosters append.
#include <memory>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/prefabs.h"
#include "engine/core/random.h"
#include "engine/render/sprite_renderer.h"
#include "engine/time/routine.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween.h"
#include "match/board/corvane.h"
#include "match/card_controller.h"
#include "match/level_data_cv.h"
#include "match/undo/corvane_undo.h"

namespace {

// Where added cards fly in from: beyond the left edge of the 720-unit canvas.
constexpr float kEntryX = -360 - 150;

}  // namespace

void Corvane::AddCardsToLeftCards(int count, std::function<void()> onDone) {
    StartCoroutine(AddCardsRoutine(count, false, true, std::move(onDone)));
}

void Corvane::AddTurnOverToLeftCards(int count) {
    StartCoroutine(AddCardsRoutine(count, true, false, {}));
}

void Corvane::AddJokerToLeftCards(std::function<void()> onDone) {
    StartCoroutine(AddJokerRoutine(std::move(onDone)));
}

// The picked cards join the stock in a fixed order: joker, three extra cards, turnover cards.
// Input is switched on as the last step, once they are all in leftCards.
engine::Routine Corvane::PreBoostersRoutine(bool joker, bool add3, int turnOverCount) {
    co_await engine::Wait(1.0f);
    if (joker) co_await AddJokerRoutine({});
    // The level start's cards are part of the deal: the (empty) undo stack is not touched.
    if (add3) co_await AddCardsRoutine(3, false, false, {});
    if (turnOverCount > 0) {
        AddTurnOverToLeftCards(turnOverCount);
        // The turnover routine is started on its own rather than awaited, so this wait has to
        // cover it. Its nth card sets off n * 0.1 s in and flies for 0.5 s: with three cards the
        // last leaves at 0.3 s and lands at 0.8 s, which is 3 * 0.1 + 0.5.
        co_await engine::Wait(static_cast<float>(turnOverCount) * 0.1f + 0.5f);
    }
    co_await engine::Wait(0.3f);
    SetCanGameResponse(true);
}

// A count of zero adds nothing but still clears the undo stack, if asked, and calls onDone. An
// empty pool or a failed CreateCard skips just that card, so the stock can grow by less than
// count.
engine::Routine Corvane::AddCardsRoutine(int count, bool turnover, bool clearUndo,
                                         std::function<void()> onDone) {
    co_await engine::Wait(0.1f);
    const float startY = transformLeftStartPos ? transformLeftStartPos->localPosition().y : 0;
    for (int n = 0; n < count; ++n) {
        CardModel model;
        if (turnover) {
            model.cardType = CardTypeCV::turnover;
            model.location = CardLocation::Left;
            model.scale = LevelDataMngr().levelScale;
        } else if (auto pooled = LevelDataMngr().GetCardFromPair()) {
            model = *pooled;
        } else {
            engine::log::Error("Corvane: the level's pool has no card to add to the stock; card skipped");
            continue;
        }
        model.isFaceUp = false;
        CardController* card = CreateCard(model, rootLeft, "CardCorvane");
        if (!card) continue;
        card->SetPos(kEntryX, startY, 0);
        card->RefreshContent();
        // The card joins the list before its slot is worked out, so size - 1 is its own index:
        // with 10 cards already there it flies to slot 10. Taps on the stock answer for the front
        // card alone, so added cards wait behind the older ones.
        leftCards.push_back(card);
        card->gameObject().SetAsLastSibling();
        RenumberLeftCards();
        lostDeclared_ = false;
        card->transform().SetLocalEulerAngles({0, 0, 0});
        engine::DoLocalRotateBy(card->transform(), {0, 0, 360}, 0.5f);
        engine::DoLocalMove(card->transform(), LeftCardPos(static_cast<int>(leftCards.size()) - 1), 0.5f);
        // Shorter than the 0.5 s flight, so the cards follow each other in a stream and the last
        // is still flying when the loop ends.
        co_await engine::Wait(0.1f);
    }
    // Records made before the new cards came are dropped, so an undo cannot step back past their
    // arrival.
    if (clearUndo) CorvaneUndo::Clear();
    if (onDone) onDone();
}

engine::Routine Corvane::AddJokerRoutine(std::function<void()> onDone) {
    co_await engine::Wait(0.1f);
    const int insertPos =
        leftCards.empty() ? 0 : engine::Random::Global().Range(0, static_cast<int>(leftCards.size()));
    CardModel model;
    model.cardType = CardTypeCV::joker;
    model.cardKind = CardKind::joker;
    model.location = CardLocation::Left;
    model.scale = LevelDataMngr().levelScale;
    model.isFaceUp = true;
    CardController* joker = CreateCard(model, rootLeft, "CardCorvane");
    // onDone runs on this path too, so a caller that waits for it is not left hanging.
    if (!joker) {
        if (onDone) onDone();
        co_return;
    }
    joker->SetPos(0, 100, 0);
    // The joker shines as it comes in; the light fades as it turns down and goes when it lands.
    engine::Handle<engine::GameObject> backLight(
        engine::Prefabs::Instantiate("CardBackLight", scene(), &joker->gameObject()));
    if (!backLight) engine::log::Warn("Corvane: no \"CardBackLight\" for the level start's joker");
    joker->RefreshContent();
    engine::log::Info("insertPos ={}", insertPos);

    // Done before the insert, while i is still each card's old index. With five cards and
    // insertPos 2, cards 2, 3 and 4 slide to slots 3, 4 and 5, and slot 2 is free for the joker.
    for (std::size_t i = static_cast<std::size_t>(insertPos); i < leftCards.size(); ++i)
        engine::DoLocalMove(leftCards[i]->transform(), LeftCardPos(static_cast<int>(i) + 1),
                            kCardMoveSeconds);
    leftCards.insert(leftCards.begin() + insertPos, joker);
    // Child order runs opposite to list order, so the front card comes last among the siblings.
    // The size already counts the joker: with six cards and insertPos 2 it gets index 6 - 2 - 1 =
    // 3.
    joker->gameObject().SetSiblingIndex(static_cast<int>(leftCards.size()) - insertPos - 1);
    RenumberLeftCards();
    if (engine::GameObject* light = backLight.Get())
        for (engine::Renderer* renderer : light->GetComponentsInChildren<engine::Renderer>(true))
            renderer->SetSortingOrder(joker->sortingOrder() - 1);

    const float full = CardController::kViewScale * model.scale;
    joker->transform().SetLocalScale({0, 0, 0});
    engine::DoScale(joker->transform(), full, 0.8333333f).SetEase(engine::Ease::OutBack);
    // Outlasts the 0.83 s pop-up, so the joker reaches full size before it turns over.
    co_await engine::Wait(1.0f);

    if (engine::GameObject* light = backLight.Get())
        for (engine::SpriteRenderer* sprite : light->GetComponentsInChildren<engine::SpriteRenderer>(true)) {
            const engine::Color from = sprite->color;
            // The tween's getter and setter are separate lambdas that outlive this loop, so they
            // share the progress through a pointer. As v goes from 0 to 1 the colour moves to
            // white while alpha falls to 0: at v = 0.5 a red of 0.2 is 0.6 and an alpha of 1 is
            // 0.5.
            auto t = std::make_shared<float>(0.0f);
            engine::Tween::To<float>([t] { return *t; },
                                     [sprite, from, t](float v) {
                                         *t = v;
                                         sprite->color = engine::Color(
                                             from.r + (1 - from.r) * v, from.g + (1 - from.g) * v,
                                             from.b + (1 - from.b) * v, from.a * (1 - v));
                                     },
                                     1.0f, 0.5f)
                .SetTarget(*sprite);
        }
    joker->SetFaceUp(false);
    if (joker->transformCardSide) engine::DoLocalRotate(*joker->transformCardSide, {0, 180, 0}, 0.2f);
    engine::DoLocalMove(joker->transform(), LeftCardPos(insertPos), 0.5f).OnComplete([backLight] {
        if (engine::GameObject* light = backLight.Get()) {
            light->SetActive(false);
            engine::Destroy(light);
        }
    });
    // Called as the flight to the slot begins, not when it lands; the joker has been in leftCards
    // since before the pop-up.
    if (onDone) onDone();
}
