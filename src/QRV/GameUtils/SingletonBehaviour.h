#pragma once

#include "Engine/Scene/Component.h"

namespace QRV::GameUtils {

/// Base of scene components of which one is meant to exist at a time. `Instance()` is the most recently created
/// one; destroying any of them empties it, even when another is alive. It is not kept across scene loads by itself.
template <class T>
class SingletonBehaviour : public Engine::Component {
public:
    static T* Instance() { return instance_; }

    void Awake() override { instance_ = static_cast<T*>(this); }
    void OnDestroy() override { instance_ = nullptr; }

private:
    static inline T* instance_ = nullptr;
};

}  // namespace QRV::GameUtils
