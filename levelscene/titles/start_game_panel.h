#pragma once
// The title overlay over the level scene: cards rain down behind a panel whose play button enters the
// next level through the menu's play gate. The play counts for the level task only when the gate really
// starts the game or opens the level start panel (whose own play then does not count it again).
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/lifetime.h"

class StartGamePanel : public engine::Component {
  public:
    static constexpr float kRowSeconds = 1.5f;

    engine::Handle<engine::GameObject> panel;
    engine::Handle<engine::GameObject> transformMask;
    // The prefab of a falling card.
    std::string cardTemplate = "TitleCard";
    float posY = 300;
    int cardCount = 0;

    // Cards handed back by RecycleCard, reused by GetCard before a new copy is made.
    std::vector<engine::Handle<engine::GameObject>> cardPool;

    void Start() override;
    void StartEffect();
    void CardFall();
    void ButtonPlay();
    // The top of the pool, shown again, or a new copy of the card template under transformMask.
    engine::GameObject* GetCard();
    // Fades the card out in 0.25 s, then hides it and keeps it in the pool. Every card that lands is
    // handed back here.
    void RecycleCard(engine::GameObject& card);
    // Copies of the card template made so far.
    int cardsMade() const { return cardsMade_; }

  private:
    void Shrunk();
    bool pressed_ = false;
    int cardsMade_ = 0;
};

// Shows a card's back while it is turned away (90 to 270 degrees about y), its front otherwise.
class CardSide : public engine::Component {
  public:
    engine::Handle<engine::GameObject> back;
    std::vector<engine::Handle<engine::GameObject>> fronts;
    void Update() override;
    static bool ShowsBack(float yDegrees);
};
