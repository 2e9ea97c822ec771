#pragma once
// Components that only mark an object or hold values set in the scene; nothing reads them.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"

class RightItems : public engine::Component {};

class Anchor : public engine::Component {
  public:
    enum class AnchorType { Point = 0, Area = 1 };
    AnchorType anchorType = AnchorType::Point;
};

class BesselCurve : public engine::Component {
  public:
    engine::Vec3 startPos{}, endPos{}, tangentPosA{}, tangentPosB{};
    int curvePointsCount = 10;
    std::vector<engine::Vec3> curvePoints;
};
