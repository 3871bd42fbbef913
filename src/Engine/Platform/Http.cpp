/*
 * Runs GET requests over one curl multi handle, driven by the calls to Poll and WaitForTransfers.
 * Get puts a request in `running`; Collect has its response filled in and moves it to `finished`;
 * Poll takes it from there and calls the callback. A request that cannot start goes straight to
 * `finished`, so that it too is answered by Poll. The lists have no lock, so calls on one Http
 * must not overlap between threads.
 */
#include "Engine/Platform/Http.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <list>
#include <mutex>
#include <unordered_map>

#include "Engine/Core/Version.h"

namespace Engine {
namespace {

constexpr const char* kProtocols = "http,https";
constexpr long kMaxRedirects = 5;
constexpr double kMillisecondsPerSecond = 1000;

bool HasWebScheme(const std::string& url) {
    auto lower = url.substr(0, 8);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return lower.starts_with("http://") || lower.starts_with("https://");
}

}  // namespace

// curl holds raw pointers to a Request (write data, private data, error buffer), so each one lives
// on the heap behind a unique_ptr and keeps its address while it moves from `running` to
// `finished`. `easy` is null once a request is in `finished`.
struct Http::Impl {
    struct Request {
        RequestId id = 0;
        CURL* easy = nullptr;
        Callback done;
        Options options;
        std::uint64_t askedAt = 0;  // the poll count when asked
        bool tooLarge = false;
        char errorText[CURL_ERROR_SIZE] = {};
        HttpResponse response;
    };

    CURLM* multi = nullptr;
    std::unordered_map<RequestId, std::unique_ptr<Request>> running;
    std::list<std::unique_ptr<Request>> finished;
    RequestId nextId = 1;
    std::uint64_t polls = 0;
    bool polling = false;

    static std::size_t Receive(char* data, std::size_t size, std::size_t count, void* user) {
        auto* request = static_cast<Request*>(user);
        std::size_t bytes = size * count;
        // A body of exactly maxBytes passes: with a limit of 10 and 8 held, 2 more fit and 3 do
        // not. Taking fewer bytes than given makes curl fail with a write error; the flag keeps
        // the real reason for Finish.
        if (request->response.body.size() + bytes > request->options.maxBytes) {
            request->tooLarge = true;
            return 0;  // ends the transfer
        }
        request->response.body.append(data, bytes);
        return bytes;
    }

    // Moves the transfers that curl reports done to the finished list.
    void Collect() {
        int left = 0;
        while (CURLMsg* message = curl_multi_info_read(multi, &left)) {
            if (message->msg != CURLMSG_DONE) continue;
            Request* request = nullptr;
            curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &request);
            // Copied out now, as removing the handle in Finish ends the life of the message.
            CURLcode code = message->data.result;
            Finish(*request, code);
            auto node = running.extract(request->id);
            finished.push_back(std::move(node.mapped()));
        }
    }

    void Finish(Request& request, CURLcode code) {
        long status = 0;
        curl_easy_getinfo(request.easy, CURLINFO_RESPONSE_CODE, &status);
        request.response.status = int(status);
        // The size test comes first, since a transfer that Receive stopped arrives here with
        // curl's general write error. The second code means that curl itself found the file over
        // the limit.
        if (request.tooLarge || code == CURLE_FILESIZE_EXCEEDED)
            request.response.error = fmt::format("the answer is larger than {} bytes", request.options.maxBytes);
        else if (code == CURLE_OPERATION_TIMEDOUT)
            request.response.error = fmt::format("no complete answer within {} s", request.options.timeout);
        else if (code == CURLE_UNSUPPORTED_PROTOCOL)
            request.response.error = "refused to follow a link that is not http or https";
        else if (code != CURLE_OK)
            request.response.error = request.errorText[0] ? request.errorText : curl_easy_strerror(code);
        else if (status < 200 || status > 299)
            request.response.error = fmt::format("the server answered {}", status);
        // A failed request gives no body, neither a part of one nor the server's error page; the
        // status stays.
        if (!request.response.Ok()) request.response.body.clear();
        curl_multi_remove_handle(multi, request.easy);
        curl_easy_cleanup(request.easy);
        request.easy = nullptr;
    }
};

