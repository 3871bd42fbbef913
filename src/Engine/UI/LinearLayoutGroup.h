#pragma once

#include "Engine/UI/LayoutGroup.h"

namespace Engine {

/// Children in a row (axis 0) or a column (axis 1), `spacing` apart. With `childControl...` it sets their sizes to
/// what they prefer; with `childForceExpand...` they share the spare room (by their flexible weights when any is
/// set).
class LinearLayoutGroup : public LayoutGroup {
public:
    float spacing = 0;
    bool childControlWidth = false, childControlHeight = false;
    bool childForceExpandWidth = true, childForceExpandHeight = true;

    explicit LinearLayoutGroup(int axis) : axis_(axis) {}

    void Arrange(RectTransform& self) override;
    glm::vec2 PreferredSize(RectTransform& self) override;

    static void Describe(Type<LinearLayoutGroup>& type);

private:
    /// The children's sizes, in a buffer that the next call refills.
    const std::vector<glm::vec2>& Sizes(const std::vector<RectTransform*>& children) const;

    mutable std::vector<glm::vec2> sizes_;
    std::vector<float> weights_;
    int axis_;
};

}  // namespace Engine
