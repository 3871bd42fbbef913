/*
 * Simulates particles on the CPU and draws them as one mesh of quads. Simulate first ages and
 * moves the living particles, then runs the emission clock, which calls Emit for bursts and for
 * the steady rate; a new particle therefore stays at its start until the next call. Positions and
 * velocities are kept in the simulation space, so Emit converts them once for world space, while
 * WorldPosition and Draw convert them on use for local space. Play and Stop touch emission alone,
 * and particles leave through age or Clear.
 */
#include "Engine/Graphics/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "Engine/Core/Random.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Graphics/Sprite.h"
#include "Engine/Graphics/Texture.h"
#include "Engine/Scene/Object.h"

namespace Engine {
namespace {

constexpr float kGravity = 9.81f;  // units a second squared

// A range with equal ends takes no random number, so it doesn't advance the shared sequence.
float Pick(glm::vec2 range) { return range.x == range.y ? range.x : Random::Shared().Range(range.x, range.y); }

// Linear between the two keys around `t`, and held at the end values outside them. Keys must be in
// ascending time. With 1 at 0.2 and 0 at 0.6, t = 0.3 gives f = 0.25 and a value of 0.75. Two keys
// at the same time make a hard step: `t` at that time gives the first, and just after it starts
// from the second.
template <class Key, class F>
float Interpolate(const std::vector<Key>& keys, float t, F value, float none) {
    if (keys.empty()) return none;
    if (t <= keys.front().time) return value(keys.front());
    for (size_t i = 1; i < keys.size(); ++i)
        if (t <= keys[i].time) {
            float span = keys[i].time - keys[i - 1].time;
            float f = span > 0 ? (t - keys[i - 1].time) / span : 1;
            return value(keys[i - 1]) + (value(keys[i]) - value(keys[i - 1])) * f;
        }
    return value(keys.back());
}

}  // namespace

Color ParticleGradient::Evaluate(float t) const {
    Color c(1);
    for (int channel = 0; channel < 3; ++channel)
        c[channel] = Interpolate(
            colorKeys, t, [channel](const ColorKey& k) { return k.color[channel]; }, 1.0f);
    c.a = Interpolate(
        alphaKeys, t, [](const AlphaKey& k) { return k.alpha; }, 1.0f);
    return c;
}

void ParticleSystem::Awake() {
    // A negative maximum would turn into a huge size_t, hence the floor at 0.
    particles_.reserve(size_t(std::max(0, maxParticles)));
    if (playOnAwake) Play();
}

// Restarts the clock and drops the fraction of a particle left over from before; particles still
// out stay.
void ParticleSystem::Play() {
    if (emitting_) return;
    emitting_ = true;
    fresh_ = true;
    time_ = 0;
    toEmit_ = 0;
}

void ParticleSystem::Stop() { emitting_ = false; }

void ParticleSystem::Clear() { particles_.clear(); }

glm::vec2 ParticleSystem::WorldPosition(const Particle& p) const {
    if (simulationSpace == ParticleSpace::World) return p.position;
    return glm::vec2(transform().TransformPoint(glm::vec3(p.position, 0)));
}

void ParticleSystem::Emit(int count) {
    Random& random = Random::Shared();
    glm::mat4 toWorld = transform().localToWorld();
    // Stops at `maxParticles` and drops the rest of the request: with 990 of 1000 out, asking for
    // 30 adds 10.
    for (int i = 0; i < count && int(particles_.size()) < maxParticles; ++i) {
        glm::vec2 position(0), direction(0, 1);
        switch (shape) {
            case ParticleShape::Circle: {
                position = random.InsideUnitCircle() * radius;
                float length = glm::length(position);
                if (length > 0) {
                    direction = position / length;
                } else {
                    // The exact centre has no outward direction, and dividing by its zero length
                    // would give NaN, so a random one is taken.
                    float a = random.Range(0.0f, 360.0f);
                    direction = {std::cos(glm::radians(a)), std::sin(glm::radians(a))};
                }
                break;
            }
            case ParticleShape::Cone: {
                // An angle of 0 points up +y and a positive one leans towards -x. The start is
                // drawn separately, along x from -radius to radius.
                float a = glm::radians(random.Range(-angle, angle));
                direction = {-std::sin(a), std::cos(a)};
                position = {random.Range(-radius, radius), 0};
                break;
            }
            case ParticleShape::Box:
                position = {random.Range(-0.5f, 0.5f) * boxSize.x, random.Range(-0.5f, 0.5f) * boxSize.y};
                break;
        }
        Particle p;
        // Kept above zero because Draw divides age by lifetime.
        p.lifetime = std::max(Pick(startLifetime), 1e-4f);
        p.velocity = direction * Pick(startSpeed);
        p.size = Pick(startSize);
        p.rotation = Pick(startRotation);
        p.angularVelocity = Pick(angularVelocity);
        p.color = startColor;
        p.position = position;
        // A w of 1 moves the position with the object; a w of 0 keeps its translation out of the
        // velocity, which still takes its rotation and scale.
        if (simulationSpace == ParticleSpace::World) {
            p.position = glm::vec2(toWorld * glm::vec4(position, 0, 1));
            p.velocity = glm::vec2(toWorld * glm::vec4(p.velocity, 0, 0));
        }
        particles_.push_back(p);
    }
}

void ParticleSystem::Simulate(float seconds) {
    // Age and move what is out; the dead are swapped out in place.
    glm::vec2 gravity(0, -gravityModifier * kGravity);
    // Turned into the object's space, so that particles fall down the world even when the object
    // is rotated.
    if (simulationSpace == ParticleSpace::Local)
        gravity = glm::vec2(transform().worldToLocal() * glm::vec4(gravity, 0, 0));
    for (size_t i = 0; i < particles_.size();) {
        Particle& p = particles_[i];
        p.age += seconds;
        if (p.age >= p.lifetime) {
            // The last particle takes the dead one's place and `i` stays put, so the moved one is
            // aged in this call too. The order of particles isn't kept.
            p = particles_.back();
            particles_.pop_back();
            continue;
        }
        p.velocity += gravity * seconds;
        p.position += p.velocity * seconds;
        p.rotation += p.angularVelocity * seconds;
        ++i;
    }
    // Emission, one cycle at a time; a burst is due when the cycle's clock passes its time.
    float remaining = seconds;
    // A long step can cross cycles: with a duration of 5 and the clock at 4.9, 0.25 s spends 0.1
    // ending this cycle and 0.15 in the next.
    while (emitting_) {
        // Bursts fire when their time is after `before` and up to `time_`, so one on the boundary
        // of two steps fires once. Starting a cycle from -1 lets a burst at time 0 pass.
        float before = fresh_ ? -1.0f : time_;
        float step = std::min(remaining, std::max(0.0f, duration - time_));
        fresh_ = false;
        time_ += step;
        remaining -= step;
        for (const ParticleBurst& b : bursts)
            if (b.time > before && b.time <= time_) Emit(b.count);
        // The fraction carries over. At 10 a second and 0.016 s a step, 0.16 is added each time;
        // the seventh step reaches 1.12, emits one and keeps 0.12.
        toEmit_ += rateOverTime * step;
        int whole = int(toEmit_);
        toEmit_ -= float(whole);
        Emit(whole);
        if (time_ < duration) break;
        // A cycle of no length would use up no time and loop forever, so it runs once and stops.
        if (!loop || duration <= 0) {
            emitting_ = false;
            break;
        }
        time_ = 0;
        fresh_ = true;
        // When the step ends exactly with the cycle, `fresh_` stays set and bursts at time 0 wait
        // for the next call.
        if (remaining <= 0) break;
    }
}

void ParticleSystem::Update() { Simulate(Runtime::Current().deltaTime()); }

std::pair<glm::vec2, glm::vec2> ParticleSystem::bounds() const {
    // With no particles the low corner stays above the high one, an inverted box. The first
    // particle replaces both corners.
    glm::vec2 lo(1), hi(-1);
    for (size_t i = 0; i < particles_.size(); ++i) {
        glm::vec2 at = WorldPosition(particles_[i]);
        glm::vec2 half(particles_[i].size / 2);
        lo = i == 0 ? at - half : glm::min(lo, at - half);
        hi = i == 0 ? at + half : glm::max(hi, at + half);
    }
    return {lo, hi};
}

void ParticleSystem::ReadAhead() const {
    if (sprite) sprite->texture.ReadAhead();
}

void ParticleSystem::Draw(Renderer2D& out) {
    if (particles_.empty()) return;
    glm::vec4 uv(0, 0, 1, 1);
    DrawState state;
    state.material = material.get();
    if (sprite && sprite->texture) {
        state.texture = sprite->texture.get();
        uv = sprite->uvRect();
    }
    vertices_.clear();
    indices_.clear();
    glm::mat4 toWorld = transform().localToWorld();
    bool local = simulationSpace == ParticleSpace::Local;
    // The lengths of the matrix's first two columns are the object's scale along x and y. They
    // leave out its rotation, so a quad turns by the particle's own angle.
    glm::vec2 scale =
        local ? glm::vec2(glm::length(glm::vec3(toWorld[0])), glm::length(glm::vec3(toWorld[1]))) : glm::vec2(1);
    for (const Particle& p : particles_) {
        Color c = p.color * colorOverLifetime.Evaluate(p.age / p.lifetime);
        // Colour is multiplied by alpha, as the default sprite material expects: (1, 0.5, 0) at
        // alpha 0.5 becomes (0.5, 0.25, 0, 0.5).
        glm::vec4 premultiplied(glm::vec3(c) * c.a, c.a);
        glm::vec2 centre = local ? glm::vec2(toWorld * glm::vec4(p.position, 0, 1)) : p.position;
        float r = glm::radians(p.rotation);
        glm::vec2 right = glm::vec2(std::cos(r), std::sin(r)) * (p.size / 2) * scale.x;
        glm::vec2 up = glm::vec2(-std::sin(r), std::cos(r)) * (p.size / 2) * scale.y;
        auto first = std::uint32_t(vertices_.size());
        vertices_.push_back({centre - right - up, {uv.x, uv.y}, premultiplied});
        vertices_.push_back({centre + right - up, {uv.z, uv.y}, premultiplied});
        vertices_.push_back({centre + right + up, {uv.z, uv.w}, premultiplied});
        vertices_.push_back({centre - right + up, {uv.x, uv.w}, premultiplied});
        // Two triangles share the corners 0 and 2; `first` shifts them to this particle's own four
        // vertices, so the second quad uses 4, 5, 6 and 4, 6, 7.
        for (std::uint32_t k : {0u, 1u, 2u, 0u, 2u, 3u}) indices_.push_back(first + k);
    }
    out.DrawMesh(vertices_, indices_, state);
}

void ParticleSystem::Describe(Type<ParticleSystem>& type) {
    type.Base<Renderer>()
        .Field("playOnAwake", &ParticleSystem::playOnAwake)
        .Field("loop", &ParticleSystem::loop)
        .Field("duration", &ParticleSystem::duration)
        .Field("startLifetime", &ParticleSystem::startLifetime)
        .Field("startSpeed", &ParticleSystem::startSpeed)
        .Field("startSize", &ParticleSystem::startSize)
        .Field("startRotation", &ParticleSystem::startRotation)
        .Field("angularVelocity", &ParticleSystem::angularVelocity)
        .Field("startColor", &ParticleSystem::startColor)
        .Field("gravityModifier", &ParticleSystem::gravityModifier)
        .Field("rateOverTime", &ParticleSystem::rateOverTime)
        .Field("bursts", &ParticleSystem::bursts)
        .Field("maxParticles", &ParticleSystem::maxParticles)
        .Field("shape", &ParticleSystem::shape)
        .Field("radius", &ParticleSystem::radius)
        .Field("angle", &ParticleSystem::angle)
        .Field("boxSize", &ParticleSystem::boxSize)
        .Field("simulationSpace", &ParticleSystem::simulationSpace)
        .Field("colorOverLifetime", &ParticleSystem::colorOverLifetime)
        .Field("sprite", &ParticleSystem::sprite)
        .Operation("Play", &ParticleSystem::Play)
        .Operation("Stop", &ParticleSystem::Stop)
        .Operation("Clear", &ParticleSystem::Clear)
        .Operation("Emit", &ParticleSystem::Emit);
}

}  // namespace Engine
