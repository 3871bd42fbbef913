#pragma once

#include <glm/glm.hpp>
#include <memory>
#include <vector>

#include "Engine/Audio/AudioClip.h"
#include "Engine/Graphics/SpriteRenderer.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Type.h"

namespace SuperMarket::CollectTheObjects {

/// The collect flow's intro: the bubble grows with the listed goods in it, the list panel slides up and the
/// character shrinks away. It lifts the flow's cover as it starts.
class ThoughBubbleManager : public Engine::Component {
public:
    static constexpr float kStartDelay = 0.5f, kGrowTime = 0.5f, kBubbleScale = 0.95f, kLook = 2;  // seconds
    static constexpr float kListY = -0.7f, kSlideTime = 0.5f, kShrinkTime = 0.2f;

    Engine::Handle<Engine::Object> thoughBubble, listObject, Character;
    std::vector<Engine::Handle<Engine::SpriteRenderer>> ThoughtBubbleSprites;
    std::vector<Engine::Handle<Engine::Object>> ListObjects;
    std::shared_ptr<Engine::AudioClip> _bubbleAudioClip, _listSlideAudioClip;

    void Start() override;

    int totalObjects() const { return _totalObjects; }

    static void Describe(Engine::Type<ThoughBubbleManager>& type);

private:
    void Play(const std::shared_ptr<Engine::AudioClip>& clip);

    int _totalObjects = 0;
    glm::vec3 _startingPosition{0};
};

}  // namespace SuperMarket::CollectTheObjects
