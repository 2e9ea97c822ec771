#pragma once
// The one scene: a forest of objects, the boot, and the frame.
//
// A frame runs: input systems, delayed calls, pre-update systems, pending Start hooks, Update, routines,
// post-update systems (tweens, animators), LateUpdate, post-late systems, render systems, end-of-frame
// routines, then the destroys that were asked for.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/time/invoker.h"
#include "engine/time/routine_runner.h"

namespace engine {

enum class FramePhase { Input, PreUpdate, PostUpdate, PostLateUpdate, Render, EndOfFrame };

class Scene {
  public:
    Scene();
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    // The scene being run (the last one constructed and not yet destroyed).
    static Scene* Current();

    GameObject* CreateObject(std::string name, GameObject* parent = nullptr);

    std::size_t rootCount() const { return roots_.size(); }
    GameObject* root(std::size_t i) const { return i < roots_.size() ? roots_[i].get() : nullptr; }

    // The first object of that name active in the hierarchy, depth-first in scene order.
    GameObject* Find(std::string_view name) const;
    GameObject* FindIncludingInactive(std::string_view name) const;
    // "/Root/Child/Leaf" from the roots, or "Root/Child" likewise: the first object along that path that is
    // active in the hierarchy (an inactive namesake at any step is passed over); nullptr when there is
    // none, without a word in the log.
    GameObject* FindPath(std::string_view path) const;
    template <class T>
    T* FindComponent(bool includeInactive = false) const {
        for (const auto& r : roots_)
            if (auto* c = r->GetComponentInChildren<T>(includeInactive)) return c;
        return nullptr;
    }

    // Runs the creation hooks of everything built so far, lowest BootOrder first, then scene order.
    void Boot();
    bool booted() const { return booted_; }

    // While a batch is open, components added to active objects wait; when the last batch closes,
    // their Awake and OnEnable run in the order they were added. Prefab instantiation uses one, so a
    // component's Awake sees every sibling component of its prefab.
    class HookBatch {
      public:
        explicit HookBatch(Scene& s) : s_(s) { ++s_.batchDepth_; }
        ~HookBatch() {
            if (--s_.batchDepth_ == 0) s_.FlushBatch();
        }
        HookBatch(const HookBatch&) = delete;
        HookBatch& operator=(const HookBatch&) = delete;

      private:
        Scene& s_;
    };

    void Frame(float deltaTime);
    // Real seconds since start-up, for Time::realtimeSinceStartup (defaults to the stepped game time).
    void SetRealtimeSource(std::function<double()> source) { realtime_ = std::move(source); }

    // A system added during a phase first runs at the next run of its phase; one removed is not run again,
    // not even later in the phase under way.
    int AddSystem(FramePhase phase, std::function<void(float)> fn);
    void RemoveSystem(int id);

    void Destroy(GameObject* object, float delay = 0);
    void Destroy(Component* component);
    void SetApplicationPaused(bool paused);

    RoutineRunner& routines() { return routines_; }
    Invoker& invoker() { return invoker_; }

    std::size_t componentCount() const;

  private:
    friend class GameObject;
    friend class Component;

    void Register(Component& c);
    void OnAttached(Component& c);
    void Activate(Component& c);
    void Deactivate(Component& c);
    void OnHierarchyActiveChanged(GameObject& o, bool nowActive);
    void FlushBatch();
    void RunSystems(FramePhase phase, float dt);
    void RunStarts();
    void FlushDestroys();
    void DestroyNow(GameObject* object);
    void DestroyNow(Component* component);
    void Unregister(Component& c);
    std::unique_ptr<GameObject> Detach(GameObject& o);
    void Adopt(std::unique_ptr<GameObject> o, GameObject* parent, int index = -1);
    std::vector<std::unique_ptr<GameObject>>& SiblingsOf(GameObject& o);

    std::vector<std::unique_ptr<GameObject>> roots_;
    std::vector<Component*> all_;  // creation order; nullptr where one was destroyed
    std::size_t liveComponents_ = 0;
    std::vector<Handle<Component>> pendingStart_;
    std::vector<Handle<Component>> starting_;  // RunStarts' copy of pendingStart_, kept to reuse its memory
    std::vector<Handle<Component>> batch_;
    struct DelayedDestroy {
        Handle<GameObject> object;
        double at;
    };
    std::vector<DelayedDestroy> delayedDestroys_;
    std::vector<Handle<GameObject>> destroyObjects_;
    std::vector<Handle<Component>> destroyComponents_;
    struct System {
        int id;  // 0 once removed
        FramePhase phase;
        std::function<void(float)> fn;
    };
    // Boxed, so that a system adding another (and so growing the list) while it runs stays in place.
    std::vector<std::unique_ptr<System>> systems_;
    int nextSystemId_ = 1;
    int systemsRunning_ = 0;
    bool systemsRemoved_ = false;
    RoutineRunner routines_;
    Invoker invoker_;
    std::function<double()> realtime_;
    int batchDepth_ = 0;
    bool booted_ = false;
    bool inFrame_ = false;
    Scene* previous_ = nullptr;
};

}  // namespace engine
