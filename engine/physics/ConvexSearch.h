#pragma once
// One-dimensional searches over convex functions, for the distance and sweep queries whose gap
// along a straight path is convex.
//
//   const float where = engine::ConvexSearch::Minimum([&](float t) { return Gap(t); }, 0.0f, length, 40);
//   const float first = engine::ConvexSearch::FirstNonPositive([&](float t) { return Gap(t); }, 0.0f, where, 40);
//
// Stateless; callable from any thread. Each step shrinks the interval by 0.618 (Minimum) or by half
// (FirstNonPositive).

#include <cmath>

namespace engine {

class ConvexSearch {
public:
    ConvexSearch() = delete;

    // The argument of the least value of a_function over [a_low, a_high], by golden-section search;
    // the ends themselves are compared too, so a minimum there is exact.
    template <typename Function>
    [[nodiscard]] static float Minimum(const Function& a_function, float a_low, float a_high, int a_steps) {
        const float goldenStep = 0.5f * (std::sqrt(5.0f) - 1.0f);
        float low = a_low;
        float high = a_high;
        float left = high - goldenStep * (high - low);
        float right = low + goldenStep * (high - low);
        float leftValue = a_function(left);
        float rightValue = a_function(right);
        for (int step = 0; step < a_steps; ++step) {
            if (leftValue <= rightValue) {
                high = right, right = left, rightValue = leftValue;
                left = high - goldenStep * (high - low);
                leftValue = a_function(left);
            } else {
                low = left, left = right, leftValue = rightValue;
                right = low + goldenStep * (high - low);
                rightValue = a_function(right);
            }
        }
        float best = 0.5f * (low + high);
        float bestValue = a_function(best);
        for (const float end : {a_low, a_high}) {
            const float value = a_function(end);
            if (value < bestValue) best = end, bestValue = value;
        }
        return best;
    }

    // The first argument in [a_before, a_after] where a_function is at or below zero, by bisection;
    // a_function must be positive at a_before and not positive at a_after. The result errs late by
    // at most the last interval, so it is never a point before the crossing.
    template <typename Function>
    [[nodiscard]] static float FirstNonPositive(const Function& a_function, float a_before, float a_after,
                                                int a_steps) {
        for (int step = 0; step < a_steps; ++step) {
            const float middle = 0.5f * (a_before + a_after);
            (a_function(middle) > 0.0f ? a_before : a_after) = middle;
        }
        return a_after;
    }
};

} // namespace engine
