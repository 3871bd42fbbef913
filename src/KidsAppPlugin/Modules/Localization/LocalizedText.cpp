/*
 * Replaces a label's text at Start with the localised one, calling BindHandlers before the lookup
 * and passing the present text as the default.
 */
#include "KidsAppPlugin/Modules/Localization/LocalizedText.h"

#include "KidsAppPlugin/PluginManager.h"

namespace VexoPlugin::Modules::Localization {

void LocalizedText::Start() {
    auto* label = object().GetComponent<Engine::Text>();
    PluginManager* facade = PluginManager::Instance();
    if (!label || !facade) return;
    facade->BindHandlers();
    label->text = facade->GetLocalizedText(key, label->text);
}

}  // namespace VexoPlugin::Modules::Localization
