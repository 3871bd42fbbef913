#pragma once

#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Audio/AudioClip.h"
#include "Engine/Core/Event.h"
#include "Engine/Graphics/Sprite.h"
#include "Engine/Graphics/SpriteRenderer.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Type.h"

namespace VexoBase::Core::GameTemplates::JigsawPuzzleParts {

/// Where a part stands before it is placed: local position, rotation (Euler degrees) and scale.
struct LocalPositionRotationAndScale {
    glm::vec3 LocalPosition{0};
    glm::vec3 LocalRotation{0};
    glm::vec3 LocalScale{1};
    static void Describe(Engine::Record<LocalPositionRotationAndScale>& record);
};

/// A jigsaw of parts that pop in at their start places around a dotted outline of the picture. The children of
/// `_splitArea` alternate: part 0, the slot of part 0, part 1, the slot of part 1, ...; a part fits only the slot
/// after it ("Part_" and its child index). A placed part settles upright at scale 1 and stays; its slot takes no
/// other. With every part placed the final picture replaces the outline, it gives a little bounce and
/// `OnGameOver` is raised.
class JigsawPuzzlePartsManager : public Engine::Component {
public:
    static constexpr float kEnterDuration = 0.5f;  // seconds
    static constexpr float kEnterStagger = 0.25f;  // seconds between parts, the first after one stagger
    static constexpr float kFinishDelay = 0.25f;   // seconds
    static constexpr float kPunchDuration = 0.5f;  // seconds
    static inline const std::string TagPrefix = "Part_";

    Engine::Handle<Engine::SpriteRenderer> _splitArea;
    Engine::Handle<Engine::SpriteRenderer> _spriteToSplit;  // authoring only
    std::vector<LocalPositionRotationAndScale> _partsData;
    Engine::Handle<Engine::Object> _dottedLine;
    Engine::Handle<Engine::Object> _finalImage;
    std::shared_ptr<Engine::AudioClip> _partsEnterClip;
    std::string _savePath;  // authoring only
    Engine::Event<> OnPointerDown, OnPointerUp, OnCorrectPlacement, OnIncorrectPlacement, OnGameOver;
    int _counter = 0;
    std::shared_ptr<Engine::Sprite> _sprite;  // authoring only
    std::vector<Engine::Handle<Engine::Object>> _parts;

    void Start() override;
    /// The entry: the parts pop in one after another, and can be taken once grown. Bound to the mini-game's
    /// `onGameInit`.
    void OnGameInit();

    bool finished() const { return _finished; }

    static void Describe(Engine::Type<JigsawPuzzlePartsManager>& type);

private:
    void SetUpPart(Engine::Object& part, std::size_t k);
    void SetUpSlot(Engine::Object& slot, std::size_t k);
    void Finish();

    bool _finished = false;
};

}  // namespace VexoBase::Core::GameTemplates::JigsawPuzzleParts
