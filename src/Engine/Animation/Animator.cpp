/*
 * Reads animation states, curves, events and transitions from data and plays them as a state
 * machine. Enabled animators stand in a shared list that AdvanceAll walks, calling Advance on the
 * active ones. Advance moves the clock, fires the events it passed, applies the curves to their
 * target objects and then looks for a transition, which leads back into Enter. States are referred
 * to by index, resolved from names in Awake, so the list of states must not be reordered
 * afterwards. Event calls can change the state or destroy the animator, and the playing code
 * checks for this after each call.
 */
#include "Engine/Animation/Animator.h"

#include <algorithm>
#include <cmath>

#include "Engine/Core/Log.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Graphics/Renderer.h"
#include "Engine/Graphics/Sprite.h"
#include "Engine/Graphics/SpriteRenderer.h"
#include "Engine/Scene/Object.h"

namespace Engine {
namespace {

// A local static is built on first use, so the list exists however early an animator asks for it.
std::vector<Animator*>& animators() {
    static std::vector<Animator*> list;
    return list;
}

// ---- Reading clips ------------------------------------------------------------------------------------------

void CheckKeys(const Node& n, std::initializer_list<const char*> allowed) {
    for (auto& [key, value] : n.AsMap())
        if (std::find_if(allowed.begin(), allowed.end(), [&](const char* a) { return key == a; }) == allowed.end())
            value.Fail("unknown field \"" + key + "\"");
}

struct PropertyName {
    const char* name;
    AnimatedProperty first;
    int axes;  // how many properties follow `first` when the name has no axis
};
// A property's axes must be consecutive in AnimatedProperty, because ReadCurve adds the axis
// number to the first value. For "color.g" that is ColorR + 1.
constexpr PropertyName kProperties[] = {
    {"position", AnimatedProperty::PositionX, 3}, {"rotation", AnimatedProperty::RotationX, 3},
    {"scale", AnimatedProperty::ScaleX, 3},       {"color", AnimatedProperty::ColorR, 4},
    {"sprite", AnimatedProperty::Sprite, 1},      {"active", AnimatedProperty::Active, 1},
};
constexpr const char* kAxes[] = {"x", "y", "z"};
constexpr const char* kChannels[] = {"r", "g", "b", "a"};

// A curve on a whole vector ("position", "color") becomes one curve for each axis its first key gives.
void ReadCurve(const Node& n, std::vector<AnimatedCurve>& out, LoadContext& ctx) {
    CheckKeys(n, {"path", "property", "keys", "interpolation"});
    const Node* propertyNode = n.Find("property");
    const Node* keysNode = n.Find("keys");
    if (!propertyNode || !keysNode) n.Fail("a curve needs \"property\" and \"keys\"");
    const std::string& property = propertyNode->AsString();
    std::string base = property.substr(0, property.find('.'));
    std::string axis = property.find('.') == std::string::npos ? "" : property.substr(property.find('.') + 1);
    const PropertyName* found = nullptr;
    for (auto& p : kProperties)
        if (base == p.name) found = &p;
    if (!found) propertyNode->Fail("unknown property " + propertyNode->ToText());

    AnimatedCurve proto;
    if (const Node* path = n.Find("path")) proto.path = path->AsString();
    if (const Node* interpolation = n.Find("interpolation")) {
        DataTraits<CurveInterpolation>::Read(*interpolation, proto.curve.interpolation, ctx);
    }
    const auto& keys = keysNode->AsList();
    if (keys.empty()) keysNode->Fail("a curve needs at least one key");
    auto keyTime = [](const Node& key) {
        if (key.size() != 2) key.Fail("a key is [time, value]");
        return float(key[0].AsReal());
    };

    // Sprites and the active flag cannot be blended, so the interpolation is forced to Constant
    // whatever the data says. A sprite key's value is its index in proto.sprites; a value between
    // two keys' indexes would pick a wrong picture in Apply.
    if (found->first == AnimatedProperty::Sprite || found->first == AnimatedProperty::Active) {
        if (!axis.empty()) propertyNode->Fail("unknown property " + propertyNode->ToText());
        proto.property = found->first;
        proto.curve.interpolation = CurveInterpolation::Constant;
        for (const Node& key : keys) {
            float time = keyTime(key);
            float value = 0;
            if (proto.property == AnimatedProperty::Active) {
                value = key[1].AsBool() ? 1.0f : 0.0f;
            } else {
                auto sprite = std::dynamic_pointer_cast<Sprite>(ctx.LoadAsset("Sprite", key[1]));
                if (!sprite) key[1].Fail("no sprite " + key[1].ToText());
                value = float(proto.sprites.size());
                proto.sprites.push_back(std::move(sprite));
            }
            proto.curve.keys.push_back({time, value});
        }
        out.push_back(std::move(proto));
        return;
    }

    const char* const* names = found->axes == 4 ? kChannels : kAxes;
    int first = -1, count = 0;
    if (axis.empty()) {
        const Node& value = keys.front()[1];
        first = 0;
        // The first key decides how many axes are animated: [1, 2] on "position" gives curves for
        // x and y and leaves z alone. Text counts as four channels and a single number as all the
        // property's axes, and the next line caps the count at what the property has.
        count = value.IsString() ? 4 : value.IsNumber() ? found->axes : int(value.size());
        count = std::min(count, found->axes);
    } else {
        for (int i = 0; i < found->axes; ++i)
            if (axis == names[i]) first = i;
        if (first < 0) propertyNode->Fail("unknown property " + propertyNode->ToText());
        count = 1;
    }
    for (int i = 0; i < count; ++i) {
        AnimatedCurve c = proto;
        c.property = AnimatedProperty(int(found->first) + first + i);
        for (const Node& key : keys) {
            float time = keyTime(key);
            float value = 0;
            if (!axis.empty())
                value = float(key[1].AsReal());
            else if (found->axes == 4)
                value = ReadVector<4>(key[1])[first + i];
            else
                value = ReadVector<3>(key[1])[first + i];
            c.curve.keys.push_back({time, value});
        }
        // A stable sort keeps keys of equal time in written order, which allows a sudden step.
        // With [0, 0], [1, 0], [1, 5] and [2, 5], the value at time 1 is already 5.
        std::stable_sort(c.curve.keys.begin(), c.curve.keys.end(),
                         [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
        out.push_back(std::move(c));
    }
}

// An event: {time: 0.5, call: Type.Operation, target: path, with: constant}; the target defaults to the
// animator's object. Its call is bound once the whole tree exists.
void ReadEvent(const Node& n, AnimationEvent& out, LoadContext& ctx) {
    if (const Node* time = n.Find("time")) out.time = float(time->AsReal());
    // The call's fields are copied into a node without the time, which belongs to the event and
    // not to the binding. The source position goes along for error messages.
    Node binding;
    for (auto& [key, value] : n.AsMap()) {
        if (key == "time") continue;
        if (key != "call" && key != "target" && key != "with") value.Fail("unknown field \"" + key + "\"");
        binding.Set(key, value);
    }
    binding.SetWhere(n.where());
    auto call = BindCallLater(binding, ctx);
    // The lambda holds the shared slot and not the function, since the slot may still be empty
    // here. It is tested when the event fires, and an unbound call does nothing.
    out.call = [call](const Value& v) {
        if (*call) (*call)(v);
    };
}

// {trigger: name}, {bool: name, is: false}, {int: name, greater: 2}, {float: name, less: 0.5}, ...
bool ReadCondition(const Node& n, AnimatorCondition& out, bool required) {
    static const std::pair<const char*, AnimatorParameterType> kinds[] = {{"trigger", AnimatorParameterType::Trigger},
                                                                          {"bool", AnimatorParameterType::Bool},
                                                                          {"int", AnimatorParameterType::Int},
                                                                          {"float", AnimatorParameterType::Float}};
    static const std::pair<const char*, AnimatorCondition::Mode> comparisons[] = {
        {"greater", AnimatorCondition::Mode::Greater},
        {"less", AnimatorCondition::Mode::Less},
        {"equals", AnimatorCondition::Mode::Equals},
        {"notEqual", AnimatorCondition::Mode::NotEqual}};
    const Node* name = nullptr;
    for (auto& [key, type] : kinds)
        if (const Node* k = n.Find(key)) {
            if (name) k->Fail("a condition tests one parameter");
            name = k;
            out.type = type;
        }
    if (!name) {
        if (required) n.Fail("a condition needs trigger, bool, int or float");
        return false;
    }
    out.parameter = name->AsString();
    // Without "is", the condition keeps its initial mode.
    if (out.type == AnimatorParameterType::Bool)
        if (const Node* is = n.Find("is"))
            out.mode = is->AsBool() ? AnimatorCondition::Mode::If : AnimatorCondition::Mode::IfNot;
    if (out.type == AnimatorParameterType::Int || out.type == AnimatorParameterType::Float) {
        const Node* threshold = nullptr;
        // One condition carries one comparison, so a range such as above 2 and below 5 takes two
        // entries in a transition's "conditions" list.
        for (auto& [key, mode] : comparisons)
            if (const Node* k = n.Find(key)) {
                threshold = k;
                out.mode = mode;
            }
        if (!threshold) n.Fail("a number condition needs greater, less, equals or notEqual");
        out.threshold = float(threshold->AsReal());
    }
    return true;
}

// Parameters of all types are held as floats, with triggers and bools as 0 or 1. Equals and
// NotEqual compare exactly, with no tolerance.
bool Compare(const AnimatorCondition& c, float value) {
    switch (c.mode) {
        case AnimatorCondition::Mode::If: return value != 0;
        case AnimatorCondition::Mode::IfNot: return value == 0;
        case AnimatorCondition::Mode::Greater: return value > c.threshold;
        case AnimatorCondition::Mode::Less: return value < c.threshold;
        case AnimatorCondition::Mode::Equals: return value == c.threshold;
        case AnimatorCondition::Mode::NotEqual: return value != c.threshold;
    }
    return false;
}

}  // namespace

void DataTraits<AnimatorTransition>::Read(const Node& n, AnimatorTransition& out, LoadContext&) {
    CheckKeys(n, {"to", "exitTime", "conditions", "trigger", "bool", "int", "float", "is", "greater", "less", "equals",
                  "notEqual"});
    const Node* to = n.Find("to");
    if (!to) n.Fail("a transition needs \"to\"");
    out.to = to->AsString();
    out.where = n.where();
    if (const Node* exit = n.Find("exitTime")) out.exitTime = float(exit->AsReal());
    // A condition written directly on the transition is added to those in its "conditions" list,
    // and Holds requires all of them.
    AnimatorCondition inline_;
    if (ReadCondition(n, inline_, false)) out.conditions.push_back(inline_);
    if (const Node* conditions = n.Find("conditions"))
        for (const Node& c : conditions->AsList()) {
            CheckKeys(c, {"trigger", "bool", "int", "float", "is", "greater", "less", "equals", "notEqual"});
            ReadCondition(c, out.conditions.emplace_back(), true);
        }
}

void DataTraits<AnimatorState>::Read(const Node& n, AnimatorState& out, LoadContext& ctx) {
    CheckKeys(n, {"name", "speed", "loop", "length", "curves", "events", "transitions"});
    const Node* name = n.Find("name");
    if (!name) n.Fail("a state needs a name");
    out.name = name->AsString();
    if (const Node* v = n.Find("speed")) out.speed = float(v->AsReal());
    if (const Node* v = n.Find("loop")) out.loop = v->AsBool();
    if (const Node* v = n.Find("length")) out.length = float(v->AsReal());
    if (const Node* curves = n.Find("curves"))
        for (const Node& c : curves->AsList()) ReadCurve(c, out.curves, ctx);
    if (const Node* events = n.Find("events")) {
        for (const Node& e : events->AsList()) ReadEvent(e, out.events.emplace_back(), ctx);
        // Enter stops at the first event later than 0 and Advance fires in list order, so both
        // need the events sorted by time. Events at the same time keep their written order.
        std::stable_sort(out.events.begin(), out.events.end(),
                         [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
    }
    if (const Node* transitions = n.Find("transitions"))
        DataTraits<std::vector<AnimatorTransition>>::Read(*transitions, out.transitions, ctx);
}

// An explicit length wins, even 0; a negative one means it is to be derived. With curves ending at
// 1.5 and an event at 2, the state lasts 2 seconds.
float AnimatorState::duration() const {
    if (length >= 0) return length;
    float d = 0;
    for (auto& c : curves) d = std::max(d, c.curve.length());
    for (auto& e : events) d = std::max(d, e.time);
    return d;
}

// ---- Playing ------------------------------------------------------------------------------------------------

const std::vector<Animator*>& Animator::All() { return animators(); }

void Animator::AdvanceAll() {
    // An event may enable, disable or destroy animators; walk a copy and skip the ones that have gone.
    static std::vector<Handle<Animator>> snapshot;
    snapshot.assign(animators().begin(), animators().end());
    float dt = Runtime::Current().deltaTime();
    for (auto& a : snapshot) {
        Animator* animator = a.get();
        // Checked just before each turn, because an animator earlier in the walk may have disabled
        // or destroyed this one.
        if (!animator || !animator->isActiveAndEnabled()) continue;
        Runtime::Current().Guard(animator, [&] { animator->Advance(dt); });
    }
    snapshot.clear();
}

// An unknown state leaves the target at -1. That is logged once here, and Holds then refuses the
// transition.
void Animator::Resolve(std::vector<AnimatorTransition>& transitions, const std::string& owner) {
    for (auto& t : transitions) {
        t.target = FindState(t.to);
        if (t.target < 0)
            Log::Error("{}: {} of {} has no state \"{}\"", t.where.Describe(), owner, object().Path(), t.to);
    }
}

void Animator::Awake() {
    for (auto& s : states) {
        Resolve(s.transitions, "a transition of \"" + s.name + "\"");
        // Called for its side effect: it registers the parameter with the type the condition uses
        // and the value 0.
        for (auto& t : s.transitions)
            for (auto& c : t.conditions) FindParameter(c.parameter, c.type);
    }
    Resolve(anyState, "an any-state transition");
    for (auto& t : anyState)
        for (auto& c : t.conditions) FindParameter(c.parameter, c.type);
    if (!defaultState.empty() && FindState(defaultState) < 0)
        Log::Error("the animator of {} has no state \"{}\"", object().Path(), defaultState);
}

// Enabling starts again from the default state, or from the first one when no name is given;
// parameter values are kept. Entering waits for the first Advance, so the pose and the events at
// time 0 do not happen during enabling. With an unknown default state the animator stays idle
// until Play is called.
void Animator::OnEnable() {
    animators().push_back(this);
    int start = defaultState.empty() ? (states.empty() ? -1 : 0) : FindState(defaultState);
    current_ = start;
    time_ = 0;
    enterPending_ = start >= 0;
}

void Animator::OnDisable() {
    std::erase(animators(), this);
    enterPending_ = false;
}

int Animator::FindState(const std::string& name) const {
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].name == name) return int(i);
    return -1;
}

// Adds the parameter when the name is new; an existing one keeps the type it was first given. The
// pointer holds until the next new parameter, which may move the vector's storage, so use it at
// once.
Animator::Parameter* Animator::FindParameter(const std::string& name, AnimatorParameterType type) {
    for (auto& p : parameters_)
        if (p.name == name) return &p;
    parameters_.push_back({name, type, 0});
    return &parameters_.back();
}

const Animator::Parameter* Animator::FindParameter(const std::string& name) const {
    for (auto& p : parameters_)
        if (p.name == name) return &p;
    return nullptr;
}

// An unknown name leaves the current state playing. Played before the first Advance, a state
// replaces the default one, because Enter clears the pending entry.
void Animator::Play(const std::string& state, float normalizedTime) {
    int index = FindState(state);
    if (index < 0) {
        Log::Warning("the animator of {} has no state \"{}\"", object().Path(), state);
        return;
    }
    Enter(index, normalizedTime);
}

// The trigger stays set until a transition that tests it is taken or ResetTrigger is called, so it
// may be set before the state that waits for it is reached.
void Animator::SetTrigger(const std::string& name) { FindParameter(name, AnimatorParameterType::Trigger)->value = 1; }
void Animator::ResetTrigger(const std::string& name) { FindParameter(name, AnimatorParameterType::Trigger)->value = 0; }
void Animator::SetBool(const std::string& name, bool value) {
    FindParameter(name, AnimatorParameterType::Bool)->value = value ? 1.0f : 0.0f;
}
void Animator::SetInteger(const std::string& name, int value) {
    // Held as a float, which is exact for whole numbers up to 16777216.
    FindParameter(name, AnimatorParameterType::Int)->value = float(value);
}
void Animator::SetFloat(const std::string& name, float value) {
    FindParameter(name, AnimatorParameterType::Float)->value = value;
}
int Animator::GetInteger(const std::string& name) const {
    // The const lookup adds nothing, and an unknown name reads as 0.
    const Parameter* p = FindParameter(name);
    return p ? int(p->value) : 0;
}
float Animator::GetFloat(const std::string& name) const {
    const Parameter* p = FindParameter(name);
    return p ? p->value : 0;
}

bool Animator::IsInState(const std::string& state) const {
    return current_ >= 0 && states[size_t(current_)].name == state;
}

const std::string& Animator::currentState() const {
    // Static, so that the returned reference stays valid.
    static const std::string none;
    return current_ >= 0 ? states[size_t(current_)].name : none;
}

// Not wrapped for looping states: 5 seconds into a 2-second loop gives 2.5, so an exit time can
// count whole passes. A state without length counts as finished, which meets an exit time of up to
// 1 at once.
float Animator::normalizedTime() const {
    if (current_ < 0) return 0;
    float length = states[size_t(current_)].duration();
    return length > 0 ? time_ / length : 1;
}

void Animator::Enter(int state, float normalizedTime) {
    current_ = state;
    enterPending_ = false;
    // A new number for each entry lets a caller in the middle of its events see that the state was
    // entered anew, even when it is the same state.
    unsigned generation = ++generation_;
    AnimatorState& s = states[size_t(state)];
    time_ = std::max(0.0f, normalizedTime) * s.duration();
    for (auto& c : s.curves)
        if (!c.target) {
            Object* target = c.path.empty() || c.path == "." ? &object() : object().Find(c.path);
            if (!target) Log::Warning("the animator of {} finds nothing at \"{}\"", object().Path(), c.path);
            c.target = target;
        }
    Apply(s, time_);
    // Events at time 0 fire here because Advance looks at times strictly after its starting point.
    // Starting part way through skips them, along with the other events before that point.
    if (time_ > 0) return;
    auto alive = lifetime();
    for (size_t i = 0; i < s.events.size() && s.events[i].time <= 0; ++i) {
        s.events[i].call(Value{});
        // The call may have destroyed this animator or entered a state, so the lifetime is tested
        // first and no member is read once it has ended.
        if (!alive->alive || generation != generation_) return;
    }
}

void Animator::Apply(AnimatorState& state, float time) {
    for (auto& c : state.curves) {
        Object* o = c.target.get();
        if (!o) continue;
        float v = c.curve.Evaluate(time);
        Transform& t = o->transform();
        int p = int(c.property);
        // The chain of comparisons relies on AnimatedProperty being ordered position, rotation,
        // scale, colour, then sprite and active.
        if (p <= int(AnimatedProperty::PositionZ)) {
            glm::vec3 position = t.localPosition();
            // One axis is replaced in the current vector, so axes without a curve keep what other
            // code gave them.
            position[p - int(AnimatedProperty::PositionX)] = v;
            t.SetLocalPosition(position);
        } else if (p <= int(AnimatedProperty::RotationZ)) {
            glm::vec3 euler = t.localEulerAngles();
            euler[p - int(AnimatedProperty::RotationX)] = v;
            t.SetLocalEulerAngles(euler);
        } else if (p <= int(AnimatedProperty::ScaleZ)) {
            glm::vec3 scale = t.localScale();
            scale[p - int(AnimatedProperty::ScaleX)] = v;
            t.SetLocalScale(scale);
        } else if (p <= int(AnimatedProperty::ColorA)) {
            for (auto& component : o->components())
                if (auto* r = dynamic_cast<Renderer*>(component.get()))
                    if (Color* colour = r->tint()) {
                        (*colour)[p - int(AnimatedProperty::ColorR)] = v;
                        // Stops at the first renderer that has a tint; further renderers on the
                        // object keep their colours.
                        break;
                    }
        } else if (c.property == AnimatedProperty::Sprite) {
            if (auto* r = o->GetComponent<SpriteRenderer>()) r->sprite = c.sprites.at(size_t(v));
        } else if (c.property == AnimatedProperty::Active) {
            // Calls SetActive on a change alone, as this runs on each advance.
            if (o->activeSelf() != (v != 0)) o->SetActive(v != 0);
        }
    }
}

// An exit time below 0 means there is none. A parameter that does not exist counts as 0, so a
// condition for a false bool holds on it.
bool Animator::Holds(const AnimatorTransition& t) const {
    if (t.target < 0) return false;
    if (t.exitTime >= 0 && normalizedTime() < t.exitTime) return false;
    for (auto& c : t.conditions) {
        const Parameter* p = FindParameter(c.parameter);
        if (!Compare(c, p ? p->value : 0)) return false;
    }
    return true;
}

// Any-state transitions come before the state's own, and within a list the first that holds wins.
// A transition may lead to the state already playing, which restarts it.
bool Animator::TryTransition() {
    const AnimatorTransition* taken = nullptr;
    for (auto& t : anyState)
        if (!taken && Holds(t)) taken = &t;
    if (!taken)
        for (auto& t : states[size_t(current_)].transitions)
            if (!taken && Holds(t)) taken = &t;
    if (!taken) return false;
    // Triggers are used up by the transition taken and by no other. They are cleared before Enter
    // because the new state's events at time 0 run inside it and may set the same trigger again.
    for (auto& c : taken->conditions)
        if (c.type == AnimatorParameterType::Trigger) FindParameter(c.parameter, c.type)->value = 0;
    Enter(taken->target, 0);
    return true;
}

void Animator::Advance(float seconds) {
    // Carries out the entry left pending by OnEnable, then goes on to play this frame's time as
    // well.
    if (enterPending_ && current_ >= 0) Enter(current_, 0);
    if (current_ < 0) return;
    unsigned generation = generation_;
    auto alive = lifetime();
    AnimatorState& s = states[size_t(current_)];
    float length = s.duration();
    float before = time_;
    // Negative speeds are held at 0, so a state can stand still but not play backwards. The clock
    // runs on past the end, which lets an exit time of 1.5 leave a 1-second state half a second
    // after it finishes.
    time_ += std::max(0.0f, seconds * speed * s.speed);

    // Events whose time falls in (before, time_], on every pass of a looping state.
    if (!s.events.empty() && time_ > before) {
        bool looping = s.loop && length > 0;
        // For a loop of 2 seconds with an event at 0.5, going from 1.9 to 4.6 covers passes 0 to
        // 2. The event lies at 0.5, 2.5 and 4.5, and the last two fall in the window, so it fires
        // twice.
        int firstPass = looping ? int(std::floor(before / length)) : 0;
        int lastPass = looping ? int(std::floor(time_ / length)) : 0;
        for (int pass = firstPass; pass <= lastPass; ++pass)
            for (size_t i = 0; i < s.events.size(); ++i) {
                float at = float(pass) * length + s.events[i].time;
                if (at <= before || at > time_) continue;
                s.events[i].call(Value{});
                // If the event entered a state, Enter has already applied its pose; going on would
                // put the old state's pose over it.
                if (!alive->alive || generation != generation_) return;
            }
    }
    // A loop wraps back to its start, while other states stay on their final pose.
    float local = s.loop && length > 0 ? std::fmod(time_, length) : std::min(time_, length);
    Apply(s, local);
    // Comes last, so exit times see the new clock and parameters set by this frame's events count
    // at once. At most one transition is taken in an advance.
    TryTransition();
}

void Animator::Describe(Type<Animator>& type) {
    type.Field("defaultState", &Animator::defaultState)
        .Field("speed", &Animator::speed)
        .Field("states", &Animator::states)
        .Field("anyState", &Animator::anyState)
        .Operation("Play", static_cast<void (Animator::*)(const std::string&)>(&Animator::Play))
        .Operation("SetTrigger", &Animator::SetTrigger)
        .Operation("ResetTrigger", &Animator::ResetTrigger);
}

}  // namespace Engine
