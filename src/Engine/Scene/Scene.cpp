/*
 * Looks objects up by path or tag, and swaps the active scene for a registered one. Register fills
 * entries_, Load only records the chosen entry in pending_, and ProcessPending later tears down
 * the old scene and runs the builder. A pending load points into entries_, whose elements can move
 * when one is added, so registrations belong before the first Load.
 */
#include "Engine/Scene/Scene.h"

#include <algorithm>

#include "Engine/Core/Log.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Scene/Object.h"

namespace Engine {

Scene::~Scene() {
    while (!roots_.empty()) Object::DestroyImmediate(roots_.back().get());
}

Object* Scene::Find(std::string_view path) const {
    // "Canvas/Panel" gives the root name "Canvas" and the rest "Panel"; without a slash the whole
    // path is the root name. The first root of that name decides, and a later namesake is not
    // tried.
    size_t slash = path.find('/');
    std::string_view first = path.substr(0, slash);
    for (auto& r : roots_)
        if (r->name() == first) return slash == std::string_view::npos ? r.get() : r->Find(path.substr(slash + 1));
    return nullptr;
}

std::vector<Object*> Scene::FindWithTag(std::string_view tag) const {
    std::vector<Object*> out;
    std::vector<Object*> stack;
    // Pushed in reverse so that they pop in order: roots A (with children B, C) and D are visited
    // as A, B, C, D.
    for (auto it = roots_.rbegin(); it != roots_.rend(); ++it) stack.push_back(it->get());
    while (!stack.empty()) {
        Object* o = stack.back();
        stack.pop_back();
        if (!o->activeSelf()) continue;
        if (o->CompareTag(tag)) out.push_back(o);
        for (auto it = o->children().rbegin(); it != o->children().rend(); ++it) stack.push_back(it->get());
    }
    return out;
}

SceneManager::SceneManager() : active_(std::make_unique<Scene>("Untitled", -1)) {}

SceneManager::~SceneManager() {
    // The active scene goes first, while the persistent objects still exist.
    active_.reset();
    while (!persistent_.roots_.empty()) Object::DestroyImmediate(persistent_.roots_.back().get());
}

void SceneManager::Register(int index, std::string name, Builder builder) {
    entries_.push_back({index, std::move(name), std::move(builder)});
}

const SceneManager::Entry* SceneManager::Lookup(int index) const {
    for (auto& e : entries_)
        if (index >= 0 && e.index == index) return &e;
    return nullptr;
}

const SceneManager::Entry* SceneManager::Lookup(const std::string& name) const {
    for (auto& e : entries_)
        if (e.name == name) return &e;
    return nullptr;
}

bool SceneManager::Has(int index) const { return Lookup(index) != nullptr; }
bool SceneManager::Has(const std::string& name) const { return Lookup(name) != nullptr; }

void SceneManager::Load(int index, std::function<void()> onLoaded) {
    const Entry* e = Lookup(index);
    if (!e) {
        Log::Error("There is no scene number {}", index);
        return;
    }
    // A second Load before ProcessPending replaces the first, whose onLoaded then never runs.
    pending_ = std::make_unique<Pending>(Pending{e, std::move(onLoaded)});
}

void SceneManager::Load(const std::string& name, std::function<void()> onLoaded) {
    const Entry* e = Lookup(name);
    if (!e) {
        Log::Error("There is no scene named \"{}\"", name);
        return;
    }
    pending_ = std::make_unique<Pending>(Pending{e, std::move(onLoaded)});
}

void SceneManager::ProcessPending() {
    if (!pending_) return;
    // Taken out first, so that a Load made by a handler or the builder below stays pending for the
    // next call.
    std::unique_ptr<Pending> p = std::move(pending_);
    // The old scene is wholly destroyed before the new one is created. While it goes, a stand-in scene takes
    // whatever its handlers create, and goes with it.
    {
        std::unique_ptr<Scene> old = std::move(active_);
        active_ = std::make_unique<Scene>(p->entry->name, p->entry->index);
        sceneUnloaded(*old);
        while (!old->roots_.empty()) Object::DestroyImmediate(old->roots_.back().get());
        active_ = std::make_unique<Scene>(p->entry->name, p->entry->index);
    }
    try {
        p->entry->builder(*active_);
    } catch (const std::exception& e) {
        Log::Error("Scene \"{}\" could not be built: {}", p->entry->name, e.what());
    }
    // Sent even when the builder failed with a std::exception; onLoaded then runs too.
    sceneLoaded(*active_);
    if (p->onLoaded) p->onLoaded();
}

}  // namespace Engine
