/*
 * Exercises general helpers used around game objects: singletons, delayed calls, shuffling, walks
 * over children and box overlap. Each test builds a few objects in the fixture's runtime and
 * checks a helper's answer directly, stepping frames only where a routine has to run. Helpers come
 * from both the Library and the QRV namespaces, and the overlap test calls one from each.
 */
#include "Library/Extensions/Extensions.h"

#include <map>

#include "Engine/Scene/Fixtures.h"
#include "Library/CustomExtensions.h"
#include "QRV/GameUtils/GameUtils.h"
#include "QRV/GameUtils/PersistentSingletonBehaviour.h"
#include "QRV/GameUtils/SingletonBehaviour.h"

using namespace Engine;
using Fixtures::Recorder;

namespace Keeping {
// Kept in a named namespace because the qualified type name becomes the object's name and part of
// the log text checked below.
class Keeper : public QRV::GameUtils::PersistentSingletonBehaviour<Keeper> {};
}  // namespace Keeping

namespace {

class Single : public QRV::GameUtils::SingletonBehaviour<Single> {};

using Extensions = Fixtures::RuntimeTest;

TEST_F(Extensions, TheLastSingletonCreatedWinsAndAnyDestructionEmptiesIt) {
    Single* a = Object::Create("a")->AddComponent<Single>();
    Single* b = Object::Create("b")->AddComponent<Single>();
    EXPECT_EQ(Single::Instance(), b);
    Object::DestroyImmediate(&a->object());
    // The slot held b, which still exists, yet destroying a empties it. Code that asks for
    // Instance must therefore expect null even while a Single is alive.
    EXPECT_EQ(Single::Instance(), nullptr);
}

TEST_F(Extensions, APersistentSingletonIsMadeWhenAskedForAndLaterCopiesDestroyThemselves) {
    using Keeping::Keeper;
    Keeper* made = Keeper::Instance();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->object().name(), "Keeping::Keeper");
    EXPECT_EQ(made->object().parent(), nullptr);
    ASSERT_FALSE(lines.empty());
    EXPECT_NE(lines.back().find("Creating singleton instance of Keeping::Keeper"), std::string::npos);
    EXPECT_EQ(Keeper::Instance(), made);

    Object* copy = Object::Create("copy");
    copy->AddComponent<Keeper>();
    // The copy is marked during AddComponent, with no frame in between.
    EXPECT_TRUE(copy->destroying());
    EXPECT_EQ(Keeper::Instance(), made);
}

TEST_F(Extensions, WaitUntilAndInvokeRunsOnceAndCanBeStoppedFirst) {
    auto* c = Object::Create("o")->AddComponent<Recorder>();
    bool ready = false;
    int runs = 0;
    Library::Extensions::BehaviourExtensions::WaitUntilAndInvoke(
        *c, [&] { return ready; }, [&] { ++runs; });
    auto stopped = Library::Extensions::BehaviourExtensions::WaitUntilAndInvoke(
        *c, [&] { return ready; }, [&] { runs += 10; });
    Frames(2);
    // Stopped while the condition is still false; had it run as well, the total would be 11.
    c->StopRoutine(stopped);
    ready = true;
    Frames(3);
    EXPECT_EQ(runs, 1);
}

TEST_F(Extensions, ShuffleMakesEveryOrderEquallyLikely) {
    // A fixed seed makes the counts the same on each run.
    Random::Shared().Seed(11);
    std::map<std::vector<int>, int> seen;
    constexpr int kRuns = 6000;
    for (int i = 0; i < kRuns; ++i) {
        std::vector<int> v{1, 2, 3};
        CustomExtensions::Shuffle(v);
        ++seen[v];
    }
    ASSERT_EQ(seen.size(), 6u);
    // 6000 / 6 = 1000 runs are expected for each order, give or take 1000 / 5 = 200.
    for (auto& [order, count] : seen) EXPECT_NEAR(count, kRuns / 6, kRuns / 6 / 5);
}

TEST_F(Extensions, DeepChildrenListEachObjectBeforeItsDescendantsAndChildrenSkipInactiveOnes) {
    Object* root = Object::Create("root");
    Object* a = Object::Create("a", root);
    Object* a1 = Object::Create("a1", a);
    Object* b = Object::Create("b", root);
    // The deepest object gets its component first, so the order expected below follows the tree
    // and not the order of creation.
    auto* ra1 = a1->AddComponent<Recorder>();
    auto* ra = a->AddComponent<Recorder>();
    auto* rb = b->AddComponent<Recorder>();
    std::vector<Recorder*> found;
    EXPECT_TRUE(Library::Extensions::TransformExtension::GetAllComponentsInDeepChildren(*root, found, true));
    EXPECT_EQ(found, (std::vector<Recorder*>{ra, ra1, rb}));
    // a1 carries a Recorder itself, but the starting object is not counted here, and the three
    // earlier results are cleared.
    EXPECT_FALSE(Library::Extensions::TransformExtension::GetAllComponentsInDeepChildren(*a1, found, false));
    EXPECT_TRUE(found.empty());

    a->SetActive(false);
    root->SetActive(false);
    auto children = QRV::GameUtils::TransformExtension::GetChildren(root->transform(), false);
    ASSERT_EQ(children.size(), 1u);  // b's own flag is on although its parent is inactive
    EXPECT_EQ(&children[0]->object(), b);
}

TEST_F(Extensions, BoxesThatShareAnEdgeOrOnlyDifferInDepthOverlap) {
    auto box = [](glm::vec3 at) {
        Object* o = Object::Create("box");
        o->transform().SetLocalPosition(at);
        auto* c = o->AddComponent<BoxCollider2D>();
        c->size = glm::vec2(1);
        return c;
    };
    auto* a = box({0, 0, 0});
    // Boxes of side 1 with centres 1 apart meet exactly at x = 0.5; at 1.01 a gap of 0.01
    // separates them.
    EXPECT_TRUE(QRV::GameUtils::Collider2DExtension::IsOverlapping(*a, *box({1, 0, 0})));
    EXPECT_TRUE(Library::Extensions::Collider2DExtension::IsOverlapping(*a, *box({0, 0, 5})));
    EXPECT_FALSE(Library::Extensions::Collider2DExtension::IsOverlapping(*a, *box({1.01f, 0, 0})));
}

}  // namespace
