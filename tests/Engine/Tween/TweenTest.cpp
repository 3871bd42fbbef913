/*
 * Checks the easing curves and then single tweens: start and end values, delays, loops, callbacks,
 * ownership, handles, and the punch, shake and jump motions. Most tests tween the fixture's one
 * float through a getter and a setter and step the manager by hand. Linear ease is set wherever a
 * midway value is checked by simple proportion. Callbacks record their names in a list, so their
 * order can be compared too.
 */
#include "Engine/Tween/TweenManager.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"

namespace Engine {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

class TweenTest : public ::testing::Test {
protected:
    void SetUp() override { Log::SetEcho(false); }

    /// Runs `seconds` of frames.
    void Run(float seconds, float step = kFrame) {
        // The small margin keeps rounding in the summed time from adding an extra frame.
        for (float t = 0; t < seconds - 1e-6f; t += step) tweens.Update(step);
    }
    // The getter is not read until the tween begins, so a test may change the value after this
    // call, as the delay tests do. From is the exception: it reads and writes at once.
    ValueTween<float>& ToValue(float end, float duration) {
        return tweens.To([this] { return value; }, [this](float v) { value = v; }, end, duration);
    }

    TweenManager tweens;
    float value = 0;
    std::vector<std::string> calls;
};

TEST(Ease, EndsAreExactAndShapesAreRight) {
    // Walks the enum as integers, so the eases must stay contiguous, and one placed after
    // InOutBounce would not be covered.
    for (int e = static_cast<int>(Ease::Linear); e <= static_cast<int>(Ease::InOutBounce); ++e) {
        EXPECT_EQ(Evaluate(static_cast<Ease>(e), 0), 0) << e;
        EXPECT_EQ(Evaluate(static_cast<Ease>(e), 1), 1) << e;
        // Just before the end each curve must already be close to 1, or the exact final value
        // would show as a jump.
        EXPECT_NEAR(Evaluate(static_cast<Ease>(e), 0.999f), 1, 0.05f) << e;
    }
    EXPECT_EQ(kDefaultEase, Ease::OutQuad);
    // OutQuad at half time is 1 - 0.5 x 0.5 = 0.75; InQuad is 0.5 x 0.5 = 0.25.
    EXPECT_FLOAT_EQ(Evaluate(Ease::OutQuad, 0.5f), 0.75f);
    EXPECT_FLOAT_EQ(Evaluate(Ease::InQuad, 0.5f), 0.25f);
    EXPECT_FLOAT_EQ(Evaluate(Ease::InOutCubic, 0.5f), 0.5f);
    EXPECT_GT(Evaluate(Ease::OutBack, 0.7f), 1.0f);  // overshoots
    EXPECT_LT(Evaluate(Ease::InBack, 0.2f), 0.0f);   // pulls back first
}

TEST_F(TweenTest, RunsWithTheDefaultEaseAndEndsExactlyOnTarget) {
    ToValue(0.3f, 1.0f);
    tweens.Update(0.5f);
    EXPECT_FLOAT_EQ(value, 0.3f * 0.75f);
    for (int i = 0; i < 7; ++i) tweens.Update(0.1f);  // 0.5 + 7 x 0.1 overshoots 1 s
    // Compared exactly: the last update overshoots, yet the target itself must be written.
    EXPECT_EQ(value, 0.3f);
    EXPECT_EQ(tweens.ActiveCount(), 0);
}

TEST_F(TweenTest, ReadsItsStartAfterTheDelay) {
    ToValue(10, 1).SetDelay(1).SetEase(Ease::Linear).OnStart([this] { calls.push_back("start"); });
    tweens.Update(0.5f);
    EXPECT_TRUE(calls.empty());
    value = 4;  // changed during the delay: the tween must start from here
    tweens.Update(0.5f);
    // The delay ended with the previous update, when 4 was read as the start; halfway from 4 to 10
    // is 7.
    tweens.Update(0.5f);
    EXPECT_EQ(calls, std::vector<std::string>{"start"});
    EXPECT_FLOAT_EQ(value, 7);
}

TEST_F(TweenTest, FromAppliesAtOnce) {
    value = 5;
    // From reverses the tween: it jumps to 2 before any update and runs back to the 5 it found,
    // passing 3.5 halfway.
    ToValue(2, 1).From().SetEase(Ease::Linear);
    EXPECT_EQ(value, 2);
    tweens.Update(0.5f);
    EXPECT_FLOAT_EQ(value, 3.5f);
    Run(1);
    EXPECT_EQ(value, 5);

    // The start passed to From takes the place of the 0; the end is still the value found, 5.
    ToValue(0, 1).From(9);
    EXPECT_EQ(value, 9);
    Run(1.1f);
    EXPECT_EQ(value, 5);
    // SetRelative must come before From, because From applies the start immediately: 5 - 2 = 3.
    ToValue(-2, 1).SetRelative().From();  // from the current value less 2
    EXPECT_EQ(value, 3);
    Run(1.1f);
    EXPECT_EQ(value, 5);
}

TEST_F(TweenTest, RelativeAndSpeedBased) {
    value = 1;
    ToValue(2, 1).SetRelative().SetDelay(0.5f);
    // The offset is added to this value and not to the earlier 1, so the end is 3 + 2 = 5.
    value = 3;  // read when it begins
    Run(2);
    EXPECT_EQ(value, 5);

    // 15 units a second over 30 units takes 2 s.
    auto& moving = ToValue(35, 15).SetSpeedBased().SetEase(Ease::Linear);
    tweens.Update(1.0f);
    EXPECT_FLOAT_EQ(moving.Duration(), 2.0f);
    EXPECT_FLOAT_EQ(value, 20);
    tweens.Update(1.5f);
    EXPECT_EQ(value, 35);
}

TEST_F(TweenTest, LoopKinds) {
    struct Case {
        LoopType type;
        int loops;
        float at;
        float expected;
    };
    // Each pass goes from 0 to 1 in 1 s. Yoyo at 1.25 is a quarter of the way back, 0.75; it ends
    // at 0 after two loops and at 1 after three. Incremental starts each loop where the last one
    // ended, so 1.5 s gives 1.5 and three loops end at 3. Times past the end check that the final
    // value holds.
    const Case cases[] = {
        {LoopType::Restart, 3, 2.5f, 0.5f},     {LoopType::Restart, 3, 3.5f, 1.0f},
        {LoopType::Yoyo, 2, 1.25f, 0.75f},      {LoopType::Yoyo, 2, 5.0f, 0.0f},
        {LoopType::Yoyo, 3, 5.0f, 1.0f},        {LoopType::Incremental, 3, 1.5f, 1.5f},
        {LoopType::Incremental, 3, 9.0f, 3.0f},
    };
    for (const Case& c : cases) {
        value = 0;
        ToValue(1, 1).SetEase(Ease::Linear).SetLoops(c.loops, c.type);
        // A step of 0.25 is exact in binary, so loop boundaries are hit without rounding error.
        for (int i = 0; i < static_cast<int>(c.at / 0.25f); ++i) tweens.Update(0.25f);
        EXPECT_FLOAT_EQ(value, c.expected) << static_cast<int>(c.type) << " " << c.loops << " at " << c.at;
        // Some cases stop mid-tween; a leftover tween would go on writing value during the next
        // case.
        tweens.Clear();
    }
    auto& forever = ToValue(1, 0.5f).SetLoops(kInfiniteLoops, LoopType::Yoyo);
    TweenHandle handle = forever;
    Run(100, 0.1f);
    EXPECT_TRUE(handle.IsPlaying());
    handle.Kill(true);  // completes its current loop
    EXPECT_FALSE(handle.IsActive());
}

TEST_F(TweenTest, ZeroLengthCompletesOnFirstUpdateAndKilledDoesNot) {
    auto record = [this](const char* name) { return [this, name] { calls.push_back(name); }; };
    ToValue(7, 0)
        .OnStart(record("start"))
        .OnUpdate(record("update"))
        .OnComplete(record("complete"))
        .OnKill(record("kill"));
    EXPECT_TRUE(calls.empty());
    // Zero length does not mean immediate: nothing fires until an update, and then all four
    // callbacks do. OnKill also follows a normal completion.
    tweens.Update(0);
    EXPECT_EQ(value, 7);
    EXPECT_EQ(calls, (std::vector<std::string>{"start", "update", "complete", "kill"}));

    calls.clear();
    TweenHandle killed = ToValue(0, 1).OnComplete(record("complete")).OnKill(record("kill"));
    tweens.Update(0.5f);
    const float midway = value;
    // Without completion the value stays midway, and OnKill fires but OnComplete does not.
    killed.Kill();
    Run(2);
    EXPECT_EQ(value, midway);
    EXPECT_EQ(calls, std::vector<std::string>{"kill"});
    EXPECT_FALSE(killed.IsActive());

    calls.clear();
    TweenHandle completed = ToValue(3, 1).OnComplete(record("complete"));
    // Completes a tween that has never been updated: the end value is written and OnComplete fires
    // within the call.
    completed.Kill(true);
    EXPECT_EQ(value, 3);
    EXPECT_EQ(calls, std::vector<std::string>{"complete"});
}

TEST_F(TweenTest, NewerTweenOnOnePropertyWritesLastAndAxisTweensWriteTheirAxis) {
    ToValue(100, 1).SetEase(Ease::Linear);
    ToValue(-100, 1).SetEase(Ease::Linear);
    // A zero step makes both tweens read their start before either has moved the value. Afterwards
    // the newer one writes last, so -50 wins over 50.
    tweens.Update(0);  // both begin from 0
    tweens.Update(0.5f);
    EXPECT_FLOAT_EQ(value, -50);

    glm::vec3 position(0);
    tweens.To([&] { return position.x; }, [&](float x) { position.x = x; }, 4.0f, 1);
    tweens.To([&] { return position.y; }, [&](float y) { position.y = y; }, 2.0f, 1);
    // Changed while the other axes are tweened; it survives because each setter touches one
    // component.
    position.z = 9;
    Run(1.5f);
    EXPECT_EQ(position, glm::vec3(4, 2, 9));
}

TEST_F(TweenTest, OwnerDeathKillsWithoutCallbacks) {
    auto owner = std::make_shared<LifetimeToken>();
    ToValue(1, 1).SetLink(owner).OnComplete([this] { calls.push_back("complete"); }).OnKill([this] {
        calls.push_back("kill");
    });
    tweens.Update(0.5f);
    // Unlike Kill, a dead owner silences OnKill as well, since the callbacks may refer to things
    // that died with it.
    owner->alive = false;
    const float before = value;
    Run(2);
    EXPECT_EQ(value, before);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(tweens.ActiveCount(), 0);
}

TEST_F(TweenTest, CallbacksMayStartAndKillTweens) {
    float other = 0;
    // Lasts 5 s, so it is still running when the callback below kills it at 0.5 s.
    TweenHandle victim = tweens.To([&] { return other; }, [&](float v) { other = v; }, 10.0f, 5);
    // Runs inside Update, so the manager must cope with one tween being killed and another added
    // while it is working through them.
    ToValue(1, 0.5f).OnComplete([&, this] {
        victim.Kill();
        ToValue(2, 0.5f).OnComplete([this] { calls.push_back("second"); });
    });
    Run(1.2f);
    EXPECT_FALSE(victim.IsActive());
    EXPECT_EQ(value, 2);
    EXPECT_EQ(calls, std::vector<std::string>{"second"});

    // A throwing callback is logged; the frame goes on.
    std::vector<std::string> errors;
    // The listener captures the local errors vector by reference, so it has to be removed before
    // the test returns.
    const int listener = Log::AddListener([&](LogLevel level, std::string_view text) {
        if (level == LogLevel::Error) errors.emplace_back(text);
    });
    ToValue(3, 0).OnComplete([] { throw std::runtime_error("boom"); });
    // Finishes in the same update as the throwing tween, which shows that the exception does not
    // stop those after it.
    ToValue(4, 0).SetTarget(&other).OnComplete([this] { calls.push_back("after"); });
    tweens.Update(kFrame);
    Log::RemoveListener(listener);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("boom"), std::string::npos);
    EXPECT_EQ(calls.back(), "after");
}

