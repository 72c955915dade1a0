/*
 * Checks resizing a note by its bottom-right corner, from the pure size limits to drags and
 * accessibility steps on real windows, and the corner's arrangement menu. The fixture opens one
 * note and plays a pointer path over its corner; tests then read the window frame at once and the
 * stored note after the scheduler has advanced. Stacks are put in through adjustShell, which must
 * be set before openNote() starts the desktop. Frames count y upwards, so a note that grows
 * downwards keeps its top edge while its y falls.
 */
#include "PlacedStacks.h"
#include "TestShell.h"
#include "WindowsFixture.h"
#include "platform/input/CursorStack.h"
#include "windows/chrome/NoteResizeCornerOverlay.h"
#include "windows/manager/ObservedNoteState.h"
#include "windows/manager/rooms/shell/ShellStacks.h"
#include "windows/placement/ScreenArrangement.h"
#include "windows/services/StackMemberPlacement.h"
#include "windows/services/StackServices.h"
#include "windows/window/NoteFrameRules.h"
#include "windows/window/NoteRootView.h"
#include "windows/window/reach/NoteWindowCollapse.h"
#include "windows/window/reach/NoteWindowDrags.h"
#include "windows/window/reach/NoteWindowFrame.h"

#include <QtGui/QAccessible>
#include <QtGui/QMouseEvent>
#include <QtTest/QTest>
#include <QtWidgets/QMenu>
#include <algorithm>
#include <functional>

namespace {

TEST(ResizeCornerLimitsTest, TheScreenCapsAndTheNoteKindSetsTheFloor)
{
    using NoteFrameRules::cornerResizeLimits;
    using NoteFrameRules::limitedSize;
    const Rect laptop{0, 0, 1280, 800};
    const auto loose = cornerResizeLimits({laptop});
    // The cap is 70% of the screen's width and its height less 24: 1280 * 0.7 = 896 and 800 - 24 =
    // 776.
    EXPECT_EQ(loose.maximum, (Size{896, 776}));
    EXPECT_EQ(loose.minimum, (Size{220, 52}));
    EXPECT_EQ(limitedSize({5000, 5000}, loose), (Size{896, 776}));
    EXPECT_EQ(limitedSize({10, 10}, loose), (Size{220, 52}));

    // The third field raises the lowest height from 52 to 130; the second is the height of the
    // band.
    EXPECT_EQ(cornerResizeLimits({laptop, 0, true}).minimum, (Size{220, 130}));
    EXPECT_EQ(cornerResizeLimits({laptop, 160, true}).minimum.height, 160)
        << "a band taller than the floor is the floor";
    // The fourth field replaces the screen's cap with a fixed one.
    EXPECT_EQ(cornerResizeLimits({laptop, 0, true, true}).maximum, (Size{16000, 16000}));
    // Rounded to whole points, halves away from zero; a narrow screen's cap beats the minimum.
    const auto narrow = cornerResizeLimits({Rect(0, 0, 285, 600.5)});
    // 285 * 0.7 = 199.5 rounds to 200, and 600.5 - 24 = 576.5 rounds to 577.
    EXPECT_EQ(narrow.maximum, (Size{200, 577}));
    // The cap is below the minimum width of 220 here and has the last word.
    EXPECT_EQ(limitedSize({100, 100}, narrow).width, 200);
}

class NoteResizeCornerTest : public WindowsFixture
{
protected:
    // Call once per test, after setting screens and adjustShell. It fills noteID and corner; the
    // corner belongs to the note's window, so it is valid only as long as that window.
    NoteWindow &openNote(const Rect &frame, const QList<NoteRecord> &others = {})
    {
        const NoteRecord record = note(QStringLiteral("Corner"), frame);
        noteID = record.id;
        seedNotes(QList<NoteRecord>{record} + others);
        startDesktop();
        corner = desktop->windowWidget(noteID)->findChild<NoteRootView *>()->resizeCorner();
        return *desktop->window(noteID);
    }

