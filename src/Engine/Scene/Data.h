#pragma once

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "Engine/Core/Event.h"
#include "Engine/Core/Node.h"
#include "Engine/Scene/Value.h"

namespace Engine {

class Object;
class Scene;

/// What a load of scene or template data needs from outside: templates and assets by name.
struct LoadEnvironment {
    /// The data of the template whose address contains `name`, or null.
    std::function<std::shared_ptr<const Node>(const std::string& name)> findTemplate;
    /// The asset of `type` whose address contains `name`, or null.
    std::function<std::shared_ptr<Asset>(const std::string& type, const std::string& name)> loadAsset;
    /// Given the objects of a tree just built, before any of their components wakes (to start reading what they
    /// will draw, say).
    std::function<void(const std::vector<Object*>& built)> beforeAwake;
};

/// The state of one load: where references resolve from, and the work left until the tree is complete.
class LoadContext {
public:
    LoadContext(const LoadEnvironment& env, Object* root) : env_(env), root_(root) {}

    const LoadEnvironment& environment() const { return env_; }
    Object* root() const { return root_; }
    void SetRoot(Object* root) { root_ = root; }
    /// In a scene's data, paths from the top start with the name of a root object.
    void SetScene(const Scene* scene) { scene_ = scene; }
    /// While copying `from`, a path that lands inside it names the same place in the copy `to` instead.
    void SetRemap(Object* from, Object* to) {
        remapFrom_ = from;
        remapTo_ = to;
    }
    /// The object whose data is being read.
    Object* current() const { return current_; }
    void SetCurrent(Object* o) { current_ = o; }

    /// Work that needs the whole tree (references), run in order once it is built.
    void Defer(std::function<void()> work) { deferred_.push_back(std::move(work)); }
    void RunDeferred();

    /// Resolves a path: "/" is the root of the file, "." the current object, "./A" or "../A" relative to it,
    /// and "A/B" a path from the root. A last part "*" names every child. Throws DataError when nothing is there.
    std::vector<Object*> ResolveAll(const Node& path, Object* from) const;
    Object* Resolve(const Node& path, Object* from) const;
    /// Once the tree is built, calls `use` for every object that a path, or a list of paths, names.
    void DeferEach(const Node& paths, std::function<void(Object*, const Node& path)> use);

