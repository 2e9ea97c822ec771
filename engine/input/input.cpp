#include "engine/input/input.h"

namespace engine {
namespace {
int Index(Key k) { return static_cast<int>(k); }
}  // namespace

bool Input::GetKeyDown(Key key) { return keysDown_[Index(key)]; }
bool Input::GetKey(Key key) { return keys_[Index(key)]; }

void Input::BeginFrame() {
    pressedThisFrame_ = false;
    releasedThisFrame_ = false;
    for (bool& k : keysDown_) k = false;
}

void Input::PointerMoved(Vec2 position) { pointer_ = position; }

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
    if (!keys_[Index(key)]) keysDown_[Index(key)] = true;
    keys_[Index(key)] = true;
}

void Input::KeyUp(Key key) { keys_[Index(key)] = false; }

void Input::Reset() {
    pointer_ = {};
    pressedThisFrame_ = releasedThisFrame_ = held_ = false;
    touches_.clear();
    for (bool& k : keys_) k = false;
    for (bool& k : keysDown_) k = false;
}

}  // namespace engine
