#pragma once

#include <memory>
#include <vector>

#include "Engine/Assets/Catalogue.h"
#include "Engine/Graphics/Sprite.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Type.h"
#include "Engine/UI/Canvas.h"
#include "VexoBase/GameUtils/Scripts/Basic/Counter.h"

namespace SuperMarket {

/// The cash drawer: one to three notes or coins of each kind lie scattered on the counter, and the child puts
/// each into the drawer's place for its kind. The drawer's places and the end are bound in data; the counter's
/// target is the number of pieces laid out.
class CashCounterThemeManager : public Engine::Component {
public:
    static constexpr int kMostOfAKind = 3;
    static constexpr float kSpreadX = 0.5f, kSpreadY = 0.3f;
    static constexpr int kTurnMin = 70, kTurnMax = 110;  // degrees, upper bound exclusive
    static constexpr float kPieceScale = 0.6f;
    static constexpr float kPieceBox = 3;

    Engine::Handle<Engine::Object> cashParent;
    std::shared_ptr<Engine::Template> itemPrefab;
    std::vector<Engine::Handle<Engine::Object>> cashRefArray;
    std::vector<std::shared_ptr<Engine::Sprite>> cashSpritesArray;
    Engine::Handle<Engine::Canvas> _canvas;
    int target = 0;
    Engine::Handle<VexoBase::GameUtils::Scripts::Counter> counter;

    /// Lays the pieces out; more kinds than places is reported and lays out only those that have a place.
    void Start() override;

    static void Describe(Engine::Type<CashCounterThemeManager>& type);

private:
    void MakePiece(const std::shared_ptr<Engine::Sprite>& picture, Engine::Object& place);
};

/// Marks the drawer's places in the scene's data.
class CashTarget : public Engine::Component {
public:
    static void Describe(Engine::Type<CashTarget>&) {}
};

}  // namespace SuperMarket
