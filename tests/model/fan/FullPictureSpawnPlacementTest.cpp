#include "model/fan/FullPictureSpawnPlacement.h"

#include <gtest/gtest.h>
#include <limits>

namespace {

using FullPictureSpawnPlacement::clearSpot;
using FullPictureSpawnPlacement::coveredArea;
using FullPictureSpawnPlacement::frameOnOverviewScreen;

constexpr double spawnTestNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double spawnTestInfinity = std::numeric_limits<double>::infinity();
// Candidates start 24 pt in from the left and 24 pt below the top of this frame.
const Rect spawnTestVisibleFrame(0, 0, 1000, 800);
// Covers x 0…430 of the frame: a grown candidate clears it from x = 436 on.
const Rect spawnTestLeftBand(0, 0, 430, 800);

} // namespace

TEST(FullPictureSpawnPlacementTest, CoveredAreaSumsTheOverlapsOfTheGrownRectangle)
{
    const Rect square(0, 0, 100, 100);
    const struct
    {
        const char *name;
        QList<Rect> obstacles;
        double outset;
        double area;
    } cases[] = {
        {"grown to 110, the far one missed", {{50, 50, 100, 100}, {500, 500, 10, 10}}, 10, 3600},
        {"no obstacles", {}, 10, 0},
        {"only touching the grown edge", {{110, 0, 50, 50}}, 10, 0},
        {"overlapping obstacles each count", {{0, 0, 50, 50}, {0, 0, 50, 50}}, 0, 5000},
        {"an obstacle with a non-finite side", {{0, 0, spawnTestNaN, 50}, {90, 90, 5, 5}}, 0, 25},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(coveredArea(c.obstacles, square, c.outset), c.area);
    }
    EXPECT_EQ(coveredArea({square}, Rect(0, 0, spawnTestInfinity, 10), 6), 0);
}

TEST(FullPictureSpawnPlacementTest, TheStepIsAThirdOfTheNoteButNeverBelowSeventy)
{
    // The first free spot in the top row lies past the band: at 24 + 5 × 100 for steps of
    // 100, at 24 + 6 × 70 for steps of 70.
    const struct
    {
        double side;
        double x;
    } cases[] = {{300, 524}, {150, 444}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.side);
        const Rect start(100, 100, c.side, c.side);
        EXPECT_EQ(clearSpot(start, {spawnTestLeftBand}, spawnTestVisibleFrame),
                  Rect(c.x, 800 - c.side - 24, c.side, c.side));
    }
}

TEST(FullPictureSpawnPlacementTest, RowsAreScannedDownFromTheTopUntilOneIsFree)
{
    // The top 400 pt are taken: rows at y 476, 376, 276, 176 reach into them, 76 does not.
    const Rect topBand(0, 400, 1000, 400);
    EXPECT_EQ(clearSpot({600, 450, 300, 300}, {topBand}, spawnTestVisibleFrame),
              Rect(24, 76, 300, 300));
}

TEST(FullPictureSpawnPlacementTest, UnderAFullScreenPanelTheLeastCoveredCandidateWins)
{
    // Every candidate covers the panel by its whole grown area, so only the other windows
    // tell them apart.
    const Rect panel = spawnTestVisibleFrame;
    const Rect start(100, 100, 300, 300);
    EXPECT_EQ(clearSpot(start, {spawnTestLeftBand, panel}, spawnTestVisibleFrame),
              Rect(524, 476, 300, 300));
    // Covering nothing but the panel, the start ties with every candidate and stays.
    EXPECT_EQ(clearSpot({600, 200, 300, 300}, {spawnTestLeftBand, panel}, spawnTestVisibleFrame),
              Rect(600, 200, 300, 300));
}

TEST(FullPictureSpawnPlacementTest, TheStartStaysWhenThereIsNothingToSearch)
{
    const struct
    {
        const char *name;
        Rect start;
        Rect visibleFrame;
    } cases[] = {
        {"already clear", {600, 200, 300, 300}, spawnTestVisibleFrame},
        {"no width", {100, 100, 0, 300}, spawnTestVisibleFrame},
        {"negative height", {100, 100, 300, -10}, spawnTestVisibleFrame},
        {"no candidate fits the frame", {100, 100, 300, 300}, {0, 0, 320, 320}},
        {"a non-finite start", {spawnTestInfinity, 100, 300, 300}, spawnTestVisibleFrame},
        {"a non-finite visible frame", {100, 100, 300, 300}, {0, 0, 1000, spawnTestInfinity}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(clearSpot(c.start, {spawnTestLeftBand}, c.visibleFrame), c.start);
    }
}

TEST(FullPictureSpawnPlacementTest, AFrameOffTheOverviewScreenIsClampedAndCentredOnIt)
{
    const Rect visible(0, 25, 1440, 850); // 90 %: 1296 × 765, centre (720, 450)
    const struct
    {
        const char *name;
        Rect frame;
        std::optional<Rect> placed;
    } cases[] = {
        {"meeting the screen", {1300, 700, 400, 400}, std::nullopt},
        {"larger than the screen", {2000, 0, 2000, 900}, Rect(72, 67.5, 1296, 765)},
        {"small, on another display", {-900, 100, 300, 200}, Rect(570, 350, 300, 200)},
        {"only touching the screen's edge", {1440, 25, 300, 200}, Rect(570, 350, 300, 200)},
        {"a non-finite frame", {spawnTestNaN, 0, 300, 200}, std::nullopt},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(frameOnOverviewScreen(c.frame, visible), c.placed);
    }
    EXPECT_EQ(frameOnOverviewScreen({2000, 0, 300, 200}, {0, 0, spawnTestNaN, 800}), std::nullopt);
}
