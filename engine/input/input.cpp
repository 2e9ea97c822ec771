#include "engine/input/input.h"

#include <algorithm>

#include "engine/core/process_reset.h"

namespace engine {
namespace {
int Index(Key k) {
    return static_cast<int>(k);
}
bool Valid(Key k) {
    return Index(k) >= 0 && Index(k) < Index(Key::Count);
}
}  // namespace

bool Input::GetKeyDown(Key key) {
    return Valid(key) && keysDown_[Index(key)];
}
bool Input::GetKey(Key key) {
    return Valid(key) && keys_[Index(key)];
}

void Input::BeginFrame() {
    pressedThisFrame_ = false;
    releasedThisFrame_ = false;
    for (bool& k : keysDown_)
        k = false;
    std::erase_if(touches_, [](const Touch& t) { return t.phase == Touch::Phase::Ended; });
    for (Touch& t : touches_) {
        t.phase = Touch::Phase::Stationary;
        t.deltaPosition = {};
    }
}

void Input::PointerMoved(Vec2 position) {
    pointer_ = position;
}

void Input::PointerDown(Vec2 position) {
    pointer_ = position;
    pressedThisFrame_ = true;
    held_ = true;
}

void Input::PointerUp(Vec2 position) {
    pointer_ = position;
    releasedThisFrame_ = true;
    held_ = false;
}

void Input::KeyDown(Key key) {
    if (!Valid(key)) return;
    if (!keys_[Index(key)]) keysDown_[Index(key)] = true;
    keys_[Index(key)] = true;
}

void Input::KeyUp(Key key) {
    if (Valid(key)) keys_[Index(key)] = false;
}

void Input::TouchBegan(int id, Vec2 position) {
    // A finger that lifted and came down again within one frame starts a new touch.
    std::erase_if(touches_, [id](const Touch& t) { return t.id == id; });
    touches_.push_back({id, position, {}, Touch::Phase::Began});
    if (!primaryTouch_) {
        primaryTouch_ = id;
        PointerDown(position);
    }
}

void Input::TouchMoved(int id, Vec2 position) {
    const auto it =
        std::find_if(touches_.begin(), touches_.end(), [id](const Touch& t) { return t.id == id; });
    if (it == touches_.end() || it->phase == Touch::Phase::Ended) return;
    it->deltaPosition = it->deltaPosition + (position - it->position);
    it->position = position;
    if (it->phase != Touch::Phase::Began) it->phase = Touch::Phase::Moved;
    if (primaryTouch_ == id) PointerMoved(position);
}

void Input::TouchEnded(int id, Vec2 position) {
    const auto it =
        std::find_if(touches_.begin(), touches_.end(), [id](const Touch& t) { return t.id == id; });
    if (it == touches_.end() || it->phase == Touch::Phase::Ended) return;
    it->deltaPosition = it->deltaPosition + (position - it->position);
    it->position = position;
    it->phase = Touch::Phase::Ended;
    if (primaryTouch_ == id) {
        primaryTouch_.reset();
        PointerUp(position);
    }
}

// A new run starts with no pointer, touch or key down.
[[maybe_unused]] static const bool kInputResetRegistered = process_reset::OnReset([] { Input::Reset(); });

void Input::Reset() {
    pointer_ = {};
    pressedThisFrame_ = releasedThisFrame_ = held_ = false;
    touches_.clear();
    primaryTouch_.reset();
    for (bool& k : keys_)
        k = false;
    for (bool& k : keysDown_)
        k = false;
}

}  // namespace engine
