/*
 * Turns held buttons into scrolling: the button component only records whether it is pressed, and
 * the scroller polls both buttons every frame and shifts the view's normalized position by a fixed
 * step. The step is worked out once at start from the main camera's view, so it counts per frame
 * and not per second.
 */
#include "_SuperMarket/Scripts/CollectTheObjects/ScrollWithButtons.h"

#include "Engine/Core/Log.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Scene/Object.h"

namespace SuperMarket::CollectTheObjects {

void ScrollButtonHandler::OnButtonDown() {
    isDown = true;
    Engine::Log::Info("On Button Down");
}

void ScrollButtonHandler::OnButtonUp() {
    isDown = false;
    Engine::Log::Info("On up");
}

void ScrollButtonHandler::Describe(Engine::Type<ScrollButtonHandler>& type) {
    type.Operation("OnButtonDown", &ScrollButtonHandler::OnButtonDown)
        .Operation("OnButtonUp", &ScrollButtonHandler::OnButtonUp);
}

void ScrollWithButtons::Awake() {
    _scrollRect = Engine::Handle<Engine::ScrollRect>(object().GetComponent<Engine::ScrollRect>());
}

void ScrollWithButtons::Start() {
    glm::ivec2 screen = Engine::Screen::size();
    glm::vec3 corner(0);
    if (Engine::Camera* camera = Engine::Camera::main())
        corner = camera->ScreenToWorldPoint(glm::vec2(float(screen.x), 0), screen);
    // For a corner at y = 5 the step is 0.0005 * 5 = 0.0025, about 400 frames from one end to the
    // other. Without a main camera the corner stays 0, and so does the step.
    _scrollSpeed = kSpeedPerUnit * corner.y;
    Engine::Log::Info("Screen.width = {} screenSize = {}", screen.x, corner.x);
    Engine::Log::Info("_scrollSpeed = {}", _scrollSpeed);
}

void ScrollWithButtons::Update() {
    // With both buttons held in mid-range, the two steps cancel out.
    if (_leftButton && _leftButton->isDown) OnLeftButtonDown();
    if (_rightButton && _rightButton->isDown) OnRightButtonDown();
}

void ScrollWithButtons::OnLeftButtonDown() {
    if (!_scrollRect) return;
    float x = _scrollRect->horizontalNormalizedPosition();
    // The position is tested before the step, so the last step can ask for a value just outside
    // the range: 0.001 - 0.0025 gives -0.0015.
    if (x >= 0) _scrollRect->SetHorizontalNormalizedPosition(x - _scrollSpeed);
}

void ScrollWithButtons::OnRightButtonDown() {
    if (!_scrollRect) return;
    float x = _scrollRect->horizontalNormalizedPosition();
    if (x <= 1) _scrollRect->SetHorizontalNormalizedPosition(x + _scrollSpeed);
}

void ScrollWithButtons::Describe(Engine::Type<ScrollWithButtons>& type) {
    type.Field("_leftButton", &ScrollWithButtons::_leftButton)
        .Field("_rightButton", &ScrollWithButtons::_rightButton)
        .Operation("OnLeftButtonDown", &ScrollWithButtons::OnLeftButtonDown)
        .Operation("OnRightButtonDown", &ScrollWithButtons::OnRightButtonDown);
}

}  // namespace SuperMarket::CollectTheObjects
