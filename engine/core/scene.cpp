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
    for (std::size_t i = 0; i < o.childCount(); ++i) VisitPreOrder(*o.child(i), f);
}

GameObject* FindIn(GameObject& o, std::string_view name, bool includeInactive) {
    if (!includeInactive && !o.activeInHierarchy()) return nullptr;
    if (o.name() == name) return &o;
    for (std::size_t i = 0; i < o.childCount(); ++i)
        if (auto* f = FindIn(*o.child(i), name, includeInactive)) return f;
    return nullptr;
}
}  // namespace

Scene::Scene() : previous_(g_current) { g_current = this; }

Scene::~Scene() {
    // Tearing down the whole scene runs no hooks: the run is over and nothing may reach across it.
    booted_ = false;
    while (!roots_.empty()) roots_.pop_back();
    if (g_current == this) g_current = previous_;
}

Scene* Scene::Current() { return g_current; }

GameObject* Scene::CreateObject(std::string name, GameObject* parent) {
    auto o = std::make_unique<GameObject>(*this, std::move(name));
    GameObject* raw = o.get();
    raw->activeInHierarchy_ = parent ? parent->activeInHierarchy_ : true;
    Adopt(std::move(o), parent);
    return raw;
}

GameObject* Scene::Find(std::string_view name) const {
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
    while (!path.empty() && path.front() == '/') path.remove_prefix(1);
    auto slash = path.find('/');
    auto first = path.substr(0, slash);
    for (const auto& r : roots_) {
        if (r->name() != first || !r->activeInHierarchy()) continue;
        GameObject* o = slash == std::string_view::npos ? r.get() : r->FindPath(path.substr(slash + 1));
        if (o && o->activeInHierarchy()) return o;
    }
    return nullptr;
}

std::vector<std::unique_ptr<GameObject>>& Scene::SiblingsOf(GameObject& o) {
    return o.parent_ ? o.parent_->children_ : roots_;
}

std::unique_ptr<GameObject> Scene::Detach(GameObject& o) {
    auto& sib = SiblingsOf(o);
    auto it = std::find_if(sib.begin(), sib.end(), [&](const auto& p) { return p.get() == &o; });
    std::unique_ptr<GameObject> self = std::move(*it);
    sib.erase(it);
    o.parent_ = nullptr;
    return self;
}

void Scene::Adopt(std::unique_ptr<GameObject> o, GameObject* parent, int index) {
    o->parent_ = parent;
    auto& sib = parent ? parent->children_ : roots_;
    if (index < 0 || index > static_cast<int>(sib.size())) sib.push_back(std::move(o));
    else sib.insert(sib.begin() + index, std::move(o));
}

void Scene::Register(Component& c) {
    c.sceneIndex_ = all_.size();
    all_.push_back(&c);
}

void Scene::Unregister(Component& c) {
    if (c.sceneIndex_ < all_.size() && all_[c.sceneIndex_] == &c) all_[c.sceneIndex_] = nullptr;
}

void Scene::OnAttached(Component& c) {
    if (booted_ && c.owner_->activeInHierarchy()) Activate(c);
}

void Scene::Activate(Component& c) {
    if (batchDepth_ > 0) {
        batch_.emplace_back(&c);
        return;
    }
    Handle<Component> alive(&c);
    if (!c.awoken_) {
        c.awoken_ = true;
        c.Awake();
        if (!alive || c.destroyed_) return;
    }
    if (c.enabled_ && !c.enableDelivered_ && c.owner_->activeInHierarchy()) {
        c.enableDelivered_ = true;
        c.OnEnable();
        if (!c.started_) pendingStart_.emplace_back(&c);
    }
}

void Scene::Deactivate(Component& c) {
    if (!c.enableDelivered_) return;
    c.enableDelivered_ = false;
    c.OnDisable();
}

