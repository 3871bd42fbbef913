/*
 * Keeps the registry of component types, reads vectors and colours from data nodes, resolves
 * object paths, and turns "Type.Operation" bindings into callable functions. References may name
 * objects that do not exist yet, so work on them is queued with Defer and run by RunDeferred once
 * the objects are there. Bad data is reported through Node::Fail, which is relied on not to
 * return: the code after each check uses the value as valid.
 */
#include "Engine/Scene/Type.h"

#include <algorithm>
#include <cstdlib>

#include "Engine/Core/Log.h"
#include "Engine/Scene/Object.h"
#include "Engine/Scene/Scene.h"

namespace Engine {

// ---- Types ------------------------------------------------------------------------------------------------

const FieldInfo* TypeInfo::FindField(const std::string& field) const {
    // The last description wins, so a derived class may redefine a base field.
    for (auto it = fields.rbegin(); it != fields.rend(); ++it)
        if (it->name == field) return &*it;
    return nullptr;
}

// Searches from the newest description back for the exact arity. Failing that, it returns the
// newest of that name with another arity, so a caller that depends on the arity must check it.
const OperationInfo* TypeInfo::FindOperation(const std::string& operation, int arity) const {
    const OperationInfo* other = nullptr;
    for (auto it = operations.rbegin(); it != operations.rend(); ++it) {
        if (it->name != operation) continue;
        if (it->arity == arity) return &*it;
        if (!other) other = &*it;
    }
    return other;
}

bool TypeInfo::Is(const std::string& typeName) const {
    return std::find(names.begin(), names.end(), typeName) != names.end();
}

TypeRegistry& TypeRegistry::Get() {
    // Built on first use, so types can be registered from static initialisers in whatever order
    // those run.
    static TypeRegistry registry;
    return registry;
}

const TypeInfo* TypeRegistry::Find(const std::string& name) const {
    auto it = types_.find(name);
    return it == types_.end() ? nullptr : it->second.get();
}

TypeInfo& TypeRegistry::Add(const std::string& name) {
    // Adding a known name returns the existing entry. Each TypeInfo has its own allocation, so
    // pointers to it stay valid as the map grows.
    auto& slot = types_[name];
    if (!slot) {
        slot = std::make_unique<TypeInfo>();
        slot->name = name;
        slot->names.push_back(name);
    }
    return *slot;
}

std::vector<const TypeInfo*> TypeRegistry::All() const {
    std::vector<const TypeInfo*> out;
    for (auto& [name, t] : types_) out.push_back(t.get());
    return out;
}

const TypeInfo* TypeRegistry::Of(const Component& c) const {
    // A type set on the component itself takes precedence over the one registered for its C++
    // class.
    if (c.type()) return c.type();
    auto it = byCpp_.find(typeid(c).name());
    return it == byCpp_.end() ? nullptr : it->second;
}

// ---- Reading data -----------------------------------------------------------------------------------------

template <int N>
glm::vec<N, float> ReadVector(const Node& n) {
    glm::vec<N, float> v(0.0f);
    if constexpr (N == 4) v[3] = 1.0f;  // an opaque colour unless told otherwise
    if (n.IsNumber()) {
        // One number fills each component, the fourth included: 0.5 read as four gives (0.5, 0.5,
        // 0.5, 0.5), not an alpha of 1.
        for (int i = 0; i < N; ++i) v[i] = float(n.AsReal());
        return v;
    }
    if (n.IsString() && N >= 3) {
        const std::string& s = n.AsString();
        // Six digits or eight after the "#". In "#3B2F4A" the first pair is 59, giving 59 / 255 =
        // 0.231. A fourth pair sets alpha when N is 4 and is ignored when N is 3. The length test
        // comes first, so s[0] is not read from an empty string.
        if (s.size() != 7 && s.size() != 9) n.Fail("expected a colour like \"#3B2F4A\", found " + n.ToText());
        if (s[0] != '#') n.Fail("expected a colour like \"#3B2F4A\", found " + n.ToText());
        for (size_t i = 1; i < s.size(); ++i)
            if (!std::isxdigit(static_cast<unsigned char>(s[i]))) n.Fail("not a colour: " + n.ToText());
        for (int i = 0; i < int(s.size() - 1) / 2 && i < N; ++i)
            v[i] = float(std::strtol(s.substr(1 + 2 * i, 2).c_str(), nullptr, 16)) / 255.0f;
        return v;
    }
    const auto& list = n.AsList();
    if (list.size() > size_t(N)) n.Fail("expected at most " + std::to_string(N) + " numbers");
    // A short list leaves the remaining components at their defaults.
    for (size_t i = 0; i < list.size(); ++i) v[int(i)] = float(list[i].AsReal());
    return v;
}

// The template body is visible only here, so another size needs its own line to link elsewhere.
template glm::vec<2, float> ReadVector<2>(const Node&);
template glm::vec<3, float> ReadVector<3>(const Node&);
template glm::vec<4, float> ReadVector<4>(const Node&);

void LoadContext::RunDeferred() {
    // Deferred work may defer more (a binding that reads a reference).
    for (size_t i = 0; i < deferred_.size(); ++i) {
        // Moved out before it runs: a Defer made by the work can reallocate deferred_, which would
        // move the function while it is executing.
        auto work = std::move(deferred_[i]);
        work();
    }
    deferred_.clear();
}

std::vector<Object*> LoadContext::ResolveAll(const Node& path, Object* from) const {
    std::string p = path.AsString();
    bool all = false;
    if (p == "*" || (p.size() >= 2 && p.compare(p.size() - 2, 2, "/*") == 0)) {
        all = true;
        p = p.size() == 1 ? std::string(".") : p.substr(0, p.size() - 2);
    }
    Object* start = nullptr;
    std::string rest;
    if (p == "/" || p.empty()) {
        start = root_;
    } else if (p[0] == '/') {
        start = root_;
        rest = p.substr(1);
    } else if (p == "." || p.rfind("./", 0) == 0 || p.rfind("..", 0) == 0) {
        // Only paths that begin with "." or ".." in this way start at `from`; a bare
        // "Panel/Button" starts at the root, just as "/Panel/Button" does.
        start = from;
        rest = p;
    } else {
        start = root_;
        rest = p;
    }
    Object* o = nullptr;
    // With a scene set, the first name of the path is matched against the scene's roots, not
    // against the children of root_.
    if (scene_ && start == root_ && !rest.empty())
        o = scene_->Find(rest);
    else if (start)
        o = start->Find(rest);
    if (!o) path.Fail("nothing at \"" + path.AsString() + "\"");
    if (remapFrom_ && remapTo_ && o->IsChildOf(remapFrom_)) {
        // Builds the path below remapFrom_ and looks it up under remapTo_: Button in Row under
        // remapFrom_ gives "Row/Button". If the counterpart is missing, the object found first is
        // kept.
        std::string inner;
        for (const Object* x = o; x != remapFrom_; x = x->parent())
            inner = x->name() + (inner.empty() ? "" : "/") + inner;
        if (Object* mapped = remapTo_->Find(inner)) o = mapped;
    }
    if (!all) return {o};
    // An object without children gives an empty list here, which is not a failure.
    std::vector<Object*> out;
    for (auto& c : o->children()) out.push_back(c.get());
    return out;
}

Object* LoadContext::Resolve(const Node& path, Object* from) const {
    auto all = ResolveAll(path, from);
    if (all.size() != 1) path.Fail("\"" + path.AsString() + "\" names more than one object");
    return all.front();
}

void LoadContext::DeferEach(const Node& paths, std::function<void(Object*, const Node& path)> use) {
    // Captured now, since current_ may have changed by the time the work runs. The paths are
    // copied for the same delay, but `this` is not, so the context must live until RunDeferred.
    Object* from = current_;
    Defer([this, paths, from, use = std::move(use)] {
        auto each = [&](const Node& path) {
            for (Object* o : ResolveAll(path, from)) use(o, path);
        };
        if (paths.IsList())
            for (auto& path : paths.AsList()) each(path);
        else if (!paths.IsNull())
            each(paths);
    });
}

std::shared_ptr<Asset> LoadContext::LoadAsset(const std::string& type, const Node& name) const {
    if (!env_.loadAsset) name.Fail("no catalogue to load " + type + " " + name.ToText());
    auto asset = env_.loadAsset(type, name.AsString());
    if (!asset) name.Fail("unknown " + type + " " + name.ToText());
    return asset;
}

// ---- Bindings ---------------------------------------------------------------------------------------------

std::function<void(const Value&)> BindCall(const Node& binding, LoadContext& ctx) {
    const Node* targetNode = binding.Find("target");
    const Node* callNode = binding.Find("call");
    if (!callNode) binding.Fail("a binding needs \"call: Type.Operation\"");
    // Looked up at once, so the target must already exist; BindCallLater is for bindings read
    // before that.
    Object* target = targetNode ? ctx.Resolve(*targetNode, ctx.current()) : ctx.current();
    const std::string& call = callNode->AsString();
    size_t dot = call.rfind('.');
    if (dot == std::string::npos) callNode->Fail("expected \"Type.Operation\", found " + callNode->ToText());
    std::string typeName = call.substr(0, dot);
    std::string op = call.substr(dot + 1);
    const Node* with = binding.Find("with");
    // The returned function can outlive its target, so it holds a handle and does nothing once the
    // object is gone.
    Handle<Object> targetHandle(target);

    if (typeName == "Object") {
        if (op == "SetActive") {
            bool value = with ? with->AsBool() : true;
            return [targetHandle, value](const Value& v) {
                if (!targetHandle) return;
                bool on = std::holds_alternative<bool>(v) && !value ? std::get<bool>(v) : value;
                targetHandle->SetActive(on);
            };
        }
        if (op == "Destroy")
            return [targetHandle](const Value&) {
                if (targetHandle) Object::Destroy(targetHandle.get());
            };
        callNode->Fail("unknown operation " + callNode->ToText());
    }

    Component* component = nullptr;
    // Takes the first component that is of the type or lists it among its names; components
    // without type information are passed over.
    for (auto& c : target->components())
        if (c->type() && c->type()->Is(typeName)) {
            component = c.get();
            break;
        }
    if (!component) {
        // Tells a misspelt type name apart from a known type that this object lacks.
        if (!TypeRegistry::Get().Find(typeName)) callNode->Fail("unknown component \"" + typeName + "\"");
        callNode->Fail("\"" + target->Path() + "\" has no " + typeName);
    }
    Handle<Component> handle(component);
    const TypeInfo& type = *component->type();

    // Tested before operations and fields, so a described member called "enabled" is not reached
    // from a binding.
    if (op == "enabled") {
        bool value = with ? with->AsBool() : true;
        return [handle, value](const Value&) {
            if (handle) handle->SetEnabled(value);
        };
    }
    if (const OperationInfo* info = type.FindOperation(op, with ? 1 : 0)) {
        if (with) {
            // FindOperation may have fallen back to another arity. The argument is converted once,
            // here, so bad data fails while binding, and the event's own value is then ignored.
            if (info->arity != 1) with->Fail(call + " takes no argument");
            auto bound = info->bind(*with, ctx);
            return [handle, bound](const Value&) {
                if (handle) bound(*handle);
            };
        }
        // Without "with", the event's value is passed on, which is how an operation with an
        // argument receives it.
        auto fn = info->call;
        return [handle, fn](const Value& v) {
            if (handle) fn(*handle, v);
        };
    }
    if (const FieldInfo* field = type.FindField(op)) {
        if (!with) binding.Fail("writing " + call + " needs \"with\"");
        Node value = *with;
        auto read = field->read;
        // Held by reference, so the environment must outlive the binding. The context is not kept:
        // each call reads the copied node again in a fresh one.
        const LoadEnvironment& env = ctx.environment();
        return [handle, value, read, &env](const Value&) {
            if (!handle) return;
            LoadContext later(env, &handle->object());
            later.SetCurrent(&handle->object());
            read(static_cast<void*>(handle.get()), value, later);
            // Reading the field may have queued reference lookups, which must finish before
            // `later` goes out of scope.
            later.RunDeferred();
        };
    }
    callNode->Fail(typeName + " has no operation or field \"" + op + "\"");
}

std::shared_ptr<std::function<void(const Value&)>> BindCallLater(const Node& binding, LoadContext& ctx) {
    // Empty until RunDeferred fills it. Callers must keep the shared pointer, as a copy of the
    // function taken earlier would stay empty.
    auto call = std::make_shared<std::function<void(const Value&)>>();
    Object* from = ctx.current();
    ctx.Defer([call, binding, from, &ctx] {
        // Relative targets are resolved from the object that was current when the binding was
        // read; the previous one is put back for the work that follows.
        Object* saved = ctx.current();
        ctx.SetCurrent(from);
        *call = BindCall(binding, ctx);
        ctx.SetCurrent(saved);
    });
    return call;
}

}  // namespace Engine
