#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/Event.h"
#include "Engine/Scene/Object.h"

namespace Engine {

class Object;

/// A scene: a set of root objects, loaded by number or by name. The persistent scene holds the roots that
/// survive every load.
class Scene {
public:
    Scene(std::string name, int index) : name_(std::move(name)), index_(index) {}
    ~Scene();

    const std::string& name() const { return name_; }
    int buildIndex() const { return index_; }
    const std::vector<std::unique_ptr<Object>>& roots() const { return roots_; }
    /// The first root of that name, or an object below a root by path ("Canvas/Panel").
    Object* Find(std::string_view path) const;
    /// Every active object of the scene carrying the tag.
    std::vector<Object*> FindWithTag(std::string_view tag) const;

private:
    friend class Object;
    friend class Runtime;
    friend class SceneManager;
    friend class LoaderBuilder;
    std::string name_;
    int index_;
    std::vector<std::unique_ptr<Object>> roots_;
};

/// Loads scenes in single mode: the old scene is wholly destroyed before the new one is created. A load asked
/// for during a frame happens at the end of that frame.
class SceneManager {
public:
    /// Fills a new scene with its objects; throws on bad data (the scene is then left empty).
    using Builder = std::function<void(Scene&)>;

    /// Registers scene `index` under `name` (index -1: reachable by name alone).
    void Register(int index, std::string name, Builder builder);
    bool Has(int index) const;
    bool Has(const std::string& name) const;

    /// Asks for a load; `onLoaded` runs once the new scene's objects exist.
    void Load(int index, std::function<void()> onLoaded = nullptr);
    void Load(const std::string& name, std::function<void()> onLoaded = nullptr);
    bool loadPending() const { return pending_ != nullptr; }

    Scene& active() { return *active_; }
    Scene& persistent() { return persistent_; }

    Event<Scene&> sceneLoaded;
    Event<Scene&> sceneUnloaded;

    /// Runs a pending load; the runtime calls this at the end of a frame.
    void ProcessPending();

    SceneManager();
    ~SceneManager();

private:
    struct Entry {
        int index;
        std::string name;
        Builder builder;
    };
    struct Pending {
        const Entry* entry;
        std::function<void()> onLoaded;
    };
    const Entry* Lookup(int index) const;
    const Entry* Lookup(const std::string& name) const;

    std::vector<Entry> entries_;
    std::unique_ptr<Scene> active_;
    Scene persistent_{"DontDestroyOnLoad", -1};
    std::unique_ptr<Pending> pending_;
};

}  // namespace Engine
