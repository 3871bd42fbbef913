#pragma once

#include "Engine/Services/AnswerQueue.h"
#include "Engine/Services/ReviewService.h"

namespace Engine {

/// There is no store here: every request answers so.
class LocalReviewService : public ReviewService {
public:
    static constexpr const char* kNoStore = "there is no store";

    bool HasStore() const override { return false; }
    void RequestReview(std::function<void(const std::string& error)> done) override;
    void Poll() override { answers_.Poll(); }

private:
    AnswerQueue answers_;
};

}  // namespace Engine
