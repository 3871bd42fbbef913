#pragma once

#include <string>

#include "Engine/Scene/Type.h"
#include "Engine/UI/Text.h"

namespace VexoPlugin::Modules::Localization {

/// Puts the text of `key` from the localisation table into the label on its object when first active; the label's
/// own text stays when the table has none.
class LocalizedText : public Engine::Component {
public:
    std::string key;

    void Start() override;

    static void Describe(Engine::Type<LocalizedText>& type) { type.Field("key", &LocalizedText::key); }
};

}  // namespace VexoPlugin::Modules::Localization
