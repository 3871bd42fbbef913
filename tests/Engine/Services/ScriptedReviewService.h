/*
 * Answers each review request with the next scripted error, an empty one where none is set,
 * through a queue that Poll advances. RequestReview does not consult hasStore, so a caller that
 * cares must ask HasStore first.
 */
#pragma once

#include "Engine/Services/AnswerQueue.h"
#include "Engine/Services/AnswerScript.h"
#include "Engine/Services/ReviewService.h"

namespace Engine::Testing {

/// A review service whose answers the test scripts.
class ScriptedReviewService : public ReviewService {
public:
    bool hasStore = true;
    AnswerScript review;

    bool HasStore() const override { return hasStore; }
    void RequestReview(std::function<void(const std::string& error)> done) override {
        auto answer = review.Next();
        answers_.Post([done = std::move(done), answer] { done(answer.error); }, answer.delayPolls);
    }
    void Poll() override { answers_.Poll(); }
    bool Idle() const { return answers_.Idle(); }

private:
    AnswerQueue answers_;
};

}  // namespace Engine::Testing
