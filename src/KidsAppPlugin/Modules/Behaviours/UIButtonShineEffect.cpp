#include "KidsAppPlugin/Modules/Behaviours/UIButtonShineEffect.h"

#include "Engine/Scene/Object.h"
#include "Engine/Tween/TransformTweens.h"
#include "Engine/UI/UIImage.h"

namespace {
constexpr float kPunch = 0.1f;
constexpr int kPunchVibrato = 2;
constexpr float kPunchElasticity = 1;
}  // namespace

void UIButtonShineEffect::Awake() {
    auto* image = object().GetComponent<Engine::UIImage>();
    if (!image) return;
    _newMaterial = std::make_shared<Engine::Material>(image->material ? *image->material : *Engine::Material::Sprite());
    image->material = _newMaterial;
}

void UIButtonShineEffect::Start() {
    if (!_newMaterial || _animSequence.IsActive()) return;
    std::shared_ptr<Engine::Material> material = _newMaterial;
    Engine::Sequence& sequence = Engine::Tweens::CreateSequence(object());
    sequence.AppendCallback([material] { material->SetFloat(SHINE_PROPERTY, 0); });
    sequence.Append(Engine::Tweens::To<float>(
        *this, [material] { return material->GetFloat(SHINE_PROPERTY); },
        [material](const float& v) { material->SetFloat(SHINE_PROPERTY, v); }, 1.0f, ANIM_DURATION));
    sequence.Join(
        Engine::Tweens::PunchScale(transform(), glm::vec3(kPunch), ANIM_DURATION, kPunchVibrato, kPunchElasticity));
    sequence.AppendInterval(REST_DURATION);
    sequence.SetLoops(Engine::kInfiniteLoops);
    _animSequence = sequence;
}
