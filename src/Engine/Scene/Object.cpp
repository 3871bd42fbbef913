/*
 * Keeps the object tree and carries its changes to the components. Each placed object is owned by
 * exactly one list, its parent's children or its scene's roots, and moving it means moving that
 * ownership; only roots store their scene. Activation, reparenting and teardown turn into
 * OnEnable, OnDisable and OnDestroy, with flags on each component ensuring that enable and disable
 * calls alternate. Destroy only queues an object, while DestroyImmediate tears it down and frees
 * it.
 */
#include "Engine/Scene/Object.h"

#include <algorithm>
#include <stdexcept>

#include "Engine/Core/Runtime.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Scene.h"

namespace Engine {

Object::Object(std::string name) : name_(std::move(name)) {}

Object::~Object() = default;

Object* Object::Create(std::string name, Object* parent) {
    std::unique_ptr<Object> o(new Object(std::move(name)));
    // The raw pointer stays good after the move, since only the ownership changes hands and not
    // the object's address.
    Object* raw = o.get();
    if (parent) {
        raw->parent_ = parent;
        parent->children_.push_back(std::move(o));
    } else {
        Scene& scene = Runtime::Current().scenes().active();
        raw->scene_ = &scene;
        scene.roots_.push_back(std::move(o));
    }
    return raw;
}

Scene* Object::scene() const {
    // Only the root's `scene_` counts; SetParent clears it on an object that gains a parent.
    const Object* o = this;
    while (o->parent_) o = o->parent_;
    return o->scene_;
}

bool Object::activeInHierarchy() const {
    for (const Object* o = this; o; o = o->parent_)
        if (!o->active_) return false;
    return true;
}

// A queued ancestor counts too, because its teardown takes this object along.
bool Object::destroying() const {
    for (const Object* o = this; o; o = o->parent_)
        if (o->destroyQueued_) return true;
    return false;
}

std::vector<std::unique_ptr<Object>>& Object::siblings() const {
    if (parent_) return parent_->children_;
    if (!scene_) throw std::logic_error("object without a place: " + name_);
    return scene_->roots_;
}

void Object::SetActive(bool active) {
    if (active == active_) return;
    // Taken before the flag changes, so PropagateActive can compare. Under an inactive parent both
    // states are false and no callback is sent.
    bool was = activeInHierarchy();
    active_ = active;
    PropagateActive(was);
}

// Sends OnEnable / OnDisable through the subtree whose active state in the hierarchy changed.
void Object::PropagateActive(bool wasActive) {
    bool now = activeInHierarchy();
    if (now == wasActive) return;
    Runtime& rt = Runtime::Current();
    std::vector<Object*> stack{this};
    while (!stack.empty()) {
        Object* o = stack.back();
        stack.pop_back();
        if (o != this && !o->active_) continue;  // its subtree did not change
        // Goes by index and reads the size afresh each time, because a callback may attach
        // components and make the vector reallocate.
        for (size_t i = 0; i < o->components_.size(); ++i) {
            Component* c = o->components_[i].get();
            if (!c->awoken_ || !c->enabled_) continue;
            if (now && !c->enabledCalled_) {
                // The flag is set before the call, so a nested change made by the callback does
                // not send OnEnable twice.
                c->enabledCalled_ = true;
                rt.Guard(c, [c] { c->OnEnable(); });
            } else if (!now && c->enabledCalled_) {
                c->enabledCalled_ = false;
                // Deactivating the object ends the component's routines; merely disabling the
                // component in SetEnabled does not.
                rt.StopRoutines(*c);
                rt.Guard(c, [c] { c->OnDisable(); });
            }
        }
        // Pushed in reverse so that the first child is popped first: for children A and B, A's
        // whole subtree is visited before B.
        for (auto it = o->children_.rbegin(); it != o->children_.rend(); ++it) stack.push_back(it->get());
    }
}

void Object::SetParent(Object* parent, bool worldPoseStays) {
    if (parent == parent_) return;
    // Refuses a parent that is this object or lies below it, which would cut the subtree off into
    // a ring that owns itself.
    for (Object* p = parent; p; p = p->parent_)
        if (p == this) throw std::logic_error("an object cannot be its own ancestor: " + name_);
    // World pose, active state and scene depend on the present ancestors, so they are read before
    // the object is unlinked.
    glm::vec3 pos = transform_.position();
    glm::quat rot = transform_.rotation();
    glm::vec3 scale = transform_.lossyScale();
    bool wasActive = activeInHierarchy();
    Scene* scene = this->scene();

    auto& from = siblings();
    auto it = std::find_if(from.begin(), from.end(), [this](auto& p) { return p.get() == this; });
    // Ownership is taken out before the slot is erased; erasing it first would delete the object.
    std::unique_ptr<Object> self = std::move(*it);
    from.erase(it);
    if (parent) {
        parent_ = parent;
        scene_ = nullptr;
        parent->children_.push_back(std::move(self));
    } else {
        parent_ = nullptr;
        // An object taken out of its parent stays in the scene it was in.
        scene_ = scene ? scene : &Runtime::Current().scenes().active();
        scene_->roots_.push_back(std::move(self));
    }
    if (worldPoseStays) {
        transform_.SetPosition(pos);
        transform_.SetRotation(rot);
        glm::vec3 parentScale = parent ? parent->transform_.lossyScale() : glm::vec3(1);
        // A parent scale of 0 on an axis counts as 1 to avoid dividing by zero. Otherwise a world
        // scale of 6 under a parent scale of 2 gives a local 3.
        for (int i = 0; i < 3; ++i) parentScale[i] = parentScale[i] == 0 ? 1 : parentScale[i];
        transform_.SetLocalScale(scale / parentScale);
    }
    PropagateActive(wasActive);
}

int Object::siblingIndex() const {
    auto& list = siblings();
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == this) return int(i);
    return -1;
}

