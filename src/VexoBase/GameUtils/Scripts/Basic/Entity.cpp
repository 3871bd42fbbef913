/*
 * Gives an item its second collider: on creation it caches the touch collider, builds the filter
 * for overlap queries, then finds or makes a child that carries a copy of the touch collider on
 * the interaction layer. The cached handles serve both the switching of colliders and the overlap
 * query in the header, so Awake has to run before either has an effect.
 */
#include "VexoBase/GameUtils/Scripts/Basic/Entity.h"

#include "Engine/Physics/PolygonCollider2D.h"
#include "Engine/Scene/Loader.h"
#include "Library/Extensions/Extensions.h"

namespace VexoBase::GameUtils::Scripts {

void Entity::Awake() {
    thisTransform = &transform();
    _touchCollider2D = object().GetComponent<Engine::Collider2D>();
    // The filter wants a bit mask while SetLayer wants the index: an index of 8 would give the
    // mask 256 here.
    _interactionLayer = 1u << Engine::LayerFromName(InteractionLayerName);
    _contactFilter = Engine::ContactFilter2D{};
    _contactFilter.SetLayerMask(_interactionLayer);
    _contactFilter.useTriggers = false;
    // Comes after the touch collider is cached, because the copy is made from it.
    AddInteractionCollider();
}

void Entity::AddInteractionCollider() {
    // A collider already present is reused, so running this twice adds no second child.
    if (Engine::Collider2D* existing = GetInteractionCollider()) {
        _interactionCollider2D = existing;
        return;
    }
    Engine::Collider2D* touch = _touchCollider2D.get();
    if (!touch) return;
    auto* box = dynamic_cast<Engine::BoxCollider2D*>(touch);
    auto* circle = dynamic_cast<Engine::CircleCollider2D*>(touch);
    auto* polygon = dynamic_cast<Engine::PolygonCollider2D*>(touch);
    // Other shapes are not copied; such an item has no interaction collider and its overlap query
    // returns an empty list.
    if (!box && !circle && !polygon) return;
    // The touch collider may not have fitted itself to its sprite yet when it stands after this component.
    if (box && box->size.x < 0) box->Awake();
    if (polygon && polygon->paths.empty()) polygon->Awake();

    Engine::Object* child = Engine::Object::Create(InteractionColliderName, &object());
    child->transform().SetLocalPosition(glm::vec3(0));
    child->transform().SetRotation(transform().rotation());
    child->transform().SetLocalScale(glm::vec3(1));
    child->SetLayer(Engine::LayerFromName(InteractionLayerName));
    Engine::Collider2D* made = nullptr;
    if (box) {
        auto* copy = child->AddComponent<Engine::BoxCollider2D>();
        Library::Extensions::Collider2DExtension::CopyFrom(*copy, *box);
        made = copy;
    } else if (circle) {
        auto* copy = child->AddComponent<Engine::CircleCollider2D>();
        Library::Extensions::Collider2DExtension::CopyFrom(*copy, *circle);
        made = copy;
    } else {
        auto* copy = child->AddComponent<Engine::PolygonCollider2D>();
        Library::Extensions::Collider2DExtension::CopyFrom(*copy, *polygon);
        made = copy;
    }
    _interactionCollider2D = made;
}

Engine::Collider2D* Entity::GetInteractionCollider() const {
    std::vector<Engine::Object*> stack{&object()};
    while (!stack.empty()) {
        Engine::Object* o = stack.back();
        stack.pop_back();
        if (o->name() == InteractionColliderName)
            if (auto* c = o->GetComponent<Engine::Collider2D>()) return c;
        // Pushed in reverse so that the first child is popped first: for children A and B, A and
        // its whole subtree are searched before B.
        for (auto it = o->children().rbegin(); it != o->children().rend(); ++it) stack.push_back(it->get());
    }
    return nullptr;
}

void Entity::SetColliderActive(bool active) {
    if (auto* touch = _touchCollider2D.get()) touch->SetEnabled(active);
    if (auto* interaction = _interactionCollider2D.get()) interaction->SetEnabled(active);
}

void Entity::SelfDestroy() { Engine::Object::Destroy(&object()); }

void Entity::Describe(Engine::Type<Entity>& type) {
    type.Field("tagToCompare", &Entity::tagToCompare)
        .Operation("SetTagToCompare", &Entity::SetTagToCompare)
        .Operation("SetColliderActive", &Entity::SetColliderActive)
        .Operation("SelfDestroy", &Entity::SelfDestroy);
}

}  // namespace VexoBase::GameUtils::Scripts
