/*
 * Sorts failures into passing ones, which get a delay, and lasting ones, which get none, going
 * into the item errors of a batch.
 */
#include "sync/CloudError.h"

#include <algorithm>
#include <cmath>

std::optional<double> transientRetryDelay(const CloudError &error, int attempt)
{
    using Code = CloudError::Code;
    if (error.code == Code::partialFailure) {
        std::optional<double> longest;
        // Lasting items add nothing, so a batch with none that is retryable, or with no items,
        // gives no delay.
        for (const CloudError &item : error.itemErrors)
            if (const std::optional<double> delay = transientRetryDelay(item, attempt))
                longest = std::max(longest.value_or(*delay), *delay);
        return longest;
    }
    switch (error.code) {
    case Code::internalError:
    case Code::networkUnavailable:
    case Code::networkFailure:
    case Code::serviceUnavailable:
    case Code::requestRateLimited:
    case Code::zoneBusy:
    case Code::serverResponseLost:
    case Code::accountTemporarilyUnavailable:
        break;
    default:
        return std::nullopt;
    }
    if (error.retryAfterSeconds && std::isfinite(*error.retryAfterSeconds) &&
        *error.retryAfterSeconds > 0)
        return std::max(1.0, *error.retryAfterSeconds);
    // Attempt 0 waits 5 s and attempt 3 waits 40 s; attempt 6 would wait 320 s and is cut to 300.
    const int exponent = std::min(std::max(attempt, 0), 8);
    return std::min(300.0, 5.0 * std::pow(2.0, exponent));
}
