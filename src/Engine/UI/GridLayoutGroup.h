#pragma once

#include "Engine/UI/LayoutGroup.h"

namespace Engine {

enum class GridAxis { Horizontal = 0, Vertical = 1 };
enum class GridConstraint { Flexible = 0, FixedColumnCount = 1, FixedRowCount = 2 };

/// Its children in cells of `cellSize`, `spacing` apart, filled along `startAxis` from the top-left. The column count
/// is as many as fit (Flexible) or fixed by `constraintCount`.
class GridLayoutGroup : public LayoutGroup {
public:
    glm::vec2 cellSize{100};
    glm::vec2 spacing{0};
    GridAxis startAxis = GridAxis::Horizontal;
    GridConstraint constraint = GridConstraint::Flexible;
    int constraintCount = 2;

    void Arrange(RectTransform& self) override;
    glm::vec2 PreferredSize(RectTransform& self) override;

    static void Describe(Type<GridLayoutGroup>& type);

private:
    /// Columns and rows for `count` children in `self`.
    glm::ivec2 Shape(const RectTransform& self, int count) const;
};

}  // namespace Engine
