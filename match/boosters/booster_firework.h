#pragma once
// Holds what the fireworks copy: the rocket that flies to a card and the blast where it lands.
#include <string>

#include "foundation/core/mono_singleton.h"

class BoosterFirework : public MonoSingleton<BoosterFirework> {
  public:
    std::string rocket = "FireworkRocket";
    std::string blast = "FireworkBlast";
};
