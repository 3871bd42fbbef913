/*
 * The first trigger entry sets a latch and starts a routine that walks the body list with a short
 * random wait between entries.
 */
#include "_SuperMarket/Scripts/ObjectSpawner.h"

#include "Engine/Core/Random.h"

namespace SuperMarket {

void ObjectSpawner::OnTriggerEnter2D(Engine::Collider2D&) {
    if (_processed) return;
    _processed = true;
    StartRoutine(Release());
}

Engine::Routine ObjectSpawner::Release() {
    Engine::Random& random = Engine::Random::Shared();
    for (size_t i = 0; i < _bodies.size(); ++i) {
        if (Engine::Rigidbody2D* body = _bodies[i].get()) {
            body->bodyType = Engine::RigidbodyType2D::Dynamic;
            float d = random.Range(_minDeviation, _maxDeviation);
            body->AddForce(glm::vec2(d * _force, -_force), Engine::ForceMode2D::Impulse);
        }
        // An empty handle still takes its pause; the last entry has none, so three entries give
        // two waits.
        if (i + 1 < _bodies.size()) co_await Engine::Seconds(random.Range(kPauseMin, kPauseMax));
    }
}

}  // namespace SuperMarket
