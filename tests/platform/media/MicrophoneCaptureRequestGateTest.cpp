/*
 * Checks that the gate admits one request at a time and that only the holder's ID can release it.
 */
#include "platform/media/MicrophoneCaptureRequestGate.h"

#include <gtest/gtest.h>

TEST(MicrophoneCaptureRequestGateTest, OneRequestHoldsTheGateUntilItEndsIt)
{
    const QUuid a = QUuid::createUuid();
    const QUuid b = QUuid::createUuid();
    MicrophoneCaptureRequestGate gate;
    EXPECT_FALSE(gate.isCurrent(a));
    EXPECT_TRUE(gate.begin(a));
    EXPECT_FALSE(gate.begin(a));
    EXPECT_FALSE(gate.begin(b));
    EXPECT_FALSE(gate.end(b));
    EXPECT_TRUE(gate.isCurrent(a));
    // A copy keeps its own holder, so ending the request on the original leaves the copy
    // unchanged.
    const MicrophoneCaptureRequestGate copy = gate;
    EXPECT_TRUE(gate.end(a));
    EXPECT_FALSE(gate.isCurrent(a));
    EXPECT_TRUE(copy.isCurrent(a));
    EXPECT_FALSE(gate.end(a));
    EXPECT_TRUE(gate.begin(b));
}
