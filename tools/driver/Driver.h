#pragma once

#include <glm/vec4.hpp>
#include <istream>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "App/Application.h"

namespace Engine {
class Object;
}

namespace Driver {

class Driver;

/// A sequence of games that the menus reach, under a name of its own.
struct SequenceInfo {
    std::string name;
    std::vector<std::string> games;
};

/// What the game framework tells the driver about its menus and games; `list`, `open` and `play` ask it. It acts
/// through the driver's pointer alone (Down, Move, Up, Step), as a child could. Until one is plugged in, the
/// menus reach no sequence and no game runs.
class Sequences {
public:
    virtual ~Sequences() = default;
    virtual std::vector<SequenceInfo> List(Driver& driver) = 0;
    /// Presses the buttons that lead to `name` until its first game has begun; gives an error or "".
    virtual std::string Open(Driver& driver, const std::string& name) = 0;
    /// Plays the current game until the next has begun or the sequence is over; gives an error or "".
    virtual std::string Play(Driver& driver) = 0;
    /// The current game's name; nothing when there is none or the sequence is over.
    virtual std::optional<std::string> CurrentGame(Driver& driver) = 0;
};

/// The development driver: the real app with no window, at a fixed 1/60 s a frame. It reads one command a line
/// and answers each with one line of JSON. Tests, the gallery and the benchmarks use it through this class.
class Driver {
public:
    static constexpr float kFrame = 1.0f / 60.0f;

    /// Whether touch is blocked now, for the answers' `blocked`; the game framework sets it. Null: never.
    static inline bool (*touchBlocked)() = nullptr;

    explicit Driver(App::Options options);
    ~Driver();

    /// Runs one command line and returns its answer (JSON text, no newline).
    std::string Execute(const std::string& line);
    /// Reads commands until the end of input or `quit`.
    int Serve(std::istream& in, std::ostream& out);
    bool quitting() const { return quit_; }

    void SetSequences(std::unique_ptr<Sequences> sequences) { sequences_ = std::move(sequences); }

    /// The pointer, in pixels from the top left; each runs one frame.
    void Down(float x, float y);
    void Move(float x, float y);
    void Up();
    /// Runs whole frames of 1/60 s, at least one; none while paused.
    void Step(float seconds);
    /// No load or request is in flight.
    bool Idle();
    /// `[x, y, w, h]` on screen in pixels: the object's collider, else its picture; nothing when it has neither.
    static std::optional<glm::vec4> ScreenRect(const Engine::Object& object);

    App::Application& app() { return *app_; }

private:
    struct Collected;
    std::string Answer(bool ok, const std::string& error, const std::string& extraKey, const std::string& extraJson);
    std::string Tree();
    void Frame();

    std::unique_ptr<App::Application> app_;
    std::unique_ptr<Collected> collected_;
    std::unique_ptr<Sequences> sequences_;
    bool quit_ = false;
};

}  // namespace Driver
