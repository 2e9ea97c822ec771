/*
 * Owns the object forest and drives component hooks through boot, frames and destruction.
 * Components reach Activate from Boot, from attachment once booted, or when their object's active
 * state changes; it delivers Awake and OnEnable and queues Start for the next RunStarts. Frame
 * then updates the started components and carries out queued destroys at its end. Hooks can change
 * the scene while it is being walked, so lists are taken aside, walked by index or held as handles
 * that are checked again before use.
 */
#include "engine/core/scene.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/time/time.h"

namespace engine {
namespace {
Scene* g_current = nullptr;

template <class F>
void VisitPreOrder(GameObject& o, const F& f) {
    f(o);
    for (std::size_t i = 0; i < o.childCount(); ++i)
        VisitPreOrder(*o.child(i), f);
}

// Depth-first, parent before children. Unless inactive objects are included, an inactive one ends
// the search of its whole subtree.
GameObject* FindIn(GameObject& o, std::string_view name, bool includeInactive) {
    if (!includeInactive && !o.activeInHierarchy()) return nullptr;
    if (o.name() == name) return &o;
    for (std::size_t i = 0; i < o.childCount(); ++i)
        if (auto* f = FindIn(*o.child(i), name, includeInactive)) return f;
    return nullptr;
}

// The first active object along `path` below the active object `o`, trying every active child of each
// step's name in turn. Empty steps ("a//b", a trailing '/') are skipped.
GameObject* FindActivePath(GameObject& o, std::string_view path) {
    while (!path.empty() && path.front() == '/')
        path.remove_prefix(1);
    if (path.empty()) return &o;
    const auto slash = path.find('/');
    const auto step = path.substr(0, slash);
    // The rest keeps its leading slash, which the next call strips: "Child/Leaf" gives step
    // "Child" and rest "/Leaf".
    const auto rest = slash == std::string_view::npos ? std::string_view{} : path.substr(slash);
    for (std::size_t i = 0; i < o.childCount(); ++i) {
        GameObject& c = *o.child(i);
        if (c.name() != step || !c.activeInHierarchy()) continue;
        // A dead end goes back to the next namesake: with two active children "A" of which the
        // second alone holds an active "B", "A/B" still finds it.
        if (auto* f = FindActivePath(c, rest)) return f;
    }
    return nullptr;
}
}  // namespace

// Scenes nest: the new one becomes current, and the old one is remembered so the destructor can
// restore it.
Scene::Scene() : previous_(g_current) {
    g_current = this;
}

Scene::~Scene() {
    // Tearing down the whole scene runs no hooks: the run is over and nothing may reach across it.
    // Routine frames go first, while what their locals may refer to still exists.
    booted_ = false;
    routines_.Clear();
    while (!roots_.empty())
        roots_.pop_back();
    if (g_current == this) g_current = previous_;
}

Scene* Scene::Current() {
    return g_current;
}

GameObject* Scene::CreateObject(std::string name, GameObject* parent) {
    auto o = std::make_unique<GameObject>(*this, std::move(name));
    GameObject* raw = o.get();
    // The active flag is copied directly, without OnHierarchyActiveChanged, because the new object
    // has no components to notify yet.
    raw->activeInHierarchy_ = parent ? parent->activeInHierarchy_ : true;
    Adopt(std::move(o), parent);
    return raw;
}

GameObject* Scene::Find(std::string_view name) const {
    // A name containing '/' is treated as a path, so an object whose own name has a slash cannot
    // be found here.
    if (name.find('/') != std::string_view::npos) return FindPath(name);
    for (const auto& r : roots_)
        if (auto* f = FindIn(*r, name, false)) return f;
    return nullptr;
}

GameObject* Scene::FindIncludingInactive(std::string_view name) const {
    for (const auto& r : roots_)
        if (auto* f = FindIn(*r, name, true)) return f;
    return nullptr;
}

GameObject* Scene::FindPath(std::string_view path) const {
    while (!path.empty() && path.front() == '/')
        path.remove_prefix(1);
    if (path.empty()) return nullptr;
    const auto slash = path.find('/');
    const auto first = path.substr(0, slash);
    const auto rest = slash == std::string_view::npos ? std::string_view{} : path.substr(slash);
    for (const auto& r : roots_) {
        if (r->name() != first || !r->activeInHierarchy()) continue;
        if (auto* f = FindActivePath(*r, rest)) return f;
    }
    return nullptr;
}

std::vector<std::unique_ptr<GameObject>>& Scene::SiblingsOf(GameObject& o) {
    return o.parent_ ? o.parent_->children_ : roots_;
}

// Takes an object out of its sibling list and hands its ownership to the caller; dropping the
// result destroys the object. The object must be in that list, as the search result is used
// unchecked.
std::unique_ptr<GameObject> Scene::Detach(GameObject& o) {
    auto& sib = SiblingsOf(o);
    auto it = std::find_if(sib.begin(), sib.end(), [&](const auto& p) { return p.get() == &o; });
    // The pointer moves out before the erase, which would otherwise destroy the object along with
    // its slot.
    std::unique_ptr<GameObject> self = std::move(*it);
    sib.erase(it);
    o.parent_ = nullptr;
    return self;
}

// A negative or too large index appends. With three siblings, index 1 inserts before the second
// and index 3 lands at the end. The active flags are left to the caller.
void Scene::Adopt(std::unique_ptr<GameObject> o, GameObject* parent, int index) {
    o->parent_ = parent;
    auto& sib = parent ? parent->children_ : roots_;
    if (index < 0 || index > static_cast<int>(sib.size()))
        sib.push_back(std::move(o));
    else
        sib.insert(sib.begin() + index, std::move(o));
}

void Scene::Register(Component& c) {
    c.sceneIndex_ = all_.size();
    all_.push_back(&c);
    ++liveComponents_;
}

// The slot is nulled, not erased, so index loops over all_ neither skip nor repeat a component
// when one goes away midway. Comparing the slot with the component keeps a second call from
// lowering the live count twice.
void Scene::Unregister(Component& c) {
    if (c.sceneIndex_ < all_.size() && all_[c.sceneIndex_] == &c) {
        all_[c.sceneIndex_] = nullptr;
        --liveComponents_;
    }
}

void Scene::OnAttached(Component& c) {
    // Otherwise the component waits: Boot picks it up before the scene is booted, and
    // OnHierarchyActiveChanged does when its object becomes active.
    if (booted_ && c.owner_->activeInHierarchy()) Activate(c);
}

// Brings a component up as far as its state allows, and may be called repeatedly: awoken_ limits
// Awake to one run, and enableDelivered_ pairs each OnEnable with a later OnDisable. Both flags
// are set before their hook, so a hook that leads back here does not run itself again.
void Scene::Activate(Component& c) {
    if (batchDepth_ > 0) {
        batch_.emplace_back(&c);
        return;
    }
    Handle<Component> alive(&c);
    if (!c.awoken_) {
        c.awoken_ = true;
        c.Awake();
        // Awake may have destroyed its own component, so the handle is tested before any member is
        // read.
        if (!alive || c.destroyed_) return;
    }
    if (c.enabled_ && !c.enableDelivered_ && c.owner_->activeInHierarchy()) {
        c.enableDelivered_ = true;
        c.OnEnable();
        if (!c.started_) pendingStart_.emplace_back(&c);
    }
}

// A component that never got OnEnable gets no OnDisable either.
void Scene::Deactivate(Component& c) {
    if (!c.enableDelivered_) return;
    c.enableDelivered_ = false;
    c.OnDisable();
}

// Routines stop even before boot, but hooks wait for it. The handles are collected first because a
// hook may add or remove components on this object.
void Scene::OnHierarchyActiveChanged(GameObject& o, bool nowActive) {
    if (!nowActive) routines_.StopAllOn(o);
    if (!booted_) return;
    std::vector<Handle<Component>> comps;
    comps.reserve(o.components_.size());
    for (auto& c : o.components_)
        comps.emplace_back(c.get());
    for (auto& h : comps) {
        Component* c = h.Get();
        // If a hook switches the object back, the remaining components are skipped, as the nested
        // change has already dealt with them.
        if (!c || o.activeInHierarchy_ != nowActive) continue;
        if (nowActive)
            Activate(*c);
        else
            Deactivate(*c);
    }
}

void Scene::FlushBatch() {
    // The list is moved out first, since a hook may open a new batch and append to batch_ during
    // the loop.
    auto batch = std::move(batch_);
    batch_.clear();
    for (auto& h : batch)
        if (Component* c = h.Get(); c && c->owner_->activeInHierarchy()) Activate(*c);
}

void Scene::Boot() {
    if (booted_) return;
    // Set before any hook runs, so that components added by an Awake are activated at once through
    // OnAttached instead of being missed by the list built below.
    booted_ = true;
    std::vector<Component*> order;
    for (auto& r : roots_)
        VisitPreOrder(*r, [&](GameObject& o) {
            if (!o.activeInHierarchy()) return;
            for (auto& c : o.components_)
                order.push_back(c.get());
        });
    // The stable sort keeps scene order among equals: boot orders 0, -5, 0 run as the -5 first,
    // then the two zeros as they stood.
    std::stable_sort(order.begin(), order.end(),
                     [](const Component* a, const Component* b) { return a->BootOrder() < b->BootOrder(); });
    std::vector<Handle<Component>> handles(order.begin(), order.end());
    // An earlier Awake may have destroyed a component or deactivated its object, so both are
    // checked again.
    for (auto& h : handles)
        if (Component* c = h.Get(); c && c->owner_->activeInHierarchy()) Activate(*c);
}

int Scene::AddSystem(FramePhase phase, std::function<void(float)> fn) {
    int id = nextSystemId_++;
    systems_.push_back(std::make_unique<System>(System{id, phase, std::move(fn)}));
    return id;
}

void Scene::RemoveSystem(int id) {
    if (id == 0) return;
    for (auto& s : systems_)
        if (s->id == id) {
            s->id = 0;
            systemsRemoved_ = true;
        }
    // While systems run, the one removed may be the one running: it is erased when the run is over.
    if (systemsRunning_ == 0 && systemsRemoved_) {
        std::erase_if(systems_, [](const auto& s) { return s->id == 0; });
        systemsRemoved_ = false;
    }
}

void Scene::RunSystems(FramePhase phase, float dt) {
    // Indexed, not iterated: a system may add systems (they wait for the next run) or remove any.
    ++systemsRunning_;
    const std::size_t n = systems_.size();
    for (std::size_t i = 0; i < n; ++i) {
        System& s = *systems_[i];
        if (s.phase == phase && s.id != 0) s.fn(dt);
    }
    // Runs can nest; erasing waits for the outermost one, because an inner erase would shift the
    // indices an outer loop is still using.
    if (--systemsRunning_ == 0 && systemsRemoved_) {
        std::erase_if(systems_, [](const auto& s) { return s->id == 0; });
        systemsRemoved_ = false;
    }
}

void Scene::RunStarts() {
    if (pendingStart_.empty()) return;
    // Starts may enable more components; those start next frame.
    std::swap(starting_, pendingStart_);
    for (auto& h : starting_) {
        Component* c = h.Get();
        // A component disabled before its start is dropped here and queued again at its next
        // OnEnable. Enabled, disabled and enabled again, it is queued twice, and started_ stops
        // the second Start.
        if (!c || c->started_ || !c->enableDelivered_) continue;
        c->started_ = true;
        c->Start();
    }
    starting_.clear();
}

void Scene::Frame(float dt) {
    inFrame_ = true;
    double realtime = realtime_ ? realtime_() : Time::time() + dt;
    Time::BeginFrame(dt, realtime);
    RunSystems(FramePhase::Input, dt);
    invoker_.Tick(Time::time());
    RunSystems(FramePhase::PreUpdate, dt);
    RunStarts();
    // Taken once, so components created during Update or later in this frame wait until the next
    // one. LateUpdate uses the same count.
    const std::size_t n = all_.size();
    for (std::size_t i = 0; i < n; ++i) {
        Component* c = all_[i];
        if (c && c->started_ && c->enableDelivered_) c->Update();
    }
    routines_.ResumeDue();
    RunSystems(FramePhase::PostUpdate, dt);
    for (std::size_t i = 0; i < n && i < all_.size(); ++i) {
        Component* c = all_[i];
        if (c && c->started_ && c->enableDelivered_) c->LateUpdate();
    }
    RunSystems(FramePhase::PostLateUpdate, dt);
    RunSystems(FramePhase::Render, dt);
    routines_.ResumeEndOfFrame();
    RunSystems(FramePhase::EndOfFrame, dt);
    if (!delayedDestroys_.empty()) {
        for (auto& d : delayedDestroys_)
            if (GameObject* o = d.object.Get(); o && Time::Reached(d.at)) {
                o->destroyPending_ = true;
                destroyObjects_.push_back(d.object);
                // Emptying the handle marks the entry as handled; the erase below then removes it
                // together with entries whose object has already gone.
                d.object.Reset();
            }
        std::erase_if(delayedDestroys_, [](const DelayedDestroy& d) { return !d.object; });
    }
    // Destroys come last, so an object destroyed during Update still exists through LateUpdate and
    // rendering.
    FlushDestroys();
    inFrame_ = false;
}

// A delay of zero or less queues the object for the end of the frame and marks it pending at once.
// A delayed object is not marked until its time comes, so it looks alive until then.
void Scene::Destroy(GameObject* object, float delay) {
    if (!object) return;
    if (delay > 0) {
        delayedDestroys_.push_back({object, Time::time() + delay});
        return;
    }
    object->destroyPending_ = true;
    destroyObjects_.emplace_back(object);
}

void Scene::Destroy(Component* component) {
    if (!component) return;
    destroyComponents_.emplace_back(component);
}

void Scene::FlushDestroys() {
    // Destroy hooks may ask for more destroys; keep going until none are left.
    for (int round = 0; round < 16 && (!destroyObjects_.empty() || !destroyComponents_.empty()); ++round) {
        auto comps = std::move(destroyComponents_);
        destroyComponents_.clear();
        for (auto& h : comps)
            if (Component* c = h.Get()) DestroyNow(c);
        auto objs = std::move(destroyObjects_);
        destroyObjects_.clear();
        for (auto& h : objs)
            if (GameObject* o = h.Get()) DestroyNow(o);
    }
    // Keep the update list short when many components went.
    if (all_.size() > 64 && liveComponents_ < all_.size() / 2) {
        std::erase(all_, nullptr);
        for (std::size_t i = 0; i < all_.size(); ++i)
            all_[i]->sceneIndex_ = i;
    }
}

// The destroyed_ flag goes up first, so a hook that leads back here returns at once. OnDisable
// precedes OnDestroy, and a component that never awoke gets no OnDestroy. Erasing it from its
// owner's list is what finally frees it.
void Scene::DestroyNow(Component* c) {
    if (c->destroyed_) return;
    c->destroyed_ = true;
    Handle<Component> alive(c);
    Deactivate(*c);
    if (alive && c->awoken_) c->OnDestroy();
    if (!alive) return;
    routines_.StopAll(*c);
    invoker_.CancelAll(*c);
    auto& list = c->owner_->components_;
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == c; });
    if (it != list.end()) list.erase(it);
}

