/*
 * Runs a connect-the-dots board from set-up to the final picture. Awake finds the pen and colours
 * the final picture; Start builds the dots, plays their fly-in and opens input after the intro.
 * From then on the pen's hover timer and taps both lead to OnPenHover, and the last connection
 * leads, after the pen's travel and a delay, to GameCompleted. _currentDotIndex counts the
 * connected dots and is therefore also the zero-based index of the next one; the pen's tag, the
 * pulse and the green tint follow it.
 */
#include "VexoBase/GameTemplates/ConnectTheDots/CTDHandler.h"

#include <fmt/format.h>

#include "Engine/Core/Log.h"
#include "Engine/Graphics/Renderer.h"
#include "Engine/Graphics/SpriteRenderer.h"
#include "Engine/Physics/Collider2D.h"
#include "Engine/Scene/Loader.h"
#include "Engine/Scene/Object.h"
#include "Engine/Tween/TransformTweens.h"
#include "KidsAppPlugin/PluginManager.h"
#include "Library/Extensions/Extensions.h"
#include "VexoBase/GameUtils/Scripts/Basic/Container.h"
#include "VexoBase/GameUtils/Scripts/Basic/Tappable.h"

namespace VexoBase::GameTemplates::ConnectTheDots::Scripts {
namespace {

using GameUtils::Connect_The_Dots::Scripts::CTDPen;
using GameUtils::Scripts::SpriteRendererGroup;
using GameUtils::Scripts::Tappable;
using GameUtils::Scripts::Basic::Container;
using Library::Extensions::BehaviourExtensions;
using Library::Extensions::CustomExtensions;
using Library::Extensions::TransformExtension;

constexpr glm::vec4 kGreen{0, 1, 0, 1};
constexpr glm::vec4 kOpaqueWhite{1, 1, 1, 1};
constexpr glm::vec4 kClear{0, 0, 0, 0};
constexpr float kFinalFadeIn = 0.75f;   // seconds
constexpr float kFlyIn = 1.3f;          // seconds each dot takes to fly in
constexpr float kFlyInStagger = 0.15f;  // seconds between two dots' fly-ins, and per dot of the intro
constexpr float kIntroBase = 0.5f;      // seconds of the intro before the dots' share
constexpr float kTintDuration = 0.5f;   // seconds
constexpr float kPulseScale = 1.1f;
constexpr float kPulseDuration = 0.3f;  // seconds each way
constexpr float kPenTravel = 0.5f;      // seconds to a tapped or the last dot
constexpr float kCompleteDelay = 0.5f;  // seconds after the pen reaches the last dot
constexpr float kFadeOut = 0.6f;        // seconds
constexpr float kFinalTint = 2;         // seconds
constexpr float kFinalScale = 0.92f;
constexpr float kFinalScaleDuration = 1;  // seconds
constexpr float kFinalScaleDelay = 0.5f;  // seconds

// A missing clip or plugin means silence, not an error.
void PlayThroughFacade(const std::shared_ptr<Engine::AudioClip>& clip) {
    if (!clip) return;
    if (auto* plugin = ::PluginManager::Instance()) plugin->PlaySound(clip);
}

// Rebuilds the group's list from the renderers now below its object, so that pictures made or
// destroyed since it was last filled are accounted for.
void RefreshGroup(SpriteRendererGroup& group) {
    std::vector<Engine::SpriteRenderer*> found;
    TransformExtension::GetAllComponentsInDeepChildren(group.object(), found, true);
    group.spriteRenderers.clear();
    for (auto* r : found) group.spriteRenderers.emplace_back(r);
}

// The two ends of a line have separate colours, so each needs its own tween to clear.
void FadeLineOut(Engine::LineRenderer& line) {
    Engine::LineRenderer* l = &line;
    Engine::Tweens::To<glm::vec4>(
        line, [l] { return glm::vec4(l->startColor); }, [l](const glm::vec4& c) { l->startColor = c; }, kClear,
        kFadeOut);
    Engine::Tweens::To<glm::vec4>(
        line, [l] { return glm::vec4(l->endColor); }, [l](const glm::vec4& c) { l->endColor = c; }, kClear, kFadeOut);
}

}  // namespace

// Index 0 gives "DOT 1". Dots, their tags and the pen's tag all take their text from here, which
// is what lets them be compared as strings.
std::string CTDHandler::DotName(int index) { return fmt::format(fmt::runtime(DotNameFormat), index + 1); }

void CTDHandler::Awake() {
    SingletonBehaviour::Awake();
    // The first dot counts as connected from the outset, since Start puts the pen on it; the first
    // target is index 1, "DOT 2".
    _currentDotIndex = 1;
    _pen = object().GetComponentInChildren<CTDPen>();
    if (_pen) _pen->SetTagToCompare(DotName(1));
    if (_finalImage) {
        if (_finalImage->spriteRenderers.empty()) RefreshGroup(*_finalImage);
        _finalImage->SetColor(finalImageStartColor);
        _finalImage->SetSortingLayer("Background");
    }
    // Locked until the delayed call in Start unlocks it at the end of the intro.
    if (_pen) _pen->SetIsDraggable(false);
}

// Fills two parallel lists: index k in both is the same dot, and an empty render handle means that
// dot has no picture. The order of dotsParent's children sets the numbering.
void CTDHandler::SetUpDots() {
    _pen = object().GetComponentInChildren<CTDPen>();
    _dotsPositionTransforms.clear();
    if (dotsParent)
        for (auto& c : dotsParent->children()) _dotsPositionTransforms.emplace_back(c.get());
    _dotsCount = int(_dotsPositionTransforms.size());
    _dotsRenderTransforms.assign(std::size_t(_dotsCount), {});
    // A mismatch is logged and set-up goes on: dots beyond the list get no picture, and surplus
    // pictures are not used.
    if (int(dotsRenderLst.size()) != _dotsCount)
        Engine::Log::Error("{}: {} dots but {} dot pictures", object().name(), _dotsCount, dotsRenderLst.size());
    for (int k = 0; k < _dotsCount; ++k) {
        Engine::Object& dot = *_dotsPositionTransforms[std::size_t(k)];
        const std::string name = DotName(k);
        dot.SetName(name);
        auto* circle = CustomExtensions::GetOrAddComponent<Engine::CircleCollider2D>(dot);
        circle->radius = circleColliderRadius;
        circle->isTrigger = false;
        CustomExtensions::GetOrAddComponent<Container>(dot)->SetTagToCompare(name);
        auto* tappable = CustomExtensions::GetOrAddComponent<Tappable>(dot);
        tappable->SetTagToCompare(name);
        tappable->SetIsTappable(false);
        // Clears the dot's old children but keeps a leading interaction collider, by destroying
        // the child after it instead: [collider, A, B] loses A, then B. The loop ends only because
        // each destroyed child leaves the list at once.
        while (!dot.children().empty() &&
               !(dot.children().size() == 1 && dot.children().front()->name() == InteractionColliderObjectName))
            Engine::Object::DestroyImmediate(dot.children().front()->name() == InteractionColliderObjectName
                                                 ? dot.children()[1].get()
                                                 : dot.children().front().get());
        if (std::size_t(k) < dotsRenderLst.size() && dotsRenderLst[std::size_t(k)] &&
            dotsRenderLst[std::size_t(k)]->data) {
            Engine::Object* made = Engine::Loader::Instantiate(*dotsRenderLst[std::size_t(k)]->data, nullptr,
                                                               Engine::Loader::DefaultEnvironment());
            made->transform().SetPosition(dot.transform().position());
            made->transform().SetRotation(glm::quat(1, 0, 0, 0));
            made->SetParent(&dot, true);
            _dotsRenderTransforms[std::size_t(k)] = Engine::Handle<Engine::Object>(made);
        }
        // Set after the picture is attached, so that the picture scales along with its dot.
        dot.transform().SetLocalScale(glm::vec3(dotScale));
        auto* group = CustomExtensions::GetOrAddComponent<Engine::SortingGroup>(dot);
        // Orders run down to 1, so no two dots share one: of 5 dots the first gets 5 and the last
        // 1.
        group->sortingOrder = _dotsCount - k;
        group->sortingLayerName = "Midground";
    }
    // Done after the loop, when the old children are gone and the new pictures exist.
    if (dotsParent)
        if (auto* group = dotsParent->GetComponent<SpriteRendererGroup>()) RefreshGroup(*group);
}

void CTDHandler::Start() {
    // Must come first: the rest of Start reads the dot list and each dot's finished scale and
    // place.
    SetUpDots();
    for (int k = 0; k < _dotsCount; ++k)
        if (auto* tappable = _dotsPositionTransforms[std::size_t(k)]->GetComponent<Tappable>())
            tappable->onTap.AddListener([this, k] { OnDotTapped(k); }, lifetime());
    // Without a pen or dots there is no intro, and the dots stay untappable.
    if (!_pen || _dotsCount == 0) return;
    _pen->transform().SetPosition(_dotsPositionTransforms[0]->transform().position());
    // The completed path opens with the last dot and then the first, so the side that closes the
    // figure is there before any connection; OnPenHover appends the other dots.
    _pen->AddCompletedPosition(_dotsPositionTransforms.back()->transform().position());
    _pen->AddCompletedPosition(_dotsPositionTransforms[0]->transform().position());
    if (_finalImage) _finalImage->FadeIn(kFinalFadeIn, 0, _finalImage->Alpha());
    for (int k = 0; k < _dotsCount; ++k) {
        Engine::Transform& t = _dotsPositionTransforms[std::size_t(k)]->transform();
        // Read before both are zeroed, since the tweens need them as targets. The dots fly out
        // from their parent's origin, the fifth one starting 0.6 seconds in.
        const glm::vec3 scale = t.localScale(), place = t.localPosition();
        t.SetLocalScale(glm::vec3(0));
        t.SetLocalPosition(glm::vec3(0));
        const float delay = float(k) * kFlyInStagger;
        Engine::Tweens::Scale(t, scale, kFlyIn).SetEase(Engine::Ease::OutBack).SetDelay(delay);
        Engine::Tweens::LocalMove(t, place, kFlyIn).SetEase(Engine::Ease::OutBack).SetDelay(delay);
    }
    if (_pen->hoverAction) _pen->hoverAction->OnTimerEnd.AddListener([this] { OnPenHover(); }, lifetime());
    // With 10 dots this is 0.5 + 10 * 0.15 = 2 seconds. The pulse, the pen's renderer and the
    // opening of input are all given the same figure.
    const float intro = kIntroBase + float(_dotsCount) * kFlyInStagger;
    if (_dotsCount > 1) HandleNextDotTween(*_dotsPositionTransforms[1], intro);
    _pen->RendererInit(intro);
    BehaviourExtensions::Invoke(
        *this,
        [this] {
            // The handles are tested again because this runs later, when the pen or a dot may be
            // gone.
            if (_pen) _pen->SetIsDraggable(true);
            TintDot(0, kGreen, kTintDuration);
            for (auto& dot : _dotsPositionTransforms)
                if (auto* tappable = dot ? dot->GetComponent<Tappable>() : nullptr) tappable->SetIsTappable(true);
        },
        intro);
}

void CTDHandler::TintDot(int index, glm::vec4 colour, float duration) {
    // A dot without a picture is passed over quietly, so callers need not check for one.
    if (index < 0 || index >= int(_dotsRenderTransforms.size()) || !_dotsRenderTransforms[std::size_t(index)]) return;
    if (auto* sprite = _dotsRenderTransforms[std::size_t(index)]->GetComponentInChildren<Engine::SpriteRenderer>())
        Engine::Tweens::Tint(*sprite, colour, duration);
}

// Keeps a single dot pulsing. The endless tween can be stopped at any point of its swing, so the
// old dot's scale is put back, or it would stay at a chance size.
void CTDHandler::HandleNextDotTween(Engine::Object& dot, float delay) {
    if (_nextDotTween.IsActive()) {
        if (_nextDotObject) _nextDotObject->transform().SetLocalScale(_nextDotStartScale);
        _nextDotTween.Kill();
    }
    _nextDotObject = Engine::Handle<Engine::Object>(&dot);
    // Taken from dotScale and not from the dot itself: when Start calls this, the dot has just
    // been scaled to 0 for its fly-in.
    _nextDotStartScale = glm::vec3(dotScale);
    _nextDotTween = Engine::Tweens::Scale(dot.transform(), kPulseScale, kPulseDuration)
                        .SetEase(Engine::Ease::InOutSine)
                        .SetLoops(Engine::kInfiniteLoops, Engine::LoopType::Yoyo)
                        .SetDelay(delay);
}

// Expects _currentDotIndex to have advanced already: the dot just connected is one below it. With
// 5 dots, index 3 pulses dot 3 and tints dot 2, counted from 0, while index 5 tints dot 4 and
// stops the pulse, there being no next dot.
void CTDHandler::HandleHighlights() {
    if (_currentDotIndex == _dotsCount) {
        TintDot(_dotsCount - 1, kGreen, 0);
        if (_nextDotTween.IsActive()) {
            if (_nextDotObject) _nextDotObject->transform().SetLocalScale(_nextDotStartScale);
            _nextDotTween.Kill();
        }
    } else if (_currentDotIndex > 0 && _currentDotIndex < _dotsCount) {
        HandleNextDotTween(*_dotsPositionTransforms[std::size_t(_currentDotIndex)], 0);
        TintDot(_currentDotIndex - 1, kGreen, 0);
    }
}

void CTDHandler::OnPenHover() {
    // Every dot connected: there is no next dot to read.
    if (!_pen || _currentDotIndex >= _dotsCount) return;
    const glm::vec3 p = _dotsPositionTransforms[std::size_t(_currentDotIndex)]->transform().position();
    _pen->AddCompletedPosition(p);
    // With 5 dots, indices 1 to 3 take this branch and 4 goes on to the finish below. The index
    // advances before the tag is set, since the tag names the dot to reach next.
    if (_currentDotIndex < _dotsCount - 1) {
        ++_currentDotIndex;
        _pen->SetTagToCompare(DotName(_currentDotIndex));
        PlayThroughFacade(dotConnectSound);
        HandleHighlights();
        onDotConnected();
        return;
    }
    // The last connection raises neither onDotConnected nor its sound; GameCompleted announces the
    // end with its own.
    _pen->SetIsDraggable(false);
    Engine::Tweens::Move(_pen->transform(), p, kPenTravel).SetEase(Engine::Ease::InOutBack).OnComplete([this] {
        BehaviourExtensions::Invoke(
            *this, [this] { GameCompleted(); }, kCompleteDelay);
    });
    // Advanced now and not when the pen arrives, so that a hover or tap during its travel meets
    // the test at the top and cannot start the completion twice.
    ++_currentDotIndex;
    HandleHighlights();
}

void CTDHandler::OnDotTapped(int index) {
    if (!_pen || _currentDotIndex >= _dotsCount) return;
    auto* tappable = _dotsPositionTransforms[std::size_t(index)]->GetComponent<Tappable>();
    // The pen's tag names the next dot, so a tap on any other dot is ignored.
    if (!tappable || tappable->GetTagToCompare() != _pen->GetTagToCompare()) return;
    // Read before OnPenHover, which moves the index on.
    const bool last = _currentDotIndex == _dotsCount - 1;
    OnPenHover();
    if (last) return;  // the pen is already on its way to the last dot
    // The pen cannot be dragged while it glides to the tapped dot. The callback holds a handle, so
    // a pen destroyed on the way is left alone.
    _pen->SetIsDraggable(false);
    Engine::Handle<CTDPen> pen(_pen.get());
    Engine::Tweens::Move(_pen->transform(), _dotsPositionTransforms[std::size_t(index)]->transform().position(),
                         kPenTravel)
        .OnComplete([pen] {
            if (pen) pen->SetIsDraggable(true);
        });
}

// Also registered as an operation in Describe. Each part is optional and tested, so a board
// without a pen or pictures still raises the event.
void CTDHandler::GameCompleted() {
    if (_pen) {
        if (_pen->completedLineRenderer) FadeLineOut(*_pen->completedLineRenderer);
        if (_pen->currentLineRenderer) FadeLineOut(*_pen->currentLineRenderer);
        if (auto* group = _pen->GetSpriteRendererGroup()) group->FadeOut(kFadeOut);
    }
    if (_dotsImage) {
        // The dots' pictures were made at run time, so the list is rebuilt before the fade.
        RefreshGroup(*_dotsImage);
        _dotsImage->FadeOut(kFadeOut);
    }
    if (_finalImage) {
        // Colour and scale overlap: the scaling runs from 0.5 to 1.5 seconds, the colour from 0 to
        // 2.
        _finalImage->DoColor(kOpaqueWhite, kFinalTint);
        Engine::Tweens::Scale(_finalImage->transform(), kFinalScale, kFinalScaleDuration)
            .SetEase(Engine::Ease::InOutBack)
            .SetDelay(kFinalScaleDelay);
    }
    Engine::Log::Info("All Dots Connected");
    // Raised as the fades begin, not when they end: listeners run about 2 seconds before the
    // picture has its full colour.
    onAllDotsConnected();
    PlayThroughFacade(gameCompletedSound);
}

// The pen, the dot lists and the index are not registered, because Awake and SetUpDots work them
// out afresh.
void CTDHandler::Describe(Engine::Type<CTDHandler>& type) {
    type.Field("dotConnectSound", &CTDHandler::dotConnectSound)
        .Field("gameCompletedSound", &CTDHandler::gameCompletedSound)
        .Event("onDotConnected", &CTDHandler::onDotConnected)
        .Event("onAllDotsConnected", &CTDHandler::onAllDotsConnected)
        .Field("circleColliderRadius", &CTDHandler::circleColliderRadius)
        .Field("finalImageStartColor", &CTDHandler::finalImageStartColor)
        .Field("dotsRenderLst", &CTDHandler::dotsRenderLst)
        .Field("dotScale", &CTDHandler::dotScale)
        .Field("_finalImage", &CTDHandler::_finalImage)
        .Field("_dotsImage", &CTDHandler::_dotsImage)
        .Field("dotsParent", &CTDHandler::dotsParent)
        .Operation("OnPenHover", &CTDHandler::OnPenHover)
        .Operation("GameCompleted", &CTDHandler::GameCompleted);
}

}  // namespace VexoBase::GameTemplates::ConnectTheDots::Scripts
