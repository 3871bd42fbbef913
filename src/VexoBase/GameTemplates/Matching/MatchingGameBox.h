#pragma once

#include <string>

#include "Engine/Animation/Animator.h"
#include "Engine/Core/Routine.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Graphics/LineRenderer.h"
#include "Engine/Graphics/SpriteRenderer.h"
#include "Engine/Input/Pointer.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Type.h"

namespace VexoBase::GameTemplates::Matching::Scripts {

/// One picture box of the matching board. A line is drawn from it with the finger; dropped on the box of the same
/// id the line stays and both boxes are joined (they ignore the finger from then on), dropped anywhere else it
/// shrinks back and is destroyed.
class MatchingGameBox : public Engine::Component,
                        public Engine::PointerDownHandler,
                        public Engine::DragHandler,
                        public Engine::PointerUpHandler,
                        public Engine::PointerEnterHandler,
                        public Engine::PointerExitHandler {
public:
    static constexpr const char* DragAnimationName = "MatchingGameBoxDrag";
    static constexpr const char* HoverAnimationName = "MatchingGameBoxHover";
    static constexpr const char* HoverExitAnimationName = "MatchingGameBoxHoverExit";
    static constexpr const char* CorrectAnimationName = "MatchingGameBoxCorrect";
    static constexpr const char* WrongAnimationName = "MatchingGameBoxWrong";
    static constexpr float kRetractStep = 0.09f;  // of the line, each frame

    std::string id;
    Engine::Handle<Engine::Object> connectorTransform;
    Engine::Handle<Engine::Animator> animator;
    Engine::Handle<Engine::SpriteRenderer> spriteRenderer, boxSpriteRenderer;

    void Awake() override;
    void OnPointerDown(Engine::PointerEventData& eventData) override;
    void OnDrag(Engine::PointerEventData& eventData) override;
    void OnPointerUp(Engine::PointerEventData& eventData) override;
    void OnPointerEnter(Engine::PointerEventData& eventData) override;
    void OnPointerExit(Engine::PointerEventData& eventData) override;

    bool isEnabled() const { return _isEnabled; }
    void Disable() { _isEnabled = false; }

    static void Describe(Engine::Type<MatchingGameBox>& type);

private:
    glm::vec3 Connector() const;
    glm::vec3 World(const Engine::PointerEventData& eventData) const;
    void Play(const char* state);
    Engine::Routine Retract(Engine::Handle<Engine::LineRenderer> line);

    Engine::Handle<Engine::Camera> _camera;
    Engine::Handle<Engine::LineRenderer> _lineRenderer;
    bool _isEnabled = true;
};

}  // namespace VexoBase::GameTemplates::Matching::Scripts
