#pragma once

#include "Engine/UI/LinearLayoutGroup.h"

namespace Engine {

/// Its children in a column.
class VerticalLayoutGroup : public LinearLayoutGroup {
public:
    VerticalLayoutGroup() : LinearLayoutGroup(1) {}
    static void Describe(Type<VerticalLayoutGroup>& type) { type.Base<LinearLayoutGroup>(); }
};

}  // namespace Engine
