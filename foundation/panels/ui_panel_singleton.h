#pragma once
// A panel of the second framework that others reach directly through Instance(): the component created
// last publishes itself when it is created. Instance() reads nullptr before that and once it is destroyed.
#include "engine/core/lifetime.h"
#include "foundation/panels/ui_base_panel.h"

template <class T>
class UIPanelSingleton : public UIBasePanel {
  public:
    static T* Instance() { return instance_.Get(); }

    // A subclass that needs its own creation step calls this first.
    void Awake() override { instance_ = engine::Handle<T>(static_cast<T*>(this)); }

  private:
    static inline engine::Handle<T> instance_;
};
