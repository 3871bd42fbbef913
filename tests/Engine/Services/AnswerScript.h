#pragma once

#include <deque>
#include <string>

namespace Engine::Testing {

/// The answers a scripted service gives to one kind of call, in order: fail N times, then succeed, each
/// after a chosen number of polls. Once the script runs out, calls succeed after `defaultDelay` polls.
class AnswerScript {
public:
    struct Answer {
        std::string error;  // empty: success
        int delayPolls = 0;
    };

    AnswerScript& Fail(int times, std::string error = "scripted failure", int delayPolls = 0) {
        for (int i = 0; i < times; ++i) answers_.push_back({error, delayPolls});
        return *this;
    }
    AnswerScript& Succeed(int times = 1, int delayPolls = 0) {
        for (int i = 0; i < times; ++i) answers_.push_back({{}, delayPolls});
        return *this;
    }
    AnswerScript& DelayByDefault(int polls) {
        defaultDelay_ = polls;
        return *this;
    }

    Answer Next() {
        ++calls;
        if (answers_.empty()) return {{}, defaultDelay_};
        Answer next = answers_.front();
        answers_.pop_front();
        return next;
    }

    int calls = 0;

private:
    std::deque<Answer> answers_;
    int defaultDelay_ = 0;
};

}  // namespace Engine::Testing
