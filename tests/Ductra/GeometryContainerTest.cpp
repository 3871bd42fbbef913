/*
 * Checks how strokes become points: how many segments a curve is cut into, how MathHelper answers
 * degenerate input, and how a GeometryContainer samples its strokes into SegmentsData. The
 * sampling tests hang strokes beneath a container, then run a frame or call UpdateSegments and
 * read the points in the order of the strokes. The last test builds the same arrangement from
 * YAML.
 */
#include "Ductra/GeometryContainer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <glm/gtc/quaternion.hpp>

#include "Ductra/MathHelper.h"
#include "Engine/Scene/Fixtures.h"
#include "Engine/Scene/Loader.h"

namespace Ductra {
namespace {

constexpr float kTight = 1e-5f;

// For points that went through scaling or rotation and so carry rounding; points copied unchanged
// are compared exactly.
void ExpectNear(glm::vec3 actual, glm::vec3 expected) {
    EXPECT_NEAR(actual.x, expected.x, kTight);
    EXPECT_NEAR(actual.y, expected.y, kTight);
    EXPECT_NEAR(actual.z, expected.z, kTight);
}

class Sampling : public Fixtures::RuntimeTest {
protected:
    Sampling() { container = Engine::Object::Create("Figure")->AddComponent<GeometryContainer>(); }
    template <class T>
    T* Add() {
        // The stroke becomes a child of the container and the last entry of Objects, so the order
        // of the calls is the order of SegmentsData. Nothing is sampled until a frame runs or
        // UpdateSegments is called.
        auto* stroke = Engine::Object::Create("Stroke", &container->object())->AddComponent<T>();
        container->Objects.emplace_back(stroke);
        return stroke;
    }
    GeometryContainer* container = nullptr;
};

TEST(CurveSampleCount, GrowsWithTheSquaredSpreadOfItsPointsFrom16To64) {
    // P1 = P2 = (a, 0, 0), P0 = P3 = 0: the spread is a squared.
    struct Case {
        float spread;
        int segments;
    };
    // The spread is used as the count, without its fraction and held between 16 and 64: 15.9 is
    // raised to 16, 40.7 becomes 40 and 500 is cut to 64.
    for (Case c : {Case{0, 16}, Case{15.9f, 16}, Case{40.7f, 40}, Case{64, 64}, Case{500, 64}}) {
        Curve curve;
        curve.Start = curve.End = glm::vec3(0);
        // The root undoes the squaring: a tangent at x = sqrt(40.7) has a squared distance of 40.7
        // from both ends.
        curve.StartTangent = curve.EndTangent = glm::vec3(std::sqrt(c.spread), 0, 0);
        EXPECT_EQ(MathHelper::GetCurveSegmentsCount(curve), c.segments) << c.spread;
    }
    Curve arch;  // 0.5 * (100 + 100 + 200 + 100) = 250
    arch.Start = {0, 0, 0};
    arch.StartTangent = {0, 10, 0};
    arch.EndTangent = {10, 10, 0};
    arch.End = {10, 0, 0};
    EXPECT_EQ(MathHelper::GetCurveSegmentsCount(arch), 64);
}

TEST(MathHelper, DegenerateDirectionsAndZeroComponents) {
    // A zero direction yields 0 instead of a division by zero.
    EXPECT_EQ(MathHelper::NearestPointOnLine({1, 1, 0}, {0, 0, 0}, {5, 5, 0}), 0.0f);
    EXPECT_EQ(MathHelper::NearestPointOnFiniteLine({1, 1, 0}, {1, 1, 0}, {5, 5, 0}), glm::vec3(1, 1, 0));
    // (5, 1) projects to x = 5, past the end of the line, and is held at the end, x = 2.
    EXPECT_EQ(MathHelper::NearestPointOnFiniteLine({0, 0, 0}, {2, 0, 0}, {5, 1, 0}), glm::vec3(2, 0, 0));
    // Zero becomes 1e-6, and a smaller negative value is pushed out to -1e-6 with its sign kept; 3
    // is large enough to stay.
    EXPECT_EQ(MathHelper::GetNonZeroVector({0, -0.0000001f, 3}), glm::vec3(1e-6f, -1e-6f, 3));
    auto q = MathHelper::GetPerpendiculars({1, 0}, {0, 0});
    EXPECT_EQ(q[0], glm::vec2(1, -1));
    EXPECT_EQ(q[1], glm::vec2(1, 1));
}

TEST_F(Sampling, SkipsEmptyEntriesAndNoneStrokesAndKeepsTheDefaults) {
    auto* line = Add<Line>();
    container->Objects.emplace_back(nullptr);
    Add<Geometry>();  // a stroke of no kind
    auto* curve = Add<Curve>();
    Frames(1);
    ASSERT_EQ(container->SegmentsData.size(), 2u);
    EXPECT_EQ(container->SegmentsData[0].Object.get(), line);
    EXPECT_EQ(container->SegmentsData[0].Points, (std::vector<glm::vec3>{{-1, 0, 0}, {1, 0, 0}}));
    EXPECT_EQ(container->SegmentsData[1].Object.get(), curve);
    const auto& points = container->SegmentsData[1].Points;
    ASSERT_EQ(points.size(), 17u);  // a spread of 0.5 * (2 + 4 + 2 + 4) = 6: sixteen segments
    ExpectNear(points.front(), {-1, 0, 0});
    ExpectNear(points.back(), {1, 0, 0});
    // Index 8 of 0 to 16 is the middle of the curve, where the ends weigh 1/8 each and the
    // tangents 3/8: x = (-1 + 1) / 8 and y = 3 * (-1 + 1) / 8.
    ExpectNear(points[8], {0, 0, 0});  // halfway between the tangents (0, -1) and (0, 1)
    EXPECT_FALSE(container->UpdateSegmentsData);
}

TEST_F(Sampling, CoincidingPointsStayDistinctEntries) {
    auto* dot = Add<Dot>();
    dot->Start = dot->End = {2, 3, 0};
    auto* curve = Add<Curve>();
    curve->Start = curve->End = curve->StartTangent = curve->EndTangent = {1, 1, 0};
    container->UpdateSegments();
    EXPECT_EQ(container->SegmentsData[0].Points, (std::vector<glm::vec3>{{2, 3, 0}, {2, 3, 0}}));
    // No spread still means sixteen segments, hence 17 equal points. They aren't merged, so point
    // indices keep their meaning.
    EXPECT_EQ(container->SegmentsData[1].Points, std::vector<glm::vec3>(17, {1, 1, 0}));
}

TEST_F(Sampling, MapsByTheLocalScaleAndTheWorldRotationAndPosition) {
    auto* line = Add<Line>();
    line->Start = {1, 0, 0};
    line->End = {0, 1, 0};
    Engine::Object* parent = Engine::Object::Create("Canvas");
    parent->transform().SetLocalScale(glm::vec3(10));  // not applied: only the container's own scale counts
    container->object().SetParent(parent, false);

    // The zero in y counts as 1e-6, so the end (0, 1, 0) lands at y = 1e-6 and the figure doesn't
    // collapse entirely.
    container->transform().SetLocalScale({2, 0, 1});
    container->UpdateSegments();
    ExpectNear(container->SegmentsData[0].Points[0], {2, 0, 0});
    ExpectNear(container->SegmentsData[0].Points[1], {0, 1e-6f, 0});

    container->transform().SetLocalScale({1, 1, 1});
    container->transform().SetLocalEulerAngles({0, 0, 90});
    container->transform().SetLocalPosition({0.5f, 0.5f, 0});
    container->UpdateSegments();
    // Read back instead of written out, because the parent's scale of 10 affects the world
    // position. The quarter turn takes (1, 0, 0) to (0, 1, 0) before it is added.
    const glm::vec3 position = container->transform().position();
    ExpectNear(container->SegmentsData[0].Points[0], glm::vec3(0, 1, 0) + position);
    EXPECT_EQ(container->sampling(), 2);
}

TEST_F(Sampling, AFigureIsAFewLinesOfStrokeData) {
    // The loader finds component types by these names, so they are registered before the YAML is
    // instantiated.
    Engine::RegisterType<Line>("Ductra.Line");
    Engine::RegisterType<Dot>("Ductra.Dot");
    Engine::RegisterType<Curve>("Ductra.Curve");
    Engine::RegisterType<GeometryContainer>("Ductra.GeometryContainer");
    Engine::LoadEnvironment env;
    Engine::Object* figure = Engine::Loader::Instantiate(Engine::ParseYaml(R"(
name: LetterI
components:
  Ductra.GeometryContainer: {Objects: [Stem, Dot], UpdateSegmentsData: false}
children:
  - {name: Stem, components: {Ductra.Line: {Start: [0, 1], End: [0, -1]}}}
  - {name: Dot, components: {Ductra.Dot: {Start: [0, 1.6], End: [0, 1.6]}}}
)",
                                                                           "i.yaml"),
                                                         nullptr, env);
    auto* data = figure->GetComponent<GeometryContainer>();
    // The file says false, yet the flag is set before the first frame.
    EXPECT_TRUE(data->UpdateSegmentsData);  // always sampled on the first frame
    Frames(1);
    ASSERT_EQ(data->SegmentsData.size(), 2u);
    EXPECT_EQ(data->SegmentsData[1].Object->CurveType(), Geometry::Type::Dot);
    EXPECT_EQ(data->SegmentsData[1].Points[0], glm::vec3(0, 1.6f, 0));
}

}  // namespace
}  // namespace Ductra
