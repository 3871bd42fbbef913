#pragma once

#include "Engine/Graphics/Renderer.h"
#include "Engine/Input/Pointer.h"
#include "Engine/Scene/Value.h"
#include "Engine/UI/RectTransform.h"

namespace Engine {

class Canvas;

/// Base of the UI graphics: drawn over its object's UI rectangle and, while `raycastTarget`, a Raycastable that stops
/// presses behind it even without a handler. Under a canvas it sorts by the canvas's layer and order, then in the
/// order of the tree (later siblings on top). It adds a RectTransform to its object when there is none.
class Graphic : public Renderer, public Raycastable {
public:
    Color color{1};
    Color* tint() override { return &color; }
    bool raycastTarget = true;

    RectTransform& rectTransform() const { return *rect_; }
    /// The nearest canvas above, or null.
    Canvas* canvas() const;

    SortKey sortKey() const override;
    std::pair<glm::vec2, glm::vec2> bounds() const override;
    void Draw(Renderer2D& out) override;

    bool HitTest(glm::vec2 world) const override;
    bool BlocksPointer() const override { return raycastTarget; }
    SortKey PickKey() const override { return sortKey(); }
    Component& AsComponent() override { return *this; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    static void Describe(Type<Graphic>& type);

protected:
    /// Draws the graphic over `r` (local units) under the object's matrix `m`.
    virtual void DrawGraphic(Renderer2D& out, const glm::mat4& m, const Rect& r) = 0;
    /// The corner radius that a shadow under it follows, in local units.
    virtual float cornerRadius() const { return 0; }
    /// How many of its local units one screen pixel spans under the main camera (1 without a camera).
    float localUnitsPerPixel() const;

private:
    friend class LayoutPass;
    RectTransform* rect_ = nullptr;
    int drawIndex_ = 0;
};

/// Straight-alpha colour to the premultiplied colour that the batcher blends.
inline glm::vec4 Premultiply(Color c) { return {c.r * c.a, c.g * c.a, c.b * c.a, c.a}; }

}  // namespace Engine
