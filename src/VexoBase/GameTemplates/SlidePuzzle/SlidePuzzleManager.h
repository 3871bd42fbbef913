#pragma once

#include <array>
#include <glm/glm.hpp>
#include <memory>
#include <vector>

#include "Engine/Graphics/Sprite.h"
#include "Engine/Graphics/SpriteRenderer.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Type.h"

namespace VexoBase::Core::GameTemplates::SlidePuzzle {

/// A picture cut into three strips standing in three slots. A strip dragged to another slot takes it and the strips
/// in between shift one slot towards where it came from; in order, the puzzle sparkles, shows the whole picture and
/// ends the game 1 s later. Which strip stands in which slot is kept here, so that every slot always ends with
/// exactly one strip, whatever the strips' places in the middle of a move.
class SlidePuzzleManager : public Engine::Component {
public:
    static constexpr int kSlots = 3;
    static constexpr float kMoveDuration = 0.3333f;     // seconds
    static constexpr float kFinalImageDelay = 0.3333f;  // seconds
    static constexpr float kEndDelay = 1;               // seconds
    static constexpr float kPunchDuration = 0.6666f;    // seconds
    static constexpr std::array<glm::vec3, kSlots> _positions{glm::vec3(-3.39f, 0, 0), glm::vec3(0),
                                                              glm::vec3(3.39f, 0, 0)};

    std::shared_ptr<Engine::Sprite> _sprite;
    std::vector<Engine::Handle<Engine::Object>> _draggables, _containers;
    Engine::Handle<Engine::SpriteRenderer> _shadow;
    Engine::Handle<Engine::Object> _finalImage, _sparkleEffect;

    void Start() override;
    void Draggable_OnPointerDown(int draggableIndex);
    void Container_OnHandle(int containerIndex);
    /// Authoring: the picture on every strip, the shadow and the final image.
    void SetupSprites();

    /// The strip standing in each slot.
    const std::array<int, kSlots>& stripInSlot() const { return _stripInSlot; }
    bool solved() const { return _solved; }

    static void Describe(Engine::Type<SlidePuzzleManager>& type);

private:
    void SetDraggable(bool on);
    int NearestSlot(glm::vec3 p) const;

    int _draggableIndex = 0, _startContainerIndex = 0, _endContainerIndex = 0;
    std::array<int, kSlots> _stripInSlot{0, 1, 2};
    bool _solved = false;
};

}  // namespace VexoBase::Core::GameTemplates::SlidePuzzle
