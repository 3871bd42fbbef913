/*
 * Gives one shared sprite to each listed piece renderer, through an operation registered by name;
 * empty entries are skipped, and an unset sprite leaves the renderers without a picture.
 */
#include "VexoBase/GameTemplates/JigsawPuzzleSimple/ApplySprites.h"

namespace VexoBase::JigsawPuzzleSimple::Scripts {

void ApplySprites::AddSpritesOnObjects() {
    for (auto& piece : puzzlePieces)
        if (piece) piece->sprite = puzzleSprite;
}

void ApplySprites::Describe(Engine::Type<ApplySprites>& type) {
    type.Field("puzzleSprite", &ApplySprites::puzzleSprite)
        .Field("puzzlePieces", &ApplySprites::puzzlePieces)
        .Operation("AddSpritesOnObjects", &ApplySprites::AddSpritesOnObjects);
}

}  // namespace VexoBase::JigsawPuzzleSimple::Scripts
