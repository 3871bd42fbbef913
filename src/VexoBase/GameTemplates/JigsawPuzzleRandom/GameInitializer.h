#pragma once

#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Graphics/Sprite.h"
#include "Engine/Graphics/SpriteRenderer.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Type.h"

namespace VexoBase::Core::GameTemplates::JigsawPuzzleRandom {

/// The authoring side of a random jigsaw: where its pieces were cut. It does nothing while the game runs; the
/// pieces themselves are cut by the bake from a jigsaw's description.
class GameInitializer : public Engine::Component {
public:
    bool _useFixedPoints = false;
    std::vector<Engine::Handle<Engine::Object>> _pointTransforms;
    Engine::Handle<Engine::Object> _containers, _draggables;
    int _numOfParts = 4;
    float _pieceSize = 1.75f;
    std::string _outlineMaterial;
    Engine::Handle<Engine::SpriteRenderer> _spriteRenderer;
    std::shared_ptr<Engine::Sprite> _originalTexture, _visualTexture;
    int _width = 0, _height = 0;
    Engine::Handle<Engine::Object> _visual;

    static void Describe(Engine::Type<GameInitializer>& type);
};

}  // namespace VexoBase::Core::GameTemplates::JigsawPuzzleRandom
