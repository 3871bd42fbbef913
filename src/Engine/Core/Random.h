#pragma once

#include <glm/vec2.hpp>

#include <cstdint>
#include <random>

namespace Engine {

/// A seeded generator whose sequence depends on the seed alone, the same on every platform and run:
/// it draws raw 32-bit words and maps them itself instead of using the library's distributions,
/// whose results differ between implementations.
class Random {
public:
    static constexpr std::uint32_t kDefaultSeed = 1;

    explicit Random(std::uint32_t seed = kDefaultSeed) : engine_(seed) {}

    void Seed(std::uint32_t seed) { engine_.seed(seed); }

    /// An integer in [lo, hi): hi is excluded. Answers lo when the range is empty.
    int Range(int lo, int hi);
    /// A real in [lo, hi], both bounds included.
    float Range(float lo, float hi);
    /// A real in [0, 1], both bounds included.
    float Value();
    /// A point uniformly spread over the disc of radius 1.
    glm::vec2 InsideUnitCircle();

    /// The app's generator, seeded once from `--seed`; tweens and games draw from it so that a run
    /// repeats from its seed.
    static Random& Shared();

private:
    std::mt19937 engine_;
};

}  // namespace Engine
