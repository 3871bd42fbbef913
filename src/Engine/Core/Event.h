#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "Engine/Core/Lifetime.h"

namespace Engine {

/// An event that holds an ordered list of listeners. A listener may carry the lifetime of its owner: once the
/// owner is gone it is dropped. Listeners added or removed while the event is raised take effect next time.
template <class... Args>
class Event {
public:
    using Listener = std::function<void(Args...)>;

    /// Adds a listener; the id removes it again.
    int AddListener(Listener listener, std::shared_ptr<LifetimeToken> owner = nullptr) {
        entries_.push_back({nextId_, std::move(listener), owner, owner != nullptr});
        return nextId_++;
    }
    void RemoveListener(int id) {
        for (auto& e : entries_)
            if (e.id == id) e.removed = true;
        Compact();
    }
    void RemoveAllListeners() {
        for (auto& e : entries_) e.removed = true;
        Compact();
    }
    size_t ListenerCount() const {
        size_t n = 0;
        for (auto& e : entries_) n += Live(e) ? 1 : 0;
        return n;
    }

    /// Calls every live listener in the order they were added.
    void operator()(Args... args) {
        ++raising_;
        const size_t count = entries_.size();
        for (size_t i = 0; i < count && i < entries_.size(); ++i) {
            if (!Live(entries_[i])) continue;
            Listener copy = entries_[i].listener;  // the listener may remove itself
            copy(args...);
        }
        --raising_;
        Compact();
    }

private:
    struct Entry {
        int id;
        Listener listener;
        std::shared_ptr<LifetimeToken> owner;
        bool owned;
        bool removed = false;
    };
    static bool Live(const Entry& e) { return !e.removed && (!e.owned || (e.owner && e.owner->alive)); }
    void Compact() {
        if (raising_) return;
        std::erase_if(entries_, [](const Entry& e) { return !Live(e); });
    }

    std::vector<Entry> entries_;
    int nextId_ = 1;
    int raising_ = 0;
};

}  // namespace Engine