    // A drag of the corner by (dx, dy) screen pixels in steps, then the release.
    void dragCorner(const QList<QPoint> &offsets, bool release = true)
    {
        // The middle of the 34 x 34 corner.
        const QPoint grab(17, 17);
        // The corner moves with the window it resizes: the pointer's path is global.
        const QPointF origin = corner->mapToGlobal(QPointF(grab));
        QTest::mousePress(corner, Qt::LeftButton, {}, grab);
        for (const QPoint &offset : offsets) {
            // Each offset counts from the press, not from the step before: {20, 10}, {50, 50} ends
            // 50 right and 50 down.
            const QPointF global = origin + offset;
            QMouseEvent move(QEvent::MouseMove, corner->mapFromGlobal(global), global, Qt::NoButton,
                             Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(corner, &move);
        }
        // A collapse hides the corner in mid-drag, and a hidden corner gets no release.
        if (release && corner->isVisible())
            QTest::mouseRelease(corner, Qt::LeftButton, {},
                                corner->mapFromGlobal(origin + offsets.last()).toPoint());
    }

    QUuid noteID;
    NoteResizeCornerOverlay *corner = nullptr;
};

TEST_F(NoteResizeCornerTest, DraggingResizesFromTheTopLeftWithinTheScreen)
{
    // A smaller screen than the fixture's, so the limits are the 896 x 776 worked out above.
    screens = ScreenLayout{{{Rect(0, 0, 1280, 800), Rect(0, 0, 1280, 800)}}, 0, Point(10, 10)};
    NoteWindow &noteWindow = openNote({100, 200, 300, 400});
    const int pushes = CursorStack::pushCount();
    QTest::mousePress(corner, Qt::LeftButton, {}, QPoint(17, 17));
    EXPECT_EQ(CursorStack::pushCount(), pushes + 1);
    // The press alone starts the resize, before any movement.
    EXPECT_TRUE(isNoteWindowHotspotResizing(noteWindow));
    QTest::mouseRelease(corner, Qt::LeftButton, {}, QPoint(17, 17));

    dragCorner({{20, 10}, {50, 50}});
    // The top edge stays at 600: 200 + 400 before, 150 + 450 after.
    EXPECT_EQ(noteWindowFrame(noteWindow), Rect(100, 150, 350, 450)) << "the top-left corner stays";
    EXPECT_FALSE(isNoteWindowHotspotResizing(noteWindow));
    EXPECT_EQ(CursorStack::pushCount(), pushes);
    scheduler.advanceSeconds(0.2);
    EXPECT_EQ(stored(noteID).frame, Rect(100, 150, 350, 450)) << "recorded at the release";

    dragCorner({{2000, 2000}});
    EXPECT_EQ(noteWindowFrame(noteWindow).size, (Size{896, 776}));
    dragCorner({{-2000, -500}});
    // The width stops at its floor of 220, while the height is simply 776 - 500 = 276, tall enough
    // not to collapse.
    EXPECT_EQ(noteWindowFrame(noteWindow).size, (Size{220, 276}));
    EXPECT_FALSE(desktop->room<ObservedNoteState>().collapsedNoteIDs.contains(noteID));
}

TEST_F(NoteResizeCornerTest, DraggingALooseNoteShortCollapsesItToItsBand)
{
    NoteWindow &noteWindow = openNote({100, 200, 300, 400});
    const int pushes = CursorStack::pushCount();
    // The second step asks for 400 - 370 = 30 points, below the floor of 52. The last asks for
    // 500, yet the note stays collapsed: the gesture does not reopen it.
    dragCorner({{0, -300}, {0, -370}, {0, 100}}, false);
    EXPECT_TRUE(desktop->room<ObservedNoteState>().collapsedNoteIDs.contains(noteID));
    scheduler.runDue();
    QCoreApplication::processEvents();
    EXPECT_FALSE(corner->isVisible());
    EXPECT_EQ(CursorStack::pushCount(), pushes) << "the hidden corner gave its cursor back";
    scheduler.advanceSeconds(noteWindowCollapseAnimationSeconds + 0.1);
    // Only the band of 37 points is left, hanging from the same top edge: 563 + 37 = 600.
    EXPECT_EQ(noteWindowFrame(noteWindow), Rect(100, 563, 300, 37));
    scheduler.advanceSeconds(0.2);
    EXPECT_EQ(stored(noteID).frame, Rect(100, 200, 300, 400)) << "the note keeps its size";
    EXPECT_TRUE(stored(noteID).isCollapsed);
}

TEST_F(NoteResizeCornerTest, AStackMemberStopsAt130AndNeverCollapses)
{
    adjustShell = PlacedStacks::install;
    NoteWindow &noteWindow = openNote({100, 200, 300, 400});
    PlacedStacks::of(*desktop).place(noteID, StackMemberPlacement{});
    // Asks for 10 points. A loose note would collapse at that height; a stack member stops at 130.
    dragCorner({{0, -390}});
    EXPECT_FALSE(desktop->room<ObservedNoteState>().collapsedNoteIDs.contains(noteID));
    EXPECT_EQ(noteWindowFrame(noteWindow).size, (Size{300, 130}));
}

// A stack holding the note: it hears each step once the window took it, and may size the
// window again, as a pile's front is.
class ResizeCornerStack final : public StackServices
{
public:
    static void install(TestShell &shell)
    {
        // The shell makes its stack through this hook, so it has to be set before the desktop
        // exists.
        shell.stacks.makeStackController = [](StackWindowServices &) {
            return std::make_unique<ResizeCornerStack>();
        };
    }
    StackMembership &membership() override { return placed; }
    void memberWindowDidResize(const QUuid &noteID) override
    {
        // A test that sets no callback hears nothing.
        if (onResize)
            onResize(noteID);
    }
    void finishPeekedMemberResize(const QUuid &) override { ++peekFinishes; }
    void finishMemberResize(const QUuid &) override { ++pileFinishes; }