TEST_F(TweenTest, PauseKillByTargetAndHandles) {
    auto& tween = ToValue(1, 1).SetTarget(&value).SetEase(Ease::Linear);
    TweenHandle handle = tween;
    tween.Pause();
    Run(0.5f);
    EXPECT_EQ(value, 0);
    EXPECT_FALSE(handle.IsPlaying());
    handle.Play();
    tweens.Update(0.5f);
    EXPECT_FLOAT_EQ(value, 0.5f);
    EXPECT_TRUE(tweens.IsTweening(&value));
    // Returns the number of tweens ended; with completion the value goes straight to 1.
    EXPECT_EQ(tweens.Kill(&value, true), 1);
    EXPECT_EQ(value, 1);
    EXPECT_FALSE(tweens.IsTweening(&value));
    tweens.Update(kFrame);
    EXPECT_FALSE(handle.IsActive());
    // A handle may outlive its tween: Lock then yields null.
    EXPECT_EQ(handle.Lock(), nullptr);
}

TEST_F(TweenTest, ColoursAndRotations) {
    glm::vec4 colour(1, 1, 1, 0);
    tweens.To<glm::vec4>([&] { return colour; }, [&](const glm::vec4& c) { colour = c; }, glm::vec4(1, 0, 0, 1), 1)
        .SetEase(Ease::Linear);
    // The quaternion's w comes first, so this is no rotation.
    glm::quat rotation(1, 0, 0, 0);
    const glm::quat target = glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 0, 1));
    tweens.To<glm::quat>([&] { return rotation; }, [&](const glm::quat& q) { rotation = q; }, target, 1)
        .SetEase(Ease::Linear);
    tweens.Update(0.5f);
    EXPECT_FLOAT_EQ(colour.a, 0.5f);
    // Halfway along the arc to 90 degrees is 45.
    EXPECT_NEAR(glm::degrees(glm::angle(rotation)), 45, 1e-3);
    tweens.Update(0.5f);
    EXPECT_EQ(colour, glm::vec4(1, 0, 0, 1));
    EXPECT_EQ(rotation, target);
}

