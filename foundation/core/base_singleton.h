#pragma once
// A plain object with one instance per type, made on first use. The game's models derive from it:
// class LevelChestModel : public BaseSingleton<LevelChestModel>. ResetProcessState() (process_reset.h)
// deletes the instance; the next Instance() makes a fresh one, as a new start of the program would.
// No lock: everything runs on the main thread.
#include "foundation/core/process_reset.h"

template <class T>
class BaseSingleton {
  public:
    static T& Instance() {
        // Never destroyed at exit, so no model's destructor runs against statics already gone.
        return process_reset::ResettableInstance<T>([] { return new T(); });
    }

    BaseSingleton(const BaseSingleton&) = delete;
    BaseSingleton& operator=(const BaseSingleton&) = delete;

  protected:
    BaseSingleton() = default;
    ~BaseSingleton() = default;
};
