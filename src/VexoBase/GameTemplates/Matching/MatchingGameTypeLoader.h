#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/Routine.h"
#include "Engine/Graphics/Sprite.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Type.h"

namespace VexoBase::GameTemplates::Matching::Scripts {

/// Fills the boxes of the matching board beside it: a picture for each box and the id of its row.
class MatchingGameTypeLoader : public Engine::Component {
public:
    std::shared_ptr<Engine::Sprite> _boxBGSprite;

    /// Every box shows the box background.
    void Start() override;
    /// Loads the pictures, puts them on the boxes with their ids and marks the board loaded.
    virtual Engine::Routine InitializeColumnContents();
    virtual Engine::Routine LoadImages(int count) = 0;

    static void Describe(Engine::Type<MatchingGameTypeLoader>& type);

protected:
    /// The pictures of the left and the right column, row by row.
    virtual const std::vector<std::shared_ptr<Engine::Sprite>>& Left() const = 0;
    virtual const std::vector<std::shared_ptr<Engine::Sprite>>& Right() const = 0;
    /// `count` distinct indices below `size`, in random order.
    static std::vector<int> DistinctPicks(int count, int size);
    /// Loads a sprite by address, answering it (or null) on a later frame.
    static Engine::Routine LoadSprite(const std::string& address, std::shared_ptr<Engine::Sprite>& into, bool& failed);
};

/// The same picture on both boxes of a pair.
class MatchingGameTypeSame : public MatchingGameTypeLoader {
public:
    std::vector<std::string> spritePaths;
    std::vector<std::shared_ptr<Engine::Sprite>> _randomImagesForSame;

    Engine::Routine LoadImages(int count) override;
    static void Describe(Engine::Type<MatchingGameTypeSame>& type);

protected:
    const std::vector<std::shared_ptr<Engine::Sprite>>& Left() const override { return _randomImagesForSame; }
    const std::vector<std::shared_ptr<Engine::Sprite>>& Right() const override { return _randomImagesForSame; }
};

/// Entry k of `spritePaths1` on the left pairs with entry k of `spritePaths2` on the right.
class MatchingGameType1To1 : public MatchingGameTypeLoader {
public:
    std::vector<std::string> spritePaths1, spritePaths2;
    std::vector<std::shared_ptr<Engine::Sprite>> _randomImagesForDifferent1, _randomImagesForDifferent2;

    Engine::Routine LoadImages(int count) override;
    static void Describe(Engine::Type<MatchingGameType1To1>& type);

protected:
    const std::vector<std::shared_ptr<Engine::Sprite>>& Left() const override { return _randomImagesForDifferent1; }
    const std::vector<std::shared_ptr<Engine::Sprite>>& Right() const override { return _randomImagesForDifferent2; }
};

}  // namespace VexoBase::GameTemplates::Matching::Scripts
