/*
 * Wraps a Box2D world behind plain ids, with angles in degrees at the interface and radians
 * inside. `State` owns the world and maps each id to a record that keeps the raw Box2D pointer
 * with the settings needed to rebuild it, so a record and its Box2D object have to be created and
 * destroyed together. Every fixture carries its collider's id, which is how contacts and queries
 * find their way back to a record. During `Step` the world reports contacts to `State`, which
 * folds those of single fixtures into one count per collider pair and appends events to the list
 * `PhysicsWorld` hands out. Queries take their candidates from the broad phase and then apply an
 * exact test to them.
 */
#include "Engine/Physics/PhysicsWorld.h"

#include <box2d/b2_distance.h>
#include <box2d/box2d.h>
#include <glm/glm.hpp>

#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>
#include <string>

#include "Engine/Physics/PolygonPieces.h"

namespace Engine {

namespace {

constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
constexpr float kMinHalfExtent = 0.001f;              // a box or circle never shrinks below this, so masses stay finite
constexpr float kTouchTolerance = 2 * b2_linearSlop;  // resting bodies sit this close
constexpr float kWeldDistance = b2_linearSlop;        // the engine merges corners closer than half of this
constexpr std::uint16_t kEveryCategory = 0xffff;

b2Vec2 ToB2(glm::vec2 v) { return {v.x, v.y}; }
glm::vec2 FromB2(const b2Vec2& v) { return {v.x, v.y}; }
float Radians(float degrees) { return degrees * b2_pi / 180.0f; }
float Degrees(float radians) { return radians * 180.0f / b2_pi; }

b2BodyType ToB2(BodyType type) {
    switch (type) {
        case BodyType::Static: return b2_staticBody;
        case BodyType::Kinematic: return b2_kinematicBody;
        case BodyType::Dynamic: return b2_dynamicBody;
    }
    return b2_staticBody;
}

ColliderId IdOf(const b2Fixture* fixture) {
    // `BuildFixtures` stores the id here. The cast is needed because Box2D offers `GetUserData` on
    // non-const fixtures only; nothing is modified.
    return static_cast<ColliderId>(const_cast<b2Fixture*>(fixture)->GetUserData().pointer);
}

/// Whether the engine will accept the corners as a polygon instead of silently putting a box in its place.
bool Acceptable(const std::vector<glm::vec2>& piece) {
    // A corner counts only when it lies at least `kWeldDistance` from every corner kept so far. A
    // triangle with two corners closer than that leaves two distinct ones and is refused.
    std::vector<glm::vec2> distinct;
    for (glm::vec2 p : piece) {
        const bool near = std::any_of(distinct.begin(), distinct.end(), [p](glm::vec2 q) {
            return (p.x - q.x) * (p.x - q.x) + (p.y - q.y) * (p.y - q.y) < kWeldDistance * kWeldDistance;
        });
        if (!near) distinct.push_back(p);
    }
    // The comparison is signed, so a piece whose value comes out negative is refused just like one
    // that is too thin.
    return distinct.size() >= 3 && SignedArea2(distinct) > 4 * kWeldDistance * kWeldDistance;
}

}  // namespace

// Registers its own address as the world's contact listener, so it must stay where it was
// constructed; `PhysicsWorld` holds it through a `unique_ptr`.
struct PhysicsWorld::State : b2ContactListener {
    struct BodyRecord {
        b2Body* body = nullptr;
        std::vector<ColliderId> colliders;
        float mass = 0;  // 0: from the shapes' density
    };
    struct ColliderRecord {
        BodyId body = 0;
        // The full definition is kept because `BuildFixtures` recreates the fixtures from it. A
        // setter that changes live fixtures must change this too, or the next `SetShape` brings
        // the old value back.
        ColliderDef def;
        bool enabled = true;
        std::vector<b2Fixture*> fixtures;
    };
    struct JointRecord {
        b2WheelJoint* joint = nullptr;
        BodyId body = 0;
        BodyId wheel = 0;
    };

    explicit State(glm::vec2 gravity) : world(ToB2(gravity)) { world.SetContactListener(this); }

