/*
 * Turns queued pointer events into calls on handler components and into the state that is polled.
 * The Push methods and Cancel only append to the queue; Update drains it, and Dispatch changes the
 * state and calls the handlers event by event. Pick chooses the target by hit-testing the
 * registered raycastables from front to back and climbing from a hit to an object that handles
 * something. The handles to the pressed, dragged and hovered objects carry a press from its down
 * to its up or cancel, across frames.
 */
#include "Engine/Input/Input.h"

#include <algorithm>

#include "Engine/Core/Runtime.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Scene/Object.h"

namespace Engine {
namespace {

constexpr float kDragThreshold = 10;  // pixels a press must move before a parent takes it as a drag

// Made on first use, so the list exists whichever code registers first. It holds plain pointers
// and owns nothing.
std::vector<Raycastable*>& raycastables() {
    static std::vector<Raycastable*> list;
    return list;
}

/// The object that handles events of kind H: the object itself or its nearest parent with such a component.
template <class H>
Object* HandlerOf(Object* o) {
    for (; o; o = o->parent())
        for (auto& c : o->components())
            if (dynamic_cast<H*>(c.get()) && c->isActiveAndEnabled()) return o;
    return nullptr;
}

// Enter and exit handlers do not count here: an object with only those is passed over by Pick, and
// Hover reaches it only as a parent of a picked object.
Object* AnyHandlerOf(Object* o) {
    for (; o; o = o->parent())
        for (auto& c : o->components()) {
            Component* p = c.get();
            if (!p->isActiveAndEnabled()) continue;
            if (dynamic_cast<PointerDownHandler*>(p) || dynamic_cast<PointerUpHandler*>(p) ||
                dynamic_cast<PointerClickHandler*>(p) || dynamic_cast<DragHandler*>(p) ||
                dynamic_cast<BeginDragHandler*>(p) || dynamic_cast<EndDragHandler*>(p))
                return o;
        }
    return nullptr;
}

/// Sends to each component of `o` that implements H, in order.
template <class H, class F>
void Send(Object* o, F&& f) {
    if (!o) return;
    Runtime& rt = Runtime::Current();
    // Gathered before any call, since a handler may change the component list. Each target is
    // tested again just before its own call, so one that an earlier handler disabled is skipped.
    std::vector<Handle<Component>> targets;
    for (auto& c : o->components())
        if (dynamic_cast<H*>(c.get())) targets.emplace_back(c.get());
    for (auto& t : targets)
        if (t && t->isActiveAndEnabled()) rt.Guard(t.get(), [&] { f(*dynamic_cast<H*>(t.get())); });
}

}  // namespace

void Raycastable::Register(Raycastable* r) { raycastables().push_back(r); }
void Raycastable::Unregister(Raycastable* r) { std::erase(raycastables(), r); }
const std::vector<Raycastable*>& Raycastable::All() { return raycastables(); }

SortKey PickKeyOf(const Component& c) {
    for (auto& other : c.object().components())
        if (auto* r = dynamic_cast<Renderer*>(other.get()); r && r->isActiveAndEnabled()) return r->sortKey();
    SortKey k;
    k.depth = c.transform().position().z;
    return k;
}

Input& Input::Get() {
    static Input input;
    return input;
}

// Also drops queued events and a held press without calling handlers. The registered raycastables
// lie outside and stay.
void Input::Reset() { *this = Input(); }

void Input::PushDown(glm::vec2 pixels, int finger) { queue_.push_back({RawEvent::Down, pixels, finger}); }
void Input::PushMove(glm::vec2 pixels, int finger) { queue_.push_back({RawEvent::Move, pixels, finger}); }
// Dispatch does not read the position stored here: a release happens where the events before it
// left position_.
void Input::PushUp(int finger) { queue_.push_back({RawEvent::Up, position_, finger}); }
void Input::Cancel() { queue_.push_back({RawEvent::Cancel, position_, activeFinger_}); }

glm::vec2 Input::mousePosition() const { return {position_.x, float(Screen::size().y) - position_.y}; }

// The index is ignored, as there is one pointer at most. The vertical delta is flipped like the
// position: a move from 100 to 80 pixels below the top gives +20, upwards.
Touch Input::GetTouch(int) const {
    Touch t;
    t.fingerId = std::max(activeFinger_, 0);
    t.position = mousePosition();
    t.deltaPosition = {position_.x - lastPosition_.x, lastPosition_.y - position_.y};
    t.phase = phase_;
    return t;
}

Object* Input::Pick(glm::vec2 pixels) const {
    Camera* camera = Camera::main();
    if (!camera) return nullptr;
    glm::vec2 world = glm::vec2(camera->ScreenToWorldPoint(pixels, Screen::size()));
    std::vector<std::pair<SortKey, Raycastable*>> hits;
    for (Raycastable* r : raycastables()) {
        Component& c = r->AsComponent();
        if (!c.isActiveAndEnabled() || !r->HitTest(world)) continue;
        hits.emplace_back(r->PickKey(), r);
    }
    // Front-most first.
    std::sort(hits.begin(), hits.end(), [](auto& a, auto& b) { return b.first < a.first; });
    for (auto& [key, r] : hits) {
        // A hit without a handler on itself or its parents either ends the search, if it blocks,
        // or lets the next one behind it try.
        if (Object* handler = AnyHandlerOf(&r->AsComponent().object())) return handler;
        if (r->BlocksPointer()) return nullptr;
    }
    return nullptr;
}

void Input::Update() {
    // A down and an up queued between two updates are both dispatched in this one: both flags then
    // read true while held_ is already false.
    pressedThisFrame_ = releasedThisFrame_ = false;
    lastPosition_ = position_;
    // Set before the events, so that a move in the queue can still turn it into Moved.
    if (held_) phase_ = TouchPhase::Stationary;
    // Cleared one update after the release, so that touchCount still reports the touch in the
    // frame its phase is Ended or Canceled.
    if (!held_ && touching_) touching_ = false;
    while (!queue_.empty()) {
        RawEvent e = queue_.front();
        queue_.pop_front();
        Dispatch(e);
    }
}

// Called only for events of a press, so a mouse that moves with nothing held enters nothing. Exit
// goes out before enter, and a null object on either side sends nothing for that side.
void Input::Hover(Object* now, PointerEventData& data) {
    if (now == hover_.get()) return;
    Object* old = hover_.get();
    hover_ = Handle<Object>(now);
    Send<PointerExitHandler>(HandlerOf<PointerExitHandler>(old), [&](auto& h) { h.OnPointerExit(data); });
    Send<PointerEnterHandler>(HandlerOf<PointerEnterHandler>(now), [&](auto& h) { h.OnPointerEnter(data); });
}

void Input::Dispatch(const RawEvent& e) {
    Camera* camera = Camera::main();
    auto world = [&](glm::vec2 p) { return camera ? camera->ScreenToWorldPoint(p, Screen::size()) : glm::vec3(p, 0); };
    PointerEventData data;
    data.pointerId = e.finger < 0 ? -1 : e.finger;
    switch (e.kind) {
        case RawEvent::Down: {
            if (activeFinger_ != -2) return;  // a second finger changes nothing
            activeFinger_ = e.finger;
            held_ = true;
            touching_ = e.finger >= 0;
            pressedThisFrame_ = true;
            phase_ = TouchPhase::Began;
            position_ = pressPosition_ = e.pixels;
            dragging_ = false;
            clickable_ = true;
            Object* target = Pick(e.pixels);
            press_ = Handle<Object>(target);
            data.position = data.pressPosition = e.pixels;
            data.worldPosition = world(e.pixels);
            data.pointerPress = press_;
            Send<PointerDownHandler>(target, [&](auto& h) { h.OnPointerDown(data); });
            // Picked anew, since the down handler may have changed what lies under the pointer.
            Hover(Pick(e.pixels), data);
            return;
        }
        case RawEvent::Move: {
            if (activeFinger_ == -2) {
                position_ = e.pixels;  // a hovering mouse only moves
                return;
            }
            if (e.finger != activeFinger_) return;
            // Measured from the last event, unlike a touch's deltaPosition, which spans the whole
            // frame.
            data.delta = e.pixels - position_;
            if (data.delta == glm::vec2(0)) return;  // drag fires on movement only
            position_ = e.pixels;
            phase_ = TouchPhase::Moved;
            data.position = e.pixels;
            data.pressPosition = pressPosition_;
            data.worldPosition = world(e.pixels);
            data.pointerPress = press_;
            if (press_ && !dragging_) {
                // A drag goes to the pressed object, or the nearest parent that takes drags (a scroll view under a
                // button). Handing it to a parent waits for a clear move, and the press then ends without a click.
                Object* target = HandlerOf<DragHandler>(press_.get());
                if (!target) target = HandlerOf<BeginDragHandler>(press_.get());
                // The distance counts from the press, not from the last event: pressed at (100,
                // 100), a parent gets nothing at (106, 100) and the drag at (112, 100). The
                // pressed object's own drag starts with the first movement.
                if (target && target != press_.get() && glm::length(e.pixels - pressPosition_) < kDragThreshold)
                    target = nullptr;
                if (target) {
                    dragging_ = true;
                    drag_ = Handle<Object>(target);
                    if (target != press_.get()) {
                        // The pressed object gets its up now; clearing clickable_ keeps the
                        // release from sending a second one, or a click.
                        Send<PointerUpHandler>(press_.get(), [&](auto& h) { h.OnPointerUp(data); });
                        clickable_ = false;
                    }
                    Send<BeginDragHandler>(target, [&](auto& h) { h.OnBeginDrag(data); });
                }
            }
            data.dragging = dragging_;
            if (dragging_ && drag_) Send<DragHandler>(drag_.get(), [&](auto& h) { h.OnDrag(data); });
            Hover(Pick(e.pixels), data);
            return;
        }
        case RawEvent::Up:
        case RawEvent::Cancel: {
            // An up must come from the finger that holds the press, while a cancel ends whichever
            // press is held.
            if (activeFinger_ == -2 || (e.kind == RawEvent::Up && e.finger != activeFinger_)) return;
            activeFinger_ = -2;
            held_ = false;
            releasedThisFrame_ = true;
            phase_ = e.kind == RawEvent::Up ? TouchPhase::Ended : TouchPhase::Canceled;
            data.position = position_;
            data.pressPosition = pressPosition_;
            data.worldPosition = world(position_);
            data.pointerPress = press_;
            data.dragging = dragging_;
            Object* target = press_.get();
            if (clickable_) Send<PointerUpHandler>(target, [&](auto& h) { h.OnPointerUp(data); });
            if (dragging_ && drag_) Send<EndDragHandler>(drag_.get(), [&](auto& h) { h.OnEndDrag(data); });
            // A click needs a real up over the object that was pressed, looked up after the up and
            // end-drag handlers have run. An object that took its own drag can still be clicked.
            if (e.kind == RawEvent::Up && clickable_ && press_ && Pick(position_) == press_.get())
                Send<PointerClickHandler>(press_.get(), [&](auto& h) { h.OnPointerClick(data); });
            Hover(nullptr, data);
            press_ = nullptr;
            drag_ = nullptr;
            dragging_ = false;
            clickable_ = true;
            return;
        }
    }
}

}  // namespace Engine
