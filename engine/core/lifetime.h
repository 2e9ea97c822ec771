#pragma once
// Lifetime tokens and handles: a Handle<T> reads empty once the object it names is destroyed.
#include <memory>

namespace engine {

// Base of everything in the scene that others may hold on to (objects and components).
class Object {
  public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

    // A weak view of this object's life; expired once the object is gone.
    std::weak_ptr<void> LifeToken() const { return token_; }

  private:
    std::shared_ptr<int> token_ = std::make_shared<int>(0);
};

template <class T>
class Handle {
  public:
    Handle() = default;
    Handle(T* ptr) : token_(ptr ? ptr->LifeToken() : std::weak_ptr<void>{}), ptr_(ptr) {}

    T* Get() const { return token_.expired() ? nullptr : ptr_; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Handle& o) const { return Get() == o.Get(); }
    bool operator==(const T* p) const { return Get() == p; }
    void Reset() { *this = Handle(); }

  private:
    std::weak_ptr<void> token_;
    T* ptr_ = nullptr;
};

}  // namespace engine
