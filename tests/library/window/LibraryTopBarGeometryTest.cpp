/*
 * Pins the arithmetic of a library window's top bar on plain numbers, without widgets. The
 * leftmost control found among the rectangles limits the title, and its distance from the right
 * edge is remembered for the times when controls cannot be measured, such as a live resize. A
 * separate measurement of the toolbar's band decides the height of the sidebar's drag area.
 * Missing, infinite and NaN inputs are tried along with ordinary ones.
 */
#include "library/window/LibraryTopBarGeometry.h"

#include <QtCore/QList>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace LibraryTopBarGeometry {
namespace {

// The largest double means that no control counted. Any real position is smaller, so a search for
// the minimum can start from it.
constexpr double topBarTestNoControl = std::numeric_limits<double>::max();

TEST(LibraryTopBarGeometryTest, LeadingControlSkipsWhatTheBarDoesNotCountAsAControl)
{
    const Size bar{1000, 52};
    struct Case
    {
        const char *what;
        Rect control;
        bool counts;
    };
    // A control must start to the right of 280 and before the bar's right edge, though it may run
    // past that edge. At 400 wide it is taken for a container and at 8 points in either direction
    // for a line, while 359.5 wide still counts.
    for (const Case c : {
             Case{"an ordinary button", {600, 10, 30, 28}, true},
             Case{"left of the sidebar's edge", {250, 10, 30, 28}, false},
             Case{"starting at the sidebar's edge", {280, 10, 30, 28}, false},
             Case{"a wide container", {400, 10, 400, 28}, false},
             Case{"just under the widest", {400, 10, 359.5, 28}, true},
             Case{"a thin rule", {500, 10, 8, 28}, false},
             Case{"a flat strip", {500, 10, 40, 8}, false},
             Case{"beyond the right edge", {1000, 10, 30, 28}, false},
             Case{"half past the right edge", {990, 10, 30, 28}, true},
             Case{"below the bar", {500, 52, 30, 28}, false},
         }) {
        SCOPED_TRACE(c.what);
        // With a single rectangle the result is either its own left edge or the value for no
        // control, so a case cannot pass because of another rectangle.
        const QList<Rect> rects{c.control};
        EXPECT_EQ(leadingToolbarItemX(rects, bar),
                  c.counts ? c.control.minX() : topBarTestNoControl);
    }
    // The smallest x, 250, belongs to a control within the sidebar's width and is skipped. Of the
    // others 640 wins, although it comes last in the list.
    const QList<Rect> several{{900, 10, 30, 28}, {250, 10, 30, 28}, {640, 10, 30, 28}};
    EXPECT_EQ(leadingToolbarItemX(several, bar), 640);
    EXPECT_EQ(leadingToolbarItemX({}, bar), topBarTestNoControl);
}

TEST(LibraryTopBarGeometryTest, TitleEndsBeforeTheLeftmostControl)
{
    TitleLabelInputs inputs{.barWidth = 700, .leadingToolbarItemX = 600};
    TitleLabelPlacement placement = titleLabelPlacement(inputs);
    // The title starts at 308 and ends 18 before the control: 600 - 18 - 308 = 274. The inset to
    // remember is 700 - 600 = 100.
    EXPECT_EQ(placement.frame, Rect(308, 7, 274, 42));
    EXPECT_FALSE(placement.isHidden);
    EXPECT_EQ(placement.rememberedTrailingInset, 100);

    inputs.leadingToolbarItemX = 360; // 34 points left: too narrow for a title
    placement = titleLabelPlacement(inputs);
    EXPECT_TRUE(placement.isHidden);
    EXPECT_EQ(placement.frame, Rect(308, 7, 0, 42));
    // The inset is remembered even though the title is hidden: 700 - 360 = 340.
    EXPECT_EQ(placement.rememberedTrailingInset, 340);

    inputs.leadingToolbarItemX = 370; // exactly 44 points
    // 370 - 18 - 308 = 44, the smallest width at which a title is shown; the limit itself is
    // included.
    EXPECT_FALSE(titleLabelPlacement(inputs).isHidden);

    // No control counted: the title may reach the bar's right edge and the inset is 0.
    inputs.leadingToolbarItemX = topBarTestNoControl;
    // An old inset is set to show that a measurement without controls replaces it with 0. The
    // width is 700 - 308 = 392, with no gap of 18, as there is no control to keep away from.
    inputs.rememberedTrailingInset = 120;
    placement = titleLabelPlacement(inputs);
    EXPECT_EQ(placement.frame, Rect(308, 7, 392, 42));
    EXPECT_EQ(placement.rememberedTrailingInset, 0);
}

TEST(LibraryTopBarGeometryTest, TitleFallsBackWhileTheControlsCannotBeMeasured)
{
    struct Case
    {
        const char *what;
        TitleLabelInputs inputs;
        double titleWidth;
    };
    const auto regular = LibraryToolbarDensity::regular;
    // NaN never equals itself, so the loop below compares only whether an inset is present and not
    // its value.
    const auto nan = std::nan("");
    // In a live resize the inset wins over the control's position: 1000 - 300 - 18 - 308 = 374,
    // where 600 would give 274. Without a usable inset the title ends at a limit set by the
    // density, 608 for regular, so 608 - 308 = 300, or at the bar's end if that comes first: 500 -
    // 308 = 192. An inset wider than the bar leaves no room, which gives 0.
    for (const Case &c : {
             Case{"live resize with an inset",
                  {.barWidth = 1000,
                  .isLiveResizing = true,
                  .leadingToolbarItemX = 600,
                  .rememberedTrailingInset = 300,
                  .density = regular},
                  374},
             Case{"live resize without an inset",
                  {.barWidth = 1000, .isLiveResizing = true, .density = regular},
                  300},
             Case{"fallback capped at the bar",
                  {.barWidth = 500, .isLiveResizing = true, .density = regular},
                  192},
             Case{"no toolbar, compact",
                  {.barWidth = 1000, .density = LibraryToolbarDensity::compact},
                  180},
             Case{"no toolbar, tight",
                  {.barWidth = 1000, .density = LibraryToolbarDensity::tight},
                  110},
             Case{"an unusable inset",
                  {.barWidth = 1000, .rememberedTrailingInset = -5, .density = regular},
                  300},
             Case{"an inset that is not a number",
                  {.barWidth = 1000, .rememberedTrailingInset = nan, .density = regular},
                  300},
             Case{"an inset past the bar",
                  {.barWidth = 1000, .rememberedTrailingInset = 1200, .density = regular},
                  0},
         }) {
        SCOPED_TRACE(c.what);
        const TitleLabelPlacement placement = titleLabelPlacement(c.inputs);
        EXPECT_EQ(placement.frame.width(), c.titleWidth);
        EXPECT_EQ(placement.isHidden, c.titleWidth == 0);
        // Only a measurement changes what is remembered.
        EXPECT_EQ(placement.rememberedTrailingInset.has_value(),
                  c.inputs.rememberedTrailingInset.has_value());
    }
    EXPECT_TRUE(titleLabelPlacement({.barWidth = nan, .leadingToolbarItemX = 600}).isHidden);
}

TEST(LibraryTopBarGeometryTest, ResizeStartRemembersTheMeasuredInset)
{
    EXPECT_EQ(trailingInsetAtResizeStart(1000, 700, std::nullopt), 300);
    // A control beyond the right edge would give -100, so the inset stops at 0.
    EXPECT_EQ(trailingInsetAtResizeStart(1000, 1100, 40), 0);
    EXPECT_EQ(trailingInsetAtResizeStart(1000, std::nullopt, 40), 40);
    // A missing or NaN position measures nothing and keeps the old 40. The value for no control is
    // a valid measurement and gives 0, as the next line shows.
    EXPECT_EQ(trailingInsetAtResizeStart(1000, std::nan(""), 40), 40);
    EXPECT_EQ(trailingInsetAtResizeStart(1000, topBarTestNoControl, 40), 0);
}

TEST(LibraryTopBarGeometryTest, BandCountsOnlyFromAShownMeasuredToolbar)
{
    const ToolbarBandInputs good{
        .toolbarShown = true, .toolbarSize = {900, 52}, .shownControlCount = 6, .bandHeight = 52};
    EXPECT_EQ(measuredToolbarBand(good), 52);
    // Works on a fresh copy of the good inputs, so exactly one thing is wrong at a time and a
    // rejected band can be traced to it.
    auto with = [good](auto change) {
        ToolbarBandInputs inputs = good;
        change(inputs);
        return measuredToolbarBand(inputs);
    };
    EXPECT_FALSE(with([](auto &i) { i.toolbarShown = false; }));
    EXPECT_FALSE(with([](auto &i) { i.shownControlCount = 0; }));
    EXPECT_FALSE(with([](auto &i) { i.bandHeight = 35; }));
    // 36 is the lowest band accepted, and 35 is refused just above. A refusal is an empty
    // optional, which reads as false.
    EXPECT_EQ(with([](auto &i) { i.bandHeight = 36; }), 36);
    EXPECT_FALSE(with([](auto &i) { i.bandHeight = std::numeric_limits<double>::infinity(); }));
    EXPECT_FALSE(with([](auto &i) { i.toolbarSize = {1, 52}; }));
    EXPECT_FALSE(with([](auto &i) { i.toolbarSize = {900, 1}; }));
    EXPECT_FALSE(with([](auto &i) {
        i.toolbarSize = {std::numeric_limits<double>::infinity(), 52};
    }));

    // Differences of up to 0.5 in either direction keep the old inset, so rounding does not make
    // the content jump. At 0.6 the new value is taken, as is a real shrink to 40.
    EXPECT_EQ(keptTopChromeInset(52, 52.5), 52);
    EXPECT_EQ(keptTopChromeInset(52, 51.5), 52);
    EXPECT_EQ(keptTopChromeInset(52, 52.6), 52.6);
    EXPECT_EQ(keptTopChromeInset(52, 40), 40);
}

TEST(LibraryTopBarGeometryTest, SidebarDragBandStopsShortOfTheBandsEnd)
{
    EXPECT_EQ(sidebarDragArea(52), Rect(0, 0, 280, 40));
    // The area grows with the band and does not just lose a fixed margin: 40 of 52 and 60 of 78
    // are the same share. A NaN band gives the same area as 52.
    EXPECT_EQ(sidebarDragArea(78), Rect(0, 0, 280, 60));
    EXPECT_EQ(sidebarDragArea(std::nan("")), Rect(0, 0, 280, 40));
}

} // namespace
} // namespace LibraryTopBarGeometry
