/*
 * Sends each line to standard error, when echo is on, and then to the listeners in the order they
 * were added, as the map is sorted by rising id.
 */
#include "Engine/Core/Log.h"

#include <cstdio>
#include <map>

namespace Engine::Log {
namespace {

struct State {
    std::map<int, Listener> listeners;
    int nextId = 1;
    bool echo = true;
};

// Built on the first call, so logging works even while other static objects are being set up.
State& state() {
    static State s;
    return s;
}

}  // namespace

void Write(LogLevel level, std::string_view text) {
    State& s = state();
    // The length is passed along because a string_view need not end in a zero.
    if (s.echo) std::fprintf(stderr, "[%s] %.*s\n", LevelName(level), int(text.size()), text.data());
    // A listener may remove itself while it is called.
    auto listeners = s.listeners;
    for (auto& [id, listener] : listeners) listener(level, text);
}

int AddListener(Listener listener) {
    State& s = state();
    s.listeners.emplace(s.nextId, std::move(listener));
    return s.nextId++;
}

void RemoveListener(int id) { state().listeners.erase(id); }

void SetEcho(bool echo) { state().echo = echo; }

const char* LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "info";
}

}  // namespace Engine::Log
