/*
 * Checks that the version string the engine reports is not empty.
 */
#include <gtest/gtest.h>

#include <string>

#include "Engine/Core/Version.h"

TEST(Version, ComesFromTheBuild) { EXPECT_FALSE(std::string(Engine::Version()).empty()); }