Http::Http() : impl_(std::make_unique<Impl>()) {
    // curl's global set-up runs once per process, however many Http objects are made.
    static std::once_flag initialised;
    std::call_once(initialised, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    impl_->multi = curl_multi_init();
}

Http::~Http() {
    // Requests still running are dropped without calling their callbacks. Those in `finished` hold
    // no easy handle any more.
    for (auto& [id, request] : impl_->running) {
        curl_multi_remove_handle(impl_->multi, request->easy);
        curl_easy_cleanup(request->easy);
    }
    curl_multi_cleanup(impl_->multi);
}

Http::RequestId Http::Get(std::string url, Callback done, Options options) {
    auto request = std::make_unique<Impl::Request>();
    request->id = impl_->nextId++;
    request->done = std::move(done);
    request->options = options;
    request->askedAt = impl_->polls;
    RequestId id = request->id;
    CURL* easy = HasWebScheme(url) ? curl_easy_init() : nullptr;
    if (!easy) {
        request->response.error = HasWebScheme(url) ? "cannot start a request" : "only http and https are spoken";
        impl_->finished.push_back(std::move(request));
        return id;
    }
    request->easy = easy;
    static const std::string userAgent = fmt::format("Supermarket/{}", Version());
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, kProtocols);
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMaxRedirects);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, long(options.timeout * kMillisecondsPerSecond));
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(options.maxBytes));
    curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(easy, CURLOPT_USERAGENT, userAgent.c_str());
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Impl::Receive);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, request.get());
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, request->errorText);
    curl_easy_setopt(easy, CURLOPT_PRIVATE, request.get());
    curl_multi_add_handle(impl_->multi, easy);
    impl_->running.emplace(id, std::move(request));
    return id;
}

void Http::Cancel(RequestId id) {
    if (auto found = impl_->running.find(id); found != impl_->running.end()) {
        curl_multi_remove_handle(impl_->multi, found->second->easy);
        curl_easy_cleanup(found->second->easy);
        impl_->running.erase(found);
        return;
    }
    impl_->finished.remove_if([id](auto& request) { return request->id == id; });
}

void Http::Poll(int waitMilliseconds) {
    // A callback that polls again changes nothing: what it asks is for a later frame anyway.
    if (impl_->polling) return;
    impl_->polling = true;
    // Clears the flag on every way out, a callback that throws included; otherwise later polls
    // would return at once.
    struct Done {
        bool& polling;
        ~Done() { polling = false; }
    } done{impl_->polling};
    std::uint64_t poll = ++impl_->polls;
    int active = 0;
    curl_multi_perform(impl_->multi, &active);
    if (waitMilliseconds > 0 && active > 0) {
        curl_multi_poll(impl_->multi, nullptr, 0, waitMilliseconds, nullptr);
        curl_multi_perform(impl_->multi, &active);
    }
    impl_->Collect();
    // A callback may ask or cancel; what it asks waits for the next poll.
    for (;;) {
        // The search starts afresh each time because a callback may Cancel and so erase entries
        // that a kept iterator points to. A request asked before the first poll has askedAt 0 and
        // passes 0 < 1; one refused at once inside a callback of poll 1 has askedAt 1 and waits
        // for poll 2.
        auto next = std::find_if(impl_->finished.begin(), impl_->finished.end(),
                                 [poll](auto& request) { return request->askedAt < poll; });
        if (next == impl_->finished.end()) break;
        // Taken out of the list before the callback runs, so that a Cancel of the same id from
        // inside finds nothing to destroy.
        std::unique_ptr<Impl::Request> request = std::move(*next);
        impl_->finished.erase(next);
        if (request->done) request->done(std::move(request->response));
    }
}

void Http::WaitForTransfers(int timeoutMilliseconds) {
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMilliseconds);
    int active = 0;
    curl_multi_perform(impl_->multi, &active);
    impl_->Collect();
    while (!impl_->running.empty()) {
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        // Less than a whole millisecond counts as 0 and ends the wait. What still runs then stays
        // in `running` for a later call.
        if (left <= 0) break;
        curl_multi_poll(impl_->multi, nullptr, 0, int(left), nullptr);
        curl_multi_perform(impl_->multi, &active);
        impl_->Collect();
    }
    // Ids grow with each Get, so sorting by id gives the order of asking.
    impl_->finished.sort([](auto& a, auto& b) { return a->id < b->id; });
}

bool Http::Idle() const { return impl_->running.empty() && impl_->finished.empty(); }

}  // namespace Engine
