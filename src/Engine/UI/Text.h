#pragma once

#include <memory>
#include <string>

#include "Engine/Graphics/Font.h"
#include "Engine/UI/Graphic.h"

namespace Engine {

class FontAsset;

enum class TextAnchor {
    UpperLeft = 0,
    UpperCenter = 1,
    UpperRight = 2,
    MiddleLeft = 3,
    MiddleCenter = 4,
    MiddleRight = 5,
    LowerLeft = 6,
    LowerCenter = 7,
    LowerRight = 8
};

/// A label in its UI rectangle, drawn through a font at the screen's own pixel size so that it stays sharp. Without
/// a font it takes Quicksand Bold from the catalogue. `fontSize` is in local units; with `wrap` lines break at words
/// to the rectangle's width; with `bestFit` the size is the largest from `minSize` to `maxSize` that fits the
/// rectangle. Text that does not fit overflows; nothing is clipped.
class Text : public Graphic {
public:
    std::shared_ptr<FontAsset> font;
    std::string text;
    float fontSize = 40;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = true;
    bool bestFit = false;
    float minSize = 10, maxSize = 40;

    void SetText(std::string value) { text = std::move(value); }
    /// The size of the text on one line at `fontSize`, in local units; zero without a font.
    glm::vec2 preferredSize();

    static void Describe(Type<Text>& type);

    static constexpr const char* kDefaultFont = "Quicksand-Bold";

protected:
    void DrawGraphic(Renderer2D& out, const glm::mat4& m, const Rect& r) override;

private:
    Font* ResolveFont();
    /// The pixel size to draw at: `fontSize`, or the best fit.
    int PixelSize(Font& f, const Rect& r, float pixelsPerUnit);

    std::shared_ptr<FontAsset> fallback_;
    TextImage image_;  // kept until the next draw: the batcher holds only a pointer
    struct FitKey {
        std::string text;
        glm::vec2 size{0};
        float pixelsPerUnit = 0;
        float minSize = 0, maxSize = 0;
        bool wrap = false;
        bool operator==(const FitKey&) const = default;
    } fitKey_;
    int fitPixels_ = 0;
};

}  // namespace Engine
