#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Scene/Object.h"
#include "Engine/Scene/Type.h"
#include "Engine/Tween/Ease.h"
#include "Engine/UI/RectTransform.h"

/// Something that can be shown and hidden, with or without its animation.
class IVisibilityState {
public:
    virtual ~IVisibilityState() = default;
    virtual void Show(bool animate) = 0;
    virtual void Hide(bool animate) = 0;
};

/// A panel that slides between a shown and a hidden anchored height.
class UIElementVisibilityHandler : public Engine::Component, public IVisibilityState {
public:
    static constexpr float TRANSITION_DURATION = 0.5f;  // seconds

    float _showPos = 0, _hidePos = 0;  // anchored y
    Engine::Ease _showEase = Engine::kDefaultEase, _hideEase = Engine::kDefaultEase;

    void Awake() override { _rectTransform = object().GetComponent<Engine::RectTransform>(); }
    /// Nothing while its object is inactive.
    void Show(bool animate) override { MoveTo(_showPos, _showEase, animate); }
    void Hide(bool animate) override { MoveTo(_hidePos, _hideEase, animate); }

    static void Describe(Engine::Type<UIElementVisibilityHandler>& type);

private:
    void MoveTo(float y, Engine::Ease ease, bool animate);

    Engine::Handle<Engine::RectTransform> _rectTransform;
};
