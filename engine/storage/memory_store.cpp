/*
 * Holds all values in one ordered map from key to a variant of int, float or string. The public
 * setters go through the private Set template, and each getter returns the stored value only if it
 * has the getter's own type. Every access to the map happens under mutex_, which is not recursive,
 * so no method may call another locking one while holding it.
 */
#include "engine/storage/memory_store.h"

namespace engine {

template <class T>
void MemoryStore::Set(std::string_view key, T value) {
    std::lock_guard lock(mutex_);
    if (auto it = values_.find(key); it != values_.end()) {
        // Replaces the type too: after SetInt("a", 1) and SetString("a", "x"), GetInt("a", 5)
        // gives 5.
        it->second = std::move(value);
    } else {
        values_.emplace(std::string(key), std::move(value));
    }
}

int MemoryStore::GetInt(std::string_view key, int defaultValue) const {
    std::lock_guard lock(mutex_);
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    // Null when the key holds another type; nothing is converted.
    const int* v = std::get_if<int>(&it->second);
    return v ? *v : defaultValue;
}

float MemoryStore::GetFloat(std::string_view key, float defaultValue) const {
    std::lock_guard lock(mutex_);
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    const float* v = std::get_if<float>(&it->second);
    return v ? *v : defaultValue;
}

std::string MemoryStore::GetString(std::string_view key, std::string_view defaultValue) const {
    std::lock_guard lock(mutex_);
    auto it = values_.find(key);
    if (it == values_.end()) return std::string(defaultValue);
    const std::string* v = std::get_if<std::string>(&it->second);
    return v ? *v : std::string(defaultValue);
}

void MemoryStore::SetInt(std::string_view key, int value) {
    Set(key, value);
}
void MemoryStore::SetFloat(std::string_view key, float value) {
    Set(key, value);
}
void MemoryStore::SetString(std::string_view key, std::string_view value) {
    // The copy makes T a std::string, so the map never refers to the caller's buffer.
    Set(key, std::string(value));
}

bool MemoryStore::HasKey(std::string_view key) const {
    std::lock_guard lock(mutex_);
    return values_.find(key) != values_.end();
}

void MemoryStore::DeleteKey(std::string_view key) {
    std::lock_guard lock(mutex_);
    if (auto it = values_.find(key); it != values_.end()) values_.erase(it);
}

void MemoryStore::DeleteAll() {
    std::lock_guard lock(mutex_);
    values_.clear();
}

std::size_t MemoryStore::Size() const {
    std::lock_guard lock(mutex_);
    return values_.size();
}

void MemoryStore::CopyFrom(const MemoryStore& other) {
    // Locking the same mutex twice below would be undefined behaviour.
    if (&other == this) return;
    // Takes both mutexes without deadlock, even if two stores copy from each other at once.
    std::scoped_lock lock(mutex_, other.mutex_);
    values_ = other.values_;
}

}  // namespace engine
