#include "LogCapture.h"
#include "library/window/LibraryRevealGate.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

using Pass = LibraryRevealGate::Pass;

const LibraryToolbarLayout revealTestCompact = LibraryToolbarLayout::forWidth(1100);
const LibraryToolbarLayout revealTestRegular = LibraryToolbarLayout::forWidth(1400);

TEST(LibraryRevealGateTest, RevealsOnceTheToolbarRenderedMatchesTheRealWidth)
{
    LibraryRevealGate gate;
    // Opened 1400 wide while the view still renders the compact toolbar it starts with.
    EXPECT_FALSE(gate.passAllowsReveal({1400, true, true, LibraryToolbarLayout{}}));
    EXPECT_FALSE(gate.didReveal());
    EXPECT_TRUE(gate.passAllowsReveal({1400, true, true, revealTestRegular}));
    EXPECT_TRUE(gate.didReveal());
    // Once only; a later shrink changes the layout but never asks to show again.
    EXPECT_FALSE(gate.passAllowsReveal({1400, true, true, revealTestRegular}));
    EXPECT_FALSE(gate.passAllowsReveal({900, true, true, LibraryToolbarLayout::forWidth(900)}));
    EXPECT_TRUE(gate.didReveal());
}

TEST(LibraryRevealGateTest, WaitsForTheContentAndTheMeasuredToolbar)
{
    struct Case
    {
        const char *what;
        Pass blocked;
    };
    for (const Case c : {
             Case{"content not ready", {1100, true, false, revealTestCompact}},
             Case{"toolbar not measured", {1100, false, true, revealTestCompact}},
             Case{"width not a number", {std::nan(""), true, true, revealTestCompact}},
         }) {
        SCOPED_TRACE(c.what);
        LibraryRevealGate gate;
        EXPECT_FALSE(gate.passAllowsReveal(c.blocked));
        EXPECT_FALSE(gate.passAllowsReveal(c.blocked));
        EXPECT_FALSE(gate.didReveal());
        // The first pass once everything holds shows it.
        EXPECT_TRUE(gate.passAllowsReveal({1100, true, true, revealTestCompact}));
    }
}

TEST(LibraryRevealGateTest, ForcedRevealShowsAWindowThatNeverGotReadyAndSaysWhy)
{
    LogCapture log("com.mirvo.app.Windows");
    LibraryRevealGate gate;
    EXPECT_FALSE(gate.passAllowsReveal({1100, true, false, revealTestCompact}));
    EXPECT_TRUE(gate.forceReveal());
    EXPECT_TRUE(gate.didReveal());
    ASSERT_EQ(log.lines().size(), 1);
    EXPECT_TRUE(log.lines().front().contains(u"content ready false"))
        << log.lines().front().toStdString();
    // Shown already: neither the fallback again nor a pass that is ready now reveals.
    EXPECT_FALSE(gate.forceReveal());
    EXPECT_FALSE(gate.passAllowsReveal({1100, true, true, revealTestCompact}));

    LibraryRevealGate revealed;
    EXPECT_TRUE(revealed.passAllowsReveal({1100, true, true, revealTestCompact}));
    EXPECT_FALSE(revealed.forceReveal());
    EXPECT_EQ(log.lines().size(), 1);
}

} // namespace
