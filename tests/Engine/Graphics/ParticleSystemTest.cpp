/*
 * Steps a particle system through frames of fixed length and checks how many particles are alive,
 * or where they are, after each stretch. A fixture test takes a stopped system from Make, sets its
 * fields, starts it with Play or Emit and lets Frames pass the time. The seed test also reseeds
 * the program's shared random generator before each run, so that runs can be compared. The
 * gradient test needs no scene and evaluates colours directly.
 */
#include "Engine/Graphics/ParticleSystem.h"

#include <gtest/gtest.h>

#include "Engine/Core/Random.h"
#include "Engine/Scene/Fixtures.h"

using namespace Engine;

namespace {

constexpr float kStep = 1.0f / 16;  // exact in binary, so lifetimes end on a frame

class Particles : public Fixtures::RuntimeTest {
protected:
    ParticleSystem* Make(const std::string& name = "Sparks") {
        Object* o = Object::Create(name);
        o->transform().SetLocalPosition(glm::vec3(2, 1, 0));
        auto* p = o->AddComponent<ParticleSystem>();  // plays on awake
        // Stopped before a frame passes, so the fields a test sets next hold from the first
        // emission on.
        p->Stop();
        return p;
    }
};

TEST_F(Particles, AreEmittedAtTheRateAndDieAtTheirLifetime) {
    ParticleSystem* p = Make();
    p->rateOverTime = 16;
    p->startLifetime = glm::vec2(1);
    p->Play();
    // 16 a second over 1/16 s is one particle a frame.
    Frames(1, kStep);
    EXPECT_EQ(p->particleCount(), 1);
    Frames(15, kStep);
    EXPECT_EQ(p->particleCount(), 16);
    Frames(16, kStep);  // as many are born as die
    EXPECT_EQ(p->particleCount(), 16);

    p->Stop();
    EXPECT_TRUE(p->isPlaying());  // the ones already out live on
    // Of the 16 alive the oldest dies each frame and none is born in its place, so 15 frames leave
    // one.
    Frames(15, kStep);
    EXPECT_EQ(p->particleCount(), 1);
    Frames(1, kStep);
    EXPECT_EQ(p->particleCount(), 0);
    EXPECT_FALSE(p->isPlaying());
}

TEST_F(Particles, BurstsFireOnceACycleAndAOneShotEnds) {
    ParticleSystem* p = Make();
    p->rateOverTime = 0;
    p->loop = false;
    p->duration = 1;
    p->startLifetime = glm::vec2(3);
    p->maxParticles = 12;
    p->bursts = {{0, 5}, {0.5f, 3}, {0.75f, 100}};
    p->Play();
    Frames(1, kStep);
    EXPECT_EQ(p->particleCount(), 5);
    Frames(7, kStep);
    EXPECT_EQ(p->particleCount(), 8);
    // 28 frames in all make 1.75 s, past the burst of 100 at 0.75 s: 8 of the 12 places are taken,
    // so it adds only 4.
    Frames(20, kStep);
    EXPECT_EQ(p->particleCount(), 12);  // capped
    EXPECT_FALSE(p->isEmitting());
    p->Clear();
    EXPECT_FALSE(p->isPlaying());

    // A looping one bursts again each cycle.
    p->loop = true;
    p->bursts = {{0, 2}};
    p->Play();
    Frames(16, kStep);
    EXPECT_EQ(p->particleCount(), 2);
    // The 17th frame starts the second cycle; with a lifetime of 3 s the first pair is still
    // alive.
    Frames(1, kStep);
    EXPECT_EQ(p->particleCount(), 4);
}

TEST_F(Particles, TheSameSeedGivesTheSamePositionsInEveryShape) {
    for (ParticleShape shape : {ParticleShape::Circle, ParticleShape::Cone, ParticleShape::Box}) {
        auto run = [&](std::uint32_t seed) {
            Random::Shared().Seed(seed);
            ParticleSystem* p = Make();
            p->shape = shape;
            p->startSpeed = {1, 4};
            p->gravityModifier = 1;
            p->simulationSpace = ParticleSpace::World;
            p->Play();
            Frames(10, kStep);
            std::vector<glm::vec2> at;
            for (auto& particle : p->particles()) at.push_back(p->WorldPosition(particle));
            // The positions are copied out first, since the particles go with their object.
            Object::DestroyImmediate(&p->object());
            return at;
        };
        auto first = run(7);
        // Two empty lists would compare equal and prove nothing.
        ASSERT_FALSE(first.empty());
        EXPECT_EQ(first, run(7));
        EXPECT_NE(first, run(8));
    }
}

TEST_F(Particles, WorldSpaceParticlesStayWhereTheyWereBornAndLocalOnesFollow) {
    ParticleSystem* world = Make("World");
    ParticleSystem* local = Make("Local");
    for (ParticleSystem* p : {world, local}) {
        p->startSpeed = glm::vec2(0);
        p->Emit(1);
    }
    world->simulationSpace = ParticleSpace::World;
    // The particle emitted above was born before the space was changed, so it is dropped and a new
    // one emitted.
    world->Clear();
    world->Emit(1);
    for (ParticleSystem* p : {world, local}) p->transform().SetLocalPosition(glm::vec3(5, 5, 0));
    Frames(1, kStep);
    glm::vec2 w = world->WorldPosition(world->particles()[0]);
    glm::vec2 l = local->WorldPosition(local->particles()[0]);
    EXPECT_LT(glm::distance(w, glm::vec2(2, 1)), 1.5f);  // within the cone's base about its old place
    EXPECT_LT(glm::distance(l, glm::vec2(5, 5)), 1.5f);
}

TEST(ParticleGradientTest, BlendsColourAndAlphaKeysApart) {
    ParticleGradient g;
    g.colorKeys = {{0, Color(1)}, {1, Color(1, 0, 0, 1)}};
    g.alphaKeys = {{0, 1}, {1, 0}};
    Color c = g.Evaluate(0.5f);
    EXPECT_FLOAT_EQ(c.r, 1);
    EXPECT_FLOAT_EQ(c.g, 0.5f);
    EXPECT_FLOAT_EQ(c.a, 0.5f);
    // Past the last key the last values hold: red from the colour keys, 0 from the alpha keys.
    EXPECT_EQ(g.Evaluate(2), Color(1, 0, 0, 0));
    EXPECT_EQ(ParticleGradient().Evaluate(0.3f), Color(1));
}

}  // namespace
