#pragma once

#include <memory>

#include "Engine/UI/Graphic.h"

namespace Engine {

class Material;
class Sprite;

enum class ImageType { Simple = 0, Sliced = 1, Filled = 2 };
enum class FillMethod { Horizontal = 0, Vertical = 1, Radial360 = 2 };

/// A sprite over its UI rectangle (white without one), tinted by `color`. Sliced keeps the sprite's border at its
/// size (one local unit for each pixel at 100 a unit); filled shows `fillAmount` of it, from the left or bottom
/// (`fillOrigin` 0) or the right or top (1), or clockwise from the top for the radial fill. Data names it "Image".
class UIImage : public Graphic {
public:
    std::shared_ptr<Sprite> sprite;
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    float fillAmount = 1;
    int fillOrigin = 0;
    bool preserveAspect = false;
    /// Draws with the default sprite material when empty; the sprite's texture is its `_MainTex`.
    std::shared_ptr<Material> material;

    static void Describe(Type<UIImage>& type);

protected:
    void DrawGraphic(Renderer2D& out, const glm::mat4& m, const Rect& r) override;
    void ReadAhead() const override;

private:
    void DrawSliced(Renderer2D& out, const glm::mat4& m, const Rect& r, const glm::vec4& c);
    void DrawFilled(Renderer2D& out, const glm::mat4& m, const Rect& r, const glm::vec4& c);
    void DrawRadial(Renderer2D& out, const glm::mat4& m, const Rect& r, const glm::vec4& c);
};

}  // namespace Engine
