#pragma once

#include <memory>

#include "Engine/UI/Graphic.h"

namespace Engine {

class Texture;

/// A flat rounded square in a colour, filling its UI rectangle; no sprite needed.
class Shape : public Graphic {
public:
    float radius = 20;  // of the corners, in local units; at most half the shorter side

    static void Describe(Type<Shape>& type);

protected:
    void DrawGraphic(Renderer2D& out, const glm::mat4& m, const Rect& r) override;
    float cornerRadius() const override;

private:
    std::shared_ptr<Texture> picture_;
};

}  // namespace Engine
