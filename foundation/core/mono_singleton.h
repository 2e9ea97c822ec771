#pragma once
// A scene component with one published instance per type: the component's Awake publishes it, so the
// last one created wins, and nothing is ever made on demand. The instance is read through a handle, so
// once that component is destroyed Instance() is nullptr rather than a dangling pointer.
//
//   class Menu : public MonoSingleton<Menu> {
//       void Awake() override { MonoSingleton::Awake(); ... }  // the base first
//   };
#include "engine/core/component.h"
#include "engine/core/lifetime.h"

template <class T>
class MonoSingleton : public engine::Component {
  public:
    // nullptr before any T was created and after the published one is destroyed.
    static T* Instance() { return instance_.Get(); }
    // For components that publish themselves at other times too (the coin counter on every enable).
    static void SetInstance(T* instance) { instance_ = engine::Handle<T>(instance); }

    void Awake() override { SetInstance(static_cast<T*>(this)); }

  private:
    static inline engine::Handle<T> instance_;
};