    // Throws on an unknown id, as do `Collider` and `Joint`. The removal methods look ids up
    // themselves instead, so removing something already gone does nothing.
    BodyRecord& Body(BodyId id) {
        auto it = bodies.find(id);
        if (it == bodies.end()) throw std::out_of_range("unknown physics body " + std::to_string(id));
        return it->second;
    }
    ColliderRecord& Collider(ColliderId id) {
        auto it = colliders.find(id);
        if (it == colliders.end()) throw std::out_of_range("unknown collider " + std::to_string(id));
        return it->second;
    }
    const ColliderRecord* FindCollider(ColliderId id) const {
        auto it = colliders.find(id);
        return it == colliders.end() ? nullptr : &it->second;
    }
    JointRecord& Joint(JointId id) {
        auto it = joints.find(id);
        if (it == joints.end()) throw std::out_of_range("unknown joint " + std::to_string(id));
        return it->second;
    }

    // Has to run after anything that makes Box2D recompute mass, such as adding or destroying
    // fixtures or changing the body's type.
    static void ApplyMass(const BodyRecord& record) {
        // Starting again from the shapes' own mass keeps the ratio from building on an earlier
        // override. With shapes of mass 2 and inertia 3 and a wanted mass of 6, the ratio is 3 and
        // the inertia becomes 9. A shape mass of 0 leaves the ratio at 1, so nothing is divided by
        // zero.
        record.body->ResetMassData();
        if (record.mass <= 0 || record.body->GetType() != b2_dynamicBody) return;
        b2MassData data;
        record.body->GetMassData(&data);
        const float ratio = data.mass > 0 ? record.mass / data.mass : 1;
        data.I *= ratio;
        data.mass = record.mass;
        record.body->SetMassData(&data);
    }

    // Enabled colliders all share category 1 and accept every category, so layers play no part in
    // what collides; they matter to queries alone. A disabled collider has neither category nor
    // mask, which fails Box2D's test against any other.
    b2Filter FilterFor(const ColliderRecord& record) const {
        b2Filter filter;
        filter.categoryBits = record.enabled ? 1 : 0;
        filter.maskBits = record.enabled ? kEveryCategory : 0;
        return filter;
    }

    // Replaces all fixtures of a collider with ones made from its record, under the same id.
    // `record.body` and `record.def` must be filled in first. Destroying a touching fixture calls
    // `EndContact` at once, which lowers the pair's count here, outside a step.
    void BuildFixtures(ColliderId id, ColliderRecord& record) {
        b2Body* body = Body(record.body).body;
        for (b2Fixture* fixture : record.fixtures) body->DestroyFixture(fixture);
        record.fixtures.clear();
        const ColliderShape& shape = record.def.shape;
        b2FixtureDef fixtureDef;
        fixtureDef.density = record.def.density;
        fixtureDef.friction = record.def.friction;
        fixtureDef.restitution = record.def.restitution;
        fixtureDef.isSensor = record.def.isTrigger;
        fixtureDef.filter = FilterFor(record);
        fixtureDef.userData.pointer = id;
        auto attach = [&](const b2Shape& b2shape) {
            // `CreateFixture` clones the shape, so the callers below can pass shapes that live on
            // the stack.
            fixtureDef.shape = &b2shape;
            record.fixtures.push_back(body->CreateFixture(&fixtureDef));
        };
        switch (shape.type) {
            case ShapeType::Box: {
                b2PolygonShape box;
                // Negative sizes are mirrored and tiny ones raised: -2 gives a half extent of 1,
                // and 0 gives 0.001. A NaN in the first argument passes through `std::max`, so the
                // finite check below still catches it.
                const float hx = std::max(std::abs(shape.size.x) * 0.5f, kMinHalfExtent);
                const float hy = std::max(std::abs(shape.size.y) * 0.5f, kMinHalfExtent);
                if (!std::isfinite(hx) || !std::isfinite(hy)) return;
                box.SetAsBox(hx, hy, ToB2(shape.offset), Radians(shape.angle));
                attach(box);
                break;
            }
            case ShapeType::Circle: {
                b2CircleShape circle;
                circle.m_p = ToB2(shape.offset);
                circle.m_radius = std::max(std::abs(shape.radius), kMinHalfExtent);
                if (!std::isfinite(circle.m_radius)) return;
                attach(circle);
                break;
            }
            case ShapeType::Polygon: {
                // The vertex limit passed here is what keeps each piece within the `points` array;
                // the copy loop does not check it again.
                for (const auto& piece : ConvexPieces(shape.paths, b2_maxPolygonVertices)) {
                    // Skipped pieces leave the rest of the collider intact. If none is accepted,
                    // the collider still exists under its id but has no fixtures, so queries do
                    // not find it.
                    if (!Acceptable(piece)) continue;
                    b2Vec2 points[b2_maxPolygonVertices];
                    for (std::size_t i = 0; i < piece.size(); ++i) points[i] = ToB2(piece[i]);
                    b2PolygonShape polygon;
                    polygon.Set(points, static_cast<int32>(piece.size()));
                    attach(polygon);
                }
                break;
            }
        }
        ApplyMass(Body(record.body));
    }

