/*
 * Loads small objects from YAML text, steps the runtime frame by frame and checks what their
 * animators did. A Recorder on the same object adds up the values that clip events pass to it, so
 * its count tells which events fired and how often. Parameters set between frames take effect when
 * the next frame runs the animators phase, whereas Play acts at once. Tests that depend on exact
 * times pass Frames a step length; otherwise a frame is 1/60 s.
 */
#include "Engine/Animation/Animator.h"

#include <gtest/gtest.h>

#include <cmath>

#include "Engine/Graphics/SpriteRenderer.h"
#include "Engine/Scene/Fixtures.h"

using namespace Engine;
using Fixtures::Recorder;

namespace {

class Animating : public Fixtures::RuntimeTest {
protected:
    // The names registered here are the ones the YAML uses, so this must come before Load. The
    // hook is what lets Frames move the animators on.
    Animating() {
        RegisterType<Recorder>("Recorder");
        RegisterType<Animator>("Animator");
        RegisterType<SpriteRenderer>("SpriteRenderer");
        RegisterEnum<CurveInterpolation>({{"Linear", 0}, {"Constant", 1}, {"Smooth", 2}});
        runtime.AddHook(Runtime::Phase::Animators, [] { Animator::AdvanceAll(); });
    }
    // The file name serves error messages, where the bad-data test looks for it.
    Object* Load(const std::string& yaml) { return Loader::Instantiate(ParseYaml(yaml, "cover.yaml"), nullptr, env); }
    LoadEnvironment env;
};

// A cover that waits shut, closes on a trigger and opens again after its close has played through.
constexpr const char* kCover = R"(
name: Cover
components:
  Recorder: {label: cover}
  Animator:
    states:
      - name: Idle
        loop: true
        length: 1
      - name: Close
        length: 0.5
        events:
          - {time: 0, call: Recorder.Add, with: 1}
          - {time: 0.5, call: Recorder.Add, with: 100}
        transitions: [{to: Reveal, exitTime: 1}]
      - name: Reveal
        length: 0.5
    anyState:
      - {to: Close, trigger: close}
)";

TEST_F(Animating, ATriggerEntersAStateWhoseFirstEventFiresOnceAsItStarts) {
    Object* cover = Load(kCover);
    auto* animator = cover->GetComponent<Animator>();
    auto* recorder = cover->GetComponent<Recorder>();
    // With no defaultState given, the first listed state is the default, and it is reported even
    // before a frame has run.
    EXPECT_TRUE(animator->IsInState("Idle"));

    constexpr float kStep = 1.0f / 16;  // exact in binary, so the clip's end falls on a frame
    Frames(3, kStep);
    animator->SetTrigger("close");
    EXPECT_EQ(recorder->count, 0);  // transitions are taken in the animators phase
    Frames(1, kStep);
    EXPECT_TRUE(animator->IsInState("Close"));
    EXPECT_EQ(recorder->count, 1);
    Frames(3, kStep);
    EXPECT_EQ(recorder->count, 1);  // used up: the trigger does not enter Close again
    EXPECT_TRUE(animator->IsInState("Close"));

    // The last event fires as the clip ends, and the exit-time transition follows in the same step.
    Frames(4, kStep);
    // Entering took one frame and left the clip at 0; seven steps later it stands at 7/16 = 0.4375
    // s, short of its 0.5 s.
    EXPECT_TRUE(animator->IsInState("Close"));
    EXPECT_EQ(recorder->count, 1);
    Frames(1, kStep);
    // 1 from the start plus 100 from the end: the differing amounts show that each event fired
    // once.
    EXPECT_EQ(recorder->count, 101);
    EXPECT_TRUE(animator->IsInState("Reveal"));
}

TEST_F(Animating, PlayEntersAtOnceAndFiresTheFirstEventsBeforeReturning) {
    Object* cover = Load(kCover);
    auto* animator = cover->GetComponent<Animator>();
    animator->Play("Close");
    EXPECT_TRUE(animator->IsInState("Close"));
    EXPECT_EQ(cover->GetComponent<Recorder>()->count, 1);
    Frames(1);  // Play came first, so the default state is not entered over it
    EXPECT_TRUE(animator->IsInState("Close"));
    // One frame of 1/60 s in a clip of 0.5 s gives about 0.033.
    EXPECT_NEAR(animator->normalizedTime(), (1.0f / 60) / 0.5f, 1e-5);

    animator->Play("Missing");
    // An unknown name leaves the current state alone and logs a line.
    EXPECT_TRUE(animator->IsInState("Close"));
    ASSERT_FALSE(lines.empty());
    EXPECT_NE(lines.back().find("no state \"Missing\""), std::string::npos);
}

TEST_F(Animating, TheDefaultStatesFirstEventFiresAtTheFirstStepAndOnEveryLoop) {
    Object* o = Load(R"(
name: Blinker
components:
  Recorder: {}
  Animator:
    defaultState: Blink
    states:
      - {name: Other}
      - name: Blink
        loop: true
        length: 0.25
        events: [{time: 0, call: Recorder.Add, with: 1}]
)");
    auto* recorder = o->GetComponent<Recorder>();
    EXPECT_EQ(recorder->count, 0);
    Frames(1, 0.1f);
    EXPECT_EQ(recorder->count, 1);
    Frames(2, 0.1f);  // 0.3 s: the second pass has begun
    EXPECT_EQ(recorder->count, 2);
    Frames(5, 0.1f);  // 0.8 s
    // Passes begin at 0, 0.25, 0.5 and 0.75 s, which makes four. The 0.1 s step does not divide
    // the length, so the time past each end must carry over: restarting from zero would begin
    // passes at 0.3 and 0.6 s and give three.
    EXPECT_EQ(recorder->count, 4);
}

