#pragma once
// The game is laid out for a 9:16 portrait screen. In a window of any other shape it is drawn in the
// largest rect of that aspect, centred, with empty bars on the two other sides.
namespace engine {

struct Viewport {
    int x = 0, y = 0, width = 0, height = 0;  // pixels from the top-left of the outer area
    constexpr bool operator==(const Viewport&) const = default;
};

// An outer area or an aspect without size gives an empty viewport.
Viewport Letterbox(int outerWidth, int outerHeight, int aspectWidth = 9, int aspectHeight = 16);

}  // namespace engine
