#pragma once

#include <string>
#include <vector>

#include "Engine/Core/Runtime.h"
#include "Engine/Scene/Object.h"
#include "Engine/Scene/Scene.h"

namespace SuperMarket {

/// The first active object of that name in the loaded scenes, in tree order, or null.
inline Engine::Object* FindObjectNamed(const std::string& name) {
    auto& scenes = Engine::Runtime::Current().scenes();
    for (Engine::Scene* scene : {&scenes.active(), &scenes.persistent()}) {
        std::vector<Engine::Object*> stack;
        for (auto it = scene->roots().rbegin(); it != scene->roots().rend(); ++it) stack.push_back(it->get());
        while (!stack.empty()) {
            Engine::Object* o = stack.back();
            stack.pop_back();
            if (!o->activeSelf() || o->destroying()) continue;
            if (o->name() == name) return o;
            for (auto it = o->children().rbegin(); it != o->children().rend(); ++it) stack.push_back(it->get());
        }
    }
    return nullptr;
}

}  // namespace SuperMarket
