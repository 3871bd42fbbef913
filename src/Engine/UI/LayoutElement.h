#pragma once

#include <glm/glm.hpp>

#include "Engine/Scene/Component.h"
#include "Engine/Scene/Type.h"

namespace Engine {

class RectTransform;

/// What a layout group should make of its object: a size it prefers (negative: none), a share of spare room, or
/// to leave it out.
class LayoutElement : public Component {
public:
    bool ignoreLayout = false;
    float preferredWidth = -1, preferredHeight = -1;
    float flexibleWidth = -1, flexibleHeight = -1;

    /// The size a layout gives `rt`: its element's preference, its own group's or label's, else its size now.
    static glm::vec2 PreferredSize(RectTransform& rt);
    /// Its share of spare room on each axis (0 without an element).
    static glm::vec2 Flexible(const RectTransform& rt);
    /// Whether a layout group should place it.
    static bool Takes(const RectTransform& rt);

    static void Describe(Type<LayoutElement>& type);
};

}  // namespace Engine
