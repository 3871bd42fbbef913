/*
 * Checks the order in which components wake, start, update and die, and what happens to handles,
 * poses and scenes on the way. The tests build small trees, by hand through Make or from YAML,
 * step the runtime with Frames and then read the shared journal and the update counters. Creation
 * and activation act at once, while Start, Update and the end of destroyed objects need a frame.
 */
#include <gtest/gtest.h>

#include "Engine/Scene/Fixtures.h"

using namespace Engine;
using Fixtures::Recorder;

namespace {

class Lifecycle : public Fixtures::RuntimeTest {
protected:
    Lifecycle() {
        Recorder::journal.clear();
        RegisterType<Recorder>("Recorder");
    }
    Recorder* Make(const std::string& label, Object* parent = nullptr) {
        Object* o = Object::Create(label, parent);
        auto* r = o->AddComponent<Recorder>();
        // Set after AddComponent returns, so a step that runs inside that call is journalled under
        // the default label "r".
        r->label = label;
        return r;
    }
};

TEST_F(Lifecycle, CreationStepsComeFirstThenStartBeforeTheFirstUpdate) {
    Node data = ParseYaml(R"(
name: Root
components: {Recorder: {label: a}}
children:
  - {name: Child, components: {Recorder: {label: b}}}
)",
                          "tree.yaml");
    Object* root = Loader::Instantiate(data, nullptr, LoadEnvironment{});
    // The whole tree wakes before anything is enabled, parents before children, so OnEnable can
    // count on every Awake being done.
    EXPECT_EQ(Recorder::journal, (std::vector<std::string>{"a.Awake", "b.Awake", "a.OnEnable", "b.OnEnable"}));
    auto* a = root->GetComponent<Recorder>();
    EXPECT_EQ(a->updates, 0);
    Frames(1);
    // The four creation steps and one Start for each of the two recorders.
    EXPECT_EQ(Recorder::journal.size(), 6u);
    EXPECT_EQ(Recorder::journal[4], "a.Start");
    EXPECT_EQ(a->updates, 1);
}

TEST_F(Lifecycle, InactiveObjectsWaitForTheirFirstActivation) {
    Recorder* r = Make("x");
    r->object().SetActive(false);
    // The object's own components are told, not only those beneath it.
    EXPECT_EQ(Recorder::journal.back(), "x.OnDisable");
    Frames(2);
    EXPECT_EQ(r->updates, 0);
    EXPECT_EQ(std::count(Recorder::journal.begin(), Recorder::journal.end(), "x.Start"), 0);
    r->object().SetActive(true);
    EXPECT_EQ(Recorder::journal.back(), "x.OnEnable");
    Frames(1);
    // Start was held back during the two inactive frames and comes once, in the first active
    // frame, together with the first update.
    EXPECT_EQ(std::count(Recorder::journal.begin(), Recorder::journal.end(), "x.Start"), 1);
    EXPECT_EQ(r->updates, 1);
}

TEST_F(Lifecycle, DestructionHappensAtTheEndOfTheFrameAndEmptiesHandles) {
    Recorder* parent = Make("p");
    Recorder* child = Make("c", &parent->object());
    Handle<Object> hp(&parent->object());
    Handle<Recorder> hc(child);
    Object::Destroy(&parent->object());
    // Destroy only marks the object; the handle stays full until the frame is over.
    EXPECT_TRUE(hp);
    Frames(1);
    EXPECT_FALSE(hp);
    EXPECT_FALSE(hc);
    EXPECT_THROW(hc->Add(1), EmptyHandleError);
    // Children go first, each disabled before it is destroyed.
    std::vector<std::string> tail(Recorder::journal.end() - 4, Recorder::journal.end());
    EXPECT_EQ(tail, (std::vector<std::string>{"c.OnDisable", "c.OnDestroy", "p.OnDisable", "p.OnDestroy"}));
}

TEST_F(Lifecycle, AnExceptionIsLoggedWithThePathAndTheFrameGoesOn) {
    Recorder* bad = Make("bad", &Make("parent")->object());
    Recorder* good = Make("good");
    bad->throwInUpdate = true;
    std::string reported;
    runtime.crashReporter = [&](const std::string& text) { reported = text; };
    Frames(2);
    // Both frames reached the good object although the other one threw.
    EXPECT_EQ(good->updates, 2);
    ASSERT_FALSE(errors.empty());
    EXPECT_NE(errors.front().find("parent/bad"), std::string::npos);
    EXPECT_NE(reported.find("boom"), std::string::npos);
}

TEST_F(Lifecycle, ReparentingKeepsTheWorldPoseAndCreationKeepsTheLocalOne) {
    Object* a = Object::Create("a");
    a->transform().SetLocalPosition(glm::vec3(2, 3, 0));
    a->transform().SetLocalScale(glm::vec3(2));
    Object* b = Object::Create("b", a);
    b->transform().SetLocalPosition(glm::vec3(1, 0, 0));
    // The parent's position plus its scale times the local position: 2 + 2 * 1 = 4.
    EXPECT_FLOAT_EQ(b->transform().position().x, 4);
    b->SetParent(nullptr);
    EXPECT_FLOAT_EQ(b->transform().position().x, 4);
    // With no parent left, the local scale has to take over the factor 2 that came from the old
    // one.
    EXPECT_FLOAT_EQ(b->transform().localScale().x, 2);
    // A zero x scale makes no NaN.
    a->transform().SetLocalScale(glm::vec3(0, 1, 1));
    b->SetParent(a);
    glm::vec3 p = b->transform().localPosition();
    EXPECT_FALSE(std::isnan(p.x) || std::isnan(p.y));
}

TEST_F(Lifecycle, SceneLoadsDestroyTheOldSceneFirstAndKeepPersistentRoots) {
    std::vector<std::string> order;
    runtime.scenes().Register(0, "First", [&](Scene&) {
        Make("keeper");
        Object::DontDestroyOnLoad(Object::Create("kept"));
        Make("old");
        order.push_back("build First");
    });
    runtime.scenes().Register(1, "Second", [&](Scene&) {
        order.push_back("build Second");
        Make("new");
    });
    runtime.scenes().Load(0);
    Frames(1);
    // Cleared once the first scene stands, so the journal holds only what the switch to the second
    // one does.
    Recorder::journal.clear();
    runtime.scenes().Load("Second");
    Frames(1);
    auto destroyed = std::find(Recorder::journal.begin(), Recorder::journal.end(), "old.OnDestroy");
    auto awoken = std::find(Recorder::journal.begin(), Recorder::journal.end(), "new.Awake");
    ASSERT_NE(destroyed, Recorder::journal.end());
    EXPECT_LT(destroyed, awoken);
    EXPECT_NE(runtime.scenes().persistent().Find("kept"), nullptr);
    EXPECT_EQ(runtime.scenes().active().name(), "Second");
}

}  // namespace
