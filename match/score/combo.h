#pragma once
// The colour-chain badge beside the score: "x2", "x3", ... while pairs of one colour follow each other,
// red or black. Each chain step keeps what it replaced, so that an undo can put the badge back.
#include <stack>
#include <string>

#include "foundation/core/mono_singleton.h"
#include "match/score/match_type.h"

namespace engine {
class Animator;
class GameObject;
class Text;
}  // namespace engine

class Combo : public MonoSingleton<Combo> {
  public:
    // The badge's states ("status"): -2 never shown this level, -1 hidden, 0 shown after a mixed pair,
    // 1 shown after a change of colour, 2 a chain of two or more.
    static constexpr int kStatusInitial = -2;
    static constexpr int kStatusHidden = -1;

    // References, set by the scene builder; the animator is optional (the badge moves by tweens).
    engine::GameObject* objRed = nullptr;
    engine::GameObject* objBlack = nullptr;
    engine::Text* textBlackCount = nullptr;
    engine::Text* textRedCount = nullptr;
    engine::Animator* animator = nullptr;

    int comboIndex = 0;
    // Two entries per chain step: the colour before it, then the chain length before it.
    std::stack<int> stackMatch;
    MatchColor lastMatchColor = MatchColor::RedBlack;

    void OnEnable() override;

    void CheckCombo(MatchColor color);
    // Takes back the newest chain step; nothing with fewer than two entries.
    void Pop();
    // The middle of the badge's change of colour: shows the badge of the chain's colour.
    void OnEventHideShowChangeContent();

    int status() const { return status_; }
    // Chain steps recorded and not taken back.
    int StepCount() const { return static_cast<int>(stackMatch.size() / 2); }

  private:
    void SetStatus(int status);
    void Trigger(const std::string& name);
    void ShowOnly(MatchColor color);
    void HideBoth();
    void SetCountText(MatchColor color, int count);

    int status_ = kStatusInitial;
};
