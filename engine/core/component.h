#pragma once
// A component: behaviour attached to a scene object, driven by the engine's hooks.
//
// Hooks: Awake once, the first time the object is active in the hierarchy (at once for a component
// added at run time to an active object); OnEnable / OnDisable on every change of "active and enabled";
// Start once before the first Update; Update and LateUpdate every frame while active and enabled;
// OnDestroy when the component or its object goes. Routines belong to the component and end for good
// when its object is deactivated or destroyed. Delayed and repeating calls keep firing while the object
// is inactive and stop when the component is destroyed or the call is cancelled.
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/lifetime.h"

namespace engine {

class GameObject;
class Transform;
class Routine;
class Scene;

// Identifies one running routine, so that it can be stopped.
struct RoutineId {
    unsigned long long value = 0;
    explicit operator bool() const { return value != 0; }
};

class Component : public Object {
  public:
    Component() = default;
    ~Component() override;

    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const;
    Scene& scene() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const;

    // Lower runs first at boot; the app gives the foundation's managers their fixed places.
    virtual int BootOrder() const { return 1000; }

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}

    // Routines. Starting one runs it at once up to its first wait. Refused (and logged) while the
    // object is inactive.
    RoutineId StartCoroutine(Routine routine);
    void StopCoroutine(RoutineId id);
    void StopAllCoroutines();

    // Delayed and repeating calls by name, on game time. A repeating call fires first after `first` s, then
    // every `period` s (a period of 0 or less: once a frame).
    void Invoke(std::string name, float delay, std::function<void()> fn);
    void InvokeRepeating(std::string name, float first, float period, std::function<void()> fn);
    void CancelInvoke(std::string_view name);
    void CancelInvoke();
    bool IsInvoking(std::string_view name) const;

  private:
    friend class GameObject;
    friend class Scene;
    friend class RoutineRunner;

    GameObject* owner_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enableDelivered_ = false;  // OnEnable ran and OnDisable has not
    bool destroyed_ = false;
    std::size_t sceneIndex_ = 0;
    // The runner's entries for this component, so that stopping the routines of most costs nothing.
    std::size_t routineCount_ = 0;
};

// Destroys an object (with its children) or a component at the end of the frame, or after `delay` s.
void Destroy(GameObject* object, float delay = 0);
void Destroy(Component* component);

}  // namespace engine
