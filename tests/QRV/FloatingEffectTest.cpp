/*
 * Steps three floating effects through 30 frames on one clock and compares each height with base +
 * amplitude * sin(startTime + amplitude + speed * time). The coordinates that do not float must
 * stay exactly as they were placed.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "Engine/Scene/Fixtures.h"
#include "Engine/UI/RectTransform.h"
#include "QRV/GameUtils/FloatingEffect2D.h"
#include "QRV/GameUtils/FloatingEffectUI.h"

namespace QRV::GameUtils {
namespace {

using FloatingEffectTest = Fixtures::RuntimeTest;

TEST_F(FloatingEffectTest, TheAmplitudeIsBothTheHeightAndPartOfThePhase) {
    Engine::Object* o = Engine::Object::Create("Coin");
    // Placed before the effect is added, because this height is the middle of the movement.
    o->transform().SetPosition(glm::vec3(2, 1, 4));
    auto* effect = o->AddComponent<FloatingEffect2D>();
    effect->amplitude = 0.5f;
    effect->speed = 2;
    effect->startTime = 0.25f;
    // The 3D scenes' effect bobs the same way.
    Engine::Object* o3 = Engine::Object::Create("Balloon");
    o3->transform().SetPosition(glm::vec3(-1, 3, 2));
    auto* effect3 = o3->AddComponent<FloatingEffect3D>();
    effect3->amplitude = 0.5f;
    effect3->speed = 2;
    effect3->startTime = 0.25f;
    auto* rt = Engine::Object::Create("Badge")->AddComponent<Engine::RectTransform>();
    rt->anchoredPosition = {40, 10};
    // Left at its defaults; the formula expected below amounts to a start time of 0 and a speed of
    // 1.
    auto* ui = rt->object().AddComponent<FloatingEffectUI>();
    for (int i = 0; i < 30; ++i) {
        Frames(1);
        float t = runtime.time();
        // At time 0 the phase is already 0.25 + 0.5 = 0.75, so the object starts about 0.34 above
        // its base and not on it.
        EXPECT_NEAR(o->transform().position().y, 1 + 0.5f * std::sin(0.25f + 0.5f + 2 * t), 1e-5f);
        EXPECT_EQ(o->transform().position().x, 2);
        EXPECT_EQ(o->transform().position().z, 4);
        EXPECT_NEAR(o3->transform().position().y, 3 + 0.5f * std::sin(0.25f + 0.5f + 2 * t), 1e-5f);
        EXPECT_EQ(o3->transform().position().x, -1);
        EXPECT_EQ(o3->transform().position().z, 2);
        EXPECT_NEAR(rt->anchoredPosition.y, 10 + ui->amplitude * std::sin(ui->amplitude + t), 1e-3f);
        EXPECT_EQ(rt->anchoredPosition.x, 40);
    }
}

}  // namespace
}  // namespace QRV::GameUtils
