/*
 * Gives a component its link to the scene of its owner, and forwards coroutines, timed calls and
 * destruction there with the component as the key. A component stores only its enabled flag and
 * owner here, so these calls need an owner; the destructor and isActiveAndEnabled also work
 * without one.
 */
#include "engine/core/component.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/time/time.h"

namespace engine {

Component::~Component() {
    if (owner_) owner_->scene().Unregister(*this);
}

Transform& Component::transform() const {
    return owner_->transform();
}
Scene& Component::scene() const {
    return owner_->scene();
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && owner_ && owner_->activeInHierarchy();
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    // Stored before the scene is told, so isActiveAndEnabled already gives the new answer during
    // activation. Before boot, or under an inactive object, only the flag changes.
    enabled_ = enabled;
    Scene& s = scene();
    if (!s.booted() || !owner_->activeInHierarchy()) return;
    if (enabled)
        s.Activate(*this);
    else
        s.Deactivate(*this);
}

RoutineId Component::StartCoroutine(Routine routine) {
    return scene().routines_.Start(*this, std::move(routine));
}
void Component::StopCoroutine(RoutineId id) {
    scene().routines_.Stop(id);
}
void Component::StopAllCoroutines() {
    scene().routines_.StopAll(*this);
}

void Component::Invoke(std::string name, float delay, std::function<void()> fn) {
    // The scene gets an absolute time: at time 10 a delay of 2.5 is due at 12.5.
    scene().invoker_.Add(*this, std::move(name), Time::time() + delay, -1, std::move(fn));
}

void Component::InvokeRepeating(std::string name, float first, float period, std::function<void()> fn) {
    // Negative periods become 0, so they cannot be mistaken for the -1 that Invoke passes for a
    // single call.
    scene().invoker_.Add(*this, std::move(name), Time::time() + first, std::max(period, 0.0f), std::move(fn));
}

void Component::CancelInvoke(std::string_view name) {
    scene().invoker_.Cancel(*this, name);
}
void Component::CancelInvoke() {
    scene().invoker_.CancelAll(*this);
}
bool Component::IsInvoking(std::string_view name) const {
    return scene().invoker_.IsInvoking(*this, name);
}

void Destroy(GameObject* object, float delay) {
    if (object) object->scene().Destroy(object, delay);
}

void Destroy(Component* component) {
    if (component) component->scene().Destroy(component);
}

}  // namespace engine
