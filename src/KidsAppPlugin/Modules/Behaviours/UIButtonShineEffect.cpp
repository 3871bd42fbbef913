/*
 * Gives the button's picture a material of its own in Awake, then in Start builds one endless
 * sequence that animates it. Each round resets the shine, runs the sweep and the scale punch
 * together, and rests.
 */
#include "KidsAppPlugin/Modules/Behaviours/UIButtonShineEffect.h"

#include "Engine/Graphics/Shader.h"
#include "Engine/Graphics/Sprite.h"
#include "Engine/Graphics/SpriteRenderer.h"
#include "Engine/Scene/Object.h"
#include "Engine/Tween/TransformTweens.h"
#include "Engine/UI/UIImage.h"

namespace {

constexpr float kPunch = 0.1f;
constexpr int kPunchVibrato = 2;
constexpr float kPunchElasticity = 1;
const std::string kShineRect = "_ShineRect";

// A UI image and a world sprite renderer keep their picture in fields of the same names. A picture without a
// material of its own gets the shine shader.
template <class Picture>
bool TakeMaterial(Picture* picture, std::shared_ptr<Engine::Material>& copy) {
    // False means only that the object has no such picture, which tells Awake to try the sprite
    // renderer after the UI image.
    if (!picture) return false;
    // The shine is written into the material itself, so without a copy it would show on every
    // picture that shares it.
    copy = picture->material ? std::make_shared<Engine::Material>(*picture->material)
                             : std::make_shared<Engine::Material>(Engine::Shader::Shine());
    picture->material = copy;
    return true;
}

}  // namespace

void UIButtonShineEffect::Awake() {
    if (!TakeMaterial(object().GetComponent<Engine::UIImage>(), _newMaterial))
        TakeMaterial(object().GetComponent<Engine::SpriteRenderer>(), _newMaterial);
}

void UIButtonShineEffect::FitToSprite() {
    // Looks for the picture in the same order as Awake, so the rectangle comes from the picture
    // whose material was copied.
    const Engine::Sprite* sprite = nullptr;
    if (auto* image = object().GetComponent<Engine::UIImage>())
        sprite = image->sprite.get();
    else if (auto* renderer = object().GetComponent<Engine::SpriteRenderer>())
        sprite = renderer->sprite.get();
    if (sprite && _newMaterial) _newMaterial->SetVector(kShineRect, sprite->uvRect());
}

void UIButtonShineEffect::Start() {
    // Without a picture there is nothing to animate, and a sequence still active is not doubled.
    if (!_newMaterial || _animSequence.IsActive()) return;
    // The callbacks share ownership of the material, so it lives as long as they do; the component
    // is held only by a handle, tested before use.
    std::shared_ptr<Engine::Material> material = _newMaterial;
    Engine::Handle<UIButtonShineEffect> self(this);
    Engine::Sequence& sequence = Engine::Tweens::CreateSequence(object());
    // Runs at the head of every round, so a sprite swapped in meanwhile gets its own rectangle.
    // The location must return to 0 before the sweep, or a later round would begin at 1 with
    // nowhere to go.
    sequence.AppendCallback([material, self] {
        if (self) self->FitToSprite();
        material->SetFloat(SHINE_PROPERTY, 0);
    });
    sequence.Append(Engine::Tweens::To<float>(
        *this, [material] { return material->GetFloat(SHINE_PROPERTY); },
        [material](const float& v) { material->SetFloat(SHINE_PROPERTY, v); }, 1.0f, ANIM_DURATION));
    // Joined to the sweep and not appended, so both take the same second and a round lasts 1 + 2 =
    // 3 s.
    sequence.Join(
        Engine::Tweens::PunchScale(transform(), glm::vec3(kPunch), ANIM_DURATION, kPunchVibrato, kPunchElasticity));
    sequence.AppendInterval(REST_DURATION);
    sequence.SetLoops(Engine::kInfiniteLoops);
    _animSequence = sequence;
}
