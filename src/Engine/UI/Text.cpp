/*
 * Renders a string to an image at screen resolution and draws it as one quad placed in the UI
 * rectangle. Drawing finds a font, picks a pixel size, renders, then scales the image back to
 * local units and aligns it. Sizes in local units and in pixels are linked by
 * localUnitsPerPixel().
 */
#include "Engine/UI/Text.h"

#include <algorithm>
#include <cmath>

#include "Engine/Graphics/FontAsset.h"
#include "Engine/Graphics/Renderer2D.h"
#include "Engine/Graphics/Texture.h"
#include "Engine/Scene/Loader.h"

namespace Engine {
namespace {

constexpr int kMinPixels = 4, kMaxPixels = 400;  // pixel sizes a font is opened at

// Anchors run row by row with three columns: 5 % 3 = 2 is the right column, and 5 / 3 = 1 the
// middle row.
TextAlignment Horizontal(TextAnchor a) {
    int column = int(a) % 3;
    return column == 0 ? TextAlignment::Left : column == 1 ? TextAlignment::Center : TextAlignment::Right;
}

int ClampPixels(float px) { return std::clamp(int(std::lround(px)), kMinPixels, kMaxPixels); }

}  // namespace

// The text's own font wins. The default is loaded on first need and kept; a failed load leaves
// `fallback_` empty, so the next call tries again. The result may be null.
Font* Text::ResolveFont() {
    if (font && font->font) return font->font.get();
    if (!fallback_) {
        auto& env = Loader::DefaultEnvironment();
        if (env.loadAsset) fallback_ = std::dynamic_pointer_cast<FontAsset>(env.loadAsset("Font", kDefaultFont));
    }
    return fallback_ && fallback_->font ? fallback_->font.get() : nullptr;
}

int Text::PixelSize(Font& f, const Rect& r, float pixelsPerUnit) {
    if (!bestFit) return ClampPixels(fontSize * pixelsPerUnit);
    FitKey key{text, r.size, pixelsPerUnit, minSize, maxSize, wrap};
    // Fitting renders the text several times, so the last answer is reused while its inputs stay
    // the same.
    if (key == fitKey_ && fitPixels_ > 0) return fitPixels_;
    int lo = ClampPixels(minSize * pixelsPerUnit), hi = ClampPixels(maxSize * pixelsPerUnit);
    int wrapWidth = wrap ? int(r.size.x * pixelsPerUnit) : 0;
    glm::vec2 room = r.size * pixelsPerUnit;
    // The largest size that fits; the smallest when none does.
    while (lo < hi) {
        // Rounds up so the range always shrinks: for 10 and 11 it tries 11, whereas rounding down
        // would try 10 and repeat forever.
        int mid = (lo + hi + 1) / 2;
        TextImage probe = f.Render(text, mid, wrapWidth, Horizontal(alignment));
        // One pixel of tolerance absorbs rounding of the image size.
        if (float(probe.size.x) <= room.x + 1 && float(probe.size.y) <= room.y + 1)
            lo = mid;
        else
            hi = mid - 1;
    }
    fitKey_ = key;
    fitPixels_ = lo;
    return lo;
}

glm::vec2 Text::preferredSize() {
    Font* f = ResolveFont();
    if (!f || text.empty()) return glm::vec2(0);
    int px = ClampPixels(fontSize * (1 / localUnitsPerPixel()));
    // Measures without wrapping and scales back: size 20 at 2 pixels per unit renders at 40, so an
    // image 200 pixels wide counts as 100 units.
    return glm::vec2(f->Render(text, px).size) * (fontSize / float(px));
}

void Text::DrawGraphic(Renderer2D& out, const glm::mat4& m, const Rect& r) {
    Font* f = ResolveFont();
    if (!f || text.empty() || color.a <= 0) return;
    float pixelsPerUnit = 1 / localUnitsPerPixel();
    int px = PixelSize(*f, r, pixelsPerUnit);
    // At least 1, because 0 stands for no wrapping.
    int wrapWidth = wrap ? std::max(1, int(r.size.x * pixelsPerUnit)) : 0;
    // Stored in a member because the draw state below takes just a raw texture pointer.
    image_ = f->Render(text, px, wrapWidth, Horizontal(alignment));
    if (!image_.texture) return;
    // Glyphs drawn at `px` pixels stand for the size asked in local units.
    float size = bestFit ? float(px) / pixelsPerUnit : fontSize;
    // Scaling by the pixel size really used keeps the text at its asked size even when that was
    // clamped: size 20 at 0.1 pixels per unit renders at 4 instead of 2, and each pixel then
    // covers 5 units.
    glm::vec2 extent = glm::vec2(image_.size) * (size / float(px));
    int column = int(alignment) % 3, row = int(alignment) / 3;
    float x = column == 0 ? r.min.x : column == 1 ? r.center().x - extent.x / 2 : r.max().x - extent.x;
    // The y axis points up, so the top row hangs from the rectangle's maximum y.
    float y = row == 0 ? r.max().y - extent.y : row == 1 ? r.center().y - extent.y / 2 : r.min.y;
    glm::vec2 lo(x, y), hi = lo + extent;
    std::array<glm::vec2, 4> corners = {glm::vec2(m * glm::vec4(lo, 0, 1)), glm::vec2(m * glm::vec4(hi.x, lo.y, 0, 1)),
                                        glm::vec2(m * glm::vec4(hi, 0, 1)), glm::vec2(m * glm::vec4(lo.x, hi.y, 0, 1))};
    DrawState state;
    state.texture = image_.texture.get();
    out.DrawQuad(corners, {0, 0, 1, 1}, Premultiply(color), state);
}

void Text::Describe(Type<Text>& type) {
    type.Base<Graphic>()
        .Field("font", &Text::font)
        .Field("text", &Text::text)
        .Field("fontSize", &Text::fontSize)
        .Field("alignment", &Text::alignment)
        .Field("wrap", &Text::wrap)
        .Field("bestFit", &Text::bestFit)
        .Field("minSize", &Text::minSize)
        .Field("maxSize", &Text::maxSize)
        .Operation("SetText", &Text::SetText);
}

}  // namespace Engine
