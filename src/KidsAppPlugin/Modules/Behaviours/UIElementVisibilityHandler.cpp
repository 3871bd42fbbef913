/*
 * Moves a panel by its anchored y alone, at once or over half a second, leaving x as it is. Show
 * and Hide differ only in the height and ease they pass to MoveTo.
 */
#include "KidsAppPlugin/Modules/Behaviours/UIElementVisibilityHandler.h"

#include "Engine/Tween/TransformTweens.h"

void UIElementVisibilityHandler::MoveTo(float y, Engine::Ease ease, bool animate) {
    // On an inactive object even an unanimated move is dropped, and the request is not kept for
    // when the object becomes active.
    if (!object().activeInHierarchy() || !_rectTransform) return;
    Engine::RectTransform* rt = _rectTransform.get();
    if (!animate) {
        rt->anchoredPosition.y = y;
        return;
    }
    // The tween begins at the panel's current height, not at the opposite end position.
    Engine::Tweens::To<float>(
        *rt, [rt] { return rt->anchoredPosition.y; }, [rt](const float& v) { rt->anchoredPosition.y = v; }, y,
        TRANSITION_DURATION)
        .SetEase(ease);
}

void UIElementVisibilityHandler::Describe(Engine::Type<UIElementVisibilityHandler>& type) {
    type.Field("_showPos", &UIElementVisibilityHandler::_showPos)
        .Field("_hidePos", &UIElementVisibilityHandler::_hidePos)
        .Field("_showEase", &UIElementVisibilityHandler::_showEase)
        .Field("_hideEase", &UIElementVisibilityHandler::_hideEase)
        .Operation("Show", &UIElementVisibilityHandler::Show)
        .Operation("Hide", &UIElementVisibilityHandler::Hide);
}
