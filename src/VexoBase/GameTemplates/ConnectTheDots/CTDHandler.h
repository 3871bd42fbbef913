#pragma once

#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Assets/Catalogue.h"
#include "Engine/Audio/AudioClip.h"
#include "Engine/Core/Event.h"
#include "Engine/Tween/Tween.h"
#include "QRV/GameUtils/SingletonBehaviour.h"
#include "VexoBase/GameTemplates/ConnectTheDots/CTDPen.h"
#include "VexoBase/GameUtils/Scripts/Basic/SpriteRendererGroup.h"

namespace VexoBase::GameTemplates::ConnectTheDots::Scripts {

/// The connect-the-dots board. The dots are the children of `dotsParent` in order; the pen, a child of the board,
/// connects them in number order by resting on the next one (or the child taps it). After the last, the lines,
/// pen and dots fade and the final picture takes its full colour. The dot index runs from 1 to the number of dots
/// and never goes back; a connection once every dot is connected is ignored.
class CTDHandler : public QRV::GameUtils::SingletonBehaviour<CTDHandler> {
public:
    static constexpr const char* InteractionColliderObjectName = "Interaction Collider";
    static constexpr const char* DotNameFormat = "DOT {0}";

    std::shared_ptr<Engine::AudioClip> dotConnectSound, gameCompletedSound;
    Engine::Event<> onDotConnected, onAllDotsConnected;
    float circleColliderRadius = 0.7f;
    glm::vec4 finalImageStartColor{0, 0, 0, 0.4f};
    std::vector<std::shared_ptr<Engine::Template>> dotsRenderLst;  // one for each dot, in order
    float dotScale = 0.85f;
    Engine::Handle<GameUtils::Scripts::SpriteRendererGroup> _finalImage, _dotsImage;
    Engine::Handle<Engine::Object> dotsParent;

    void Awake() override;
    void Start() override;

    /// Connects the next dot; the pen's hover timer calls it.
    void OnPenHover();
    void GameCompleted();

    int currentDotIndex() const { return _currentDotIndex; }
    int dotsCount() const { return _dotsCount; }
    GameUtils::Connect_The_Dots::Scripts::CTDPen* pen() const { return _pen.get(); }
    const std::vector<Engine::Handle<Engine::Object>>& dots() const { return _dotsPositionTransforms; }
    /// The name of dot `index` counted from 0.
    static std::string DotName(int index);

    static void Describe(Engine::Type<CTDHandler>& type);

private:
    void SetUpDots();
    void OnDotTapped(int index);
    void HandleNextDotTween(Engine::Object& dot, float delay);
    void HandleHighlights();
    void TintDot(int index, glm::vec4 colour, float duration);

    std::vector<Engine::Handle<Engine::Object>> _dotsPositionTransforms;
    std::vector<Engine::Handle<Engine::Object>> _dotsRenderTransforms;
    int _currentDotIndex = 1;
    Engine::Handle<GameUtils::Connect_The_Dots::Scripts::CTDPen> _pen;
    int _dotsCount = 0;
    Engine::TweenHandle _nextDotTween;
    Engine::Handle<Engine::Object> _nextDotObject;
    glm::vec3 _nextDotStartScale{1};
};

}  // namespace VexoBase::GameTemplates::ConnectTheDots::Scripts
