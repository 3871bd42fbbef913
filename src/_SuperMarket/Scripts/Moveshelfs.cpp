/*
 * Holds the small per-object behaviours of the market: sideways gliding, the counter's arrival,
 * the choice of pictures, removal by trigger and a slider clock. MarcketScrollingHandler steers
 * the shelves from outside by writing moveObject and speed, which Update reads each frame. The
 * counter moves by the same rule but halts itself and reports it through onArrived. The other
 * components work on their own and share no state with these.
 */
#include "_SuperMarket/Scripts/Moveshelfs.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Physics/Collider2D.h"
#include "Engine/Scene/Object.h"
#include "VexoBase/GameUtils/Scripts/Basic/Tappable.h"

namespace SuperMarket {
namespace {

constexpr float kViewportLeft = -1, kViewportMiddle = 0.5f;  // the counter stops once its x is in this range

glm::vec3 Direction(bool right) { return right ? glm::vec3(1, 0, 0) : glm::vec3(-1, 0, 0); }

float FrameTime() { return Engine::Runtime::Current().deltaTime(); }

}  // namespace

void Moveshelfs::Update() {
    // Scaling by frame time makes the speed independent of the frame rate: at speed 4, a frame of
    // 0.02 s moves the shelf 0.08 units.
    if (moveObject) transform().SetPosition(transform().position() + Direction(moveright) * FrameTime() * speed);
}

void Moveshelfs::increaseSpeed() {
    if (speed < kFastest) speed += kSpeedStep;
}

void Moveshelfs::decreaseSpeed() {
    // The test precedes the step, so the lowest speed reached from the default 4 is 1.5, not 2.
    if (speed >= kSlowest) speed -= kSpeedStep;
}

void Moveshelfs::Describe(Engine::Type<Moveshelfs>& type) {
    type.Field("moveObject", &Moveshelfs::moveObject)
        .Field("moveright", &Moveshelfs::moveright)
        .Field("speed", &Moveshelfs::speed)
        .Field("startspeed", &Moveshelfs::startspeed)
        .Operation("increaseSpeed", &Moveshelfs::increaseSpeed)
        .Operation("decreaseSpeed", &Moveshelfs::decreaseSpeed);
}

void MovingCounter::Update() {
    if (moveObject) transform().SetPosition(transform().position() + Direction(moveright) * FrameTime() * speed);
    Engine::Camera* camera = Engine::Camera::main();
    if (!camera) return;
    const glm::ivec2 screen = Engine::Screen::size();
    if (screen.x <= 0 || screen.y <= 0) return;
    const glm::vec2 pixels = camera->WorldToScreenPoint(transform().position(), screen);
    // Dividing by the screen size turns pixels into fractions of the view. On a screen 1920 pixels
    // wide, the counter stops at pixel 960 or less, down to one full screen width beyond the left
    // edge.
    const glm::vec2 viewport(pixels.x / float(screen.x), 1 - pixels.y / float(screen.y));
    if (viewport.y >= 0 && viewport.y <= 1 && viewport.x >= kViewportLeft && viewport.x <= kViewportMiddle) {
        speed = 0;
        // The old state is kept so that onArrived is raised on the frame the counter stops and not
        // on later ones. Both speed and moveObject are changed first, so listeners find the
        // counter already at rest. Setting moveObject alone will not restart it, as speed is now
        // 0.
        const bool arriving = moveObject;
        moveObject = false;
        if (arriving) onArrived();
    }
}

void MovingCounter::Describe(Engine::Type<MovingCounter>& type) {
    type.Field("moveObject", &MovingCounter::moveObject)
        .Field("moveright", &MovingCounter::moveright)
        .Field("speed", &MovingCounter::speed)
        .Event("onArrived", &MovingCounter::onArrived);
}

void ShelfItemHandler::Awake() {
    // Leaving here keeps the random draw below from indexing an empty list.
    if (allSprite.empty()) {
        if (!itemsOnShelf.empty()) Engine::Log::Error("{}: allSprite holds no picture for its goods", object().name());
        return;
    }
    for (auto& item : itemsOnShelf) {
        if (!item) continue;
        const auto& picture = allSprite[size_t(Engine::Random::Shared().Range(0, int(allSprite.size())))];
        item->sprite = picture;
        // The tag follows the picture, so a tap can tell which good was drawn. A null entry in
        // allSprite blanks the good and leaves its tag as it was.
        if (auto* tap = item->object().GetComponent<VexoBase::GameUtils::Scripts::Tappable>(); tap && picture)
            tap->SetTagToCompare(picture->name());
    }
}

void ShelfItemHandler::Describe(Engine::Type<ShelfItemHandler>& type) {
    type.Field("itemsOnShelf", &ShelfItemHandler::itemsOnShelf).Field("allSprite", &ShelfItemHandler::allSprite);
}

void ShelfDeleter::OnTriggerEnter2D(Engine::Collider2D& other) {
    if (other.object().tag() != "Target") return;
    Engine::Log::Info("Destroyed");
    // The handler gathers its shelves by this same tag, and it checks its handles before use
    // because they can vanish this way.
    Engine::Object::Destroy(&other.object());
}

void ShelfDeleter::Describe(Engine::Type<ShelfDeleter>&) {}

void TimeKeeper::Start() { SetMaxTime(); }

void TimeKeeper::Update() { SetValue(); }

void TimeKeeper::SetMaxTime() {
    if (slider) slider->maxValue = kMaxTime;
}

void TimeKeeper::SetValue() {
    // The slider's own value is the clock, so anything else that writes it shifts the time. It
    // runs apart from the handler's countdown.
    if (slider) slider->SetValue(slider->value + FrameTime());
}

void TimeKeeper::Describe(Engine::Type<TimeKeeper>& type) {
    type.Field("slider", &TimeKeeper::slider)
        .Field("fill", &TimeKeeper::fill)
        .Operation("SetMaxTime", &TimeKeeper::SetMaxTime)
        .Operation("SetValue", &TimeKeeper::SetValue);
}

}  // namespace SuperMarket