    // Answers only who is in a stack and how; the resize calls stay with this class.
    PlacedStacks placed;
    std::function<void(const QUuid &)> onResize;
    // Two counters, because a peeked-out member and a member in its pile end a resize through
    // different calls.
    int peekFinishes = 0;
    int pileFinishes = 0;
};

TEST_F(NoteResizeCornerTest, APeekedOutMembersStepsReachItsStackOnceTheWindowTookThem)
{
    adjustShell = ResizeCornerStack::install;
    NoteWindow &noteWindow = openNote({100, 200, 300, 400});
    // The reference cast throws if the desktop runs another stack, so a failed install shows here.
    auto &stack = dynamic_cast<ResizeCornerStack &>(desktop->stack());
    StackMemberPlacement placement;
    placement.peekedOut = true;
    stack.placed.place(noteID, placement);
    QList<Rect> frames;
    stack.onResize = [&](const QUuid &) {
        // Reads the window during the call, which proves that it already has the new size.
        frames.append(noteWindowFrame(noteWindow));
    };
    dragCorner({{0, -390}, {3000, 0}});
    // One call per step; the release adds none.
    ASSERT_EQ(frames.size(), 2);
    // The height stops at 130 and the top stays at 600, so y is 470.
    EXPECT_EQ(frames.first(), Rect(100, 470, 300, 130)) << "no collapse in a stack";
    EXPECT_EQ(frames.last(), noteWindowFrame(noteWindow));
    EXPECT_GT(frames.last().width(), 300);
    EXPECT_TRUE(corner->resizeBy(40, 0));
    EXPECT_EQ(stack.peekFinishes, 2) << "a step finishes its resize, as does the release";
    EXPECT_EQ(stack.pileFinishes, 0);
}

TEST_F(NoteResizeCornerTest, APilesFrontEndsItsGestureWhereItsStackSizedIt)
{
    adjustShell = ResizeCornerStack::install;
    NoteWindow &noteWindow = openNote({100, 200, 300, 400});
    auto &stack = dynamic_cast<ResizeCornerStack &>(desktop->stack());
    stack.placed.place(noteID, StackMemberPlacement{});
    QList<Rect> frames;
    // The pile's front never gets narrower than 400 here.
    stack.onResize = [&](const QUuid &) {
        const Rect taken = noteWindowFrame(noteWindow);
        frames.append(taken);
        // Sets the frame from within the resize call, as a stack may do with its front note.
        setNoteWindowFrame(noteWindow,
                           {taken.x(), taken.y(), std::max(taken.width(), 400.0), taken.height()});
    };
    dragCorner({{20, 0}, {40, 10}}, false);
    // The second width is 300 + 40 = 340 although the window was 400 wide by then: steps count
    // from the size at the press, not from what the stack made of it.
    EXPECT_EQ(frames, (QList<Rect>{{100, 200, 320, 400}, {100, 190, 340, 410}}));
    EXPECT_EQ(stack.pileFinishes, 0) << "the gesture is still under way";
    QTest::mouseRelease(corner, Qt::LeftButton, {}, QPoint(17, 17));
    EXPECT_EQ(stack.pileFinishes, 1);
    scheduler.advanceSeconds(0.3);
    // The width stored is the 400 the stack chose, not the 340 the pointer asked for.
    EXPECT_EQ(stored(noteID).frame, Rect(100, 190, 400, 410));
    EXPECT_TRUE(corner->resizeBy(40, 0));
    EXPECT_EQ(stack.pileFinishes, 2);
    EXPECT_EQ(stack.peekFinishes, 0);
}

TEST_F(NoteResizeCornerTest, AccessibilityStepsBy40WithinTheLimitsAndReadsTheSize)
{
    screens = ScreenLayout{{{Rect(0, 0, 1280, 800), Rect(0, 0, 1280, 800)}}, 0, Point(10, 10)};
    NoteWindow &noteWindow = openNote({100, 200, 305, 455});
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(corner);
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->text(QAccessible::Name), u"Resize note"_qs);
    EXPECT_EQ(accessible->text(QAccessible::Value), u"Width 305 points, height 455 points"_qs);
    ASSERT_NE(accessible->actionInterface(), nullptr);
    EXPECT_EQ(accessible->actionInterface()->actionNames(),
              (QStringList{u"Increase Width"_qs, u"Decrease Width"_qs, u"Increase Height"_qs,
                           u"Decrease Height"_qs}));

