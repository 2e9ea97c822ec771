#pragma once
// A scene object: a name, an own active flag, ordered children, a transform and its components.
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/lifetime.h"
#include "engine/core/transform.h"

namespace engine {

class Component;
class Scene;

class GameObject : public Object {
  public:
    GameObject(Scene& scene, std::string name);
    ~GameObject() override;

    Scene& scene() const { return scene_; }
    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);
    // True once Destroy was asked for (the object goes at the end of the frame).
    bool destroyPending() const { return destroyPending_; }

    // Hierarchy.
    GameObject* parent() const { return parent_; }
    std::size_t childCount() const { return children_.size(); }
    GameObject* child(std::size_t i) const { return i < children_.size() ? children_[i].get() : nullptr; }
    int siblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling() { SetSiblingIndex(static_cast<int>(SiblingCount()) - 1); }
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    // Moves this object under `parent` (nullptr: a root). With worldPositionStays the world position,
    // rotation and scale are kept; otherwise the local values are.
    void SetParent(GameObject* parent, bool worldPositionStays = true);
    bool IsChildOf(const GameObject& ancestor) const;
    GameObject* CreateChild(std::string name);

    // Lookups.
    GameObject* FindChild(std::string_view name) const;  // direct child
    GameObject* FindPath(std::string_view path) const;   // "a/b/c" below this object
    std::string Path() const;                            // "/root/a/b"

    // Components.
    template <class T, class... A>
    T* AddComponent(A&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto c = std::make_unique<T>(std::forward<A>(args)...);
        T* raw = c.get();
        Attach(std::move(c));
        return raw;
    }
    template <class T>
    T* GetComponent() const {
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    bool HasComponent() const {
        return GetComponent<T>() != nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        return out;
    }
    // Depth-first, this object first; only objects active in the hierarchy (this one too) unless asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (auto* t = GetComponent<T>()) return t;
        for (const auto& ch : children_)
            if (auto* t = ch->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren<T>(out, includeInactive);
        return out;
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const GameObject* o = this; o; o = o->parent_)
            if (auto* t = o->GetComponent<T>()) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Every descendant (not this object) that is active in the hierarchy, depth-first.
    std::vector<GameObject*> ActiveDescendants() const;

  private:
    friend class Scene;
    friend class Component;

    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy_) return;
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        for (const auto& ch : children_)
            ch->CollectInChildren<T>(out, includeInactive);
    }
    void CollectActiveDescendants(std::vector<GameObject*>& out) const;
    void Attach(std::unique_ptr<Component> c);
    std::size_t SiblingCount() const;
    void UpdateActiveInHierarchy(bool parentActive);

    Scene& scene_;
    std::string name_;
    Transform transform_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroyPending_ = false;
    GameObject* parent_ = nullptr;
    std::vector<std::unique_ptr<GameObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace engine
