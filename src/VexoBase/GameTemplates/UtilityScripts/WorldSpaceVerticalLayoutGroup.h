#pragma once

#include "VexoBase/GameTemplates/UtilityScripts/WorldSpaceHorizontalLayoutGroup.h"

namespace VexoBase::GameTemplates::UtilityScripts {

/// The column twin of the row layout: child 0 lowest.
class WorldSpaceVerticalLayoutGroup : public WorldSpaceHorizontalLayoutGroup {
public:
    static void Describe(Engine::Type<WorldSpaceVerticalLayoutGroup>& type) {
        type.Base<WorldSpaceHorizontalLayoutGroup>();
    }

protected:
    glm::vec3 Axis() const override { return {0, 1, 0}; }
};

}  // namespace VexoBase::GameTemplates::UtilityScripts
