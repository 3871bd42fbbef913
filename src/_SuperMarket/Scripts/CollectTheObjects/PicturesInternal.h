#pragma once

#include <memory>

#include "Engine/Graphics/Renderer.h"
#include "Engine/Graphics/Sprite.h"
#include "Engine/Graphics/SpriteRenderer.h"
#include "Engine/Scene/Object.h"
#include "Engine/UI/UIImage.h"

namespace SuperMarket::CollectTheObjects {

/// Shows a picture on an object, whether it draws as a sprite or as a UI image.
inline void ShowPicture(Engine::Object* o, const std::shared_ptr<Engine::Sprite>& picture) {
    if (!o) return;
    if (auto* r = o->GetComponent<Engine::SpriteRenderer>()) r->sprite = picture;
    if (auto* image = o->GetComponent<Engine::UIImage>()) image->sprite = picture;
}

/// The picture that an object shows, or null.
inline std::shared_ptr<Engine::Sprite> PictureOf(Engine::Object* o) {
    if (!o) return nullptr;
    if (auto* r = o->GetComponent<Engine::SpriteRenderer>()) return r->sprite;
    if (auto* image = o->GetComponent<Engine::UIImage>()) return image->sprite;
    return nullptr;
}

/// Tints every renderer of an object that has a colour.
inline void Tint(Engine::Object* o, Engine::Color colour) {
    if (!o) return;
    for (auto& c : o->components())
        if (auto* r = dynamic_cast<Engine::Renderer*>(c.get()))
            if (Engine::Color* tint = r->tint()) *tint = colour;
}

}  // namespace SuperMarket::CollectTheObjects
