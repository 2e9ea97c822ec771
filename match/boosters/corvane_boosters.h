#pragma once
// What the in-play boosters do to the board: a joker (or a lucky-suit card) flown onto the open reserve,
// five pool cards added to the stock, the fireworks that blow up to five open table cards into the
// stock, and the wand that sends one chosen table card there. Each of them empties the undo stack, so no
// move made before it can be taken back.
//
// One per game screen; the routines run here, so a button that hides does not cut a booster short.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/lifetime.h"
#include "engine/core/math.h"
#include "engine/time/routine.h"
#include "foundation/core/mono_singleton.h"
#include "match/card_model.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class CardController;
class Corvane;

class CorvaneBoosters : public MonoSingleton<CorvaneBoosters> {
  public:
    // A card flown onto the reserve ends at this fraction of the level's scale (48/55, the view's size).
    static constexpr float kFlownScale = 0.8727273f;
    static constexpr int kMaxFireworkHits = 5;
    static constexpr int kFireworkPasses = 5;
    static constexpr float kFireworkHitSeconds = 0.2f;
    static constexpr float kFireworkPassWait = 0.3f;
    static constexpr float kFireworkFinishWait = 0.6f;
    static constexpr float kBombSeconds = 0.5f;
    static constexpr float kWandSeconds = 0.9166667f;
    static constexpr int kFiveCards = 5;

    // The board worked on; the published board when not set.
    Corvane* board = nullptr;
    // Prefabs of the effects.
    std::string wandEffectPrefab = "MagicWandEffect";
    std::string cardTrailPrefab = "ParticleCardTrail";

    // The bar's buttons, left to right, laid out side by side, `slotStep` apart, whichever of them show.
    std::vector<engine::GameObject*> barSlots;
    float slotStep = 86;
    // The free wand's button: a developer's aid (it clears any level for nothing), shown only while the
    // developer keys are on.
    engine::GameObject* objDeveloperWand = nullptr;

    // Each level start: the wand shows or goes by the developer-keys setting, and the bar closes up.
    void OnEnable() override;
    // A booster cut short by the screen going away leaves input on and nothing marked as running.
    void OnDisable() override;

    // A joker flies from (x, y, z) onto the open reserve: world coordinates when `isGlobalPos`, else in
    // the reserve root's space. False (logged) without a board.
    bool AddJokerToReserveCards(float x, float y, float z, bool isGlobalPos);
    // A lucky-suit card (LuckySpade .. LuckyDiamond) flies from (x, y, z), in the reserve root's space.
    bool AddLuckCardToReserveCards(CardTypeCV cardType, float x, float y, float z);
    // Five pool cards to the stock's end; undo is emptied when they are in.
    bool AddFiveCardsToLeftCards();

    // Fireworks fired from `startPos` (a button's picture): up to five open table cards, last-listed
    // first, over up to five passes. With no target `refund` runs (it gives back whatever was paid) and
    // the player may tap again at once. False (logged) when it cannot start (no board, already running).
    bool UseFireworks(engine::Transform& startPos, std::string rocketPrefab, std::string blastPrefab,
                      std::function<void()> refund);
    // The wand on one uncovered table card.
    bool RemoveTableCardByWand(CardController& card);

    bool fireworksRunning() const { return fireworksRunning_; }
    bool wandRunning() const { return wandRunning_; }

    // Fireworks target: an open table card that is no triangle half, letter, suit symbol or vine.
    static bool IsFireworkTarget(const CardController& card);

  private:
    Corvane* Board() const;
    engine::Routine FireworksRoutine(engine::Handle<engine::GameObject> startPos, std::string rocketPrefab,
                                     std::string blastPrefab, std::function<void()> refund);
    engine::Routine BombTableCard(engine::Handle<CardController> card, std::string blastPrefab);
    engine::Routine WandRoutine(engine::Handle<CardController> card);
    void FireRocket(engine::Transform& startPos, const std::string& rocketPrefab, const CardController& card);
    // A card removed alone: to the stock's front, scored as a pair of its colour, then letters and vines.
    void SendRemovedCardToLeft(CardController& card);
    void SetInput(bool on);
    // The world point of the open reserve's top place.
    engine::Vec3 ReserveTopWorld() const;

    bool fireworksRunning_ = false;
    bool wandRunning_ = false;
    std::vector<engine::Handle<CardController>> hit_;
};
