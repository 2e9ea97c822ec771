#pragma once
// A component that answers an animator's events by name: the animator offers each event to every
// receiver on its object, in component order. Return true when the method was handled.
#include <string_view>

namespace engine {

class AnimationEventReceiver {
  public:
    virtual ~AnimationEventReceiver() = default;
    virtual bool OnAnimationEvent(std::string_view method) = 0;
};

}  // namespace engine
