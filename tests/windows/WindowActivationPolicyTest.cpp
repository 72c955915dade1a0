/*
 * Checks, row by row, which steps the activation policy returns for four flags, and in which
 * order.
 */
#include "windows/TargetedWindowActivationPolicy.h"

#include <gtest/gtest.h>

namespace {

using ActivationStep = TargetedWindowActivationPolicy::Action;

struct ActivationCase
{
    bool activate, active, hidden, nonActivating;
    QList<ActivationStep> expected;
};

} // namespace

TEST(TargetedWindowActivationPolicyTest, StateDecidesTheSteps)
{
    const auto unhide = ActivationStep::unhideWithoutActivation;
    const auto order = ActivationStep::orderTargetFront;
    const auto key = ActivationStep::makeTargetKey;
    const auto activateApp = ActivationStep::activateApplication;
    // The application is activated only when activation is asked for, it is not active and
    // nonActivating is off. A hidden one is unhidden only where that step is absent: compare the
    // third row with the last.
    const QList<ActivationCase> cases{
        {true, false, false, false, {order, key, activateApp, order}},
        {false, true, false, true, {order}},
        {true, true, true, true, {unhide, order, key, order}},
        {true, false, false, true, {order, key, order}},
        {true, true, false, false, {order, key, order}},
        {false, false, true, true, {unhide, order}},
        {true, false, true, false, {order, key, activateApp, order}},
    };
    for (const ActivationCase &c : cases) {
        // The flags go in as the struct declares them, and a failure prints them to identify the
        // row.
        EXPECT_EQ(TargetedWindowActivationPolicy::actions(c.activate, c.active, c.hidden,
                                                          c.nonActivating),
                  c.expected)
            << c.activate << c.active << c.hidden << c.nonActivating;
    }
}
