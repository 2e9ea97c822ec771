#pragma once
// The streak counter of the pyramid play screen: it slides in from the left from a streak of 3, shows up
// to two digit sprites (a streak of 100 or more shows 99), burns from 5, and at 10, 15 … 45 plays a praise
// word with its sound; 10, 20, 30 … start the celebration, and 5, 10, 20 and 30 make the mascot smile.
#include <array>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/lifetime.h"
#include "engine/core/math.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace pyramid {

class UI_Combo : public engine::Component {
  public:
    static constexpr engine::Vec3 showPos{-248, 228, 0};
    static constexpr engine::Vec3 hidePos{-600, 228, 0};
    // The praise words of 10, 15 … 45.
    static constexpr std::array<const char*, 8> animationName = {
        "smart", "brilliant", "impressive", "amazing", "splendid", "magical", "majestic", "genius"};
    // The shown words, in the player's language: rows 225 to 232 of the text table, in the same order.
    static constexpr int kFirstWordText = 225;

    engine::Handle<engine::GameObject> comboGo;
    std::vector<engine::Handle<engine::GameObject>> fireGo, effect;
    // The praise word: its object (scaled to 0 at rest) and its text.
    engine::Handle<engine::GameObject> sgWords;
    engine::Handle<engine::Text> wordText;
    std::array<engine::Handle<engine::Image>, 2> numImage;

    void Start() override;
    void ShowCombo(int comboValue, bool canBonus);
    void ShowComboValue(int value);
    void ShowCongratulate(int value);
    void HideAllCongratulation();
    void HideEffect();
    void ResetData() { ShowCombo(0, false); }

    // The word a streak earns ("" for none).
    static std::string WordFor(int value);
    const std::string& shownWord() const { return shownWord_; }

  private:
    std::string shownWord_;
};

}  // namespace pyramid
