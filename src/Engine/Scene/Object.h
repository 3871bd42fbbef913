#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "Engine/Core/Lifetime.h"
#include "Engine/Scene/Transform.h"

namespace Engine {

class Component;
class Node;
class Scene;
struct TypeInfo;

/// An object of the scene graph. It owns its components and its children; it is owned by its parent or,
/// as a root, by its scene. Everything else holds a Handle.
class Object : public Tracked {
public:
    /// Creates an object under `parent` (keeping the local pose), or as a root of the active scene.
    static Object* Create(std::string name, Object* parent = nullptr);
    /// Destroys the object with everything beneath it at the end of the frame.
    static void Destroy(Object* object);
    /// Destroys it now.
    static void DestroyImmediate(Object* object);
    /// Moves a root object to the scene that survives every scene load.
    static void DontDestroyOnLoad(Object* object);

    ~Object() override;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }

    bool activeSelf() const { return active_; }
    bool activeInHierarchy() const;
    void SetActive(bool active);
    /// Whether Destroy has been called on it or a parent.
    bool destroying() const;

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    Object* parent() const { return parent_; }
    Scene* scene() const;
    size_t childCount() const { return children_.size(); }
    Object* child(size_t i) const { return children_.at(i).get(); }
    const std::vector<std::unique_ptr<Object>>& children() const { return children_; }
    /// Re-parents; keeps the world pose unless `worldPoseStays` is false. A null parent makes it a root.
    void SetParent(Object* parent, bool worldPoseStays = true);
    int siblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling() { SetSiblingIndex(int(siblings().size()) - 1); }
    bool IsChildOf(const Object* ancestor) const;
    /// The child at a path of names ("Panel/Button"), or null.
    Object* Find(std::string_view path) const;
    /// The names from the root down, joined by "/".
    std::string Path() const;

    template <class T, class... Args>
    T* AddComponent(Args&&... args);
    Component* AddComponent(const TypeInfo& type);
    /// The first component of that type (or derived from it), or null.
    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

private:
    friend class Scene;
    friend class Runtime;
    friend class Component;
    friend class LoaderBuilder;
    friend class Loader;
    explicit Object(std::string name);
    std::vector<std::unique_ptr<Object>>& siblings() const;
    Component* Attach(std::unique_ptr<Component> component, bool awake);
    void PropagateActive(bool wasActive);
    void Teardown();

    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool active_ = true;
    bool destroyQueued_ = false;
    Object* parent_ = nullptr;
    Scene* scene_ = nullptr;  // roots only; children ask their root
    Transform transform_{*this};
    std::vector<std::unique_ptr<Component>> components_;
    std::vector<std::unique_ptr<Object>> children_;
    // Made from data: that data, and the root its paths were read from. A copy is made from them.
    std::shared_ptr<const Node> source_;
    Handle<Object> sourceRoot_;
};

}  // namespace Engine

#include "Engine/Scene/Component.h"

namespace Engine {

template <class T, class... Args>
T* Object::AddComponent(Args&&... args) {
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    return static_cast<T*>(Attach(std::move(c), true));
}

template <class T>
T* Object::GetComponent() const {
    for (auto& c : components_)
        if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
}

template <class T>
std::vector<T*> Object::GetComponents() const {
    std::vector<T*> out;
    for (auto& c : components_)
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    return out;
}

template <class T>
T* Object::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy()) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (auto& child : children_)
        if (includeInactive || child->activeSelf())
            if (T* t = child->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
}

template <class T>
std::vector<T*> Object::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    if (!includeInactive && !activeSelf()) return out;
    for (T* t : GetComponents<T>()) out.push_back(t);
    for (auto& child : children_)
        for (T* t : child->GetComponentsInChildren<T>(includeInactive)) out.push_back(t);
    return out;
}

template <class T>
T* Object::GetComponentInParent() const {
    for (const Object* o = this; o; o = o->parent())
        if (T* t = o->GetComponent<T>()) return t;
    return nullptr;
}

}  // namespace Engine
