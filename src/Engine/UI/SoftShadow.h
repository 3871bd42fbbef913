#pragma once

#include <memory>

#include "Engine/Scene/Component.h"
#include "Engine/Scene/Type.h"
#include "Engine/Scene/Value.h"
#include "Engine/UI/RectTransform.h"

namespace Engine {

class Renderer2D;
class Texture;

/// One soft shadow under the UI graphic on its object, as the look has it: the graphic's shape, moved down by
/// `distance` and blurred over `size` (canvas units), drawn just before the graphic.
class SoftShadow : public Component {
public:
    float size = 10;
    float distance = 5;
    Color color{0.231f, 0.184f, 0.29f, 0.3f};  // ink, faint

    /// Called by the graphic; `opacity` is the graphic's own alpha.
    void DrawUnder(Renderer2D& out, const glm::mat4& m, const Rect& r, float cornerRadius, float opacity);

    static void Describe(Type<SoftShadow>& type);

private:
    std::shared_ptr<Texture> picture_;
};

}  // namespace Engine
