#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace Engine {

struct HttpResponse {
    int status = 0;     // the server's status, 0 when none answered
    std::string body;   // the bytes as received: text or binary alike
    std::string error;  // empty on success (a 2xx answer); else why not, in a few words
    bool Ok() const { return error.empty(); }
};

/// GET requests to web servers, run in the background and answered on the main thread. Only http and
/// https are spoken, redirects included; certificates are checked. Every answer is delivered by a later
/// Poll, never during the call that asked.
class Http {
public:
    static constexpr double kDefaultTimeout = 20;                     // seconds for the whole request
    static constexpr std::size_t kDefaultMaxBytes = 8 * 1024 * 1024;  // of the body

    struct Options {
        double timeout = kDefaultTimeout;
        std::size_t maxBytes = kDefaultMaxBytes;
    };
    using Callback = std::function<void(HttpResponse)>;
    using RequestId = std::uint64_t;

    Http();
    ~Http();
    Http(const Http&) = delete;
    Http& operator=(const Http&) = delete;

    RequestId Get(std::string url, Callback done, Options options);
    RequestId Get(std::string url, Callback done) { return Get(std::move(url), std::move(done), Options{}); }
    /// Drops the request; its callback is not called. Unknown or finished ids are ignored.
    void Cancel(RequestId id);

    /// Moves the transfers on and delivers the answers that are complete, in the order they completed. With
    /// `waitMilliseconds`, first waits up to that long for network activity (a run that must repeat waits
    /// for its requests so). A poll from inside a callback does nothing.
    void Poll(int waitMilliseconds = 0);
    /// Moves every transfer in flight to its end (or its time-out), up to `timeoutMilliseconds` in all, and
    /// puts the finished ones in the order asked; it delivers nothing. A run that must repeat calls it
    /// before each Poll, so that answers come in the same frames and order whatever the network's timing.
    void WaitForTransfers(int timeoutMilliseconds);
    /// No request in flight or waiting for delivery.
    bool Idle() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace Engine
