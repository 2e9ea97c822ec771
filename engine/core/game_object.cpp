/*
 * Keeps one node of the scene tree consistent while its parent, order, active flag or components
 * change. Objects own their children and components, while sibling lists come from the scene, so
 * roots and children are reordered by the same code. A change of active flag or parent ends in
 * UpdateActiveInHierarchy, which refreshes the cached state from the top down and tells the scene
 * about each object whose state really changed.
 */
#include "engine/core/game_object.h"

#include <algorithm>

#include "engine/core/component.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"

namespace engine {

GameObject::GameObject(Scene& scene, std::string name)
    : scene_(scene), name_(std::move(name)), transform_(*this) {}

GameObject::~GameObject() {
    // Children first, then components, so that nothing outlives what it hangs on.
    children_.clear();
    components_.clear();
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    // A root counts as having an active parent. Under an inactive parent, setting the own flag
    // changes nothing in the hierarchy yet, so no hook runs.
    UpdateActiveInHierarchy(parent_ ? parent_->activeInHierarchy_ : true);
}

void GameObject::UpdateActiveInHierarchy(bool parentActive) {
    bool now = parentActive && activeSelf_;
    // Children depend on this object only through the cached value, so if it is unchanged the
    // whole subtree is too.
    if (now == activeInHierarchy_) return;
    activeInHierarchy_ = now;
    scene_.OnHierarchyActiveChanged(*this, now);
    // The hooks may have changed the tree: walk a snapshot and skip what left it.
    std::vector<Handle<GameObject>> kids;
    kids.reserve(children_.size());
    for (auto& c : children_)
        kids.emplace_back(c.get());
    for (auto& h : kids) {
        GameObject* c = h.Get();
        // A sibling's hook may have destroyed this child (the handle reads empty) or moved it
        // elsewhere. The member is passed instead of `now`, because a hook may have switched this
        // object again.
        if (c && c->parent_ == this) c->UpdateActiveInHierarchy(activeInHierarchy_);
    }
}

std::size_t GameObject::SiblingCount() const {
    return scene_.SiblingsOf(const_cast<GameObject&>(*this)).size();
}

int GameObject::siblingIndex() const {
    auto& sib = scene_.SiblingsOf(const_cast<GameObject&>(*this));
    for (std::size_t i = 0; i < sib.size(); ++i)
        if (sib[i].get() == this) return static_cast<int>(i);
    return -1;
}

void GameObject::SetSiblingIndex(int index) {
    auto& sib = scene_.SiblingsOf(*this);
    int from = siblingIndex();
    if (from < 0) return;
    // The list holds at least this object, so the upper bound is never below 0.
    int to = std::clamp(index, 0, static_cast<int>(sib.size()) - 1);
    if (from == to) return;
    auto self = std::move(sib[from]);
    sib.erase(sib.begin() + from);
    // `to` is the position in the finished list: moving A to 2 in A B C D leaves B C D after the
    // erase, then gives B C A D.
    sib.insert(sib.begin() + to, std::move(self));
}

bool GameObject::IsChildOf(const GameObject& ancestor) const {
    // The walk starts at the object itself, so it counts as its own child; SetParent relies on
    // this to refuse an object as its own parent.
    for (const GameObject* p = this; p; p = p->parent_)
        if (p == &ancestor) return true;
    return false;
}

void GameObject::SetParent(GameObject* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    if (parent && parent->IsChildOf(*this)) {
        log::Error("cannot move \"{}\" under its own descendant \"{}\"", name_, parent->name_);
        return;
    }
    // World values depend on the parent chain, so they are read before the object is detached.
    Vec3 worldPos = transform_.position();
    Vec3 worldEuler = transform_.eulerAngles();
    Vec3 worldScale = transform_.lossyScale();
    auto self = scene_.Detach(*this);
    scene_.Adopt(std::move(self), parent);
    if (worldPositionStays) {
        transform_.SetPosition(worldPos);
        transform_.SetEulerAngles(worldEuler);
        Vec3 ps = parent ? parent->transform_.lossyScale() : Vec3{1, 1, 1};
        auto div = [](float a, float b) { return b != 0 ? a / b : a; };
        // World scale 6 under a parent scale of 2 becomes local 3; an axis where the parent's
        // scale is 0 takes the world value undivided.
        transform_.SetLocalScale({div(worldScale.x, ps.x), div(worldScale.y, ps.y), div(worldScale.z, ps.z)});
    }
    UpdateActiveInHierarchy(parent ? parent->activeInHierarchy_ : true);
}

GameObject* GameObject::CreateChild(std::string name) {
    return scene_.CreateObject(std::move(name), this);
}

GameObject* GameObject::FindChild(std::string_view name) const {
    for (const auto& c : children_)
        if (c->name_ == name) return c.get();
    return nullptr;
}

GameObject* GameObject::FindPath(std::string_view path) const {
    const GameObject* cur = this;
    while (!path.empty() && cur) {
        auto slash = path.find('/');
        auto part = path.substr(0, slash);
        // Empty parts are skipped, so "/a//b" finds the same object as "a/b", and an empty path
        // gives this object.
        if (!part.empty()) cur = cur->FindChild(part);
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
    }
    return const_cast<GameObject*>(cur);
}

std::string GameObject::Path() const {
    std::string p = "/" + name_;
    for (const GameObject* o = parent_; o; o = o->parent_)
        p = "/" + o->name_ + p;
    return p;
}

std::vector<GameObject*> GameObject::ActiveDescendants() const {
    std::vector<GameObject*> out;
    CollectActiveDescendants(out);
    return out;
}

void GameObject::CollectActiveDescendants(std::vector<GameObject*>& out) const {
    for (const auto& c : children_) {
        if (!c->activeInHierarchy_) continue;
        out.push_back(c.get());
        c->CollectActiveDescendants(out);
    }
}

void GameObject::Attach(std::unique_ptr<Component> c) {
    Component& ref = *c;
    // The owner is set before the scene hears of the component, since gameObject() dereferences
    // it.
    ref.owner_ = this;
    components_.push_back(std::move(c));
    scene_.Register(ref);
    scene_.OnAttached(ref);
}

}  // namespace engine
