/*
 * Runs the HTTP client against a small server in the same process, so answers, redirects, limits
 * and timeouts come from known routes. Get takes a request and a callback, and a later Poll calls
 * that callback with the answer. Loops that poll stop after kGiveUp, so a hung request fails the
 * test instead of blocking it.
 */
#include "Engine/Platform/Http.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

namespace Engine {
namespace {

constexpr std::size_t kLimit = 1000;
constexpr double kShortTimeout = 0.3;  // seconds
constexpr auto kGiveUp = std::chrono::seconds(10);

// A server on the loopback address alone, for the length of one test.
class LocalServer {
public:
    LocalServer() {
        server_.Get("/text", [](const auto&, auto& res) { res.set_content("hello", "text/plain"); });
        server_.Get("/binary",
                    [](const auto&, auto& res) { res.set_content(std::string("\x89PNG\0\1", 6), "image/png"); });
        server_.Get("/big",
                    [](const auto&, auto& res) { res.set_content(std::string(kLimit + 1, 'x'), "text/plain"); });
        server_.Get("/stream", [](const auto&, auto& res) {
            res.set_chunked_content_provider("text/plain", [](std::size_t, httplib::DataSink& sink) {
                // Eight chunks of 250 bytes make 2000, twice the limit. Chunked sending announces
                // no total length, so a client can notice the excess only while reading.
                std::string chunk(kLimit / 4, 'y');
                for (int i = 0; i < 8; ++i) sink.write(chunk.data(), chunk.size());
                sink.done();
                return true;
            });
        });
        server_.Get("/slow", [this](const auto&, auto& res) {
            // Holds the answer back until the destructor sets release_, or until kGiveUp has
            // passed, so a client with a short timeout gives up first.
            std::unique_lock lock(mutex_);
            released_.wait_for(lock, kGiveUp, [this] { return release_; });
            res.set_content("late", "text/plain");
        });
        server_.Get("/to-text", [](const auto&, auto& res) { res.set_redirect("/text"); });
        server_.Get("/to-ftp", [](const auto&, auto& res) { res.set_redirect("ftp://127.0.0.1/secret"); });
        server_.Get("/to-file", [](const auto&, auto& res) { res.set_redirect("file:///etc/hostname"); });
        // The port is known before the thread starts, so Url works as soon as the constructor
        // returns.
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
    }
    ~LocalServer() {
        {
            // A waiting handler must be let go first; otherwise shutting down could take until
            // kGiveUp runs out. Setting release_ under the lock keeps the handler from missing the
            // wake-up between its check and its wait.
            std::lock_guard lock(mutex_);
            release_ = true;
        }
        released_.notify_all();
        server_.stop();
        thread_.join();
    }
    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }

private:
    httplib::Server server_;
    int port_ = 0;
    std::thread thread_;
    std::mutex mutex_;
    std::condition_variable released_;
    bool release_ = false;
};

class HttpTest : public ::testing::Test {
protected:
    // Polls as a run that must repeat does, until nothing is in flight.
    void Settle() {
        auto start = std::chrono::steady_clock::now();
        while (!http.Idle() && std::chrono::steady_clock::now() - start < kGiveUp) http.Poll(20);
        EXPECT_TRUE(http.Idle());
    }
    HttpResponse Fetch(const std::string& path, Http::Options options = {}) {
        // The callback writes to this local, so Settle has to come before the return. Without an
        // answer the check fails and an empty response is returned.
        std::optional<HttpResponse> answer;
        http.Get(
            server.Url(path), [&](HttpResponse response) { answer = std::move(response); }, options);
        Settle();
        EXPECT_TRUE(answer.has_value()) << path;
        return answer.value_or(HttpResponse{});
    }

