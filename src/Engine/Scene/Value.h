/*
 * Carries one event argument between code that knows its C++ type and an operation that may want
 * another. The sender packs it with ValueTraits::To, and the receiver unpacks it with
 * ValueTraits::From for its own parameter type. A mismatch of kinds gives zero, an empty text or
 * null rather than an error. Objects and components travel as handles, which are resolved when the
 * value is read.
 */
#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <type_traits>
#include <variant>

#include "Engine/Assets/Asset.h"
#include "Engine/Core/Lifetime.h"
#include "Engine/Scene/Object.h"

namespace Engine {

/// A colour with straight alpha, channels from 0 to 1.
using Color = glm::vec4;

/// An argument passed from an event to a bound operation.
using Value = std::variant<std::monostate, bool, int64_t, double, std::string, glm::vec2, glm::vec3, glm::vec4,
                           Handle<Object>, Handle<Component>, std::shared_ptr<Asset>>;

class DataError;

/// Converts between a C++ type and a Value. Numbers convert among themselves; components and objects travel as
/// handles; assets as shared pointers.
template <class T, class = void>
struct ValueTraits {
    // A type without a specialization stays unsupported: Type::Operation refuses it at compile
    // time, while an event that passes it first sends an empty Value.
    static constexpr bool supported = false;
};

template <class T>
struct ValueTraits<T, std::enable_if_t<std::is_arithmetic_v<T> || std::is_enum_v<T>>> {
    static constexpr bool supported = true;
    static Value To(T v) {
        if constexpr (std::is_same_v<T, bool>)
            return v;
        else if constexpr (std::is_enum_v<T> || std::is_integral_v<T>)
            return int64_t(v);
        else
            return double(v);
    }
    // Tries each numeric alternative and casts it, so a double 2.9 read as int gives 2, and any
    // nonzero number read as bool gives true. Texts, vectors, handles and an empty Value give
    // zero.
    static T From(const Value& v) {
        if (auto* b = std::get_if<bool>(&v)) return T(*b);
        if (auto* i = std::get_if<int64_t>(&v)) return T(*i);
        if (auto* d = std::get_if<double>(&v)) return T(*d);
        return T{};
    }
};

template <>
struct ValueTraits<std::string> {
    static constexpr bool supported = true;
    static Value To(const std::string& v) { return v; }
    static std::string From(const Value& v) {
        if (auto* s = std::get_if<std::string>(&v)) return *s;
        if (auto* o = std::get_if<Handle<Object>>(&v)) return *o ? (*o)->name() : std::string();
        return {};
    }
};

template <class V>
struct ValueTraits<
    V, std::enable_if_t<std::is_same_v<V, glm::vec2> || std::is_same_v<V, glm::vec3> || std::is_same_v<V, glm::vec4>>> {
    static constexpr bool supported = true;
    static Value To(V v) { return v; }
    static V From(const Value& v) {
        // Goes through vec4 so that one body serves all three sizes: (3, 4) read as vec4 becomes
        // (3, 4, 0, 0), and (1, 2, 3) read as vec2 drops the 3.
        if (auto* a = std::get_if<glm::vec2>(&v)) return V(glm::vec4(*a, 0, 0));
        if (auto* b = std::get_if<glm::vec3>(&v)) return V(glm::vec4(*b, 0));
        if (auto* c = std::get_if<glm::vec4>(&v)) return V(*c);
        return V(0.0f);
    }
};

template <>
struct ValueTraits<Object*> {
    static constexpr bool supported = true;
    static Value To(Object* o) { return Handle<Object>(o); }
    static Object* From(const Value& v);
};

template <class C>
struct ValueTraits<C*, std::enable_if_t<std::is_base_of_v<Component, C>>> {
    static constexpr bool supported = true;
    static Value To(C* c) { return Handle<Component>(c); }
    static C* From(const Value& v) {
        if (auto* h = std::get_if<Handle<Component>>(&v)) {
            if (auto* c = dynamic_cast<C*>(h->get())) return c;
            // A live component of another class stands for its object, so the wanted component is
            // looked up beside it.
            if (h->get()) return h->get()->object().template GetComponent<C>();
        }
        if (auto* o = std::get_if<Handle<Object>>(&v))
            if (o->get()) return o->get()->template GetComponent<C>();
        return nullptr;
    }
};

template <class A>
struct ValueTraits<std::shared_ptr<A>, std::enable_if_t<std::is_base_of_v<Asset, A>>> {
    static constexpr bool supported = true;
    static Value To(const std::shared_ptr<A>& a) {
        // The variant holds only pointers to non-const Asset, so const is cast away here; From
        // casts down again and gives null for another kind of asset.
        return std::static_pointer_cast<Asset>(std::const_pointer_cast<std::remove_const_t<A>>(a));
    }
    static std::shared_ptr<A> From(const Value& v) {
        if (auto* a = std::get_if<std::shared_ptr<Asset>>(&v)) return std::dynamic_pointer_cast<A>(*a);
        return nullptr;
    }
};

template <class T>
struct ValueTraits<Handle<T>> {
    static constexpr bool supported = true;
    static Value To(const Handle<T>& h) { return ValueTraits<T*>::To(h.get()); }
    static Handle<T> From(const Value& v) { return Handle<T>(ValueTraits<T*>::From(v)); }
};

// A member of a full specialization is an ordinary function, so it needs inline to be defined in a
// header that several sources include.
inline Object* ValueTraits<Object*>::From(const Value& v) {
    if (auto* o = std::get_if<Handle<Object>>(&v)) return o->get();
    if (auto* c = std::get_if<Handle<Component>>(&v)) return c->get() ? &c->get()->object() : nullptr;
    return nullptr;
}

}  // namespace Engine
