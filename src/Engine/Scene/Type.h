#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "Engine/Scene/Data.h"

namespace Engine {

/// One field that data may set.
struct FieldInfo {
    std::string name;
    bool plain = true;  // shown in the driver's tree
    std::function<void(void* owner, const Node&, LoadContext&)> read;
    std::function<Node(const void* owner)> write;
};

/// One operation that data may bind; it takes no argument or one.
struct OperationInfo {
    std::string name;
    int arity = 0;
    /// Calls it with an event's argument (ignored when it takes none).
    std::function<void(Component&, const Value&)> call;
    /// Prepares a call with a constant from data.
    std::function<std::function<void(Component&)>(const Node&, LoadContext&)> bind;
};

/// A component class as data sees it: its name, how to make one, its fields and operations. A derived class
/// carries its bases' fields and operations, and data may name it by any of its bases.
struct TypeInfo {
    std::string name;
    std::vector<std::string> names;  // its own, then its bases'
    std::function<std::unique_ptr<Component>()> create;
    std::vector<FieldInfo> fields;
    std::vector<OperationInfo> operations;

    const FieldInfo* FindField(const std::string& field) const;
    /// The operation of that name that takes `arity` arguments, else the other one.
    const OperationInfo* FindOperation(const std::string& operation, int arity) const;
    bool Is(const std::string& typeName) const;
};

/// The registry of component types, filled at start-up by each module's list of components.
class TypeRegistry {
public:
    static TypeRegistry& Get();
    const TypeInfo* Find(const std::string& name) const;
    TypeInfo& Add(const std::string& name);
    std::vector<const TypeInfo*> All() const;
    /// The registered type of a live component, by its C++ type.
    const TypeInfo* Of(const Component& c) const;
    void Associate(const std::type_info& cpp, const TypeInfo* type) { byCpp_[cpp.name()] = type; }
    /// The registered type of a C++ class, or null when it is not registered (yet).
    const TypeInfo* OfCpp(const std::type_info& cpp) const {
        auto it = byCpp_.find(cpp.name());
        return it == byCpp_.end() ? nullptr : it->second;
    }

private:
    std::map<std::string, std::unique_ptr<TypeInfo>> types_;
    std::map<std::string, const TypeInfo*> byCpp_;
};

/// Builds the field list of a plain record or component.
/// For a record the owner pointer is the record itself; for a component it is a `Component*`.
template <class T>
class Record {
public:
    explicit Record(std::vector<FieldInfo>& fields) : fields_(fields) {}

    template <class F>
    Record& Field(const std::string& name, F T::*member) {
        static_assert(DataTraits<F>::supported, "data cannot set a field of this type");
        fields_.push_back(FieldInfo{
            name, DataTraits<F>::plain,
            [member](void* o, const Node& n, LoadContext& ctx) { DataTraits<F>::Read(n, Cast(o)->*member, ctx); },
            [member](const void* o) { return DataTraits<F>::Write(Cast(const_cast<void*>(o))->*member); }});
        return *this;
    }

protected:
    static T* Cast(void* o) {
        if constexpr (std::is_base_of_v<Component, T>)
            return static_cast<T*>(static_cast<Component*>(o));
        else
            return static_cast<T*>(o);
    }
    std::vector<FieldInfo>& fields_;
};

namespace detail {
template <class Ev>
struct EventBinder;
}

/// Describes a component class: `static void Describe(Engine::Type<T>& type)` lists fields, events and
/// operations.
template <class T>
class Type : public Record<T> {
public:
    explicit Type(TypeInfo& info) : Record<T>(info.fields), info_(info) {}

    template <class F>
    Type& Field(const std::string& name, F T::*member) {
        Record<T>::Field(name, member);
        return *this;
    }

    /// An event that data binds to a list of calls.
    template <class... Args>
    Type& Event(const std::string& name, Engine::Event<Args...> T::*member) {
        this->fields_.push_back(FieldInfo{name, false,
                                          [member](void* o, const Node& n, LoadContext& ctx) {
                                              detail::EventBinder<Engine::Event<Args...>>::Read(
                                                  n, Record<T>::Cast(o)->*member, ctx);
                                          },
                                          [](const void*) { return Node(); }});
        return *this;
    }

    template <class R>
    Type& Operation(const std::string& name, R (T::*fn)()) {
        info_.operations.push_back(OperationInfo{
            name, 0, [fn](Component& c, const Value&) { (static_cast<T&>(c).*fn)(); },
            [fn](const Node&, LoadContext&) {
                return std::function<void(Component&)>([fn](Component& c) { (static_cast<T&>(c).*fn)(); });
            }});
        return *this;
    }

