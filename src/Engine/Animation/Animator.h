#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Animation/AnimationCurve.h"
#include "Engine/Core/Node.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Type.h"

namespace Engine {

class Sprite;

/// What a curve writes on the object at its path.
enum class AnimatedProperty {
    PositionX,
    PositionY,
    PositionZ,  // local position, units
    RotationX,
    RotationY,
    RotationZ,  // local Euler angles, degrees
    ScaleX,
    ScaleY,
    ScaleZ,  // local scale
    ColorR,
    ColorG,
    ColorB,
    ColorA,  // the colour of the object's first renderer that has one
    Sprite,  // the sprite of its SpriteRenderer; values index `sprites`
    Active,  // the object's active flag; values 0 or 1
};

/// A curve bound to the object at `path` below the animator's object ("" or "." is that object itself).
struct AnimatedCurve {
    std::string path;
    AnimatedProperty property = AnimatedProperty::PositionX;
    AnimationCurve curve;
    std::vector<std::shared_ptr<Sprite>> sprites;  // Sprite curves only
    Handle<Object> target;                         // resolved when its state first starts
};

/// A call made when the state's time passes `time` (seconds); one at time 0 is made as the state starts.
struct AnimationEvent {
    float time = 0;
    std::function<void(const Value&)> call;
};

enum class AnimatorParameterType { Trigger, Bool, Int, Float };

/// One test of a parameter; a trigger or bool is met when set, the numbers compare with `threshold`.
struct AnimatorCondition {
    enum class Mode { If, IfNot, Greater, Less, Equals, NotEqual };
    std::string parameter;
    AnimatorParameterType type = AnimatorParameterType::Trigger;
    Mode mode = Mode::If;
    float threshold = 0;
};

/// A move to state `to` once every condition holds and, when `exitTime` is set (not negative), the state's
/// normalized time has reached it. The triggers it tests are used up when it is taken.
struct AnimatorTransition {
    std::string to;
    float exitTime = -1;
    std::vector<AnimatorCondition> conditions;
    SourceLocation where;
    int target = -1;  // index of `to`, found when the animator wakes
};

/// A state and its clip: curves and events over `length` seconds (the last key or event when not given).
struct AnimatorState {
    std::string name;
    float speed = 1;
    bool loop = false;
    float length = -1;
    std::vector<AnimatedCurve> curves;
    std::vector<AnimationEvent> events;  // in time order
    std::vector<AnimatorTransition> transitions;

    float duration() const;
};

template <>
struct DataTraits<AnimatorState> {
    static constexpr bool plain = false;
    static constexpr bool supported = true;
    static void Read(const Node& n, AnimatorState& out, LoadContext& ctx);
    static Node Write(const AnimatorState& s) { return Node(s.name); }
};

template <>
struct DataTraits<AnimatorTransition> {
    static constexpr bool plain = false;
    static constexpr bool supported = true;
    static void Read(const Node& n, AnimatorTransition& out, LoadContext& ctx);
    static Node Write(const AnimatorTransition& t) { return Node(t.to); }
};

/// Plays states of keyframed curves and events, and moves between them on parameters and exit times.
///
/// On enable it enters `defaultState` (the first when empty) at its next step, unless `Play` came first.
/// `Play` enters a state at once. It steps in the runtime's animators phase, after routines and before the
/// late updates: time runs on, events whose time has passed fire in order, curves are written, and then the
/// first transition whose conditions hold (those of `anyState` first) is taken.
class Animator : public Component {
public:
    std::string defaultState;
    float speed = 1;
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> anyState;

    void Play(const std::string& state) { Play(state, 0); }
    /// Enters `state` at a normalized time; an unknown name is logged and changes nothing.
    void Play(const std::string& state, float normalizedTime);
    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    void SetBool(const std::string& name, bool value);
    void SetInteger(const std::string& name, int value);
    void SetFloat(const std::string& name, float value);
    int GetInteger(const std::string& name) const;
    float GetFloat(const std::string& name) const;

    bool IsInState(const std::string& state) const;
    /// The current state's name; empty before one has been entered.
    const std::string& currentState() const;
    /// Seconds into the current state, and that over its length (1 and more once it has played through).
    float stateTime() const { return time_; }
    float normalizedTime() const;

    /// Runs the current state on by `seconds` of game time (times `speed`).
    void Advance(float seconds);
    /// Every enabled animator on an active object, in the order they were enabled.
    static const std::vector<Animator*>& All();
    /// The animators phase: advances all of them by the frame's time.
    static void AdvanceAll();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    static void Describe(Type<Animator>& type);

private:
    struct Parameter {
        std::string name;
        AnimatorParameterType type;
        float value = 0;  // 0 or 1 for triggers and bools
    };
    Parameter* FindParameter(const std::string& name, AnimatorParameterType type);
    const Parameter* FindParameter(const std::string& name) const;
    int FindState(const std::string& name) const;
    void Enter(int state, float normalizedTime);
    void Apply(AnimatorState& state, float time);
    bool Holds(const AnimatorTransition& t) const;
    bool TryTransition();
    void Resolve(std::vector<AnimatorTransition>& transitions, const std::string& owner);

    std::vector<Parameter> parameters_;
    int current_ = -1;
    float time_ = 0;
    bool enterPending_ = false;  // the default state waits for the next step
    unsigned generation_ = 0;    // counts entries, so that an event that changes state ends the step
};

}  // namespace Engine
