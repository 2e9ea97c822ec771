#pragma once
// Moves its object to a position of its own for the player's language, for layouts that need room for
// longer words. It knows the first eleven languages of table order (English to Russian); a player who
// chose one of the other nine gets the position of the device's language (English's when the device's is
// not among the eleven).
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"

class ChangePosByLanguage : public engine::Component {
  public:
    static constexpr int kLanguageCount = 11;

    // Set in the scene: positions relative to the parent, English, Spanish, Portuguese, Arabic, French,
    // Japanese, German, Korean, Chinese, Indian, Russian.
    std::vector<engine::Vec3> pos;

    void Start() override;

  private:
    void ChangePos();
};