    template <class R, class P>
    Type& Operation(const std::string& name, R (T::*fn)(P)) {
        using Arg = std::decay_t<P>;
        static_assert(ValueTraits<Arg>::supported, "events cannot pass an argument of this type");
        info_.operations.push_back(OperationInfo{
            name, 1, [fn](Component& c, const Value& v) { (static_cast<T&>(c).*fn)(ValueTraits<Arg>::From(v)); },
            [fn](const Node& n, LoadContext& ctx) {
                auto value = std::make_shared<Arg>();
                if constexpr (DataTraits<Arg>::supported) {
                    DataTraits<Arg>::Read(n, *value, ctx);
                } else if constexpr (std::is_pointer_v<Arg>) {
                    using Pointee = std::remove_pointer_t<Arg>;
                    auto handle = std::make_shared<Handle<Pointee>>();
                    DataTraits<Handle<Pointee>>::Read(n, *handle, ctx);
                    return std::function<void(Component&)>(
                        [fn, handle](Component& c) { (static_cast<T&>(c).*fn)(handle->get()); });
                }
                return std::function<void(Component&)>([fn, value](Component& c) { (static_cast<T&>(c).*fn)(*value); });
            }});
        return *this;
    }

    /// Takes over the fields and operations of a base class, and its data names once the base is registered, so
    /// that data may name the component by either.
    template <class B>
    Type& Base() {
        static_assert(std::is_base_of_v<B, T>);
        Type<B> view(info_);
        B::Describe(view);
        if (const TypeInfo* base = TypeRegistry::Get().OfCpp(typeid(B)))
            for (const std::string& n : base->names)
                if (!info_.Is(n)) info_.names.push_back(n);
        return *this;
    }

private:
    TypeInfo& info_;
};

/// Registers a component class under a data name ("Counter", "SuperMarket.MoveObject").
template <class T>
const TypeInfo& RegisterType(const std::string& name) {
    TypeInfo& info = TypeRegistry::Get().Add(name);
    if (!info.create) {
        info.create = [] { return std::unique_ptr<Component>(new T()); };
        Type<T> type(info);
        T::Describe(type);
        TypeRegistry::Get().Associate(typeid(T), &info);
    }
    return info;
}

/// Names the values of an enumeration for data.
template <class E>
void RegisterEnum(std::vector<std::pair<std::string, int>> names) {
    EnumNames<E>::names = std::move(names);
}

template <class T>
void DataTraits<T, std::void_t<decltype(T::Describe(std::declval<Record<T>&>()))>>::Read(const Node& n, T& out,
                                                                                         LoadContext& ctx) {
    static std::vector<FieldInfo> fields = [] {
        std::vector<FieldInfo> f;
        Record<T> r(f);
        T::Describe(r);
        return f;
    }();
    if (n.IsNull()) return;
    for (auto& [key, value] : n.AsMap()) {
        const FieldInfo* field = nullptr;
        for (auto& f : fields)
            if (f.name == key) field = &f;
        if (!field) value.Fail("unknown field \"" + key + "\"");
        field->read(&out, value, ctx);
    }
}

template <class T>
Node DataTraits<T, std::void_t<decltype(T::Describe(std::declval<Record<T>&>()))>>::Write(const T& v) {
    std::vector<FieldInfo> fields;
    Record<T> r(fields);
    T::Describe(r);
    Node::Map map;
    for (auto& f : fields) map.emplace_back(f.name, f.write(&v));
    return Node(std::move(map));
}

/// One call that data binds to an event: `{target: path, call: Type.Operation, with: constant}`.
/// "Object.SetActive" and "Object.Destroy" act on the target object; "Type.enabled" switches a component.
std::function<void(const Value&)> BindCall(const Node& binding, LoadContext& ctx);
/// BindCall once the whole tree exists (targets resolve then), from the object being read now. The call
/// is empty until then.
std::shared_ptr<std::function<void(const Value&)>> BindCallLater(const Node& binding, LoadContext& ctx);

namespace detail {
template <class... Args>
struct EventBinder<Event<Args...>> {
    static void Read(const Node& n, Event<Args...>& event, LoadContext& ctx) {
        if (n.IsNull()) return;
        for (const Node& binding : n.AsList()) {
            auto call = BindCallLater(binding, ctx);
            event.AddListener([call](Args... args) {
                Value v;
                if constexpr (sizeof...(Args) > 0) v = FirstValue(args...);
                if (*call) (*call)(v);
            });
        }
    }
    template <class A, class... Rest>
    static Value FirstValue(A&& a, Rest&&...) {
        using D = std::decay_t<A>;
        if constexpr (ValueTraits<D>::supported)
            return ValueTraits<D>::To(a);
        else
            return Value{};
    }
};
}  // namespace detail

/// An event inside a plain record (an entry of a list of value events, say) binds like a component's.
template <class... Args>
struct DataTraits<Event<Args...>> {
    static constexpr bool plain = false;
    static constexpr bool supported = true;
    static void Read(const Node& n, Event<Args...>& out, LoadContext& ctx) {
        detail::EventBinder<Event<Args...>>::Read(n, out, ctx);
    }
    static Node Write(const Event<Args...>&) { return Node(); }
};

}  // namespace Engine
