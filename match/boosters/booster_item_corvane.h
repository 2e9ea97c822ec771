#pragma once
// A booster of the match mode's own counts: during play it is used at once (a joker onto the reserve,
// an undo, fireworks), paid with one of its count or, with none, with the mode's gems; before a level it
// is picked or unpicked, bought with gems when none is owned.
#include "engine/core/component.h"
#include "engine/core/signal.h"
#include "match/boosters/booster_model_cv.h"

namespace engine {
class Button;
class Canvas;
class GameObject;
class Image;
class Text;
}  // namespace engine

class BoosterItemCorvane : public engine::Component {
  public:
    // References, set by the scene builder.
    engine::Image* buttonImage = nullptr;  // drawn grey while the kind is locked
    engine::GameObject* objUnlimited = nullptr;
    engine::GameObject* haveBooster = nullptr;
    engine::GameObject* noBoooster = nullptr;
    engine::Text* textUnlimitedTime = nullptr;
    engine::Text* textHaveCount = nullptr;
    engine::GameObject* objHaveCheck = nullptr;
    engine::Button* buttonBooster = nullptr;
    engine::Canvas* canvas = nullptr;  // optional: lifted to "Slot" while picked in play
    bool isInGameUse = true;
    BoosterTypeCV type = BoosterTypeCV::Wild;
    engine::Image* booterItemsImage = nullptr;

    // The kinds that do something during play.
    static bool ActsInPlay(BoosterTypeCV kind);

    void OnEnable() override;
    void OnDisable() override;

    void RefreshContent();
    void OnButtonBoosterTyped();
    // Runs the kind's effect in play; false (logged) when it cannot act now.
    bool UseBooster();
    void RefreshButtonEnable();
    void OnBoosterChanged();

  private:
    // What the effect needs is on the screen and free.
    bool CanUseNow() const;

    engine::Connection changed_;
    engine::Connection added_;
    engine::Connection canUndo_;
    engine::Connection undoStack_;
};
