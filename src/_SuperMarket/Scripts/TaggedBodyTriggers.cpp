/*
 * Filters trigger contacts: the event receives the other collider only if that collider's object
 * holds this component with an equal tag.
 */
#include "_SuperMarket/Scripts/TaggedBodyTriggers.h"

#include "Engine/Scene/Object.h"

namespace SuperMarket {

void TaggedBodyTriggers::Relay(Engine::Collider2D& other, Engine::Event<Engine::Collider2D*>& event) {
    auto* theirs = other.object().GetComponent<TaggedBodyTriggers>();
    if (theirs && theirs->_tagToCompare == _tagToCompare) event(&other);
}

}  // namespace SuperMarket