    // Gives the same key for either order of the two ids: the smaller goes in the upper 32 bits
    // and the larger in the lower. Ids 7 and 3 give (3 << 32) | 7 both ways round.
    static std::uint64_t PairKey(ColliderId a, ColliderId b) {
        return (static_cast<std::uint64_t>(std::min(a, b)) << 32) | std::max(a, b);
    }

    void BeginContact(b2Contact* contact) override { Count(contact, +1); }
    void EndContact(b2Contact* contact) override { Count(contact, -1); }

    /// Colliders made of several pieces touch once however many of their pieces do.
    void Count(b2Contact* contact, int change) {
        // The ids come from the fixtures and not from the collider map, so this also works while a
        // collider or body is being removed.
        const ColliderId a = IdOf(contact->GetFixtureA());
        const ColliderId b = IdOf(contact->GetFixtureB());
        if (a == b) return;
        const std::uint64_t key = PairKey(a, b);
        // Two pieces of one collider landing on a floor take the count 0, 1, 2, and only the first
        // step up reports Begin. Leaving takes it 2, 1, 0, and only the last reports End. Entries
        // at 0 are erased, so a key being present means the pair is in contact, which `InContact`
        // relies on.
        auto it = touching.try_emplace(key, 0).first;
        const int before = it->second;
        const int count = std::max(0, before + change);
        if (count == 0) {
            touching.erase(it);
        } else {
            it->second = count;
        }
        // Contacts that end because a fixture or body is destroyed between steps still change the
        // count but add no event.
        if (!stepping || (before > 0) == (count > 0)) return;
        const bool trigger = contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor();
        events->push_back(
            {count > 0 ? ContactPhase::Begin : ContactPhase::End, trigger, std::min(a, b), std::max(a, b)});
    }

    /// Calls `visit(fixture)` for each enabled fixture on the mask's layers whose box meets `box`.
    template <class Visit>
    void Query(const b2AABB& box, std::uint32_t layerMask, Visit visit) const {
        struct Callback : b2QueryCallback {
            const State* state;
            std::uint32_t mask;
            Visit* visit;
            bool ReportFixture(b2Fixture* fixture) override {
                const ColliderRecord* record = state->FindCollider(IdOf(fixture));
                // Box2D's filter bits do not apply to box queries, so disabled colliders and other
                // layers have to be sorted out here.
                if (record && record->enabled && (LayerBit(record->def.layer) & mask)) (*visit)(fixture);
                return true;
            }
        } callback;
        callback.state = this;
        callback.mask = layerMask;
        callback.visit = &visit;
        // The broad phase keeps enlarged boxes, so some fixtures reported here lie slightly
        // outside `box`. Callers must follow with an exact test, and may see one collider several
        // times, once per piece.
        world.QueryAABB(&callback, box);
    }

