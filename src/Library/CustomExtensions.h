#pragma once

#include <utility>
#include <vector>

#include "Engine/Core/Random.h"

/// The shared list shuffle: Fisher-Yates from the end. For n from the count down to 2, the element at a random index
/// below n trades places with the one at n - 1.
struct CustomExtensions {
    template <class T>
    static void Shuffle(std::vector<T>& list) {
        auto& random = Engine::Random::Shared();
        for (int n = int(list.size()); n >= 2; --n) {
            int k = random.Range(0, n);
            std::swap(list[size_t(n - 1)], list[size_t(k)]);
        }
    }
};
