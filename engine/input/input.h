#pragma once
// Pointer, touch and key state for the present frame. The window backend (or the headless world) feeds
// events in; everything else reads. Positions are screen pixels, origin bottom-left.
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/math.h"

namespace engine {

// Alpha1: the key 1 of the main keyboard row.
enum class Key { Unknown, Escape, Back, Space, Return, A, B, E, G, S, W, Alpha1, P, Z, X, C, Count };

struct Touch {
    int id = 0;
    Vec2 position;
    Vec2 deltaPosition;
    enum class Phase { Began, Moved, Stationary, Ended } phase = Phase::Began;
};

class Input {
  public:
    // Primary pointer: the mouse, or the first touch.
    static Vec2 mousePosition() { return pointer_; }
    static bool GetMouseButtonDown(int button = 0) { return button == 0 && pressedThisFrame_; }
    static bool GetMouseButton(int button = 0) { return button == 0 && held_; }
    static bool GetMouseButtonUp(int button = 0) { return button == 0 && releasedThisFrame_; }
    static const std::vector<Touch>& touches() { return touches_; }
    static int touchCount() { return static_cast<int>(touches_.size()); }

    static bool GetKeyDown(Key key);
    static bool GetKey(Key key);
    // The back key: Escape on a desktop, the Android back button on a phone.
    static bool BackPressed() { return GetKeyDown(Key::Escape) || GetKeyDown(Key::Back); }

    // Developer keys (cheats) are read only while this is on; off by default.
    static bool developerKeys() { return developerKeys_; }
    static void SetDeveloperKeys(bool on) { developerKeys_ = on; }
    // A developer key press: GetKeyDown when developer keys are on, else false.
    static bool GetDeveloperKeyDown(Key key) { return developerKeys_ && GetKeyDown(key); }

    // Fed by the backend between frames.
    static void BeginFrame();  // clears the "this frame" flags; ended touches go, the rest turn Stationary
    static void PointerMoved(Vec2 position);
    static void PointerDown(Vec2 position);
    static void PointerUp(Vec2 position);
    static void KeyDown(Key key);
    static void KeyUp(Key key);
    static void SetTouches(std::vector<Touch> touches) { touches_ = std::move(touches); }
    // Finger by finger: the touch list keeps its phases and this frame's movement, and the first finger
    // down while none leads is also the primary pointer (so a tap presses the mouse button).
    static void TouchBegan(int id, Vec2 position);
    static void TouchMoved(int id, Vec2 position);
    static void TouchEnded(int id, Vec2 position);
    static void Reset();

  private:
    static inline Vec2 pointer_{};
    static inline bool pressedThisFrame_ = false;
    static inline bool releasedThisFrame_ = false;
    static inline bool held_ = false;
    static inline bool developerKeys_ = false;
    static inline std::vector<Touch> touches_;
    static inline std::optional<int> primaryTouch_;
    static inline bool keys_[static_cast<int>(Key::Count)] = {};
    static inline bool keysDown_[static_cast<int>(Key::Count)] = {};
};

}  // namespace engine
