/*
 * Keeps scene objects for later use: `PutObject` files one under a name and hides it, and
 * `GetObject` hands it back and frees the name.
 */
#include "VexoBase/Core/SceneObjectPool.h"

#include "Engine/Scene/Object.h"

namespace VexoBase::Core::Scripts {

bool SceneObjectPool::PutObject(const std::string& objectName, Engine::Object& parked) {
    auto found = _pool.find(objectName);
    // An entry whose object has since been destroyed does not block the name; it is overwritten
    // below.
    if (found != _pool.end() && found->second) return false;
    _pool[objectName] = &parked;
    parked.SetParent(&object());
    parked.SetActive(false);
    return true;
}

Engine::Object* SceneObjectPool::GetObject(const std::string& gameObjectName) {
    auto found = _pool.find(gameObjectName);
    if (found == _pool.end()) return nullptr;
    Engine::Object* taken = found->second.get();
    _pool.erase(found);
    if (taken) taken->SetParent(nullptr);
    return taken;
}

}  // namespace VexoBase::Core::Scripts
