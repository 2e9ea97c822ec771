#include "engine/input/sdl_input_feed.h"

#include <SDL_events.h>
#include <SDL_touch.h>

#include <algorithm>

namespace engine {

Vec2 PointerSpace::FromWindow(Vec2 p) const {
    const float scaleX = windowSize.x > 0 ? drawableSize.x / windowSize.x : 1;
    const float scaleY = windowSize.y > 0 ? drawableSize.y / windowSize.y : 1;
    return {p.x * scaleX - viewX, viewY + viewHeight - p.y * scaleY};
}

Vec2 PointerSpace::FromNormalized(Vec2 p) const {
    return {p.x * drawableSize.x - viewX, viewY + viewHeight - p.y * drawableSize.y};
}

Key KeyFromScancode(SDL_Scancode scancode) {
    switch (scancode) {
        case SDL_SCANCODE_ESCAPE:
            return Key::Escape;
        case SDL_SCANCODE_AC_BACK:
            return Key::Back;
        case SDL_SCANCODE_SPACE:
            return Key::Space;
        case SDL_SCANCODE_RETURN:
        case SDL_SCANCODE_KP_ENTER:
            return Key::Return;
        case SDL_SCANCODE_A:
            return Key::A;
        case SDL_SCANCODE_B:
            return Key::B;
        case SDL_SCANCODE_E:
            return Key::E;
        case SDL_SCANCODE_G:
            return Key::G;
        case SDL_SCANCODE_S:
            return Key::S;
        case SDL_SCANCODE_W:
            return Key::W;
        case SDL_SCANCODE_1:
            return Key::Alpha1;
        case SDL_SCANCODE_P:
            return Key::P;
        case SDL_SCANCODE_Z:
            return Key::Z;
        case SDL_SCANCODE_X:
            return Key::X;
        case SDL_SCANCODE_C:
            return Key::C;
        default:
            return Key::Unknown;
    }
}

int SdlInputFeed::TouchIndexFor(std::int64_t fingerId, bool create) {
    if (const auto it = fingers_.find(fingerId); it != fingers_.end()) return it->second;
    if (!create) return -1;
    // The lowest id no finger holds, as phones number their touches.
    int id = 0;
    while (std::any_of(fingers_.begin(), fingers_.end(), [id](const auto& f) { return f.second == id; }))
        ++id;
    fingers_[fingerId] = id;
    return id;
}

bool SdlInputFeed::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEMOTION:
            // A finger also arrives as a made-up mouse; it is read as a finger instead.
            if (event.motion.which == SDL_TOUCH_MOUSEID) return true;
            Input::PointerMoved(
                space_.FromWindow({static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)}));
            return true;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT)
                return true;
            const Vec2 p =
                space_.FromWindow({static_cast<float>(event.button.x), static_cast<float>(event.button.y)});
            if (event.type == SDL_MOUSEBUTTONDOWN)
                Input::PointerDown(p);
            else
                Input::PointerUp(p);
            return true;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            if (event.tfinger.touchId == SDL_MOUSE_TOUCHID) return true;
            const Vec2 p = space_.FromNormalized({event.tfinger.x, event.tfinger.y});
            const int id = TouchIndexFor(event.tfinger.fingerId, event.type == SDL_FINGERDOWN);
            if (id < 0) return true;
            if (event.type == SDL_FINGERDOWN) {
                Input::TouchBegan(id, p);
            } else if (event.type == SDL_FINGERMOTION) {
                Input::TouchMoved(id, p);
            } else {
                Input::TouchEnded(id, p);
                fingers_.erase(event.tfinger.fingerId);
            }
            return true;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            const Key key = KeyFromScancode(event.key.keysym.scancode);
            if (key == Key::Unknown) return false;
            if (event.type == SDL_KEYUP)
                Input::KeyUp(key);
            else if (!event.key.repeat)
                Input::KeyDown(key);
            return true;
        }
        default:
            return false;
    }
}

}  // namespace engine
