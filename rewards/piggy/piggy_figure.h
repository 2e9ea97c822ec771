#pragma once
// The piggy's little motions, named as the piggy's animations are: "standy" (a slow breathing bob),
// "animation" (a happy wiggle, for a full piggy) and "animation2" (one hop as a coin drops in). A motion
// set to loop replaces whatever ran; a queued one follows the present one after its delay.
#include <string>

#include "engine/core/component.h"

class PiggyFigure : public engine::Component {
  public:
    // The motion playing now, or the one queued last once its turn came.
    const std::string& current() const { return current_; }

    void SetAnimation(const std::string& name, bool loop);
    // Plays `name` (looping when `loop`) `delay` seconds from now.
    void AddAnimation(const std::string& name, bool loop, float delay);

  private:
    void Play(const std::string& name, bool loop);

    std::string current_;
};
