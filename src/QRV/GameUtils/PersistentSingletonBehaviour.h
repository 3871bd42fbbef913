#pragma once

#include <string>

#include "Engine/Core/Log.h"
#include "Engine/Scene/Object.h"
#include "QRV/GameUtils/GameUtils.h"

namespace QRV::GameUtils {

/// A singleton that survives scene loads; the first one wins and later copies destroy their objects. Asking for
/// `Instance()` when there is none makes one on a new root object.
template <class T>
class PersistentSingletonBehaviour : public Engine::Component {
public:
    static T* Instance() {
        if (!instance_) {
            std::string name = FullTypeName(typeid(T));
            Engine::Log::Info("Creating singleton instance of {}", name);
            Engine::Object* o = Engine::Object::Create(name);
            Engine::Object::DontDestroyOnLoad(o);
            instance_ = o->AddComponent<T>();
        }
        return instance_.get();
    }

    void Awake() override {
        if (instance_ && instance_.get() != this) {
            Engine::Object::Destroy(&object());
            return;
        }
        instance_ = static_cast<T*>(this);
        if (!object().parent()) Engine::Object::DontDestroyOnLoad(&object());
    }

private:
    static inline Engine::Handle<T> instance_;
};

}  // namespace QRV::GameUtils
