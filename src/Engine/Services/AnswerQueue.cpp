#include "Engine/Services/AnswerQueue.h"

#include <algorithm>

namespace Engine {

void AnswerQueue::Post(std::function<void()> answer, int delayPolls) {
    entries_.push_back({std::move(answer), polls_ + 1 + std::uint64_t(std::max(delayPolls, 0))});
}

void AnswerQueue::Poll() {
    std::uint64_t now = ++polls_;
    // An answer may post more, which lands at the back with a later due count.
    for (;;) {
        auto next = std::find_if(entries_.begin(), entries_.end(), [now](const Entry& e) { return e.due <= now; });
        if (next == entries_.end()) return;
        std::function<void()> answer = std::move(next->answer);
        entries_.erase(next);
        answer();
    }
}

}  // namespace Engine
