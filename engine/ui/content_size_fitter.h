#pragma once
// Sizes its own rect to what its content asks for: the preferred size of its layout group (a row of
// coins that grows with its icons) or of its text.
#include "engine/core/component.h"

namespace engine {

enum class FitMode { Unconstrained, MinSize, PreferredSize };

class ContentSizeFitter : public Component {
  public:
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;
};

}  // namespace engine
