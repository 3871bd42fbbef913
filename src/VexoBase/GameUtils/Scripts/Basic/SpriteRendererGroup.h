#pragma once

#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "Engine/Graphics/SpriteRenderer.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Type.h"

namespace VexoBase::GameUtils::Scripts {

/// Treats the sprites of an item as one. Reading a property looks at the first renderer; writing one and the
/// operations act on every renderer.
class SpriteRendererGroup : public Engine::Component {
public:
    std::vector<Engine::Handle<Engine::SpriteRenderer>> spriteRenderers;
    bool populateOnStart = false;

    /// The creation step: takes the sorting group of its object and, with `populateOnStart`, fills the list.
    void Awake() override;

    bool Enabled() const;
    /// Switches every renderer (the component itself stays as it is).
    void SetRenderersEnabled(bool enabled);
    float Alpha() const;
    /// Keeps each renderer's red, green and blue.
    void SetAlpha(float alpha);
    glm::vec4 Color() const;
    void SetColor(glm::vec4 color);
    std::string SortingLayer() const;
    /// Every renderer, and the sorting group when there is one.
    void SetSortingLayer(std::string name);
    int SortingOrder() const;
    /// Every renderer, not the sorting group.
    void SetSortingOrder(int order);

    void FadeIn(float duration);
    void FadeIn(float duration, float fromAlpha, float toAlpha);
    void FadeOut(float duration);
    void DoColor(glm::vec4 color, float duration);
    /// Refills the list with every sprite renderer of the object and all its descendants.
    void PopulateSpriteRenderersWithChildren();

    static void Describe(Engine::Type<SpriteRendererGroup>& type);

private:
    Engine::SpriteRenderer* First() const;
    template <class F>
    void Each(F&& f) {
        for (auto& r : spriteRenderers)
            if (r) f(*r);
    }
    void FadeTo(float alpha, float duration);

    bool _useSortingGroup = false;
    Engine::Handle<Engine::SortingGroup> _sortingGroup;
};

}  // namespace VexoBase::GameUtils::Scripts
