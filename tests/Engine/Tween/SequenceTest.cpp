/*
 * Checks how sequences place, loop, nest and end their members. Each test steps a TweenManager by
 * hand with chosen times, so the expected values can be worked out from the timeline. Tweens write
 * the fixture's two floats, and callbacks append names to one shared list, which shows both
 * whether they fired and in what order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Core/Log.h"
#include "Engine/Tween/TweenManager.h"

namespace Engine {
namespace {

class SequenceTest : public ::testing::Test {
protected:
    void SetUp() override { Log::SetEcho(false); }

    // Overrides the default ease so that a value is simply start plus progress times distance. The
    // target is captured by reference and must outlive the tween.
    ValueTween<float>& Linear(float& target, float end, float duration) {
        return tweens.To([&target] { return target; }, [&target](float v) { target = v; }, end, duration)
            .SetEase(Ease::Linear);
    }
    Tween::Callback Record(std::string name) {
        return [this, name] { calls.push_back(name); };
    }

    TweenManager tweens;
    float x = 0, y = 0;
    std::vector<std::string> calls;
};

// The timeline: x rises over 0 to 1 and y over 0 to 2, the interval ends at 2.5 where the callback
// sits, x falls back over 2.5 to 3.5, and the inserted tween waits from 4 to 4.5 and runs to 5.
TEST_F(SequenceTest, AppendJoinInsertAndIntervals) {
    Sequence& sequence = tweens.CreateSequence();
    sequence.Append(Linear(x, 1, 1).OnStart(Record("x start")).OnComplete(Record("x done")))
        .Join(Linear(y, 2, 2))
        .AppendInterval(0.5f)
        .AppendCallback(Record("callback"))
        .Append(Linear(x, 0, 1))  // begins where the first left x
        .Insert(4.0f, Linear(y, 5, 0.5f).SetDelay(0.5f))
        .OnComplete(Record("sequence done"));
    // The inserted member's own delay counts towards the length: 4 + 0.5 + 0.5 = 5.
    EXPECT_FLOAT_EQ(sequence.Duration(), 5.0f);

    tweens.Update(0.5f);
    EXPECT_FLOAT_EQ(x, 0.5f);
    EXPECT_FLOAT_EQ(y, 0.5f);
    EXPECT_EQ(calls, std::vector<std::string>{"x start"});
    tweens.Update(1.0f);  // 1.5: x done, y at 1.5
    EXPECT_FLOAT_EQ(x, 1);
    EXPECT_FLOAT_EQ(y, 1.5f);
    tweens.Update(1.0f);  // 2.5: interval is over, the callback fires, x starts back from 1
    EXPECT_EQ(calls, (std::vector<std::string>{"x start", "x done", "callback"}));
    EXPECT_FLOAT_EQ(x, 1);
    tweens.Update(0.5f);
    EXPECT_FLOAT_EQ(x, 0.5f);
    tweens.Update(1.25f);  // 4.25: the inserted tween waits out its delay
    EXPECT_FLOAT_EQ(y, 2);
    tweens.Update(0.5f);  // 4.75: halfway
    EXPECT_FLOAT_EQ(y, 3.5f);
    // Steps to 5.75, past the end, so the final values must be exact and the sequence gone from
    // the manager.
    tweens.Update(1.0f);
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 5);
    EXPECT_EQ(calls.back(), "sequence done");
    EXPECT_EQ(tweens.ActiveCount(), 0);
}

TEST_F(SequenceTest, StartsPausedOrDelayedAndPrependsIntervals) {
    Sequence& sequence = tweens.CreateSequence();
    sequence.Append(Linear(x, 1, 1)).PrependInterval(1).SetDelay(0.5f);
    sequence.Pause();
    // Longer than the 1.5 s of lead-in, so x would have moved if paused time counted.
    tweens.Update(2);
    EXPECT_EQ(x, 0);
    sequence.Play();
    tweens.Update(1);  // 0.5 of delay and 0.5 of the prepended interval
    EXPECT_EQ(x, 0);
    // Two seconds after Play, less 0.5 of delay and 1 of interval, leaves x halfway through its
    // own second.
    tweens.Update(1.0f);
    EXPECT_FLOAT_EQ(x, 0.5f);
}

TEST_F(SequenceTest, LoopsReplayMembersAndCallbacks) {
    Sequence& restart = tweens.CreateSequence();
    restart.AppendCallback(Record("tick")).Append(Linear(x, 1, 1)).SetLoops(3);
    tweens.Update(0);
    tweens.Update(1.5f);
    EXPECT_FLOAT_EQ(x, 0.5f);  // the second loop starts again from 0
    // 3.5 s in all is past the three loops; x rests at its end and the callback has fired once per
    // loop.
    tweens.Update(2);
    EXPECT_EQ(x, 1);
    EXPECT_EQ(calls, (std::vector<std::string>{"tick", "tick", "tick"}));

    Sequence& yoyo = tweens.CreateSequence();
    yoyo.Append(Linear(y, 1, 1)).Append(Linear(y, 3, 1)).SetLoops(2, LoopType::Yoyo);
    // One pass lasts 2 s: y goes 0 to 1, then 1 to 3. At 1.5 it is 2; at 2.5 the way back is again
    // at 1.5, so 2; at 3.5 it is at 0.5.
    tweens.Update(1.5f);
    EXPECT_FLOAT_EQ(y, 2);
    tweens.Update(1.0f);  // back through the second member
    EXPECT_FLOAT_EQ(y, 2);
    tweens.Update(1.0f);  // and the first
    EXPECT_FLOAT_EQ(y, 0.5f);
    tweens.Update(1.0f);
    EXPECT_EQ(y, 0);
}

TEST_F(SequenceTest, KilledSequenceStopsAndOwnerDeathDropsMembers) {
    Sequence& sequence = tweens.CreateSequence();
    sequence.Append(Linear(x, 1, 1).OnComplete(Record("member done"))).OnComplete(Record("done"));
    TweenHandle handle = sequence;
    tweens.Update(0.5f);
    // A plain kill leaves x where it stood and fires neither the member's nor the sequence's
    // completion.
    handle.Kill();
    tweens.Update(1);
    EXPECT_FLOAT_EQ(x, 0.5f);
    EXPECT_TRUE(calls.empty());

    // Kill with completion runs everything to the end.
    Sequence& completed = tweens.CreateSequence();
    completed.Append(Linear(y, 1, 1).OnComplete(Record("member done"))).AppendCallback(Record("callback"));
    // No Update is needed: the member's end value and both callbacks arrive within this call, in
    // timeline order.
    completed.Complete();
    EXPECT_EQ(y, 1);
    EXPECT_EQ(calls, (std::vector<std::string>{"member done", "callback"}));

    // A member whose own owner is gone is skipped; the rest go on.
    calls.clear();
    auto owner = std::make_shared<LifetimeToken>();
    x = y = 0;
    Sequence& mixed = tweens.CreateSequence();
    mixed.Append(Linear(x, 1, 1).SetLink(owner)).Join(Linear(y, 1, 1)).OnComplete(Record("done"));
    tweens.Update(0.5f);
    // The test still holds the shared pointer; it is the flag that marks the owner as dead.
    owner->alive = false;
    tweens.Update(1);
    EXPECT_FLOAT_EQ(x, 0.5f);
    EXPECT_EQ(y, 1);
    EXPECT_EQ(calls, std::vector<std::string>{"done"});
}

TEST_F(SequenceTest, NestedSequencesAndZeroLength) {
    Sequence& inner = tweens.CreateSequence();
    inner.Append(Linear(x, 1, 1)).AppendCallback(Record("inner"));
    Sequence& outer = tweens.CreateSequence();
    // The outer sequence drives the inner one, which occupies 1 to 2. The zero-length tween sits
    // at 2 and must still write its end value.
    outer.AppendInterval(1).Append(inner).Append(Linear(y, 1, 0)).OnComplete(Record("outer"));
    tweens.Update(1.5f);
    EXPECT_FLOAT_EQ(x, 0.5f);
    tweens.Update(1);
    EXPECT_EQ(x, 1);
    EXPECT_EQ(y, 1);
    EXPECT_EQ(calls, (std::vector<std::string>{"inner", "outer"}));

    calls.clear();
    Sequence& empty = tweens.CreateSequence();
    empty.AppendCallback(Record("only")).OnComplete(Record("complete"));
    // A sequence without length still waits for an update, but one of zero seconds is enough to
    // finish it.
    tweens.Update(0);
    EXPECT_EQ(calls, (std::vector<std::string>{"only", "complete"}));
}

}  // namespace
}  // namespace Engine
