/*
 * Gives scene tests a runtime with a collected log, and a component that leaves a trace of what
 * happens to it. RuntimeTest listens to the log while a test lives and steps the runtime frame by
 * frame. Recorder writes its life-cycle calls to one journal, and its described fields, event and
 * operations let YAML data fill it and wire it to others.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Core/Log.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Scene/Loader.h"
#include "Engine/Scene/Object.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/Type.h"

namespace Fixtures {

/// A runtime for one test, with the log collected.
class RuntimeTest : public ::testing::Test {
protected:
    RuntimeTest() {
        Engine::Log::SetEcho(false);
        // The lambda holds this, so the destructor removes the listener before the members it
        // writes to are destroyed.
        listener_ = Engine::Log::AddListener([this](Engine::LogLevel level, std::string_view text) {
            (level == Engine::LogLevel::Error ? errors : lines).emplace_back(text);
        });
    }
    ~RuntimeTest() override { Engine::Log::RemoveListener(listener_); }

    void Frames(int n, float dt = 1.0f / 60) {
        for (int i = 0; i < n; ++i) runtime.Frame(dt);
    }

    Engine::Runtime runtime;
    std::vector<std::string> lines, errors;

private:
    int listener_;
};

/// Records its life-cycle steps into a shared journal.
class Recorder : public Engine::Component {
public:
    // Shared by all recorders and kept from test to test in one process, so a test that compares
    // the whole journal clears it first.
    static inline std::vector<std::string> journal;
    std::string label = "r";
    int count = 0;
    Engine::Event<int> onCount;
    Engine::Handle<Engine::Object> other;
    std::vector<Engine::Handle<Engine::Object>> items;
    std::vector<Engine::Handle<Recorder>> peers;

    void Awake() override { journal.push_back(label + ".Awake"); }
    void OnEnable() override { journal.push_back(label + ".OnEnable"); }
    void Start() override { journal.push_back(label + ".Start"); }
    void Update() override {
        if (throwInUpdate) throw std::runtime_error("boom");
        ++updates;
    }
    void OnDisable() override { journal.push_back(label + ".OnDisable"); }
    void OnDestroy() override { journal.push_back(label + ".OnDestroy"); }

    void Add(int n) {
        count += n;
        // Sends the running total, not n: Add(3) and then Add(2) on a new recorder send 3 and then
        // 5.
        onCount(count);
    }
    void Reset() { count = 0; }

    static void Describe(Engine::Type<Recorder>& type) {
        type.Field("label", &Recorder::label)
            .Field("count", &Recorder::count)
            .Field("other", &Recorder::other)
            .Field("items", &Recorder::items)
            .Field("peers", &Recorder::peers)
            .Event("onCount", &Recorder::onCount)
            .Operation("Add", &Recorder::Add)
            .Operation("Reset", &Recorder::Reset);
    }

    int updates = 0;
    // Makes Update throw before it counts. Describe leaves it out, so it is set from code and not
    // from data.
    bool throwInUpdate = false;
};

}  // namespace Fixtures
