#pragma once

#include <memory>
#include <string>

#include "Engine/Scene/Component.h"
#include "Engine/Scene/Type.h"
#include "VexoBase/Core/SequenceGate.h"
#include "_SuperMarket/Scripts/SpriteDataHandler.h"

namespace SuperMarket {

/// Loads a theme when data asks. On a sequence's root it holds the sequence back until the theme it asked for has
/// loaded, so that the first game finds the pools full.
class SpriteSetter : public Engine::Component, public VexoBase::Core::Scripts::SequenceGate {
public:
    void LoadSprites(std::string atlasName);
    bool SequenceMayStart() const override;

    static void Describe(Engine::Type<SpriteSetter>& type);

private:
    std::unique_ptr<SpriteDataHandler> handler_;
    int generation_ = -1;  // the store's load that this one started; none yet
};

/// Loads the theme of a pressed theme button.
class CTOSelectionScreenManager : public Engine::Component {
public:
    void Awake() override;
    /// The theme is the object name of the element that was pressed last.
    void OnGameSelect();
    void OnButtonSelect(std::string ButtonName);

    static void Describe(Engine::Type<CTOSelectionScreenManager>& type);

private:
    std::unique_ptr<SpriteDataHandler> handler_;
};

}  // namespace SuperMarket
