/*
 * Checks how long a failed cloud call waits before its next try, worked out from the kind of
 * error, the attempt number, a server's hint and, for a partial failure, the errors of its items.
 */
#include "sync/CloudError.h"

#include <gtest/gtest.h>

namespace {

TEST(TransientRetryDelay, PassingFailuresWaitLongerEachAttemptUpToFiveMinutes)
{
    const CloudError network{CloudError::Code::networkFailure, {}, {}, {}};
    // The wait starts at 5 s and doubles: 5, 10, 20. Attempt 6 would give 5 * 64 = 320 and is held
    // to 300; a negative attempt counts as 0.
    for (const auto &[attempt, seconds] : {std::pair{0, 5.0}, std::pair{1, 10.0},
                                           std::pair{2, 20.0}, std::pair{6, 300.0},
                                           std::pair{7, 300.0}, std::pair{-3, 5.0}})
        EXPECT_EQ(transientRetryDelay(network, attempt), seconds) << attempt;

    // By doubling alone attempt 3 would wait 40 s, so both results show that a hint replaces it.
    CloudError limited{CloudError::Code::requestRateLimited, {}, 0.3, {}};
    EXPECT_EQ(transientRetryDelay(limited, 3), 1.0); // the server's hint, at least a second
    limited.retryAfterSeconds = 42;
    EXPECT_EQ(transientRetryDelay(limited, 3), 42.0);

    for (CloudError::Code code : {CloudError::Code::notAuthenticated,
                                  CloudError::Code::permissionFailure,
                                  CloudError::Code::unknownItem, CloudError::Code::insecureServer,
                                  CloudError::Code::serverRecordChanged,
                                  CloudError::Code::limitExceeded})
        EXPECT_FALSE(transientRetryDelay({code, {}, {}, {}}, 0));
}

TEST(TransientRetryDelay, APartialFailureWaitsForItsSlowestRetryableItem)
{
    CloudError partial{CloudError::Code::partialFailure, {}, {}, {}};
    EXPECT_FALSE(transientRetryDelay(partial, 0));
    // The hint of 30 s decides, although the first item alone would give no delay.
    partial.itemErrors = {{CloudError::Code::permissionFailure, {}, {}, {}},
                          {CloudError::Code::serviceUnavailable, {}, 30, {}},
                          {CloudError::Code::zoneBusy, {}, {}, {}}};
    EXPECT_EQ(transientRetryDelay(partial, 0), 30.0);
}

} // namespace