TEST_F(TweenTest, PunchSwingsAndComesBack) {
    glm::vec3 scale(1);
    auto get = [&] { return scale; };
    auto set = [&](const glm::vec3& s) { scale = s; };
    // One half-swing and no elasticity: a single bump out to the punch.
    tweens.Punch(get, set, glm::vec3(0.1f, 0.1f, 0), 0.6666f, 1, 0).SetEase(Ease::Linear);
    float highest = 0, lowest = 1;
    // Forty frames are about 0.667 s, just enough to cover the whole punch.
    for (int i = 0; i < 40; ++i) {
        tweens.Update(kFrame);
        highest = std::max(highest, scale.x);
        lowest = std::min(lowest, scale.x);
    }
    EXPECT_NEAR(highest, 1.1f, 0.005f);
    // Without elasticity the scale must not dip below where it began.
    EXPECT_GE(lowest, 1.0f);
    Run(0.1f);
    EXPECT_EQ(scale, glm::vec3(1));

    // Several swings with full elasticity go past the start too.
    glm::vec3 rotation(0);
    tweens.Punch([&] { return rotation; }, [&](const glm::vec3& r) { rotation = r; }, glm::vec3(0, 0, 30), 0.5f, 10, 5)
        .SetEase(Ease::Linear);
    float least = 0;
    for (int i = 0; i < 40; ++i) {
        tweens.Update(kFrame);
        least = std::min(least, rotation.z);
        // Asserts so that the first frame beyond the punch strength ends the test.
        ASSERT_LE(std::abs(rotation.z), 30.0f + 1e-3f);
    }
    EXPECT_LT(least, -10.0f);
    EXPECT_EQ(rotation, glm::vec3(0));
}

