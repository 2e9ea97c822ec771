#pragma once
// A plain object with one instance per type, made on first use and kept for the rest of the process.
// The game's models derive from it: class LevelChestModel : public BaseSingleton<LevelChestModel>.
// No lock: everything runs on the main thread.

template <class T>
class BaseSingleton {
  public:
    static T& Instance() {
        // Never destroyed, so no model's destructor runs at exit against statics already gone.
        static T* const instance = new T();
        return *instance;
    }

    BaseSingleton(const BaseSingleton&) = delete;
    BaseSingleton& operator=(const BaseSingleton&) = delete;

  protected:
    BaseSingleton() = default;
    ~BaseSingleton() = default;
};
