/*
 * Registers the authored fields of the jigsaw initializer with the engine's type description, each
 * under a string equal to its member name. There is no other code here: the component only holds
 * data, so a member added to the class stays out of the description until it is listed too.
 */
#include "VexoBase/GameTemplates/JigsawPuzzleRandom/GameInitializer.h"

namespace VexoBase::Core::GameTemplates::JigsawPuzzleRandom {

void GameInitializer::Describe(Engine::Type<GameInitializer>& type) {
    type.Field("_useFixedPoints", &GameInitializer::_useFixedPoints)
        .Field("_pointTransforms", &GameInitializer::_pointTransforms)
        .Field("_containers", &GameInitializer::_containers)
        .Field("_draggables", &GameInitializer::_draggables)
        .Field("_numOfParts", &GameInitializer::_numOfParts)
        .Field("_pieceSize", &GameInitializer::_pieceSize)
        .Field("_outlineMaterial", &GameInitializer::_outlineMaterial)
        .Field("_spriteRenderer", &GameInitializer::_spriteRenderer)
        .Field("_originalTexture", &GameInitializer::_originalTexture)
        .Field("_visualTexture", &GameInitializer::_visualTexture)
        .Field("_width", &GameInitializer::_width)
        .Field("_height", &GameInitializer::_height)
        .Field("_visual", &GameInitializer::_visual);
}

}  // namespace VexoBase::Core::GameTemplates::JigsawPuzzleRandom
