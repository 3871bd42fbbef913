/*
 * Lays children out in equal cells. `Shape` turns the child count and the constraint into columns
 * and rows, which `PreferredSize` uses to measure the grid and `Arrange` to assign cells. Both
 * count the children that `Children` lets through, so measuring and placing agree.
 */
#include "Engine/UI/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "Engine/UI/RectTransform.h"

namespace Engine {

glm::ivec2 GridLayoutGroup::Shape(const RectTransform& self, int count) const {
    // Raising both to at least 1 keeps the divisions and the clamp below valid; an empty grid is
    // therefore measured as having at least one cell.
    int n = std::max(count, 1), fixed = std::max(constraintCount, 1);
    int columns;
    if (constraint == GridConstraint::FixedColumnCount) {
        columns = fixed;
    } else if (constraint == GridConstraint::FixedRowCount) {
        columns = (n + fixed - 1) / fixed;
    } else {
        float width = self.rect().size.x - padding.left - padding.right;
        float step = cellSize.x + spacing.x;
        // n columns need only n - 1 gaps, so one spacing is added to the width first: width 320,
        // cells of 100 and spacing 10 give 330 / 110 = 3. The 0.001 keeps rounding from losing a
        // column that just fits.
        columns = step > 0 ? int(std::floor((width + spacing.x + 0.001f) / step)) : n;
    }
    columns = std::clamp(columns, 1, n);
    // Rounds up, so a part-filled last row counts: 5 children in 3 columns take 2 rows.
    int rows = constraint == GridConstraint::FixedRowCount ? fixed : (n + columns - 1) / columns;
    return {columns, rows};
}

glm::vec2 GridLayoutGroup::PreferredSize(RectTransform& self) {
    glm::ivec2 shape = Shape(self, int(Children(self).size()));
    glm::vec2 cells = glm::vec2(shape) * cellSize + glm::max(glm::vec2(shape) - 1.0f, glm::vec2(0)) * spacing;
    return cells + glm::vec2(padding.left + padding.right, padding.top + padding.bottom);
}

void GridLayoutGroup::Arrange(RectTransform& self) {
    const auto& children = Children(self);
    if (children.empty()) return;
    glm::ivec2 shape = Shape(self, int(children.size()));
    int count = int(children.size());
    // The block actually used, for alignment.
    glm::ivec2 used = startAxis == GridAxis::Horizontal
                          ? glm::ivec2(std::min(shape.x, count), (count + shape.x - 1) / shape.x)
                          : glm::ivec2((count + shape.y - 1) / shape.y, std::min(shape.y, count));
    glm::vec2 block = glm::vec2(used) * cellSize + glm::vec2(used - 1) * spacing;
    glm::vec2 room = self.rect().size - glm::vec2(padding.left + padding.right, padding.top + padding.bottom);
    // Negative when the block is larger than the room, so the overflow is also shared out by the
    // alignment.
    glm::vec2 start = (room - block) * AlignmentFraction();
    for (int i = 0; i < count; ++i) {
        // With 3 columns, child 4 goes to column 1, row 1; filling vertically with 2 rows, it goes
        // to column 2, row 0.
        glm::ivec2 cell = startAxis == GridAxis::Horizontal ? glm::ivec2(i % shape.x, i / shape.x)
                                                            : glm::ivec2(i / shape.y, i % shape.y);
        Place(*children[i], start + glm::vec2(cell) * (cellSize + spacing), cellSize, glm::bvec2(true));
    }
}

void GridLayoutGroup::Describe(Type<GridLayoutGroup>& type) {
    type.Base<LayoutGroup>()
        .Field("cellSize", &GridLayoutGroup::cellSize)
        .Field("spacing", &GridLayoutGroup::spacing)
        .Field("startAxis", &GridLayoutGroup::startAxis)
        .Field("constraint", &GridLayoutGroup::constraint)
        .Field("constraintCount", &GridLayoutGroup::constraintCount);
}

}  // namespace Engine
