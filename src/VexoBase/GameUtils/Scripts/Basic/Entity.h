#pragma once

#include <string>
#include <vector>

#include "Engine/Physics/Collider2D.h"
#include "Engine/Physics/Physics2D.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Object.h"
#include "Engine/Scene/Type.h"

namespace VexoBase::GameUtils::Scripts {

/// Base of every interactive item of the kit: a category (`tagToCompare`) and a second collider on a child named
/// "Interaction Collider" on the layer "Interaction Layer", through which items find each other. Overlap queries of
/// the kit run from that collider and so see only other items' interaction colliders.
class Entity : public Engine::Component {
public:
    static constexpr const char* InteractionColliderName = "Interaction Collider";
    static constexpr const char* InteractionLayerName = "Interaction Layer";

    std::string tagToCompare;

    /// The creation step: caches the touch collider and transform, builds the contact filter and adds the
    /// interaction collider. Subclasses that override it run it first.
    void Awake() override;
    /// Enables or disables both the touch and the interaction collider.
    virtual void SetColliderActive(bool active);

    void AddInteractionCollider();
    /// The first collider of the object or a descendant whose object is named "Interaction Collider", or null.
    Engine::Collider2D* GetInteractionCollider() const;
    Engine::Collider2D* GetTouchCollider() const { return _touchCollider2D.get(); }
    void SetTagToCompare(std::string tag) { tagToCompare = std::move(tag); }
    const std::string& GetTagToCompare() const { return tagToCompare; }
    /// Destroys its object.
    void SelfDestroy();

    /// The interaction collider cached at creation (null when the item has none).
    Engine::Collider2D* interactionCollider() const { return _interactionCollider2D.get(); }
    const Engine::ContactFilter2D& contactFilter() const { return _contactFilter; }

    /// The components of type T on the parents of the interaction colliders that overlap this one's now, in
    /// query order (one entry for each hit that has one).
    template <class T>
    std::vector<T*> OverlappingEntities() const;

    static void Describe(Engine::Type<Entity>& type);

protected:
    Engine::Transform* thisTransform = nullptr;
    Engine::Handle<Engine::Collider2D> _touchCollider2D;
    Engine::Handle<Engine::Collider2D> _interactionCollider2D;
    std::uint32_t _interactionLayer = 0;  // the mask of the interaction layer
    Engine::ContactFilter2D _contactFilter;
};

template <class T>
std::vector<T*> Entity::OverlappingEntities() const {
    std::vector<T*> found;
    Engine::Collider2D* own = interactionCollider();
    if (!own || !own->isActiveAndEnabled()) return found;
    std::vector<Engine::Collider2D*> hits;
    own->OverlapCollider(_contactFilter, hits);
    for (Engine::Collider2D* hit : hits) {
        Engine::Object* parent = hit->object().parent();
        if (!parent) continue;
        if (T* entity = parent->GetComponent<T>()) found.push_back(entity);
    }
    return found;
}

}  // namespace VexoBase::GameUtils::Scripts
