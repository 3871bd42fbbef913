#pragma once

#include <functional>
#include <memory>
#include <string>

#include "Engine/Graphics/Sprite.h"
#include "Engine/Scene/Type.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/UIImage.h"

namespace VexoBase::MainApp {

/// A button that the older JSON-built screens make from a template: a picture, a title and one action.
class SelectionButtonHandler : public Engine::Component {
public:
    Engine::Handle<Engine::Button> _button;
    Engine::Handle<Engine::UIImage> _thumbnailImage;
    Engine::Handle<Engine::Text> _title;

    void SetThumbnail(std::shared_ptr<Engine::Sprite> sprite);
    void SetTitle(const std::string& text);
    /// Replaces every click listener by `action`.
    void SetAction(std::function<void()> action);

    static void Describe(Engine::Type<SelectionButtonHandler>& type);
};

/// The sub-selection screens' twin of the selection button.
class SubSelectionButtonHandler : public SelectionButtonHandler {
public:
    static void Describe(Engine::Type<SubSelectionButtonHandler>& type) { type.Base<SelectionButtonHandler>(); }
};

}  // namespace VexoBase::MainApp