void Scene::DestroyNow(GameObject* object) {
    Handle<GameObject> alive(object);
    // Hooks for the whole subtree first, while every object still exists.
    std::vector<Handle<Component>> comps;
    VisitPreOrder(*object, [&](GameObject& o) {
        for (auto& c : o.components_)
            comps.emplace_back(c.get());
    });
    for (auto& h : comps) {
        Component* c = h.Get();
        if (!c || c->destroyed_) continue;
        c->destroyed_ = true;
        Deactivate(*c);
        if (h && c->awoken_) c->OnDestroy();
    }
    // A hook may have destroyed this object already, leaving nothing to detach.
    if (!alive) return;
    // Routines end, and their frames go, while the components they belong to still exist.
    for (auto& h : comps)
        if (Component* c = h.Get()) routines_.StopAll(*c);
    // Unlinked before it is freed, so that searches from the roots no longer reach the object
    // while its destructor runs.
    auto self = Detach(*object);
    self.reset();
}

void Scene::SetApplicationPaused(bool paused) {
    const std::size_t n = all_.size();
    // Components added by a pause hook lie beyond the count taken above and are not told.
    for (std::size_t i = 0; i < n; ++i)
        if (Component* c = all_[i]; c && c->enableDelivered_) c->OnApplicationPause(paused);
}

std::size_t Scene::componentCount() const {
    return liveComponents_;
}

}  // namespace engine
