/*
 * Keeps a physics world in step with the scene's bodies, colliders and joints, and reports
 * contacts to components. Adding a component only lists it; its counterpart in the world is made
 * by Sync, which runs before each step and before queries. A step syncs the scene into the world,
 * advances it, writes the new poses to the transforms and then sends messages. Bodies, collider
 * entries and joints remember what was last applied, so that only differences reach the world. The
 * pairs in contact are kept from step to step in triggers_ and collisions_, which decide whether a
 * contact is new, staying or over.
 */
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>

#include "Engine/Core/Runtime.h"
#include "Engine/Physics/Collider2D.h"
#include "Engine/Physics/PhysicsSystemInternal.h"
#include "Engine/Physics/Rigidbody2D.h"
#include "Engine/Physics/WheelJoint2D.h"
#include "Engine/Scene/Object.h"

namespace Engine {
namespace {

// Trigger pairs have a stay message; collision pairs have none.
enum class Message { TriggerEnter, TriggerStay, TriggerExit, CollisionEnter, CollisionExit };

/// The 2D pose of a transform: world x, y and the angle (degrees) of its x axis.
glm::vec3 FramePose(const Transform& t) {
    const glm::vec3 p = t.position();
    // The angle comes from where the x axis points, so an object flipped about y reads as turned
    // by half a circle.
    const glm::vec3 x = t.rotation() * glm::vec3(1, 0, 0);
    return {p.x, p.y, glm::degrees(std::atan2(x.y, x.x))};
}

// The matrix of a pose: a turn by pose.z degrees, then a move, without scale. The pose (2, 0, 90)
// takes the point (1, 0) to (2, 1).
glm::mat3 FrameMatrix(glm::vec3 pose) {
    const float c = std::cos(glm::radians(pose.z)), s = std::sin(glm::radians(pose.z));
    return glm::mat3(glm::vec3(c, s, 0), glm::vec3(-s, c, 0), glm::vec3(pose.x, pose.y, 1));
}

/// The x-y part of a 3D transform.
glm::mat3 Planar(const glm::mat4& m) {
    // The z parts of the axes are dropped, so an axis tilted out of the plane gets shorter. The
    // translation moves to the third column.
    return glm::mat3(glm::vec3(m[0].x, m[0].y, 0), glm::vec3(m[1].x, m[1].y, 0), glm::vec3(m[3].x, m[3].y, 1));
}

// The 1 in the third place makes the translation count.
glm::vec2 Apply(const glm::mat3& m, glm::vec2 p) { return glm::vec2(m * glm::vec3(p, 1)); }

/// A shape in its object's space put into its body's frame by `m`, scale included.
ColliderShape Placed(const ColliderShape& local, const glm::mat3& m) {
    ColliderShape out;
    out.type = local.type;
    const glm::vec2 xAxis(m[0]), yAxis(m[1]);
    switch (local.type) {
        case ShapeType::Box:
            out.offset = Apply(m, local.offset);
            // A box stays a box: its sides grow by the lengths of the two axes and its angle
            // follows the x axis, so a shear in `m` is not carried over.
            out.size = local.size * glm::vec2(glm::length(xAxis), glm::length(yAxis));
            out.angle = glm::degrees(std::atan2(xAxis.y, xAxis.x)) + local.angle;
            break;
        case ShapeType::Circle:
            out.offset = Apply(m, local.offset);
            // A circle stays round under uneven scale by taking the larger one: radius 0.5 under
            // scale (2, 3) becomes 1.5.
            out.radius = local.radius * std::max(glm::length(xAxis), glm::length(yAxis));
            break;
        case ShapeType::Polygon: {
            // A negative determinant means that `m` mirrors, which would turn counter-clockwise
            // paths clockwise. Reversing the points restores the winding, which tells outer
            // outlines from holes.
            const bool mirrored = glm::determinant(glm::mat2(m)) < 0;
            out.paths.reserve(local.paths.size());
            for (const auto& path : local.paths) {
                auto& placed = out.paths.emplace_back();
                placed.reserve(path.size());
                // The offset is added before `m` applies, so it is turned and scaled with the
                // points and needs no field in the result.
                for (glm::vec2 p : path) placed.push_back(Apply(m, p + local.offset));
                if (mirrored) std::reverse(placed.begin(), placed.end());
            }
            break;
        }
    }
    return out;
}

BodyType ToWorld(RigidbodyType2D type) {
    switch (type) {
        case RigidbodyType2D::Dynamic: return BodyType::Dynamic;
        case RigidbodyType2D::Kinematic: return BodyType::Kinematic;
        case RigidbodyType2D::Static: return BodyType::Static;
    }
    // Reached only by a value outside the enum.
    return BodyType::Dynamic;
}

bool SameMotor(const JointMotor2D& a, const JointMotor2D& b) {
    return a.motorSpeed == b.motorSpeed && a.maxMotorTorque == b.maxMotorTorque;
}
bool SameSpring(const JointSuspension2D& a, const JointSuspension2D& b) {
    return a.dampingRatio == b.dampingRatio && a.frequency == b.frequency;
}

void Call(Component& c, Message message, Collider2D& other) {
    switch (message) {
        case Message::TriggerEnter: c.OnTriggerEnter2D(other); break;
        case Message::TriggerStay: c.OnTriggerStay2D(other); break;
        case Message::TriggerExit: c.OnTriggerExit2D(other); break;
        case Message::CollisionEnter: c.OnCollisionEnter2D(other); break;
        case Message::CollisionExit: c.OnCollisionExit2D(other); break;
    }
}

/// Sends a message to every component of the collider's object and of its body's object, while both live.
void Send(Runtime& runtime, Collider2D& self, Message message, Collider2D& other) {
    // A handler may destroy the other collider or any receiver, so both are held by handle and
    // looked up again before each call.
    Handle<Collider2D> otherLeft(&other);
    std::vector<Object*> targets{&self.object()};
    // The body's object is added only when it is a different one; otherwise its components would
    // get the message twice.
    if (Rigidbody2D* body = self.attachedRigidbody(); body && &body->object() != &self.object())
        targets.push_back(&body->object());
    // The receivers are gathered before the first call, since a handler may add or remove
    // components while a list is being walked.
    std::vector<Handle<Component>> receivers;
    for (Object* o : targets)
        for (const auto& c : o->components()) receivers.emplace_back(c.get());
    for (const Handle<Component>& receiver : receivers) {
        Component* c = receiver.get();
        Collider2D* o = otherLeft.get();
        if (!c || !o) continue;
        runtime.Guard(c, [&] { Call(*c, message, *o); });
    }
}

}  // namespace

PhysicsSystem::PhysicsSystem(Runtime& runtime) : runtime_(runtime) {
    // The hook captures `this`, so the destructor has to remove it.
    hook_ = runtime_.AddPhysicsStepHook([this] { Step(); });
}

PhysicsSystem::~PhysicsSystem() { runtime_.RemoveHook(hook_); }

PhysicsSystem& PhysicsSystem::Get() { return Runtime::Current().System<PhysicsSystem>(); }

PhysicsSystem* PhysicsSystem::Find() {
    Runtime* runtime = Runtime::TryCurrent();
    return runtime ? runtime->FindSystem<PhysicsSystem>() : nullptr;
}

// ---- Membership ----------------------------------------------------------------------------------------------

void PhysicsSystem::Add(Collider2D& collider) {
    // A collider has one entry at most, so adding it again changes nothing.
    if (EntryOf(collider)) return;
    colliders_.push_back({&collider});
    reattach_ = true;  // it joins the world at the next sync
}

void PhysicsSystem::Remove(Collider2D& collider) {
    auto it = std::find_if(colliders_.begin(), colliders_.end(),
                           [&collider](const ColliderEntry& e) { return e.collider == &collider; });
    if (it == colliders_.end()) return;
    // Works on a copy, because the entry leaves the list before any handler runs. Handlers called
    // by EndPairs therefore no longer find this collider in the world.
    ColliderEntry entry = *it;
    colliders_.erase(it);
    // Kept aside because Detach sets the entry's id to 0 and EndPairs still needs it.
    const ColliderId id = entry.id;
    Detach(entry);
    EndPairs(id, collider);
}

void PhysicsSystem::Add(Rigidbody2D& body) {
    if (std::find(bodies_.begin(), bodies_.end(), &body) == bodies_.end()) bodies_.push_back(&body);
    // Colliders on this object or below it may now belong to this body, so the next sync checks
    // where each one belongs.
    reattach_ = true;
}

void PhysicsSystem::Remove(Rigidbody2D& body) {
    std::erase(bodies_, &body);
    // The exits are sent only after the loop and the body's destruction: a handler may add or
    // remove colliders, which would upset a walk over `colliders_`.
    std::vector<std::pair<ColliderId, Handle<Collider2D>>> left;
    for (ColliderEntry& entry : colliders_) {
        if (entry.body != &body) continue;
        // Taken before Detach, which clears the id.
        left.emplace_back(entry.id, entry.collider);
        Detach(entry);
    }
    if (body.body_) world_.DestroyBody(body.body_);
    body.body_ = 0;
    // The detached colliders have id 0 now; the next sync puts them on a body further up or on a
    // static one of their own.
    reattach_ = true;
    for (auto& [id, collider] : left)
        if (collider) EndPairs(id, *collider);
}

void PhysicsSystem::Add(WheelJoint2D& joint) {
    if (std::find(joints_.begin(), joints_.end(), &joint) == joints_.end()) joints_.push_back(&joint);
}

void PhysicsSystem::Remove(WheelJoint2D& joint) {
    std::erase(joints_, &joint);
    if (joint.joint_) world_.DestroyJoint(joint.joint_);
    joint.joint_ = 0;
}

PhysicsSystem::ColliderEntry* PhysicsSystem::EntryOf(const Collider2D& collider) {
    for (ColliderEntry& entry : colliders_)
        if (entry.collider == &collider) return &entry;
    return nullptr;
}

// Answers 0 both for a collider that is not listed and for one that is listed but still waits for
// its first sync.
ColliderId PhysicsSystem::IdOf(const Collider2D& collider) const {
    for (const ColliderEntry& entry : colliders_)
        if (entry.collider == &collider) return entry.id;
    return 0;
}

// A removed collider's id is no longer in the map and gives null, which is how the message code
// notices that a collider has gone.
Collider2D* PhysicsSystem::ColliderOf(ColliderId id) const {
    auto found = byId_.find(id);
    return found == byId_.end() ? nullptr : found->second;
}

void PhysicsSystem::Map(const std::vector<ColliderId>& ids, std::vector<Collider2D*>& out) const {
    out.clear();
    // Ids without a collider are skipped, so `out` can be shorter than `ids` but keeps their
    // order.
    for (ColliderId id : ids)
        if (Collider2D* c = ColliderOf(id)) out.push_back(c);
}

BodyId PhysicsSystem::EnsureBody(Rigidbody2D& rb) {
    // The body is made once; later calls just return its id.
    if (rb.body_) return rb.body_;
    const glm::vec3 pose = FramePose(rb.transform());
    BodyDef def;
    def.type = ToWorld(rb.bodyType);
    def.position = glm::vec2(pose);
    def.angle = pose.z;
    def.gravityScale = rb.gravityScale;
    def.fixedRotation = rb.fixedRotation;
    def.linearDamping = rb.drag;
    def.angularDamping = rb.angularDrag;
    rb.body_ = world_.CreateBody(def);
    world_.SetMass(rb.body_, rb.mass);
    if (!rb.simulated) world_.SetBodyEnabled(rb.body_, false);
    // Records what the new body was given, so that SyncBody, which goes on to compare these
    // fields, finds nothing to change.
    rb.appliedType_ = rb.bodyType;
    rb.appliedGravity_ = rb.gravityScale;
    rb.appliedMass_ = rb.mass;
    rb.appliedDrag_ = rb.drag;
    rb.appliedAngularDrag_ = rb.angularDrag;
    rb.appliedFixed_ = rb.fixedRotation;
    rb.appliedSimulated_ = rb.simulated;
    // `pose_` is the pose on which the transform and the world last agreed.
    rb.pose_ = pose;
    return rb.body_;
}

// ---- Keeping the world in step -------------------------------------------------------------------------------

void PhysicsSystem::Attach(ColliderEntry& entry) {
    Collider2D& collider = *entry.collider;
    entry.body = nullptr;
    // Finds the nearest object upward with a listed body. Sync makes the same search, and the two
    // must agree, or Sync would take a settled collider for one that changed bodies.
    for (Object* o = &collider.object(); o && !entry.body; o = o->parent())
        for (Rigidbody2D* rb : bodies_)
            if (&rb->object() == o) entry.body = rb;
    BodyId body = 0;
    if (entry.body) {
        body = EnsureBody(*entry.body);
    } else {
        // With no body above it, the collider gets a body of its own at its object's pose.
        entry.pose = FramePose(collider.transform());
        BodyDef def;
        def.position = glm::vec2(entry.pose);
        def.angle = entry.pose.z;
        body = entry.ownBody = world_.CreateBody(def);
    }
    const glm::vec3 frame = entry.body ? entry.body->pose_ : entry.pose;
    entry.shape = collider.LocalShape();
    // The collider's transform as seen from the body's frame. The frame has no scale, so the scale
    // stays in the matrix and Placed works it into the shape. With an unturned body at (2, 0) and
    // a collider at (5, 0) of scale 2, the matrix scales by 2 and moves by (3, 0).
    entry.matrix = glm::inverse(FrameMatrix(frame)) * Planar(collider.transform().localToWorld());
    ColliderDef def;
    def.shape = Placed(entry.shape, entry.matrix);
    def.isTrigger = entry.trigger = collider.isTrigger;
    // No copy of friction and bounciness is kept in the entry, so SyncCollider does not compare
    // them; a change counts from the next attach.
    def.friction = collider.friction;
    def.restitution = collider.bounciness;
    def.layer = entry.layer = collider.object().layer();
    entry.id = world_.AddCollider(body, def);
    byId_[entry.id] = &collider;
}

void PhysicsSystem::Detach(ColliderEntry& entry) {
    // Id 0 means not in the world, so Sync can call this on a new entry too.
    if (!entry.id) return;
    byId_.erase(entry.id);
    world_.RemoveCollider(entry.id);
    // Only a collider without a rigid body has its own body, and that one goes with it.
    if (entry.ownBody) world_.DestroyBody(entry.ownBody);
    entry.id = 0;
    entry.ownBody = 0;
    entry.body = nullptr;
}

void PhysicsSystem::SyncBody(Rigidbody2D& rb) {
    EnsureBody(rb);
    const BodyId id = rb.body_;
    // Each of these lines compares a field with the value last applied, and stores the new value
    // within the same call that hands it to the world.
    if (rb.bodyType != rb.appliedType_) world_.SetBodyType(id, ToWorld(rb.appliedType_ = rb.bodyType));
    if (rb.gravityScale != rb.appliedGravity_) world_.SetGravityScale(id, rb.appliedGravity_ = rb.gravityScale);
    if (rb.mass != rb.appliedMass_) world_.SetMass(id, rb.appliedMass_ = rb.mass);
    if (rb.fixedRotation != rb.appliedFixed_) world_.SetFixedRotation(id, rb.appliedFixed_ = rb.fixedRotation);
    if (rb.simulated != rb.appliedSimulated_) world_.SetBodyEnabled(id, rb.appliedSimulated_ = rb.simulated);
    if (rb.drag != rb.appliedDrag_ || rb.angularDrag != rb.appliedAngularDrag_)
        world_.SetDamping(id, rb.appliedDrag_ = rb.drag, rb.appliedAngularDrag_ = rb.angularDrag);
    // The object was moved since the body last wrote to it: the body goes there.
    const glm::vec3 pose = FramePose(rb.transform());
    if (pose != rb.pose_) {
        world_.SetTransform(id, glm::vec2(pose), pose.z);
        // SyncCollider uses this pose as the frame of the body's colliders, so it must be current
        // before they are synced.
        rb.pose_ = pose;
    }
}

void PhysicsSystem::SyncCollider(ColliderEntry& entry) {
    Collider2D& collider = *entry.collider;
    glm::vec3 frame;
    if (entry.body) {
        frame = entry.body->pose_;
    } else {
        frame = FramePose(collider.transform());
        // The collider's own body follows its object, so a plain move needs no new shape.
        if (frame != entry.pose) {
            world_.SetTransform(entry.ownBody, glm::vec2(frame), frame.z);
            entry.pose = frame;
        }
    }
    // The frame takes up the moves and turns of the body. What is left in the matrix is the scale
    // and, under a rigid body, the collider's place relative to it.
    const glm::mat3 m = glm::inverse(FrameMatrix(frame)) * Planar(collider.transform().localToWorld());
    // The shape is rebuilt only when that placement or the collider's own geometry changed.
    if (m != entry.matrix || collider.ShapeChanged(entry.shape)) {
        entry.shape = collider.LocalShape();
        entry.matrix = m;
        world_.SetShape(entry.id, Placed(entry.shape, m));
    }
    if (collider.isTrigger != entry.trigger) world_.SetTrigger(entry.id, entry.trigger = collider.isTrigger);
    if (collider.object().layer() != entry.layer) world_.SetLayer(entry.id, entry.layer = collider.object().layer());
}

void PhysicsSystem::SyncJoint(WheelJoint2D& joint) {
    Rigidbody2D* self = joint.object().GetComponentInParent<Rigidbody2D>();
    Rigidbody2D* wheel = joint.connectedBody.get();
    if (joint.joint_ && !world_.JointExists(joint.joint_)) joint.joint_ = 0;  // went with a body
    // A joint needs two different bodies that both exist in the world. Until then it is taken
    // down, and each later sync tries again.
    if (!self || !wheel || !self->body_ || !wheel->body_ || self == wheel) {
        if (joint.joint_) world_.DestroyJoint(joint.joint_);
        joint.joint_ = 0;
        return;
    }
    // The anchor, the axis and `enableCollision` are read only here, when the joint is made. The
    // motor and the spring are also compared on later syncs.
    if (!joint.joint_) {
        WheelJointDef def;
        def.body = self->body_;
        def.wheel = wheel->body_;
        // The anchor is given as a world point, taken from the joint's own object or, without
        // auto-configuration, from the wheel's.
        def.anchor = joint.autoConfigureConnectedAnchor
                         ? glm::vec2(joint.transform().TransformPoint(glm::vec3(joint.anchor, 0)))
                         : glm::vec2(wheel->transform().TransformPoint(glm::vec3(joint.connectedAnchor, 0)));
        // The suspension angle becomes a unit axis: 90 degrees gives (0, 1), straight up.
        const float angle = glm::radians(joint.suspension.angle);
        def.axis = {std::cos(angle), std::sin(angle)};
        def.motorEnabled = joint.useMotor;
        def.motorSpeed = joint.motor.motorSpeed;
        def.maxMotorTorque = joint.motor.maxMotorTorque;
        def.frequency = joint.suspension.frequency;
        def.dampingRatio = joint.suspension.dampingRatio;
        def.collideConnected = joint.enableCollision;
        joint.joint_ = world_.CreateWheelJoint(def);
        // Remembers what the joint was made with, so the next sync sees no change.
        joint.appliedMotor_ = joint.motor;
        joint.appliedSuspension_ = joint.suspension;
        joint.appliedUseMotor_ = joint.useMotor;
        return;
    }
    if (!SameMotor(joint.motor, joint.appliedMotor_)) {
        world_.SetMotorSpeed(joint.joint_, joint.motor.motorSpeed);
        world_.SetMaxMotorTorque(joint.joint_, joint.motor.maxMotorTorque);
        joint.appliedMotor_ = joint.motor;
    }
    if (joint.useMotor != joint.appliedUseMotor_)
        world_.EnableMotor(joint.joint_, joint.appliedUseMotor_ = joint.useMotor);
    if (!SameSpring(joint.suspension, joint.appliedSuspension_)) {
        world_.SetSpring(joint.joint_, joint.suspension.frequency, joint.suspension.dampingRatio);
        joint.appliedSuspension_ = joint.suspension;
    }
}

void PhysicsSystem::Sync() {
    // Bodies come first: the colliders need their poses and the joints need their ids.
    for (Rigidbody2D* rb : bodies_) SyncBody(*rb);
    std::vector<std::pair<ColliderId, Handle<Collider2D>>> moved;
    if (reattach_) {
        // Cleared before the exits below are sent, so that a request made by one of their handlers
        // is kept for the next sync.
        reattach_ = false;
        for (ColliderEntry& entry : colliders_) {
            Rigidbody2D* wanted = nullptr;
            for (Object* o = &entry.collider->object(); o && !wanted; o = o->parent())
                for (Rigidbody2D* rb : bodies_)
                    if (&rb->object() == o) wanted = rb;
            // A collider already on the right body keeps its id, and with it its contacts.
            if (entry.id && wanted == entry.body) continue;
            // Only a collider that was in the world can have contacts to end. Its old id is noted
            // before Detach clears it.
            if (entry.id) moved.emplace_back(entry.id, entry.collider);
            Detach(entry);
            Attach(entry);
        }
    }
    for (ColliderEntry& entry : colliders_) SyncCollider(entry);
    for (WheelJoint2D* joint : joints_) SyncJoint(*joint);
    // A collider that changed bodies starts its contacts afresh.
    for (auto& [id, collider] : moved)
        if (collider) EndPairs(id, *collider);
}

void PhysicsSystem::WriteBack() {
    for (Rigidbody2D* rb : bodies_) {
        // Static bodies and those not simulated take their pose from the scene, so nothing is
        // written to their transforms.
        if (!rb->body_ || rb->bodyType == RigidbodyType2D::Static || !rb->simulated) continue;
        const glm::vec2 p = world_.Position(rb->body_);
        const float angle = world_.Angle(rb->body_);
        // A body that has not moved leaves its transform untouched.
        if (p == glm::vec2(rb->pose_) && angle == rb->pose_.z) continue;
        // The object keeps its depth and is turned by the change in angle alone: from a pose of 30
        // degrees to a body at 50, it turns 20 further.
        Transform& t = rb->transform();
        t.SetPosition(glm::vec3(p, t.position().z));
        // Only the turn in the plane changes; a flip about y stays.
        t.SetRotation(glm::angleAxis(glm::radians(angle - rb->pose_.z), glm::vec3(0, 0, 1)) * t.rotation());
        // Read back from the transform instead of taken from the world, so that rounding in the
        // transform does not look like a move by the scene at the next sync.
        rb->pose_ = FramePose(t);
    }
}

void PhysicsSystem::Step() {
    // The order matters: the step must see this frame's transforms, and the handlers, called last,
    // must see the transforms the step produced.
    Sync();
    world_.Step();
    WriteBack();
    SendMessages();
}

// ---- Messages ------------------------------------------------------------------------------------------------

void PhysicsSystem::SendMessages() {
    // Tells both sides. Both colliders are looked up again before each message, as the first
    // handler may have removed either of them.
    auto deliver = [this](Pair pair, Message message) {
        if (Collider2D* a = ColliderOf(pair.first); a && ColliderOf(pair.second))
            Send(runtime_, *a, message, *ColliderOf(pair.second));
        if (Collider2D* b = ColliderOf(pair.second); b && ColliderOf(pair.first))
            Send(runtime_, *b, message, *ColliderOf(pair.first));
    };
    // A copy, since handlers may change the world while the events are gone through.
    const std::vector<ContactEvent> events = world_.Events();
    // The pairs begun in this step, which get their first stay message in the next one.
    std::set<Pair> entered;
    for (const ContactEvent& e : events) {
        const Pair pair{e.a, e.b};
        std::set<Pair>& pairs = e.trigger ? triggers_ : collisions_;
        if (e.phase == ContactPhase::Begin) {
            // A shape rebuilt outside a step begins again without having ended.
            if (!pairs.insert(pair).second) continue;
            entered.insert(pair);
            deliver(pair, e.trigger ? Message::TriggerEnter : Message::CollisionEnter);
        } else if (pairs.erase(pair)) {
            deliver(pair, e.trigger ? Message::TriggerExit : Message::CollisionExit);
        }
    }
    // Contacts that ended with a shape rebuilt outside a step.
    for (bool trigger : {true, false}) {
        std::set<Pair>& pairs = trigger ? triggers_ : collisions_;
        // Collected first, because a handler may end pairs through EndPairs and so change the set.
        // The erase below then skips pairs that are already gone.
        std::vector<Pair> ended;
        for (const Pair& pair : pairs)
            if (!world_.InContact(pair.first, pair.second)) ended.push_back(pair);
        for (const Pair& pair : ended)
            if (pairs.erase(pair)) deliver(pair, trigger ? Message::TriggerExit : Message::CollisionExit);
    }
    // Walks a copy for the same reason; the count check leaves out pairs that an earlier handler
    // ended.
    const std::vector<Pair> staying(triggers_.begin(), triggers_.end());
    for (const Pair& pair : staying)
        if (!entered.count(pair) && triggers_.count(pair)) deliver(pair, Message::TriggerStay);
}

// Forgets the pairs of a collider that left the world or changed bodies, and sends the exit to the
// other side of each; the leaving collider gets no message from here.
void PhysicsSystem::EndPairs(ColliderId id, Collider2D& leaving) {
    for (bool trigger : {true, false}) {
        std::set<Pair>& pairs = trigger ? triggers_ : collisions_;
        std::vector<ColliderId> others;
        for (auto it = pairs.begin(); it != pairs.end();) {
            if (it->first == id || it->second == id) {
                // The other end of the pair, whichever place `id` holds in it.
                others.push_back(it->first == id ? it->second : it->first);
                it = pairs.erase(it);
            } else {
                ++it;
            }
        }
        // The pairs are already erased when the handlers run, so a handler that removes another
        // collider does not end the same pair twice.
        for (ColliderId other : others)
            if (Collider2D* c = ColliderOf(other))
                Send(runtime_, *c, trigger ? Message::TriggerExit : Message::CollisionExit, leaving);
    }
}

}  // namespace Engine
