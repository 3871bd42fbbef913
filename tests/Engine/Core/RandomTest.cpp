/*
 * Fixes what callers may rely on in Random: equal seeds repeat a sequence, an int range leaves out
 * its upper bound, and the shared generator is a single object that can be reseeded.
 */
#include "Engine/Core/Random.h"

#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include <vector>

namespace Engine {
namespace {

TEST(Random, SameSeedGivesSameSequence) {
    Random a(42), b(42), c(43);
    std::vector<float> first, second, third;
    for (int i = 0; i < 20; ++i) {
        first.push_back(a.Range(0.0f, 100.0f));
        second.push_back(b.Range(0.0f, 100.0f));
        third.push_back(c.Range(0.0f, 100.0f));
    }
    EXPECT_EQ(first, second);
    EXPECT_NE(first, third);

    a.Seed(7);
    const int again = a.Range(0, 1000);
    a.Seed(7);
    EXPECT_EQ(a.Range(0, 1000), again);
}

TEST(Random, RangesKeepTheirBounds) {
    Random random(3);
    bool sawLow = false, sawHighMinusOne = false;
    for (int i = 0; i < 2000; ++i) {
        const int n = random.Range(-2, 3);
        ASSERT_GE(n, -2);
        ASSERT_LT(n, 3);
        // With 2000 draws over the five values -2 to 2, missing either end is next to impossible,
        // and the fixed seed makes the outcome repeat.
        sawLow |= n == -2;
        sawHighMinusOne |= n == 2;
        const float f = random.Range(0.65f, 1.35f);
        ASSERT_GE(f, 0.65f);
        ASSERT_LE(f, 1.35f);
        const float v = random.Value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
        ASSERT_LE(glm::length(random.InsideUnitCircle()), 1.0f + 1e-6f);
    }
    EXPECT_TRUE(sawLow && sawHighMinusOne);
    EXPECT_EQ(random.Range(5, 5), 5);
    // An int range that is empty or reversed gives its first argument instead of failing.
    EXPECT_EQ(random.Range(5, 2), 5);
    EXPECT_EQ(random.Range(2.5f, 2.5f), 2.5f);
}

TEST(Random, SharedIsOneGenerator) {
    Random::Shared().Seed(11);
    const float first = Random::Shared().Value();
    Random::Shared().Seed(11);
    EXPECT_EQ(Random::Shared().Value(), first);
    EXPECT_EQ(&Random::Shared(), &Random::Shared());
}

}  // namespace
}  // namespace Engine
