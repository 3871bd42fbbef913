/*
 * Fills in a button made from a template; each setter does nothing when the part it needs is not
 * set, so a template may leave parts out.
 */
#include "VexoBase/MainApp/SelectionButtonHandler.h"

namespace VexoBase::MainApp {

void SelectionButtonHandler::SetThumbnail(std::shared_ptr<Engine::Sprite> sprite) {
    if (_thumbnailImage) _thumbnailImage->sprite = std::move(sprite);
}

void SelectionButtonHandler::SetTitle(const std::string& text) {
    if (_title) _title->text = text;
}

// Old listeners go first, so calling this twice leaves one action and not two. The new one is
// registered with this component's lifetime().
void SelectionButtonHandler::SetAction(std::function<void()> action) {
    if (!_button) return;
    _button->onClick.RemoveAllListeners();
    _button->onClick.AddListener(std::move(action), lifetime());
}

void SelectionButtonHandler::Describe(Engine::Type<SelectionButtonHandler>& type) {
    type.Field("_button", &SelectionButtonHandler::_button)
        .Field("_thumbnailImage", &SelectionButtonHandler::_thumbnailImage)
        .Field("_title", &SelectionButtonHandler::_title);
}

}  // namespace VexoBase::MainApp
