#pragma once

#include <memory>
#include <vector>

#include "Engine/Graphics/Sprite.h"
#include "Engine/Graphics/SpriteRenderer.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Type.h"

namespace VexoBase::JigsawPuzzleSimple::Scripts {

/// Authoring: puts one picture on every piece of a jigsaw. No game code calls it.
class ApplySprites : public Engine::Component {
public:
    std::shared_ptr<Engine::Sprite> puzzleSprite;
    std::vector<Engine::Handle<Engine::SpriteRenderer>> puzzlePieces;

    void AddSpritesOnObjects();

    static void Describe(Engine::Type<ApplySprites>& type);
};

}  // namespace VexoBase::JigsawPuzzleSimple::Scripts