    std::shared_ptr<Asset> LoadAsset(const std::string& type, const Node& name) const;

private:
    const LoadEnvironment& env_;
    Object* root_;
    const Scene* scene_ = nullptr;
    Object* current_ = nullptr;
    Object* remapFrom_ = nullptr;
    Object* remapTo_ = nullptr;
    std::vector<std::function<void()>> deferred_;
};

/// Names of an enumeration's values, for data that names them.
template <class E>
struct EnumNames {
    static inline std::vector<std::pair<std::string, int>> names;
};

/// Reads a C++ value from data, and writes it back for the driver's tree. Specialised below for the kinds of
/// fields that data may set.
template <class T, class = void>
struct DataTraits {
    static constexpr bool plain = false;
    static constexpr bool supported = false;
};

template <class T>
struct DataTraits<T, std::enable_if_t<std::is_arithmetic_v<T>>> {
    static constexpr bool plain = true;
    static constexpr bool supported = true;
    static void Read(const Node& n, T& out, LoadContext&) {
        if constexpr (std::is_same_v<T, bool>)
            out = n.AsBool();
        else if constexpr (std::is_integral_v<T>)
            out = T(n.AsInt());
        else
            out = T(n.AsReal());
    }
    static Node Write(const T& v) {
        if constexpr (std::is_same_v<T, bool>)
            return Node(v);
        else if constexpr (std::is_integral_v<T>)
            return Node(int64_t(v));
        else
            return Node(double(v));
    }
};

template <class E>
struct DataTraits<E, std::enable_if_t<std::is_enum_v<E>>> {
    static constexpr bool plain = true;
    static constexpr bool supported = true;
    static void Read(const Node& n, E& out, LoadContext&) {
        if (n.IsString()) {
            for (auto& [name, value] : EnumNames<E>::names)
                if (name == n.AsString()) {
                    out = E(value);
                    return;
                }
            n.Fail("unknown value " + n.ToText());
        }
        out = E(n.AsInt());
    }
    static Node Write(const E& v) {
        for (auto& [name, value] : EnumNames<E>::names)
            if (value == int(v)) return Node(name);
        return Node(int64_t(v));
    }
};

template <>
struct DataTraits<std::string> {
    static constexpr bool plain = true;
    static constexpr bool supported = true;
    static void Read(const Node& n, std::string& out, LoadContext&) {
        if (n.IsNumber() || n.IsBool())
            out = n.ToText();
        else
            out = n.IsNull() ? std::string() : n.AsString();
    }
    static Node Write(const std::string& v) { return Node(v); }
};

/// Vectors: a list of numbers (missing ones are 0), or one number for all. Colours also take "#RRGGBB" or
/// "#RRGGBBAA".
template <int N>
glm::vec<N, float> ReadVector(const Node& n);

template <class V>
struct DataTraits<
    V, std::enable_if_t<std::is_same_v<V, glm::vec2> || std::is_same_v<V, glm::vec3> || std::is_same_v<V, glm::vec4>>> {
    static constexpr bool plain = true;
    static constexpr bool supported = true;
    static void Read(const Node& n, V& out, LoadContext&) { out = ReadVector<V::length()>(n); }
    static Node Write(const V& v) {
        Node::List list;
        for (int i = 0; i < V::length(); ++i) list.push_back(Node(double(v[i])));
        return Node(std::move(list));
    }
};

template <class T>
struct DataTraits<std::vector<T>> {
    static constexpr bool plain = DataTraits<T>::plain;
    static constexpr bool supported = DataTraits<T>::supported;
    static void Read(const Node& n, std::vector<T>& out, LoadContext& ctx) {
        out.clear();
        if constexpr (requires { DataTraits<T>::ReadAll(n, out, ctx); }) {
            DataTraits<T>::ReadAll(n, out, ctx);
        } else {
            if (n.IsNull()) return;
            out.resize(n.AsList().size());
            for (size_t i = 0; i < out.size(); ++i) DataTraits<T>::Read(n[i], out[i], ctx);
        }
    }
    static Node Write(const std::vector<T>& v) {
        Node::List list;
        for (auto& e : v) list.push_back(DataTraits<T>::Write(e));
        return Node(std::move(list));
    }
};

/// References to objects by path; resolved once the whole tree exists.
template <>
struct DataTraits<Handle<Object>> {
    static constexpr bool plain = false;
    static constexpr bool supported = true;
    static void Read(const Node& n, Handle<Object>& out, LoadContext& ctx) {
        if (n.IsNull()) return;
        Object* from = ctx.current();
        ctx.Defer([&out, n, from, &ctx] { out = ctx.Resolve(n, from); });
    }
    // A list field may name "Parent/*" for every child.
    static void ReadAll(const Node& n, std::vector<Handle<Object>>& out, LoadContext& ctx) {
        ctx.DeferEach(n, [&out](Object* o, const Node&) { out.emplace_back(o); });
    }
    static Node Write(const Handle<Object>& h) { return h ? Node(h->Path()) : Node(); }
};

template <class C>
struct DataTraits<Handle<C>, std::enable_if_t<std::is_base_of_v<Component, C>>> {
    static constexpr bool plain = false;
    static constexpr bool supported = true;
    static C* Pick(Object* o, const Node& n) {
        C* c = o->GetComponent<C>();
        if (!c) n.Fail("\"" + o->Path() + "\" has no component of the asked kind");
        return c;
    }
    static void Read(const Node& n, Handle<C>& out, LoadContext& ctx) {
        if (n.IsNull()) return;
        Object* from = ctx.current();
        ctx.Defer([&out, n, from, &ctx] { out = Pick(ctx.Resolve(n, from), n); });
    }
    static void ReadAll(const Node& n, std::vector<Handle<C>>& out, LoadContext& ctx) {
        ctx.DeferEach(n, [&out](Object* o, const Node& path) { out.emplace_back(Pick(o, path)); });
    }
    static Node Write(const Handle<C>& h) { return h ? Node(h->object().Path()) : Node(); }
};

/// Assets by name: the first of that type whose address contains the name.
template <class A>
struct DataTraits<std::shared_ptr<A>, std::enable_if_t<std::is_base_of_v<Asset, A>>> {
    static constexpr bool plain = false;
    static constexpr bool supported = true;
    static void Read(const Node& n, std::shared_ptr<A>& out, LoadContext& ctx) {
        if (n.IsNull()) {
            out = nullptr;
            return;
        }
        out = std::dynamic_pointer_cast<A>(ctx.LoadAsset(AssetTypeName<A>::value, n));
    }
    static Node Write(const std::shared_ptr<A>& a) { return a ? Node(a->address) : Node(); }
};

/// Plain records that describe their fields with `static void Describe(Engine::Record<T>&)`.
template <class T>
class Record;

template <class T>
struct DataTraits<T, std::void_t<decltype(T::Describe(std::declval<Record<T>&>()))>> {
    static constexpr bool plain = true;
    static constexpr bool supported = true;
    static void Read(const Node& n, T& out, LoadContext& ctx);
    static Node Write(const T& v);
};

}  // namespace Engine
