/*
 * Checks which screen an arrange command works on and which note windows it finds there. The first
 * two tests call ArrangeTarget with hand-made screen layouts; the last opens real windows on the
 * same two screens and asks ScreenArrangement for them. The screens adjoin at x = 1000, so that
 * edge cases between them can be tried, and each has a visible frame 20 points shorter than its
 * full frame.
 */
#include "../WindowsFixture.h"
#include "windows/placement/ArrangeTarget.h"
#include "windows/placement/ScreenArrangement.h"
#include "windows/window/reach/NoteWindowAlpha.h"

#include <gtest/gtest.h>

namespace {

const ScreenInfo arrangeLeft{Rect(0, 0, 1000, 800), Rect(0, 0, 1000, 780), QStringLiteral("DP-1")};
const ScreenInfo arrangeRight{Rect(1000, 0, 1000, 800), Rect(1000, 0, 1000, 780),
                              QStringLiteral("DP-2")};

// Both screens with the left one as the main screen, so a result of arrangeRight can't come from
// falling back to the main screen.
ScreenLayout arrangeScreens(Point pointer)
{
    return {{arrangeLeft, arrangeRight}, 0, pointer};
}

} // namespace

TEST(ArrangeTargetTest, TheKeyWindowsScreenElseTheOneUnderThePointer)
{
    // The right edge of a screen is outside it: the adjoining screen holds the point.
    EXPECT_EQ(ArrangeTarget::targetScreen(arrangeScreens({1000, 100}), std::nullopt), arrangeRight);
    EXPECT_EQ(ArrangeTarget::targetScreen(arrangeScreens({1000, 100}), Rect(100, 100, 300, 300)),
              arrangeLeft);
    // A key window on no screen leaves the choice to the pointer.
    EXPECT_EQ(ArrangeTarget::targetScreen(arrangeScreens({10, 10}), Rect(5000, 5000, 300, 300)),
              arrangeLeft);
    // With no screens there is nothing to choose, and the result is empty.
    EXPECT_FALSE(ArrangeTarget::targetScreen({{}, std::nullopt, {}}, std::nullopt));
}

TEST(ArrangeTargetTest, ADisplayIsKnownByItsNameAcrossSnapshots)
{
    // The visible frame differs, as after a panel grew, so comparing whole records would call this
    // another display.
    ScreenInfo remade = arrangeRight;
    remade.visibleFrame = Rect(1000, 0, 1000, 760);
    EXPECT_TRUE(ArrangeTarget::isSameDisplay(arrangeRight, remade));
    EXPECT_FALSE(ArrangeTarget::isSameDisplay(arrangeLeft, arrangeRight));
    ScreenInfo unnamed = arrangeLeft;
    unnamed.name.clear();
    ScreenInfo otherUnnamed = arrangeRight;
    otherUnnamed.name.clear();
    // Empty names are equal too, so a name match alone is not enough: without names, the two
    // screens with different frames must stay distinct.
    EXPECT_TRUE(ArrangeTarget::isSameDisplay(unnamed, unnamed));
    EXPECT_FALSE(ArrangeTarget::isSameDisplay(unnamed, otherUnnamed));
}

class VisibleWindowsOnScreenTest : public WindowsFixture
{};

TEST_F(VisibleWindowsOnScreenTest, ListsShownWindowsOfTheDisplayNewestFirst)
{
    screens = arrangeScreens({10, 10});
    NoteRecord older = note(QStringLiteral("older"), {100, 100, 300, 400});
    NoteRecord newer = note(QStringLiteral("newer"), {200, 100, 300, 400});
    newer.lastViewedAt = Date(690000000);
    NoteRecord neverViewed = note(QStringLiteral("never"), {300, 100, 300, 400});
    neverViewed.lastViewedAt = Date::distantPast();
    NoteRecord faded = note(QStringLiteral("faded"), {400, 100, 300, 400});
    NoteRecord elsewhere = note(QStringLiteral("elsewhere"), {1200, 100, 300, 400});
    seedNotes({neverViewed, older, newer, faded, elsewhere});
    startDesktop();
    // Each window has to be on screen before the listing, so that a note missing from it was left
    // out by the filter and not by a slow start.
    for (const NoteRecord &record : {neverViewed, older, newer, faded, elsewhere})
        ASSERT_TRUE(desktop->window(record.id) &&
                    waitUntilExposed(*desktop->windowWidget(record.id)));
    setNoteWindowAlpha(*desktop->window(faded.id), 0);
    // Showing a note marks it viewed; the live values outrank the records'.
    scheduler.advanceSeconds(10);
    store->recordLastViewed(newer.id);
    scheduler.advanceSeconds(10);
    store->recordLastViewed(older.id);

    // Asks with a changed visible frame, so windows are found only if the display is matched by
    // name.
    ScreenInfo sameDisplayRemade = arrangeLeft;
    sameDisplayRemade.visibleFrame = Rect(0, 0, 1000, 700);
    QList<QUuid> listed;
    for (const auto &entry :
         desktop->room<ScreenArrangement>().visibleWindowsOnScreen(sameDisplayRemade))
        listed.append(entry.first);
    // Faded is left out because its alpha is 0, and elsewhere because it lies on the right screen.
    // The note never viewed before comes last.
    EXPECT_EQ(listed, (QList<QUuid>{older.id, newer.id, neverViewed.id}));
    // The count is not limited to one display: elsewhere is in it, and just faded is missing.
    EXPECT_EQ(desktop->room<ScreenArrangement>().activeSpaceVisibleWindowCount(), 4);
}