    // The gap between two shapes at their bodies' current transforms, with the shapes' radii taken
    // off; 0 when they overlap. Child index 0 is enough because circles and polygons have a single
    // child.
    static float Distance(const b2Fixture* a, const b2Fixture* b) {
        b2DistanceInput input;
        input.proxyA.Set(a->GetShape(), 0);
        input.proxyB.Set(b->GetShape(), 0);
        input.transformA = a->GetBody()->GetTransform();
        input.transformB = b->GetBody()->GetTransform();
        input.useRadii = true;
        b2SimplexCache cache;
        // An empty cache tells `b2Distance` to start afresh; it reads this count before anything
        // else, so it must be set.
        cache.count = 0;
        b2DistanceOutput output;
        b2Distance(&output, &cache, &input);
        return output.distance;
    }

    static b2AABB BoxOf(const b2Fixture* fixture, float margin) {
        b2AABB box;
        fixture->GetShape()->ComputeAABB(&box, fixture->GetBody()->GetTransform(), 0);
        box.lowerBound -= b2Vec2(margin, margin);
        box.upperBound += b2Vec2(margin, margin);
        return box;
    }

    // The world owns the bodies, fixtures and joints. The maps below hold plain pointers into it,
    // so an entry must go when its object does.
    b2World world;
    std::map<BodyId, BodyRecord> bodies;
    std::map<ColliderId, ColliderRecord> colliders;
    std::map<JointId, JointRecord> joints;
    std::map<std::uint64_t, int> touching;
    BodyId nextBody = 1;
    ColliderId nextCollider = 1;
    JointId nextJoint = 1;
    // True only while `b2World::Step` runs, which is how `Count` tells contacts of the simulation
    // from those changed by edits between steps.
    bool stepping = false;
    // Not owned: points at the `events_` of the `PhysicsWorld` holding this state, which cannot be
    // copied, so the address holds.
    std::vector<ContactEvent>* events = nullptr;
};

PhysicsWorld::PhysicsWorld(glm::vec2 gravity) : state_(std::make_unique<State>(gravity)) { state_->events = &events_; }

// Defined here because destroying the `unique_ptr` needs the complete `State`, which the header
// only declares.
PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::SetGravity(glm::vec2 gravity) { state_->world.SetGravity(ToB2(gravity)); }
glm::vec2 PhysicsWorld::Gravity() const { return FromB2(state_->world.GetGravity()); }

void PhysicsWorld::Step() {
    // The list `Events()` refers to is emptied and refilled by each step, so a caller that needs
    // events for longer must copy them.
    events_.clear();
    state_->stepping = true;
    state_->world.Step(kFixedStep, kVelocityIterations, kPositionIterations);
    state_->stepping = false;
    // Stable, because one pair can appear twice in a step, for example when one piece lets go and
    // another then touches. Its events keep the order in which they happened.
    std::stable_sort(events_.begin(), events_.end(),
                     [](const ContactEvent& x, const ContactEvent& y) { return x.a != y.a ? x.a < y.a : x.b < y.b; });
}

BodyId PhysicsWorld::CreateBody(const BodyDef& def) {
    b2BodyDef bodyDef;
    bodyDef.type = ToB2(def.type);
    bodyDef.position = ToB2(def.position);
    bodyDef.angle = Radians(def.angle);
    bodyDef.linearVelocity = ToB2(def.velocity);
    bodyDef.angularVelocity = Radians(def.angularVelocity);
    bodyDef.gravityScale = def.gravityScale;
    bodyDef.fixedRotation = def.fixedRotation;
    bodyDef.linearDamping = def.linearDamping;
    bodyDef.angularDamping = def.angularDamping;
    const BodyId id = state_->nextBody++;
    state_->bodies[id].body = state_->world.CreateBody(&bodyDef);
    return id;
}

void PhysicsWorld::DestroyBody(BodyId id) {
    auto it = state_->bodies.find(id);
    if (it == state_->bodies.end()) return;
    // Joints go first: Box2D destroys a body's joints along with the body, which would leave the
    // records here pointing at freed joints.
    for (auto joint = state_->joints.begin(); joint != state_->joints.end();) {
        if (joint->second.body == id || joint->second.wheel == id) {
            state_->world.DestroyJoint(joint->second.joint);
            joint = state_->joints.erase(joint);
        } else {
            ++joint;
        }
    }
    for (ColliderId collider : it->second.colliders) state_->colliders.erase(collider);
    state_->world.DestroyBody(it->second.body);
    state_->bodies.erase(it);
}

bool PhysicsWorld::Exists(BodyId body) const { return state_->bodies.count(body) > 0; }

void PhysicsWorld::SetBodyType(BodyId body, BodyType type) {
    State::BodyRecord& record = state_->Body(body);
    record.body->SetType(ToB2(type));
    // Changing the type makes Box2D recompute the mass from the shapes. The wanted mass stays in
    // the record while the body is static or kinematic and takes effect again once it is dynamic.
    State::ApplyMass(record);
}

BodyType PhysicsWorld::Type(BodyId body) const {
    switch (state_->Body(body).body->GetType()) {
        case b2_staticBody: return BodyType::Static;
        case b2_kinematicBody: return BodyType::Kinematic;
        case b2_dynamicBody: return BodyType::Dynamic;
    }
    return BodyType::Static;
}

void PhysicsWorld::SetTransform(BodyId body, glm::vec2 position, float angle) {
    // A pose that is not finite is ignored and the body stays where it was. This comes before the
    // lookup, so such a call does not throw for an unknown id either.
    if (!std::isfinite(position.x) || !std::isfinite(position.y) || !std::isfinite(angle)) return;
    b2Body* b = state_->Body(body).body;
    // Also moves the fixtures' boxes in the broad phase, so queries see the new place without a
    // step.
    b->SetTransform(ToB2(position), Radians(angle));
    // A body put somewhere new, or one whose support moved, must not sleep on where it was.
    if (b->GetType() != b2_staticBody) b->SetAwake(true);
    for (b2ContactEdge* edge = b->GetContactList(); edge; edge = edge->next) edge->other->SetAwake(true);
}

glm::vec2 PhysicsWorld::Position(BodyId body) const { return FromB2(state_->Body(body).body->GetPosition()); }
float PhysicsWorld::Angle(BodyId body) const { return Degrees(state_->Body(body).body->GetAngle()); }

void PhysicsWorld::SetVelocity(BodyId body, glm::vec2 velocity) {
    state_->Body(body).body->SetLinearVelocity(ToB2(velocity));
}
glm::vec2 PhysicsWorld::Velocity(BodyId body) const { return FromB2(state_->Body(body).body->GetLinearVelocity()); }
void PhysicsWorld::SetAngularVelocity(BodyId body, float degreesPerSecond) {
    state_->Body(body).body->SetAngularVelocity(Radians(degreesPerSecond));
}
float PhysicsWorld::AngularVelocity(BodyId body) const {
    return Degrees(state_->Body(body).body->GetAngularVelocity());
}
void PhysicsWorld::ApplyImpulse(BodyId body, glm::vec2 impulse) {
    b2Body* b = state_->Body(body).body;
    // Applied at the centre of mass, so it changes the velocity at once without adding spin. The
    // last argument wakes a sleeping body.
    b->ApplyLinearImpulse(ToB2(impulse), b->GetWorldCenter(), true);
}
void PhysicsWorld::ApplyForce(BodyId body, glm::vec2 force) {
    // Unlike an impulse, a force adds up with others and acts during the next step.
    state_->Body(body).body->ApplyForceToCenter(ToB2(force), true);
}
void PhysicsWorld::SetGravityScale(BodyId body, float scale) { state_->Body(body).body->SetGravityScale(scale); }
void PhysicsWorld::SetFixedRotation(BodyId body, bool fixed) { state_->Body(body).body->SetFixedRotation(fixed); }
float PhysicsWorld::Mass(BodyId body) const { return state_->Body(body).body->GetMass(); }
void PhysicsWorld::SetMass(BodyId body, float mass) {
    State::BodyRecord& record = state_->Body(body);
    // Negative, infinite and NaN masses all become 0, which means the mass of the shapes' density.
    record.mass = std::isfinite(mass) && mass > 0 ? mass : 0;
    State::ApplyMass(record);
}
void PhysicsWorld::SetDamping(BodyId body, float linear, float angular) {
    b2Body* b = state_->Body(body).body;
    b->SetLinearDamping(linear);
    b->SetAngularDamping(angular);
}
void PhysicsWorld::SetBodyEnabled(BodyId body, bool enabled) { state_->Body(body).body->SetEnabled(enabled); }
ColliderId PhysicsWorld::AddCollider(BodyId body, const ColliderDef& def) {
    State::BodyRecord& owner = state_->Body(body);
    const ColliderId id = state_->nextCollider++;
    State::ColliderRecord& record = state_->colliders[id];
    record.body = body;
    record.def = def;
    // Clamped, not wrapped: 40 becomes 31, whereas `LayerBit` alone would fold it to 8.
    record.def.layer = std::clamp(def.layer, 0, 31);
    owner.colliders.push_back(id);
    state_->BuildFixtures(id, record);
    return id;
}

void PhysicsWorld::RemoveCollider(ColliderId collider) {
    auto it = state_->colliders.find(collider);
    if (it == state_->colliders.end()) return;
    State::BodyRecord& owner = state_->Body(it->second.body);
    // The fixtures must go while the record still lists them. The mass is reapplied at the end
    // because each removal makes Box2D recompute it from the remaining shapes.
    for (b2Fixture* fixture : it->second.fixtures) owner.body->DestroyFixture(fixture);
    std::erase(owner.colliders, collider);
    state_->colliders.erase(it);
    State::ApplyMass(owner);
}

void PhysicsWorld::SetShape(ColliderId collider, const ColliderShape& shape) {
    State::ColliderRecord& record = state_->Collider(collider);
    record.def.shape = shape;
    state_->BuildFixtures(collider, record);
}

void PhysicsWorld::SetTrigger(ColliderId collider, bool trigger) {
    State::ColliderRecord& record = state_->Collider(collider);
    record.def.isTrigger = trigger;
    // Switches the existing fixtures in place, so contacts and their counts survive, unlike with
    // `SetShape`.
    for (b2Fixture* fixture : record.fixtures) fixture->SetSensor(trigger);
}
void PhysicsWorld::SetLayer(ColliderId collider, int layer) {
    // `Query` reads the layer from the record, so no fixture needs an update and the next query
    // already sees it.
    state_->Collider(collider).def.layer = std::clamp(layer, 0, 31);
}
int PhysicsWorld::Layer(ColliderId collider) const { return state_->Collider(collider).def.layer; }

void PhysicsWorld::SetEnabled(ColliderId collider, bool enabled) {
    State::ColliderRecord& record = state_->Collider(collider);
    record.enabled = enabled;
    // Box2D filters existing contacts again during the next step, so a touching pair ends there
    // and does send an End event. Until then `InContact` still reports the pair, while queries
    // check the flag at once.
    for (b2Fixture* fixture : record.fixtures) fixture->SetFilterData(state_->FilterFor(record));
}
BodyId PhysicsWorld::BodyOf(ColliderId collider) const { return state_->Collider(collider).body; }

void PhysicsWorld::OverlapPointAll(glm::vec2 point, std::uint32_t layerMask, std::vector<ColliderId>& out) const {
    out.clear();
    const b2Vec2 p = ToB2(point);
    b2AABB box;
    box.lowerBound = p;
    box.upperBound = p;
    state_->Query(box, layerMask, [&](b2Fixture* fixture) {
        if (fixture->TestPoint(p)) out.push_back(IdOf(fixture));
    });
    // A collider with several pieces can be hit more than once. Sorting brings its duplicates
    // together for `unique` and gives the order by id that `OverlapPoint` uses to return the
    // lowest.
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
}

std::vector<ColliderId> PhysicsWorld::OverlapPointAll(glm::vec2 point, std::uint32_t layerMask) const {
    std::vector<ColliderId> out;
    OverlapPointAll(point, layerMask, out);
    return out;
}

ColliderId PhysicsWorld::OverlapPoint(glm::vec2 point, std::uint32_t layerMask) const {
    const auto hits = OverlapPointAll(point, layerMask);
    return hits.empty() ? 0 : hits.front();
}

void PhysicsWorld::OverlapCollider(ColliderId collider, std::uint32_t layerMask, bool includeTriggers,
                                   std::vector<ColliderId>& out) const {
    // Cleared before the checks, so an unknown or disabled collider gives an empty result and not
    // what the caller's vector held before.
    out.clear();
    const State::ColliderRecord* self = state_->FindCollider(collider);
    if (!self || !self->enabled) return;
    for (const b2Fixture* mine : self->fixtures) {
        state_->Query(State::BoxOf(mine, 0), layerMask, [&](b2Fixture* other) {
            const ColliderId id = IdOf(other);
            if (id == collider || (!includeTriggers && other->IsSensor())) return;
            if (b2TestOverlap(mine->GetShape(), 0, other->GetShape(), 0, mine->GetBody()->GetTransform(),
                              other->GetBody()->GetTransform())) {
                out.push_back(id);
            }
        });
    }
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
}

std::vector<ColliderId> PhysicsWorld::OverlapCollider(ColliderId collider, std::uint32_t layerMask,
                                                      bool includeTriggers) const {
    std::vector<ColliderId> out;
    OverlapCollider(collider, layerMask, includeTriggers, out);
    return out;
}

// Measures the distance between the shapes as they stand now, so it sees moves made since the last
// step and works for two static colliders, which get no contacts from Box2D. `InContact` reads the
// counted contacts instead.
bool PhysicsWorld::IsTouching(ColliderId a, ColliderId b) const {
    const State::ColliderRecord* first = state_->FindCollider(a);
    const State::ColliderRecord* second = state_->FindCollider(b);
    if (!first || !second || a == b || !first->enabled || !second->enabled) return false;
    for (const b2Fixture* x : first->fixtures) {
        for (const b2Fixture* y : second->fixtures) {
            if (State::Distance(x, y) <= kTouchTolerance) return true;
        }
    }
    return false;
}

bool PhysicsWorld::IsTouchingLayers(ColliderId collider, std::uint32_t layerMask) const {
    const State::ColliderRecord* self = state_->FindCollider(collider);
    if (!self || !self->enabled) return false;
    bool touching = false;
    for (const b2Fixture* mine : self->fixtures) {
        // The search box is widened by the same tolerance the distance test allows; otherwise a
        // neighbour resting just outside the box might not be offered as a candidate.
        state_->Query(State::BoxOf(mine, kTouchTolerance), layerMask, [&](b2Fixture* other) {
            // The query runs through all candidates, so the flag is tested first to skip further
            // distance calculations after a hit.
            if (!touching && IdOf(other) != collider && State::Distance(mine, other) <= kTouchTolerance) {
                touching = true;
            }
        });
        if (touching) break;
    }
    return touching;
}

bool PhysicsWorld::InContact(ColliderId a, ColliderId b) const {
    return state_->touching.count(State::PairKey(a, b)) > 0;
}

Bounds PhysicsWorld::ColliderBounds(ColliderId collider) const {
    const State::ColliderRecord& record = state_->Collider(collider);
    const b2Body* body = state_->Body(record.body).body;
    const b2Transform& transform = body->GetTransform();
    bool any = false;
    // A collider without fixtures keeps this result: an empty box at its body's position.
    Bounds bounds{FromB2(transform.p), FromB2(transform.p)};
    auto grow = [&](glm::vec2 low, glm::vec2 high) {
        // The first extent replaces the starting point, so the body's origin does not stretch the
        // box. A box of size 2 at offset (5, 0) on an unrotated body at the origin gives (4, -1)
        // to (6, 1).
        bounds.min = any ? glm::min(bounds.min, low) : low;
        bounds.max = any ? glm::max(bounds.max, high) : high;
        any = true;
    };
    for (const b2Fixture* fixture : record.fixtures) {
        const b2Shape* shape = fixture->GetShape();
        if (shape->GetType() == b2Shape::e_circle) {
            const auto* circle = static_cast<const b2CircleShape*>(shape);
            const glm::vec2 centre = FromB2(b2Mul(transform, circle->m_p));
            grow(centre - glm::vec2(circle->m_radius), centre + glm::vec2(circle->m_radius));
        } else if (shape->GetType() == b2Shape::e_polygon) {
            const auto* polygon = static_cast<const b2PolygonShape*>(shape);
            for (int i = 0; i < polygon->m_count; ++i) {
                const glm::vec2 p = FromB2(b2Mul(transform, polygon->m_vertices[i]));
                grow(p, p);
            }
        }
    }
    return bounds;
}

JointId PhysicsWorld::CreateWheelJoint(const WheelJointDef& def) {
    b2Body* body = state_->Body(def.body).body;
    b2Body* wheel = state_->Body(def.wheel).body;
    b2WheelJointDef jointDef;
    // A zero axis cannot be normalized, so it falls back to straight up.
    const glm::vec2 axis = glm::length(def.axis) > 0 ? glm::normalize(def.axis) : glm::vec2(0, 1);
    // Turns the world anchor and axis into each body's own frame using their current poses, so
    // both bodies must be in place before the joint is made.
    jointDef.Initialize(body, wheel, ToB2(def.anchor), ToB2(axis));
    jointDef.enableMotor = def.motorEnabled;
    jointDef.motorSpeed = Radians(def.motorSpeed);
    jointDef.maxMotorTorque = def.maxMotorTorque;
    jointDef.collideConnected = def.collideConnected;
    // Stiffness is worked out from the two bodies' masses as they are now, so set those first;
    // after a later mass change `SetSpring` has to be called again to keep the frequency. Two
    // bodies of mass 4 act as a mass of 2, and at 2 hertz with ratio 0.7 that gives a stiffness of
    // about 316 and a damping of about 35.
    b2LinearStiffness(jointDef.stiffness, jointDef.damping, def.frequency, def.dampingRatio, body, wheel);
    const JointId id = state_->nextJoint++;
    state_->joints[id] = {static_cast<b2WheelJoint*>(state_->world.CreateJoint(&jointDef)), def.body, def.wheel};
    return id;
}

void PhysicsWorld::DestroyJoint(JointId joint) {
    auto it = state_->joints.find(joint);
    if (it == state_->joints.end()) return;
    state_->world.DestroyJoint(it->second.joint);
    state_->joints.erase(it);
}

bool PhysicsWorld::JointExists(JointId joint) const { return state_->joints.count(joint) > 0; }

void PhysicsWorld::SetMotorSpeed(JointId joint, float degreesPerSecond) {
    b2WheelJoint* j = state_->Joint(joint).joint;
    j->SetMotorSpeed(Radians(degreesPerSecond));
    // Body B is the wheel, since the chassis is given first when the joint is made. Waking it lets
    // a car at rest respond to its motor.
    j->GetBodyB()->SetAwake(true);
}
float PhysicsWorld::MotorSpeed(JointId joint) const { return Degrees(state_->Joint(joint).joint->GetMotorSpeed()); }
void PhysicsWorld::SetMaxMotorTorque(JointId joint, float torque) {
    state_->Joint(joint).joint->SetMaxMotorTorque(torque);
}
void PhysicsWorld::EnableMotor(JointId joint, bool enabled) { state_->Joint(joint).joint->EnableMotor(enabled); }
float PhysicsWorld::JointSpeed(JointId joint) const {
    return Degrees(state_->Joint(joint).joint->GetJointAngularSpeed());
}
void PhysicsWorld::SetSpring(JointId joint, float frequency, float dampingRatio) {
    b2WheelJoint* j = state_->Joint(joint).joint;
    float stiffness = 0, damping = 0;
    b2LinearStiffness(stiffness, damping, frequency, dampingRatio, j->GetBodyA(), j->GetBodyB());
    j->SetStiffness(stiffness);
    j->SetDamping(damping);
}

}  // namespace Engine
