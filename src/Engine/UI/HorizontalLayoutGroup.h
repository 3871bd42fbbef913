#pragma once

#include "Engine/UI/LinearLayoutGroup.h"

namespace Engine {

/// Its children in a row.
class HorizontalLayoutGroup : public LinearLayoutGroup {
public:
    HorizontalLayoutGroup() : LinearLayoutGroup(0) {}
    static void Describe(Type<HorizontalLayoutGroup>& type) { type.Base<LinearLayoutGroup>(); }
};

}  // namespace Engine