TEST_F(Animating, CurvesWriteTransformColourSpriteAndActiveAndEndExactlyOnTheirLastKey) {
    Object* o = Load(R"(
name: Hand
components:
  Animator:
    states:
      - name: HandTapping
        curves:
          - {property: position.x, keys: [[0, 0], [0.3, 2.5]]}
          - {path: Picture, property: scale, interpolation: Smooth, keys: [[0, [1, 1]], [0.7, [0.35, 1.7]]]}
          - {path: Picture, property: color.a, keys: [[0, 1], [0.5, 0.1]]}
          - {path: Picture, property: rotation.z, keys: [[0, 0], [0.2, 30], [0.4, -30]]}
          - {path: Flag, property: active, keys: [[0, false], [0.25, true]]}
children:
  - {name: Picture, components: {SpriteRenderer: {}}}
  - {name: Flag}
)");
    Object* picture = o->Find("Picture");
    auto* sprite = picture->GetComponent<SpriteRenderer>();
    Frames(1);
    EXPECT_FALSE(o->Find("Flag")->activeSelf());
    Frames(9);  // 1/6 s
    EXPECT_NEAR(o->transform().localPosition().x, 2.5f * (10.0f / 60) / 0.3f, 1e-4);
    // The first key pair takes 0.2 s to reach 30 degrees, so 1/6 s gives 30 x 0.1667 / 0.2 = 25.
    EXPECT_NEAR(picture->transform().localEulerAngles().z, 25.0f, 1e-2);
    Frames(60);
    // After 70 frames, about 1.17 s, the last key at 0.7 s is well past. The comparison is exact
    // because a finished curve must give its last key's value, with no rounding from
    // interpolation.
    EXPECT_EQ(o->transform().localPosition().x, 2.5f);
    EXPECT_EQ(picture->transform().localScale().x, 0.35f);
    EXPECT_EQ(picture->transform().localScale().y, 1.7f);
    EXPECT_EQ(picture->transform().localScale().z, 1.0f);  // a two-number key leaves z alone
    EXPECT_EQ(sprite->color.a, 0.1f);
    // The remainder falls between -180 and 180, so an angle reported as 330 counts as -30.
    EXPECT_NEAR(std::remainder(picture->transform().localEulerAngles().z, 360.0f), -30.0f, 1e-3);
    EXPECT_TRUE(o->Find("Flag")->activeSelf());
    EXPECT_GE(o->GetComponent<Animator>()->normalizedTime(), 1.0f);
}

TEST_F(Animating, ParametersOfEveryKindDriveTransitions) {
    Object* o = Load(R"(
name: Box
components:
  Animator:
    states:
      - name: Idle
        transitions:
          - {to: Hover, bool: hovered}
          - to: Correct
            conditions: [{int: matches, greater: 2}, {float: score, less: 0.5}]
      - name: Hover
        transitions: [{to: Idle, bool: hovered, is: false}]
      - {name: Correct}
)");
    auto* animator = o->GetComponent<Animator>();
    Frames(1);
    animator->SetBool("hovered", true);
    Frames(1);
    EXPECT_TRUE(animator->IsInState("Hover"));
    animator->SetBool("hovered", false);
    Frames(1);
    EXPECT_TRUE(animator->IsInState("Idle"));
    animator->SetInteger("matches", 3);
    animator->SetFloat("score", 0.7f);
    Frames(1);
    // Both conditions must hold: 3 is greater than 2, but 0.7 is not less than 0.5.
    EXPECT_TRUE(animator->IsInState("Idle"));
    animator->SetFloat("score", 0.2f);
    Frames(1);
    EXPECT_TRUE(animator->IsInState("Correct"));
    EXPECT_EQ(animator->GetInteger("matches"), 3);
}

TEST_F(Animating, BadClipDataNamesItsLine) {
    struct Case {
        const char* yaml;
        const char* message;
    };
    const Case cases[] = {
        {"states: [{name: A, curves: [{property: wobble, keys: [[0, 1]]}]}]", "unknown property"},
        {"states: [{name: A, curves: [{property: position.w, keys: [[0, 1]]}]}]", "unknown property"},
        {"states: [{name: A, curves: [{property: position.x, keys: [[0, 1, 2]]}]}]", "[time, value]"},
        {"states: [{name: A, colour: 1}]", "unknown field \"colour\""},
        {"states: [{name: A, transitions: [{to: A, int: n}]}]", "needs greater"},
        {"states: [{name: A, events: [{time: 0, call: Recorder.Missing}]}]", "no operation"},
    };
    for (const Case& c : cases) {
        try {
            // The four spaces put each case's text inside the Animator block. A load that does not
            // throw runs on into ADD_FAILURE.
            Load(std::string("name: A\ncomponents:\n  Recorder: {}\n  Animator:\n    ") + c.yaml);
            ADD_FAILURE() << c.yaml << " loaded";
        } catch (const DataError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find("cover.yaml:"), std::string::npos) << e.what();
        }
    }
    Load("name: A\ncomponents:\n  Animator: {states: [{name: A, transitions: [{to: B}]}]}");
    // A transition to an unknown state does not throw but logs an error. The total of one also
    // shows that the thrown cases above added none.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("no state \"B\""), std::string::npos);
}

}  // namespace