void Object::SetSiblingIndex(int index) {
    auto& list = siblings();
    int from = siblingIndex();
    index = std::clamp(index, 0, int(list.size()) - 1);
    if (from == index) return;
    auto self = std::move(list[from]);
    list.erase(list.begin() + from);
    // The index is the final place, counted after removal: moving A to 2 in A, B, C, D gives B, C,
    // A, D. Values out of range are clamped, so 99 means last.
    list.insert(list.begin() + index, std::move(self));
}

// An object counts as a child of itself; a null ancestor gives false.
bool Object::IsChildOf(const Object* ancestor) const {
    for (const Object* o = this; o; o = o->parent_)
        if (o == ancestor) return true;
    return false;
}

// Walks the path part by part, taking the first child with a matching name. Empty parts and "."
// are skipped, so "A//B" equals "A/B" and an empty path gives the object itself. Climbing above
// the root gives null.
Object* Object::Find(std::string_view path) const {
    const Object* o = this;
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        if (part.empty() || part == ".") continue;
        if (part == "..") {
            o = o->parent_;
            if (!o) return nullptr;
            continue;
        }
        const Object* next = nullptr;
        for (auto& c : o->children_)
            if (c->name_ == part) {
                next = c.get();
                break;
            }
        if (!next) return nullptr;
        o = next;
    }
    return const_cast<Object*>(o);
}

std::string Object::Path() const {
    std::string path = name_;
    for (const Object* o = parent_; o; o = o->parent_) path = o->name_ + "/" + path;
    return path;
}

Component* Object::Attach(std::unique_ptr<Component> component, bool awake) {
    Component* c = component.get();
    c->object_ = this;
    components_.push_back(std::move(component));
    Runtime& rt = Runtime::Current();
    rt.Register(c);
    if (awake) {
        c->awoken_ = true;
        rt.Guard(c, [c] { c->Awake(); });
        // Checked again after Awake, which may have disabled the component or already caused its
        // OnEnable.
        if (c->enabled_ && activeInHierarchy() && !c->enabledCalled_) {
            c->enabledCalled_ = true;
            rt.Guard(c, [c] { c->OnEnable(); });
        }
        rt.QueueStart(c);
    }
    return c;
}

void Object::Destroy(Object* object) {
    if (!object || object->destroyQueued_) return;
    object->destroyQueued_ = true;
    Runtime::Current().QueueDestroy(object);
}

// Disables and tears down the subtree (children first), then frees it.
void Object::Teardown() {
    Runtime& rt = Runtime::Current();
    // Children go last to first, each with its whole subtree, before this object's own components.
    // The memory is released later, by DestroyImmediate.
    for (auto it = children_.rbegin(); it != children_.rend(); ++it) (*it)->Teardown();
    for (auto& c : components_) {
        if (c->destroyed_) continue;
        if (c->enabledCalled_) {
            c->enabledCalled_ = false;
            rt.Guard(c.get(), [&c] { c->OnDisable(); });
        }
        // Set before OnDestroy, so that SetEnabled inside it sends nothing more. A component that
        // never woke, as after a failed load, gets no OnDestroy.
        c->destroyed_ = true;
        if (c->awoken_) rt.Guard(c.get(), [&c] { c->OnDestroy(); });
        rt.StopRoutines(*c);
        rt.Unregister(c.get());
    }
}

void Object::DestroyImmediate(Object* object) {
    if (!object) return;
    object->Teardown();
    auto& list = object->siblings();
    auto it = std::find_if(list.begin(), list.end(), [object](auto& p) { return p.get() == object; });
    if (it == list.end()) return;
    // Taken out of the list before it is freed, so the list no longer holds the object while
    // destructors run.
    std::unique_ptr<Object> doomed = std::move(*it);
    list.erase(it);
    // Components go before the children they may point at.
    doomed->components_.clear();
    doomed.reset();
}

void Object::DontDestroyOnLoad(Object* object) {
    if (!object || object->parent_) throw std::logic_error("only a root object can survive scene loads");
    Scene& persistent = Runtime::Current().scenes().persistent();
    // Already persistent, so a repeated call changes nothing.
    if (object->scene_ == &persistent) return;
    auto& list = object->scene_->roots_;
    auto it = std::find_if(list.begin(), list.end(), [object](auto& p) { return p.get() == object; });
    auto self = std::move(*it);
    list.erase(it);
    object->scene_ = &persistent;
    persistent.roots_.push_back(std::move(self));
}

}  // namespace Engine
