#pragma once

#include <deque>
#include <glm/glm.hpp>
#include <vector>

#include "Engine/Core/Lifetime.h"
#include "Engine/Input/Pointer.h"

namespace Engine {

class Object;

enum class TouchPhase { Began = 0, Moved = 1, Stationary = 2, Ended = 3, Canceled = 4 };

struct Touch {
    int fingerId = 0;
    glm::vec2 position{0};  // pixels from the bottom-left, as touch screens report
    glm::vec2 deltaPosition{0};
    TouchPhase phase = TouchPhase::Began;
};

/// The pointer: one finger at a time (the first holds until it lifts; a second changes nothing). Raw events come
/// from the window or the driver; once a frame they are dispatched to the front-most handler and mirrored in the
/// polled state. The polled primary mouse button also reports the first touch; `touchCount` tells them apart.
class Input {
public:
    static Input& Get();

    // Raw events, pixels from the top left. `finger` -1 is the mouse.
    void PushDown(glm::vec2 pixels, int finger = -1);
    void PushMove(glm::vec2 pixels, int finger = -1);
    void PushUp(int finger = -1);
    /// Losing focus releases the pointer.
    void Cancel();

    /// Dispatches the queued events; the runtime's input phase.
    void Update();

    // Polling, as of this frame.
    bool GetMouseButtonDown(int button) const { return button == 0 && pressedThisFrame_; }
    bool GetMouseButton(int button) const { return button == 0 && held_; }
    bool GetMouseButtonUp(int button) const { return button == 0 && releasedThisFrame_; }
    /// Pixels from the bottom-left.
    glm::vec2 mousePosition() const;
    int touchCount() const { return touching_ ? 1 : 0; }
    Touch GetTouch(int index) const;

    /// The object that would take a press at `pixels`, or null.
    Object* Pick(glm::vec2 pixels) const;
    /// The object holding the pointer now.
    Object* pressed() const { return press_.get(); }

    void Reset();

private:
    struct RawEvent {
        enum Kind { Down, Move, Up, Cancel } kind;
        glm::vec2 pixels;
        int finger;
    };
    void Dispatch(const RawEvent& e);
    void Hover(Object* now, PointerEventData& data);

    std::deque<RawEvent> queue_;
    int activeFinger_ = -2;  // -2: nothing held
    bool held_ = false, touching_ = false, pressedThisFrame_ = false, releasedThisFrame_ = false;
    bool moved_ = false;
    glm::vec2 position_{0}, lastPosition_{0}, pressPosition_{0};
    TouchPhase phase_ = TouchPhase::Ended;
    Handle<Object> press_;
    Handle<Object> hover_;
    Handle<Object> drag_;  // what takes this press's drag: the pressed object or a parent
    bool dragging_ = false;
    bool clickable_ = true;  // false once a parent took the drag
};

}  // namespace Engine
