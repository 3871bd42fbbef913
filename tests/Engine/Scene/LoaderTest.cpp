/*
 * Checks how YAML data becomes live objects: references, event bindings, nested templates,
 * repeats, copies and errors. Each test passes text through Load, which parses it and instantiates
 * it with the fixture's environment, and that environment looks templates up in a map the test has
 * filled. Recorder components serve as both senders and receivers, so counts and handles show how
 * the data was wired. Faulty data has to fail before any object or journal entry exists.
 */
#include <gtest/gtest.h>

#include <map>

#include "Engine/Scene/Fixtures.h"

using namespace Engine;
using Fixtures::Recorder;

namespace {

class Loading : public Fixtures::RuntimeTest {
protected:
    Loading() {
        RegisterType<Recorder>("Recorder");
        // A template is found by any part of its address, so "kit/item" finds
        // "Assets/templates/kit/item.prefab". If several addresses match, the first in sorted
        // order wins; with no match the null result leads to the "unknown template" error.
        env.findTemplate = [this](const std::string& name) -> std::shared_ptr<const Node> {
            for (auto& [address, data] : templates)
                if (address.find(name) != std::string::npos) return data;
            return nullptr;
        };
    }
    void AddTemplate(const std::string& address, const std::string& yaml) {
        // The address is also given to the parser as the file name.
        templates[address] = std::make_shared<Node>(ParseYaml(yaml, address));
    }
    // The errors in the test of bad data name this file.
    Object* Load(const std::string& yaml) { return Loader::Instantiate(ParseYaml(yaml, "game.yaml"), nullptr, env); }