TEST_F(TweenTest, ShakeRepeatsFromTheSeedStaysWithinStrengthAndEnds) {
    auto shakeOnce = [this](std::uint32_t seed) {
        // The shake draws from the shared generator, so seeding it right before the tween is made
        // fixes the whole path.
        Random::Shared().Seed(seed);
        // Starting from 5 and not 0 shows that the shake is added to the start value and returns
        // to it.
        glm::vec3 rotation(0, 0, 5);
        std::vector<float> path;
        tweens
            .Shake([&] { return rotation; }, [&](const glm::vec3& r) { rotation = r; }, 0.7f, glm::vec3(0, 0, 10), 10,
                   20, true)
            .SetEase(Ease::Linear);
        for (int i = 0; i < 50; ++i) {
            tweens.Update(kFrame);
            path.push_back(rotation.z);
            // An axis with zero strength must not move at all.
            EXPECT_EQ(rotation.x, 0);
            EXPECT_LE(std::abs(rotation.z - 5), 10.0f + 1e-3f);
        }
        EXPECT_EQ(rotation, glm::vec3(0, 0, 5));
        return path;
    };
    const auto first = shakeOnce(99);
    // The paths are compared exactly, frame by frame; another seed must give a different one.
    EXPECT_EQ(first, shakeOnce(99));
    EXPECT_NE(first, shakeOnce(100));
    // Swings to both sides, the first nearly at full strength.
    EXPECT_GT(*std::max_element(first.begin(), first.end()) - *std::min_element(first.begin(), first.end()), 12.0f);
}

TEST_F(TweenTest, JumpLandsOnTarget) {
    glm::vec3 position(0);
    float highest = 0;
    tweens.Jump([&] { return position; }, [&](const glm::vec3& p) { position = p; }, glm::vec3(2, 0, 0), 1, 1, 0.5f);
    // Forty frames outlast the 0.5 s jump, so the loop sees both the peak and the landing.
    for (int i = 0; i < 40; ++i) {
        tweens.Update(kFrame);
        highest = std::max(highest, position.y);
    }
    EXPECT_NEAR(highest, 1, 0.01f);
    EXPECT_EQ(position, glm::vec3(2, 0, 0));
}

}  // namespace
}  // namespace Engine