    // Members are destroyed in reverse order, so the client goes before the server it talks to.
    LocalServer server;
    Http http;
};

TEST_F(HttpTest, TextBinaryAndRedirectsArrive) {
    HttpResponse text = Fetch("/text");
    EXPECT_TRUE(text.Ok()) << text.error;
    EXPECT_EQ(text.status, 200);
    EXPECT_EQ(text.body, "hello");
    EXPECT_EQ(Fetch("/binary").body, std::string("\x89PNG\0\1", 6));
    EXPECT_EQ(Fetch("/to-text").body, "hello");
}

TEST_F(HttpTest, FailuresSayWhy) {
    struct Case {
        std::string path;
        Http::Options options;
        int status;
        std::string error;  // a word the error must hold
    };
    // The status is the last one received: 0 when nothing came within 0.3 seconds, 200 when the
    // body proved too large, 302 when the redirect was refused. A status of 200 is therefore no
    // proof of success; Ok() has to be asked.
    const Case cases[] = {
        {"/missing", {}, 404, "404"},
        {"/slow", {kShortTimeout, kLimit}, 0, "within"},
        {"/big", {Http::kDefaultTimeout, kLimit}, 200, "larger"},
        {"/stream", {Http::kDefaultTimeout, kLimit}, 200, "larger"},
        {"/to-ftp", {}, 302, "not http"},
        {"/to-file", {}, 302, "not http"},
    };
    for (const Case& c : cases) {
        HttpResponse response = Fetch(c.path, c.options);
        EXPECT_FALSE(response.Ok()) << c.path;
        EXPECT_EQ(response.status, c.status) << c.path;
        EXPECT_NE(response.error.find(c.error), std::string::npos) << c.path << ": " << response.error;
        EXPECT_TRUE(response.body.empty()) << c.path;
    }
    std::optional<HttpResponse> refused;
    http.Get("file:///etc/hostname", [&](HttpResponse response) { refused = std::move(response); });
    // Even a request refused for its scheme is answered from a poll, not from within Get.
    EXPECT_FALSE(refused);
    Settle();
    ASSERT_TRUE(refused);
    EXPECT_FALSE(refused->Ok());
}

TEST_F(HttpTest, AnswersComeOnALaterPollAndCancelledOnesNever) {
    int answers = 0;
    bool cancelledCalled = false;
    Http::RequestId cancelled = http.Get(server.Url("/text"), [&](HttpResponse) { cancelledCalled = true; });
    http.Get(server.Url("/text"), [&](HttpResponse) {
        ++answers;
        // Asked during delivery: waits for a later poll even when already done.
        http.Get("ftp://x", [&](HttpResponse) { ++answers; });
        http.Poll();
    });
    http.Cancel(cancelled);
    EXPECT_EQ(answers, 0);
    auto start = std::chrono::steady_clock::now();
    while (answers == 0 && std::chrono::steady_clock::now() - start < kGiveUp) http.Poll(20);
    // Still 1 although the callback itself polled. The inner request is left waiting, so the
    // client is not idle, and one more poll brings its answer.
    EXPECT_EQ(answers, 1);
    EXPECT_FALSE(http.Idle());
    http.Poll();
    EXPECT_EQ(answers, 2);
    EXPECT_TRUE(http.Idle());
    EXPECT_FALSE(cancelledCalled);

    // Dropping the client with a request in flight calls nothing.
    auto other = std::make_unique<Http>();
    other->Get(server.Url("/slow"), [&](HttpResponse) { cancelledCalled = true; });
    other->Poll();
    other.reset();
    EXPECT_FALSE(cancelledCalled);
}

}  // namespace
TEST_F(HttpTest, WaitingForTransfersDeliversNothingAndTheNextPollAnswersInTheOrderAsked) {
    std::vector<std::string> order;
    http.Get(server.Url("/stream"), [&](HttpResponse r) { order.push_back(std::to_string(r.body.size())); });
    http.Get(server.Url("/text"), [&](HttpResponse r) { order.push_back(r.body); });
    // No options were passed, so kLimit does not apply and the 2000 bytes of the stream come
    // through whole. Finished transfers keep their callbacks waiting until Poll.
    http.WaitForTransfers(int(std::chrono::milliseconds(kGiveUp).count()));
    EXPECT_TRUE(order.empty());
    http.Poll();
    // The stream was asked for first and so answers first, even if the short text finished before
    // it.
    EXPECT_EQ(order, (std::vector<std::string>{std::to_string(2 * kLimit), "hello"}));
    EXPECT_TRUE(http.Idle());
}

}  // namespace Engine
