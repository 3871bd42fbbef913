/*
 * Each request is answered with kNoStore through the queue; an empty callback is skipped.
 */
#include "Engine/Services/LocalReviewService.h"

namespace Engine {

void LocalReviewService::RequestReview(std::function<void(const std::string& error)> done) {
    answers_.Post([done = std::move(done)] {
        if (done) done(kNoStore);
    });
}

}  // namespace Engine