    accessible->actionInterface()->doAction(u"Increase Height"_qs);
    // One step is 40 points: 455 + 40 = 495, and y drops by the same 40 to hold the top edge.
    EXPECT_EQ(noteWindowFrame(noteWindow), Rect(100, 160, 305, 495));
    scheduler.advanceSeconds(0.2);
    EXPECT_EQ(stored(noteID).frame, Rect(100, 160, 305, 495));

    // A step cut short by the limit still succeeds, since the size changed; only a step that
    // changes nothing returns false.
    EXPECT_TRUE(corner->resizeBy(2000, 0));
    EXPECT_EQ(noteWindowFrame(noteWindow).size.width, 896);
    EXPECT_FALSE(corner->resizeBy(40, 0)) << "Increase Width at the maximum fails";
    EXPECT_TRUE(corner->resizeBy(0, -2000));
    EXPECT_FALSE(corner->resizeBy(0, -40)) << "Decrease Height at the minimum fails";
    // A step stops at the floor of 52 and does not collapse the note to its 37-point band, as a
    // drag would.
    EXPECT_EQ(noteWindowFrame(noteWindow).size, (Size{896, 52}));
}

TEST_F(NoteResizeCornerTest, TheValueRoundsHalvesAwayFromZero)
{
    EXPECT_EQ(NoteResizeCornerOverlay::sizeValueText({305.5, 455.4}),
              u"Width 306 points, height 455 points"_qs);
    QWidget window;
    window.setGeometry(0, 0, 300, 400);
    // In a window that is no note, the corner reads out that window's own size.
    auto *loose = new NoteResizeCornerOverlay(&window);
    EXPECT_EQ(loose->accessibilityValue(), u"Width 300 points, height 400 points"_qs);
    // Without a parent there is nothing to measure or resize, so the text is empty and the step
    // fails.
    NoteResizeCornerOverlay orphan(nullptr);
    EXPECT_TRUE(orphan.accessibilityValue().isEmpty());
    EXPECT_FALSE(orphan.resizeBy(40, 0));
}

TEST_F(NoteResizeCornerTest, TheArrangementMenuShowsWhatAppliesAndDisablesWhatIsMissing)
{
    // Stored as closed, so at first only one note is visible.
    const NoteRecord other = note(QStringLiteral("Other"), {600, 200, 300, 400}, false);
    openNote({100, 200, 300, 400}, {other});
    const auto titles = [](QMenu *menu) {
        QStringList result;
        for (QAction *action : menu->actions())
            result.append(action->isSeparator() ? u"-"_qs : action->text());
        return result;
    };
    // The caller owns the returned menu.
    std::unique_ptr<QMenu> menu(corner->makeArrangementMenu());
    EXPECT_EQ(titles(menu.get()),
              (QStringList{u"Arrange Visible Notes"_qs, u"-"_qs, u"Restore Previous Layout"_qs,
                           u"Save Current Layout…"_qs}));
    for (QAction *action : menu->actions())
        EXPECT_TRUE(action->isSeparator() || !action->isEnabled())
            << "no stacks: " << action->text().toStdString();

    desktop->openNoteWindow(other.id, false, false, false);
    ASSERT_EQ(desktop->room<ScreenArrangement>().activeSpaceVisibleWindowCount(), 2);
    // The menu describes the moment it was made, so it is built again now that two windows are
    // visible.
    menu.reset(corner->makeArrangementMenu());
    EXPECT_EQ(menu->actions().first()->text(), u"Stack Open Notes"_qs);
}

} // namespace
