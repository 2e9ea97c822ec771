#pragma once
// The table layouts of the match levels: symmetric, layered shapes (pyramids, stacked grids, peaks,
// cascades, diamonds, rings and fans of turned cards) in drawing order, sized to the table area.
#include <string>
#include <vector>

#include "tools/levelgen/table_geometry.h"

namespace levelgen {

enum class ShapeKind {
    Pyramid,
    StackedGrid,
    Peaks,
    Cascades,
    Diamond,
    Ring,
    Fan,
    Butterfly,
    Arch,
    Cross,
    Count,
};

struct ShapePlan {
    ShapeKind kind = ShapeKind::Pyramid;
    // Shape size knobs; each shape reads the ones it needs.
    int a = 3;
    int b = 3;
    int c = 1;
    // Degrees by which the cards off the middle lean outward (mirrored on the two sides); 0 upright.
    int tilt = 0;
};

struct Layout {
    std::vector<CardPlace> places;  // drawing order: a later card lies above
    int scaleCode = 0;              // the level file's scale code
    double scale = 1;
    std::string name;
};

const char* ShapeName(ShapeKind kind);

// The shape at the largest card size that fits the table and keeps every geometry margin; an empty
// layout when none does.
Layout BuildLayout(const ShapePlan& plan);

// How many cards the shape lays, without building it.
int ShapeCardCount(const ShapePlan& plan);

// The card size of a scale code, as the game reads it.
double ScaleOfCode(int code);

}  // namespace levelgen
