#pragma once

#include <memory>
#include <vector>

#include "Engine/Graphics/Renderer.h"
#include "Engine/Graphics/Renderer2D.h"

namespace Engine {

class Sprite;
class Material;

/// A colour that changes over a particle's life: colour keys and alpha keys, each at a time from 0 to 1.
struct ParticleGradient {
    struct ColorKey {
        float time = 0;
        Color color{1};  // alpha ignored; the alpha keys give it
        static void Describe(Record<ColorKey>& r) { r.Field("time", &ColorKey::time).Field("color", &ColorKey::color); }
    };
    struct AlphaKey {
        float time = 0;
        float alpha = 1;
        static void Describe(Record<AlphaKey>& r) { r.Field("time", &AlphaKey::time).Field("alpha", &AlphaKey::alpha); }
    };
    std::vector<ColorKey> colorKeys;  // white when empty
    std::vector<AlphaKey> alphaKeys;  // opaque when empty

    Color Evaluate(float time) const;
    static void Describe(Record<ParticleGradient>& r) {
        r.Field("colorKeys", &ParticleGradient::colorKeys).Field("alphaKeys", &ParticleGradient::alphaKeys);
    }
};

/// A number of particles emitted at once, `time` seconds into each cycle.
struct ParticleBurst {
    float time = 0;
    int count = 10;
    static void Describe(Record<ParticleBurst>& r) {
        r.Field("time", &ParticleBurst::time).Field("count", &ParticleBurst::count);
    }
};

/// Where particles start and which way they go, in the system's own space: a circle throws them outward, a cone
/// (its tip at the origin, opening up +y by `angle` degrees either side) and a box throw them up +y.
enum class ParticleShape { Circle = 0, Cone = 1, Box = 2 };
enum class ParticleSpace { Local = 0, World = 1 };

/// Emits textured quads that fly, fall and fade. Ranges given as [min, max] (or one number) pick a value for
/// each particle from `Random::Shared()`, so a run repeats from its seed. It simulates in its Update; particles
/// already out keep going after Stop, until their lifetime is over. Its buffers hold `maxParticles` from the
/// start and its vertices grow only with the largest count seen, so a warm system allocates nothing.
class ParticleSystem : public Renderer {
public:
    bool playOnAwake = true;
    bool loop = true;
    float duration = 5;            // seconds of one cycle of emission
    glm::vec2 startLifetime{5};    // seconds
    glm::vec2 startSpeed{5};       // units a second
    glm::vec2 startSize{1};        // units across
    glm::vec2 startRotation{0};    // degrees
    glm::vec2 angularVelocity{0};  // degrees a second
    Color startColor{1};
    float gravityModifier = 0;  // times 9.81 units a second squared, downwards in the world
    float rateOverTime = 10;    // particles a second
    std::vector<ParticleBurst> bursts;
    int maxParticles = 1000;
    ParticleShape shape = ParticleShape::Cone;
    float radius = 1;      // circle and cone
    float angle = 25;      // cone, degrees either side of +y
    glm::vec2 boxSize{1};  // box
    ParticleSpace simulationSpace = ParticleSpace::Local;
    ParticleGradient colorOverLifetime;
    std::shared_ptr<Sprite> sprite;  // a white square when empty
    std::shared_ptr<Material> material;

    /// Starts a cycle of emission; while one is under way it changes nothing.
    void Play();
    /// Stops emitting; the particles already out live on.
    void Stop();
    /// Removes every particle.
    void Clear();
    /// Emitting, or particles still alive.
    bool isPlaying() const { return emitting_ || !particles_.empty(); }
    bool isEmitting() const { return emitting_; }
    int particleCount() const { return int(particles_.size()); }
    /// Emits `count` particles now, as a burst does.
    void Emit(int count);

    /// Runs the simulation on by `seconds`; Update calls it with the frame's time.
    void Simulate(float seconds);

    struct Particle {
        glm::vec2 position{0};  // in the simulation space
        glm::vec2 velocity{0};
        float age = 0, lifetime = 1;
        float size = 1;
        float rotation = 0, angularVelocity = 0;  // degrees
        Color color{1};
    };
    const std::vector<Particle>& particles() const { return particles_; }
    /// A particle's position in the world.
    glm::vec2 WorldPosition(const Particle& p) const;

    void Awake() override;
    void Update() override;
    std::pair<glm::vec2, glm::vec2> bounds() const override;
    void Draw(Renderer2D& out) override;
    void ReadAhead() const override;

    static void Describe(Type<ParticleSystem>& type);

private:
    std::vector<Particle> particles_;
    std::vector<Vertex> vertices_;
    std::vector<std::uint32_t> indices_;
    float time_ = 0;  // seconds into the current cycle
    float toEmit_ = 0;
    bool emitting_ = false;
    bool fresh_ = false;  // no step yet in this cycle: bursts at its time 0 are due
};

}  // namespace Engine
