#pragma once
// Turns SDL's input events into engine::Input calls: the mouse and the first finger as the primary
// pointer, every finger into the touch list, and the keys the game reads. Positions arrive in window
// coordinates (or 0..1 of the window for fingers) and leave as pixels of the game's screen rect inside
// the window, origin bottom-left.
#include <SDL_scancode.h>

#include <cstdint>
#include <map>

#include "engine/core/math.h"
#include "engine/input/input.h"

union SDL_Event;

namespace engine {

// Where the game's screen sits: the window's size in window coordinates, its drawable in pixels (larger
// on high-DPI displays), and the game's rect inside the drawable (top-left origin).
struct PointerSpace {
    Vec2 windowSize{720, 1280};
    Vec2 drawableSize{720, 1280};
    float viewX = 0, viewY = 0, viewWidth = 720, viewHeight = 1280;

    Vec2 FromWindow(Vec2 windowPoint) const;
    Vec2 FromNormalized(Vec2 normalizedPoint) const;  // 0..1 of the window, as fingers report
};

// Escape and the Android back button are the game's back key; unused keys are Key::Unknown.
Key KeyFromScancode(SDL_Scancode scancode);

class SdlInputFeed {
  public:
    void SetPointerSpace(const PointerSpace& space) { space_ = space; }
    const PointerSpace& pointerSpace() const { return space_; }
    // Returns whether the event was one of the input events the game reads.
    bool Handle(const SDL_Event& event);

  private:
    int TouchIndexFor(std::int64_t fingerId, bool create);

    PointerSpace space_;
    std::map<std::int64_t, int> fingers_;  // SDL finger id -> the small id the game sees
};

}  // namespace engine
