#pragma once

#include <cstdint>
#include <deque>
#include <functional>

namespace Engine {

/// Answers that a service owes its callers. They run on the main thread, in the order posted, in a later
/// Poll than the one that was running when they were posted: never during the call that asked.
class AnswerQueue {
public:
    /// `delayPolls` further polls pass before the answer runs (0: the next poll).
    void Post(std::function<void()> answer, int delayPolls = 0);
    void Poll();
    bool Idle() const { return entries_.empty(); }
    /// Forgets every answer not yet given.
    void Clear() { entries_.clear(); }

private:
    struct Entry {
        std::function<void()> answer;
        std::uint64_t due = 0;  // the poll count at which it runs
    };
    std::deque<Entry> entries_;
    std::uint64_t polls_ = 0;
};

}  // namespace Engine