void Scene::OnHierarchyActiveChanged(GameObject& o, bool nowActive) {
    if (!nowActive) routines_.StopAllOn(o);
    if (!booted_) return;
    std::vector<Handle<Component>> comps;
    comps.reserve(o.components_.size());
    for (auto& c : o.components_) comps.emplace_back(c.get());
    for (auto& h : comps) {
        Component* c = h.Get();
        if (!c || o.activeInHierarchy_ != nowActive) continue;
        if (nowActive) Activate(*c);
        else Deactivate(*c);
    }
}

void Scene::FlushBatch() {
    auto batch = std::move(batch_);
    batch_.clear();
    for (auto& h : batch)
        if (Component* c = h.Get(); c && c->owner_->activeInHierarchy()) Activate(*c);
}

void Scene::Boot() {
    if (booted_) return;
    booted_ = true;
    std::vector<Component*> order;
    for (auto& r : roots_)
        VisitPreOrder(*r, [&](GameObject& o) {
            if (!o.activeInHierarchy()) return;
            for (auto& c : o.components_) order.push_back(c.get());
        });
    std::stable_sort(order.begin(), order.end(),
                     [](const Component* a, const Component* b) { return a->BootOrder() < b->BootOrder(); });
    std::vector<Handle<Component>> handles(order.begin(), order.end());
    for (auto& h : handles)
        if (Component* c = h.Get(); c && c->owner_->activeInHierarchy()) Activate(*c);
}

int Scene::AddSystem(FramePhase phase, std::function<void(float)> fn) {
    int id = nextSystemId_++;
    systems_.push_back({id, phase, std::move(fn)});
    return id;
}

void Scene::RemoveSystem(int id) {
    std::erase_if(systems_, [id](const System& s) { return s.id == id; });
}

void Scene::RunSystems(FramePhase phase, float dt) {
    // A system may remove itself or another; work on a copy.
    auto systems = systems_;
    for (auto& s : systems)
        if (s.phase == phase) s.fn(dt);
}

void Scene::RunStarts() {
    auto pending = std::move(pendingStart_);
    pendingStart_.clear();
    for (auto& h : pending) {
        Component* c = h.Get();
        if (!c || c->started_ || !c->enableDelivered_) continue;
        c->started_ = true;
        c->Start();
    }
}

void Scene::Frame(float dt) {
    inFrame_ = true;
    double realtime = realtime_ ? realtime_() : Time::time() + dt;
    Time::BeginFrame(dt, realtime);
    RunSystems(FramePhase::Input, dt);
    invoker_.Tick(Time::time());
    RunSystems(FramePhase::PreUpdate, dt);
    RunStarts();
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
    for (auto& d : delayedDestroys_)
        if (d.object && d.at <= Time::time() + 1e-9) {
            destroyObjects_.push_back(d.object);
            d.object.Reset();
        }
    std::erase_if(delayedDestroys_, [](const DelayedDestroy& d) { return !d.object; });
    FlushDestroys();
    inFrame_ = false;
}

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
    std::size_t live = static_cast<std::size_t>(std::count_if(all_.begin(), all_.end(), [](auto* c) { return c; }));
    if (all_.size() > 64 && live < all_.size() / 2) {
        std::erase(all_, nullptr);
        for (std::size_t i = 0; i < all_.size(); ++i) all_[i]->sceneIndex_ = i;
    }
}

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
        for (auto& c : o.components_) comps.emplace_back(c.get());
    });
    for (auto& h : comps) {
        Component* c = h.Get();
        if (!c || c->destroyed_) continue;
        c->destroyed_ = true;
        Deactivate(*c);
        if (h && c->awoken_) c->OnDestroy();
    }
    if (!alive) return;
    routines_.StopAllOn(*object);
    auto self = Detach(*object);
    self.reset();
}

void Scene::SetApplicationPaused(bool paused) {
    const std::size_t n = all_.size();
    for (std::size_t i = 0; i < n; ++i)
        if (Component* c = all_[i]; c && c->enableDelivered_) c->OnApplicationPause(paused);
}

std::size_t Scene::componentCount() const {
    return static_cast<std::size_t>(std::count_if(all_.begin(), all_.end(), [](auto* c) { return c; }));
}

}  // namespace engine
