/*
 * Slides panels in and out while tinting a shared background. Each direction has a row in a
 * two-entry table with its start, end and background colour; the other row supplies the colour to
 * fade from. Touch is blocked before the sequence is built and released when it completes. A panel
 * parked by `InitPanel` already lies at the Hide end, so a first Hide does nothing.
 */
#include "KidsAppPlugin/CommonCanvasHandler.h"

#include <cmath>

#include "Engine/Core/Runtime.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Tween/Sequence.h"
#include "Engine/Tween/TransformTweens.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/UIImage.h"
#include "KidsAppPlugin/PluginManager.h"

namespace KidsAppPlugin {
namespace {

// Looks the facade up on each call, so the completion callback needs no pointer to it.
void BlockTouch(bool value) {
    if (PluginManager* facade = PluginManager::Instance()) facade->BlockTouch(value);
}

}  // namespace

void CommonCanvasHandler::Awake() { instance_ = this; }

void CommonCanvasHandler::Start() {
    if (backgroundPanel) backgroundPanel->SetActive(false);
    Engine::Handle<CommonCanvasHandler> self(this);
    // The listener goes with this component.
    Engine::Runtime::Current().scenes().sceneLoaded.AddListener(
        [self](Engine::Scene&) {
            // The main camera may be another one after a load, so the canvas is pointed at it
            // again.
            if (self && self->commonCanvas) self->commonCanvas->worldCamera = Engine::Camera::main();
        },
        lifetime());
}

void CommonCanvasHandler::InitPanel(Engine::Object& targetPanel) {
    const VisibilityState& hide = _visibilityStates[size_t(PanelVisibility::Hide)];
    if (auto* image = targetPanel.GetComponent<Engine::UIImage>()) image->color = hide.PanelColor;
    if (auto* rect = targetPanel.GetComponent<Engine::RectTransform>()) rect->anchoredPosition = glm::vec2(hide.EndPos);
}

void CommonCanvasHandler::SetVisibility(PanelVisibility panelVisibility, Engine::Object& targetPanel) {
    auto* rect = targetPanel.GetComponent<Engine::RectTransform>();
    if (!rect) return;
    const VisibilityState& state = _visibilityStates[size_t(panelVisibility)];
    const VisibilityState& other = _visibilityStates[1 - size_t(panelVisibility)];
    // Only y is compared: Show ends at 0, Hide at -1500. Returning before the block matters, as no
    // sequence would follow to release touch.
    if (std::abs(rect->anchoredPosition.y - state.EndPos.y) < kAtRest) return;

    BlockTouch(true);
    targetPanel.SetActive(true);
    Engine::UIImage* background = nullptr;
    if (backgroundPanel) {
        backgroundPanel->SetActive(true);
        background = backgroundPanel->GetComponent<Engine::UIImage>();
        if (background) background->color = other.PanelColor;
    }
    // A hidden panel lies 1500 below, yet Show enters from 1500 above, so it jumps there first.
    rect->anchoredPosition = glm::vec2(state.StartPos);

    Engine::Sequence& sequence = Engine::Tweens::CreateSequence(object());
    // The panel may be destroyed during the slide, so the tween reaches it through a handle and
    // then skips the write.
    Engine::Handle<Engine::RectTransform> moved(rect);
    auto& slide = Engine::Tweens::To<glm::vec2>(
                      *rect, [moved] { return moved ? moved->anchoredPosition : glm::vec2(0); },
                      [moved](const glm::vec2& p) {
                          if (moved) moved->anchoredPosition = p;
                      },
                      glm::vec2(state.EndPos), AnimDuration)
                      .SetEase(panelVisibility == PanelVisibility::Show ? Engine::Ease::OutBack : Engine::Ease::InBack);
    sequence.Append(slide);
    if (background) sequence.Join(Engine::Tweens::Tint(*background, state.PanelColor, AnimDuration));
    if (panelVisibility == PanelVisibility::Hide) {
        Engine::Handle<Engine::Object> panel(&targetPanel), dim(backgroundPanel);
        // Appended after the slide, so that panel and background stay visible until it has ended.
        sequence.AppendCallback([panel, dim] {
            if (dim) dim->SetActive(false);
            if (panel) panel->SetActive(false);
        });
    }
    sequence.OnComplete([] { BlockTouch(false); });
}

void CommonCanvasHandler::Describe(Engine::Type<CommonCanvasHandler>& type) {
    type.Field("commonCanvas", &CommonCanvasHandler::commonCanvas)
        .Field("backgroundPanel", &CommonCanvasHandler::backgroundPanel);
}

}  // namespace KidsAppPlugin
