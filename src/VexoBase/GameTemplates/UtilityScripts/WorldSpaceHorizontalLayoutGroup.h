#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Scene/Type.h"

namespace VexoBase::GameTemplates::UtilityScripts {

/// Lays its children out `_itemSize` apart, centred on itself, whenever their count changes (checked each frame).
/// This one makes a row; its vertical twin a column.
class WorldSpaceHorizontalLayoutGroup : public Engine::Component {
public:
    float _itemSize = 0;

    void Update() override;
    void AlignItems();

    static void Describe(Engine::Type<WorldSpaceHorizontalLayoutGroup>& type);

protected:
    virtual glm::vec3 Axis() const { return {1, 0, 0}; }

private:
    int _childCount = 0;
};

}  // namespace VexoBase::GameTemplates::UtilityScripts
