#pragma once

#include <istream>
#include <memory>
#include <ostream>
#include <string>

#include "App/Application.h"

namespace Driver {

struct Pointer;

/// The development driver: the real app with no window, at a fixed 1/60 s a frame. It reads one command a line
/// and answers each with one line of JSON. Tests, the gallery and the benchmarks use it through this class.
class Driver {
public:
    explicit Driver(App::Options options);
    ~Driver();

    /// Runs one command line and returns its answer (JSON text, no newline).
    std::string Execute(const std::string& line);
    /// Reads commands until the end of input or `quit`.
    int Serve(std::istream& in, std::ostream& out);
    bool quitting() const { return quit_; }

    App::Application& app() { return *app_; }

private:
    struct Collected;
    void Step(float seconds);
    /// The driver's own pointer events and frames, for `open` and `play`.
    Pointer MakePointer();
    std::string Answer(bool ok, const std::string& error, const std::string& extraKey, const std::string& extraJson);

    std::unique_ptr<App::Application> app_;
    std::unique_ptr<Collected> collected_;
    bool quit_ = false;
    bool paused_ = false;
};

}  // namespace Driver
