/*
 * Keeps an on/off snow setting in the preferences and tells listeners when it changes. A handler
 * raises the matching event at Start and again on each toggle, enable or disable, after storing
 * the new state. Snow objects look up a handler through a shared list of live ones, subscribe to
 * its events, and read the stored setting once for themselves.
 */
#include "KidsAppPlugin/Modules/ChristmasSnowHandler/ChristmasSnowHandler.h"

#include <algorithm>

#include "Engine/Graphics/SpriteRenderer.h"
#include "Engine/Platform/Preferences.h"
#include "Engine/Scene/Object.h"
#include "Engine/Tween/TransformTweens.h"
#include "Engine/UI/UIImage.h"

namespace KidsAppPlugin::Modules::ChristmasSnowHandler {
namespace {

constexpr float kEdgeOnDegrees = 90;

// Awake adds to this list and OnDestroy removes from it, so Find returns the earliest registered
// handler that is still there.
std::vector<ChristmasSnowHandler*>& Live() {
    static std::vector<ChristmasSnowHandler*> handlers;
    return handlers;
}

}  // namespace

bool ChristmasSnowHandler::IsSnowEnabled() {
    if (!Engine::Preferences::HasCurrent()) return true;
    // A stored value other than 0 counts as on.
    return Engine::Preferences::Current().GetInt(SnowPrefsKey, 1) != 0;
}

void ChristmasSnowHandler::Store(bool enabled) {
    if (Engine::Preferences::HasCurrent()) Engine::Preferences::Current().SetInt(SnowPrefsKey, enabled ? 1 : 0);
}

ChristmasSnowHandler* ChristmasSnowHandler::Find() { return Live().empty() ? nullptr : Live().front(); }

void ChristmasSnowHandler::Awake() {
    // Registration comes before the button test, so a handler without a button can still be found
    // and followed.
    Live().push_back(this);
    if (!snowButton) return;
    _snowButtonImage = &snowButton->object();
    snowButton->onClick.AddListener([this] { ToggleSnow(); }, lifetime());
}

void ChristmasSnowHandler::OnDestroy() { std::erase(Live(), this); }

void ChristmasSnowHandler::Start() {
    bool on = IsSnowEnabled();
    ShowSprite(on);
    (on ? onSnowEnabled : onSnowDisabled)();
}

void ChristmasSnowHandler::ShowSprite(bool enabled) {
    if (!_snowButtonImage) return;
    const auto& sprite = enabled ? snowEnabledSprite : snowDisabledSprite;
    if (auto* image = _snowButtonImage->GetComponent<Engine::UIImage>())
        image->sprite = sprite;
    else if (auto* renderer = _snowButtonImage->GetComponent<Engine::SpriteRenderer>())
        renderer->sprite = sprite;
}

void ChristmasSnowHandler::ToggleSnow() {
    // Read before Store below, because the tween's callback needs the state from before the tap.
    bool wasOn = IsSnowEnabled();
    if (Engine::Object* image = _snowButtonImage.get()) {
        Engine::Transform* t = &image->transform();
        // The handler may be destroyed during the first half of the flip, so the callback tests
        // this handle before using it.
        Engine::Handle<ChristmasSnowHandler> self(this);
        // At 90 degrees the picture is edge-on, which hides the change of sprite. Two halves of
        // 0.2 s make a flip of 0.4 s.
        Engine::Tweens::LocalRotate(*t, {0, kEdgeOnDegrees, 0}, FlipDuration)
            .SetEase(Engine::Ease::Linear)
            .OnComplete([self, t, wasOn] {
                if (self) self->ShowSprite(!wasOn);
                Engine::Tweens::LocalRotate(*t, glm::vec3(0), FlipDuration).SetEase(Engine::Ease::Linear);
            });
    }
    // The setting and the event do not wait for the flip, so the snow reacts at once while the
    // picture changes 0.2 s later.
    Store(!wasOn);
    (wasOn ? onSnowDisabled : onSnowEnabled)();
}

void ChristmasSnowHandler::EnableSnow() {
    Store(true);
    onSnowEnabled();
}

void ChristmasSnowHandler::DisableSnow() {
    Store(false);
    onSnowDisabled();
}

void ChristmasSnowHandler::Describe(Engine::Type<ChristmasSnowHandler>& type) {
    type.Event("onSnowEnabled", &ChristmasSnowHandler::onSnowEnabled)
        .Event("onSnowDisabled", &ChristmasSnowHandler::onSnowDisabled)
        .Field("snowEnabledSprite", &ChristmasSnowHandler::snowEnabledSprite)
        .Field("snowDisabledSprite", &ChristmasSnowHandler::snowDisabledSprite)
        .Field("snowButton", &ChristmasSnowHandler::snowButton)
        .Operation("ToggleSnow", &ChristmasSnowHandler::ToggleSnow)
        .Operation("EnableSnow", &ChristmasSnowHandler::EnableSnow)
        .Operation("DisableSnow", &ChristmasSnowHandler::DisableSnow);
}

void ChristmasSnowObject::Start() {
    if (ChristmasSnowHandler* handler = ChristmasSnowHandler::Find()) {
        Engine::Object* o = &object();
        handler->onSnowEnabled.AddListener([o] { o->SetActive(true); }, lifetime());
        handler->onSnowDisabled.AddListener([o] { o->SetActive(false); }, lifetime());
    }
    // The listeners hear later changes only. Applying the stored state here makes the result
    // independent of whether the handler's Start has already raised its event.
    object().SetActive(ChristmasSnowHandler::IsSnowEnabled());
}

}  // namespace KidsAppPlugin::Modules::ChristmasSnowHandler
