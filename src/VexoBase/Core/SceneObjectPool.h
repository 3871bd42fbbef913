#pragma once

#include <map>
#include <string>

#include "Engine/Scene/Type.h"
#include "QRV/GameUtils/SingletonBehaviour.h"

namespace VexoBase::Core::Scripts {

/// Parks objects by name under its own object, inactive, until they are taken back or the scene unloads.
class SceneObjectPool : public QRV::GameUtils::SingletonBehaviour<SceneObjectPool> {
public:
    /// False when the name is parked already; then the object stays where it is.
    bool PutObject(const std::string& objectName, Engine::Object& object);
    /// Takes the object out, detached and still inactive; null when nothing is parked under the name.
    Engine::Object* GetObject(const std::string& gameObjectName);

    static void Describe(Engine::Type<SceneObjectPool>&) {}

private:
    std::map<std::string, Engine::Handle<Engine::Object>> _pool;
};

}  // namespace VexoBase::Core::Scripts
