/*
 * Runs coroutines on a component and checks in which frame they go on. Steps and Outer push
 * numbers into a vector around their waits, so its contents show how far a routine got. The other
 * tests end routines early, through their owner, its object or their handle.
 */
#include <gtest/gtest.h>

#include "Engine/Scene/Fixtures.h"

using namespace Engine;

namespace {

class Routines : public Fixtures::RuntimeTest {
protected:
    Component* owner = Object::Create("owner")->AddComponent<Fixtures::Recorder>();
};

// Only the pointer is kept across the waits, so the vector has to outlive the routine.
Routine Steps(std::vector<int>* out) {
    out->push_back(1);
    co_await Seconds(0);
    out->push_back(2);
    co_await Seconds(0.5f);
    out->push_back(3);
}

Routine Outer(std::vector<int>* out) {
    out->push_back(0);
    co_await Steps(out);
    out->push_back(4);
}

TEST_F(Routines, RunAtOnceToTheFirstWaitAndAZeroWaitMeansALaterFrame) {
    std::vector<int> out;
    owner->StartRoutine(Steps(&out));
    EXPECT_EQ(out, (std::vector<int>{1}));
    Frames(1);
    EXPECT_EQ(out, (std::vector<int>{1, 2}));
    // At 60 frames a second this is a third of a second, short of the 0.5 s wait; the 15 frames
    // after it pass the mark.
    Frames(20);
    EXPECT_EQ(out, (std::vector<int>{1, 2}));
    Frames(15);
    EXPECT_EQ(out, (std::vector<int>{1, 2, 3}));
}

TEST_F(Routines, AwaitingARoutineResumesWhenItHasFinished) {
    std::vector<int> out;
    RoutineHandle h = owner->StartRoutine(Outer(&out));
    Frames(60);
    EXPECT_EQ(out, (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_TRUE(h.Done());
}

TEST_F(Routines, EndWithTheirOwnerAndStopWhenItIsDeactivated) {
    std::vector<int> out;
    owner->StartRoutine(Steps(&out));
    owner->object().SetActive(false);
    Frames(60);
    EXPECT_EQ(out, (std::vector<int>{1}));
    owner->object().SetActive(true);
    owner->StartRoutine(Steps(&out));
    Object::Destroy(&owner->object());
    Frames(60);
    // Each start got as far as its first push before its owner was deactivated or destroyed.
    EXPECT_EQ(out, (std::vector<int>{1, 1}));
    EXPECT_EQ(runtime.routineCount(), 0u);
}

TEST_F(Routines, InvokeWaitsItsDelayAndCanBeStopped) {
    int calls = 0;
    owner->Invoke([&] { ++calls; }, 0);
    EXPECT_EQ(calls, 0);
    Frames(1);
    EXPECT_EQ(calls, 1);
    RoutineHandle h = owner->Invoke([&] { ++calls; }, 1.0f);
    Frames(30);
    owner->StopRoutine(h);
    Frames(60);
    EXPECT_EQ(calls, 1);
}

TEST_F(Routines, RefusedOnAnInactiveObject) {
    std::vector<int> out;
    owner->object().SetActive(false);
    RoutineHandle h = owner->StartRoutine(Steps(&out));
    EXPECT_TRUE(h.Done());
    // The body did not even begin, or it would have pushed 1.
    EXPECT_TRUE(out.empty());
}

}  // namespace
