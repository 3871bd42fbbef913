#pragma once

#include <string>
#include <vector>

#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"
#include "Engine/Graphics/SpriteRenderer.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Object.h"
#include "VexoBase/Core/MiniGame.h"
#include "_SuperMarket/Scripts/GameDataManager.h"

namespace SuperMarket {

/// The name of the game a component belongs to: the nearest object up the tree that carries the mini-game, else
/// its own object's. Errors about a game's limits name it.
inline std::string GameName(const Engine::Component& c) {
    for (const Engine::Object* o = &c.object(); o; o = o->parent())
        if (o->GetComponent<VexoBase::Core::Scripts::MiniGame>()) return o->name();
    return c.object().name();
}

/// Reports, once, data that breaks a limit of its game: false when `ok` is false.
inline bool WithinLimit(const Engine::Component& c, bool ok, const std::string& limit) {
    if (!ok) Engine::Log::Error("{}: {}", GameName(c), limit);
    return ok;
}

/// Takes the entry at a uniformly random index out of `working` and gives it; `working` must not be empty.
inline std::shared_ptr<Engine::Sprite> TakeRandom(SpriteList& working) {
    int at = Engine::Random::Shared().Range(0, int(working.size()));
    auto picked = working[size_t(at)];
    working.erase(working.begin() + at);
    return picked;
}

/// `count` distinct entries of `pool`, each drawn uniformly from those not yet taken; fewer when the pool is short.
inline SpriteList PickDistinct(SpriteList pool, int count) {
    SpriteList picks;
    for (int k = 0; k < count && !pool.empty(); ++k) picks.push_back(TakeRandom(pool));
    return picks;
}

/// The sprite renderer of an object, or null.
inline Engine::SpriteRenderer* RendererOf(const Engine::Handle<Engine::Object>& o) {
    return o ? o->GetComponent<Engine::SpriteRenderer>() : nullptr;
}

/// Shows `picture` on the object's renderer, if it has one.
inline void ShowOn(const Engine::Handle<Engine::Object>& o, const std::shared_ptr<Engine::Sprite>& picture) {
    if (auto* r = RendererOf(o)) r->sprite = picture;
}

}  // namespace SuperMarket
