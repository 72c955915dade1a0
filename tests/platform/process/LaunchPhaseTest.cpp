#include "platform/process/LaunchPhase.h"

#include <QtCore/QObject>
#include <QtCore/QStringList>
#include <gtest/gtest.h>
#include <memory>

namespace {

// While a launch paints, work waits; at the end it runs in the order it was asked for, each
// piece only while its context lives, and what it asks for then runs at once.
TEST(LaunchPhase, WorkWaitsForTheLaunchPaintAndRunsInOrder)
{
    QObject context;
    auto goneFirst = std::make_unique<QObject>();
    QStringList ran;
    {
        LaunchPhase::Painting painting;
        EXPECT_TRUE(LaunchPhase::isPainting());
        LaunchPhase::afterLaunchPaint(&context, [&] {
            ran << "index";
            LaunchPhase::afterLaunchPaint(&context, [&] { ran << "asked meanwhile"; });
        });
        LaunchPhase::afterLaunchPaint(goneFirst.get(), [&] { ran << "gone"; });
        LaunchPhase::afterLaunchPaint(&context, [&] { ran << "reminders"; });
        goneFirst.reset();
        EXPECT_TRUE(ran.isEmpty());
        painting.finish();
        EXPECT_FALSE(LaunchPhase::isPainting());
        EXPECT_EQ(ran, (QStringList{"index", "asked meanwhile", "reminders"}));
        painting.finish();
    }
    EXPECT_EQ(ran.size(), 3) << "finishing twice, or the holder going, runs nothing again";

    LaunchPhase::afterLaunchPaint(&context, [&] { ran << "no launch"; });
    EXPECT_EQ(ran.last(), "no launch");
}

} // namespace