    LoadEnvironment env;
    std::map<std::string, std::shared_ptr<const Node>> templates;
};

TEST_F(Loading, BindsEventsToOperationsWithConstantsAndTheEventsArgument) {
    Object* root = Load(R"(
name: Game
components:
  Recorder:
    label: root
    items: [Sink/*, Flag]
    peers: Sink
    onCount:
      - {target: Sink, call: Recorder.Add}
      - {target: Sink/Deep, call: Recorder.Add, with: 10}
      - {target: Flag, call: Object.SetActive, with: false}
children:
  - name: Sink
    components: {Recorder: {label: sink, other: /}}
    children: [{name: Deep, components: {Recorder: {}}}]
  - {name: Flag}
)");
    auto* r = root->GetComponent<Recorder>();
    auto* sink = root->Find("Sink")->GetComponent<Recorder>();
    auto* deep = root->Find("Sink/Deep")->GetComponent<Recorder>();
    // One call fires all three bindings. Sink has no constant and gets the event's argument, the
    // total 3; Deep gets its constant 10 instead; Flag is switched off by its constant false.
    r->Add(3);
    EXPECT_EQ(sink->count, 3);
    EXPECT_EQ(deep->count, 10);
    EXPECT_FALSE(root->Find("Flag")->activeSelf());
    EXPECT_EQ(sink->other.get(), root);
    ASSERT_EQ(r->items.size(), 2u);
    EXPECT_EQ(r->items[0].get(), root->Find("Sink/Deep"));
    EXPECT_EQ(r->items[1].get(), root->Find("Flag"));
    // A single path is enough for a list field and makes a list of one.
    ASSERT_EQ(r->peers.size(), 1u);
    EXPECT_EQ(r->peers[0].get(), sink);
}

TEST_F(Loading, TheEnvironmentSeesEveryObjectBuiltBeforeAnyComponentWakes) {
    Recorder::journal.clear();
    std::vector<std::string> seen;
    // Called once the objects exist but before the first Awake, so the journal is still empty.
    // Inactive objects are in the list too.
    env.beforeAwake = [&](const std::vector<Object*>& built) {
        for (Object* o : built) seen.push_back(o->name());
        seen.push_back(std::to_string(Recorder::journal.size()) + " awake");
    };
    Load(R"(
name: Game
components: {Recorder: {label: root}}
children: [{name: Hidden, active: false, components: {Recorder: {label: hidden}}}]
)");
    EXPECT_EQ(seen, (std::vector<std::string>{"Game", "Hidden", "0 awake"}));
    EXPECT_FALSE(Recorder::journal.empty());
}

TEST_F(Loading, TemplatesNestWithOverridesAndRepeatOnAGrid) {
    AddTemplate("Assets/templates/kit/item.prefab", R"(
name: Item
components: {Recorder: {label: item, count: 1}}
children: [{name: Shadow}]
)");
    Object* root = Load(R"(
name: Shelf
children:
  - {use: kit/item, repeat: 4, grid: {columns: 2, step: [2, -3]}, position: [1, 1]}
  - {use: kit/item, name: Special, components: {Recorder: {count: 7}}}
  - {name: Plain, repeat: 2, grid: {step: [1.5, 0]}}
)");
    // Four items, Special and two Plain: indexes 0 to 3, 4, and 5 to 6.
    ASSERT_EQ(root->childCount(), 7u);
    EXPECT_EQ(root->child(6)->transform().localPosition(), glm::vec3(1.5, 0, 0)) << "a repeat needs no template";
    // The fourth copy has index 3, which on two columns is column 1, row 1: (1 + 1 * 2, 1 + 1 *
    // -3) = (3, -2).
    EXPECT_EQ(root->child(3)->transform().localPosition(), glm::vec3(3, -2, 0));
    EXPECT_EQ(root->child(1)->name(), "Item");
    Object* special = root->Find("Special");
    // Overrides merge field by field: count comes from the use, while label and the child Shadow
    // still come from the template.
    EXPECT_EQ(special->GetComponent<Recorder>()->count, 7);
    EXPECT_EQ(special->GetComponent<Recorder>()->label, "item");
    EXPECT_NE(special->Find("Shadow"), nullptr);
}

TEST_F(Loading, ACopyOfALiveSubtreeRemapsInnerReferencesAndKeepsOuterOnes) {
    Object* root = Load(R"(
name: Board
children:
  - name: Box
    components: {Recorder: {label: box, other: Box/Lid, items: [Box/Lid, Outside]}}
    children: [{name: Lid, active: false}]
  - {name: Outside}
)");
    Object* box = root->Find("Box");
    // Moved after loading, so the copy must take its position from the live object and not from
    // the data.
    box->transform().SetLocalPosition(glm::vec3(4, 2, 0));
    Object* copy = Loader::Copy(*box, root, env);
    EXPECT_EQ(copy->name(), "Box(Clone)");
    EXPECT_EQ(copy->transform().localPosition(), glm::vec3(4, 2, 0));
    auto* r = copy->GetComponent<Recorder>();
    // Lid lies inside the copied subtree, so the reference moves to the copy's own Lid. Outside
    // lies beyond it and stays shared by both boxes.
    EXPECT_EQ(r->other.get(), copy->Find("Lid"));
    ASSERT_EQ(r->items.size(), 2u);
    EXPECT_EQ(r->items[0].get(), copy->Find("Lid"));
    EXPECT_EQ(r->items[1].get(), root->Find("Outside"));
    EXPECT_FALSE(copy->Find("Lid")->activeSelf());
    // One Awake from the loaded box and one from its copy, which carries the same label.
    EXPECT_EQ(std::count(Recorder::journal.begin(), Recorder::journal.end(), "box.Awake"), 2);
}

TEST_F(Loading, BadDataNamesFileAndLineAndCreatesNothing) {
    struct Case {
        const char* yaml;
        const char* message;
        const char* where;
    } cases[] = {
        {"name: A\ncomponents:\n  Nope: {}\n", "unknown component \"Nope\"", "game.yaml:3"},
        {"name: A\ncomponents:\n  Recorder: {colour: 1}\n", "unknown field \"colour\"", "game.yaml:3"},
        {"name: A\ncomponents:\n  Recorder:\n    other: Missing\n", "nothing at \"Missing\"", "game.yaml:4"},
        {"name: A\ncomponents:\n  Recorder:\n    onCount: [{call: Recorder.Fly}]\n", "no operation or field \"Fly\"",
         "game.yaml:4"},
        {"name: A\nchildren: [{use: nowhere}]\n", "unknown template \"nowhere\"", "game.yaml:2"},
        {"name: A\ncomponents: {Recorder: {count: many}}\n", "expected a whole number", "game.yaml:2"},
        {"name: [1\n", "", "game.yaml:"},
    };
    for (const Case& c : cases) {
        Recorder::journal.clear();
        try {
            Load(c.yaml);
            ADD_FAILURE() << "no error for: " << c.yaml;
        } catch (const DataError& e) {
            // Only parts of the message are compared, so its wording around them may change.
            std::string what = e.what();
            EXPECT_NE(what.find(c.message), std::string::npos) << what;
            EXPECT_NE(what.find(c.where), std::string::npos) << what;
        }
        // The failed load must leave no half-built root in the scene, and no component may have
        // woken.
        EXPECT_TRUE(runtime.scenes().active().roots().empty()) << c.yaml;
        EXPECT_TRUE(Recorder::journal.empty()) << c.yaml;
    }
}

}  // namespace
