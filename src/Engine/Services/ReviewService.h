#pragma once

#include <functional>
#include <string>

namespace Engine {

/// The store's prompt for a review. Answers come on the main thread, on a later Poll.
class ReviewService {
public:
    virtual ~ReviewService() = default;

    virtual bool HasStore() const = 0;
    /// Gets the error, or an empty text once the prompt was offered.
    virtual void RequestReview(std::function<void(const std::string& error)> done) = 0;

    virtual void Poll() = 0;
};

}  // namespace Engine
