#pragma once

#include <memory>
#include <stdexcept>
#include <string>

namespace Engine {

/// Thrown when an empty handle is used.
class EmptyHandleError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

/// The shared record that outlives a tracked thing and tells whether it is still there.
struct LifetimeToken {
    bool alive = true;
};

/// Base of everything that handles may point at: objects, components, assets. The token turns
/// dead when the thing is destroyed; handles and listeners test it before each use.
class Tracked {
public:
    Tracked() : token_(std::make_shared<LifetimeToken>()) {}
    Tracked(const Tracked&) : Tracked() {}
    Tracked& operator=(const Tracked&) { return *this; }
    virtual ~Tracked() { token_->alive = false; }

    const std::shared_ptr<LifetimeToken>& lifetime() const { return token_; }

private:
    std::shared_ptr<LifetimeToken> token_;
};

/// A weak, checked reference: reads as empty once its target is gone, and throws when used then.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* target) : target_(target), token_(target ? target->lifetime() : nullptr) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> Handle(const Handle<U>& other) : Handle(other.get()) {}

    /// The target, or null when there is none or it is gone.
    T* get() const { return token_ && token_->alive ? target_ : nullptr; }
    explicit operator bool() const { return get() != nullptr; }

    T& operator*() const { return *checked(); }
    T* operator->() const { return checked(); }

    friend bool operator==(const Handle& a, const Handle& b) { return a.get() == b.get(); }
    friend bool operator==(const Handle& a, std::nullptr_t) { return a.get() == nullptr; }

private:
    T* checked() const {
        T* t = get();
        if (!t) throw EmptyHandleError("use of an empty handle");
        return t;
    }

    T* target_ = nullptr;
    std::shared_ptr<LifetimeToken> token_;
};

}  // namespace Engine
