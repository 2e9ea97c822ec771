#pragma once
// An in-play button that spends one of the game-wide tools: 0 a joker onto the open reserve, 2 five
// cards to the stock, 6 fireworks, 7 an undo. A tool with none left opens the booster shop on it.
#include <string>

#include "engine/core/component.h"
#include "engine/core/signal.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace engine

class BoosterBottom : public engine::Component {
  public:
    static constexpr int kJoker = 0;
    static constexpr int kAddFive = 2;
    static constexpr int kFireworks = 6;
    static constexpr int kUndo = 7;

    // References, set by the scene builder.
    engine::GameObject* objHave = nullptr;
    engine::GameObject* objNo = nullptr;
    engine::GameObject* objUnlimited = nullptr;  // optional
    engine::Text* textCount = nullptr;
    engine::Button* button = nullptr;
    engine::Image* image = nullptr;
    // Where fired boosters start (the button's picture); the button itself when not set.
    engine::Transform* startPos = nullptr;
    int boosterId = 0;

    void OnEnable() override;
    void OnDisable() override;

    void RefreshContent();
    void OnButtonTaped();
    // Runs the tool's effect; false (logged) when the board cannot take it.
    bool UseBooster(bool paid);
    // What the effect needs is on the screen and free (so a tap never spends for nothing).
    bool CanUseNow() const;

    // The tool is free to use now: it shows "∞" and spends nothing.
    bool IsStillFree() const;

  private:
    engine::Connection toolUnlock_;
    engine::Connection toolChange_;
};
