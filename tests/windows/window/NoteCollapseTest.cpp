/*
 * Collapses, expands, drags and resizes note windows on a desktop driven by a manual scheduler,
 * and compares each window's frame with the record in the store or on disk. It also covers screen
 * limits, the close style menu and the actions offered to assistive tools. In these frames y is
 * the lower edge and grows upwards, so a window that keeps its top edge changes y along with its
 * height. While a note is collapsed its record goes on holding the expanded frame. Animations,
 * debounces and polls end only when a test advances the scheduler far enough.
 */
#include "PlacedStacks.h"
#include "WindowsFixture.h"
#include "editor/textview/reach/NoteTextViewLookup.h"
#include "editor/title/EmbeddedTitleMetrics.h"
#include "editor/title/MirvoTitleField.h"
#include "editor/title/NoteTitleStrip.h"
#include "model/preferences/CloseButtonXStyle.h"
#include "platform/input/PointerButtons.h"
#include "widgets/pickers/CloseStylePickerView.h"
#include "windows/manager/ObservedNoteState.h"
#include "windows/placement/NoteFrames.h"
#include "windows/services/StackMemberPlacement.h"
#include "windows/window/NoteWindow.h"
#include "windows/window/reach/NoteWindowCollapse.h"

#include <QtGui/QAccessible>
#include <QtTest/QSignalSpy>
#include <QtWidgets/QMenu>

namespace {

// The pointer's button as the test holds it.
class CollapseTestPointer final : public PointerButtons
{
public:
    bool pressed = false;
    bool primaryButtonPressed() const override { return pressed; }
};

} // namespace

class NoteCollapseTest : public WindowsFixture
{
protected:
    // Seeds the note before the desktop starts, so that its window is already open when it is
    // looked up. It is meant for one call in a test, as noteID holds only the latest note. The
    // window reads the mouse button from the fixture's pointer from here on.
    NoteWindow &openNote(const Rect &frame)
    {
        const NoteRecord record = note(QStringLiteral("Hello"), frame);
        noteID = record.id;
        seedNotes({record});
        startDesktop();
        NoteWindow *noteWindow = desktop->window(noteID);
        noteWindow->pointerButtons = &pointer;
        return *noteWindow;
    }
    // The extra tenth of a second carries the clock past the animation's end, so its last step has
    // surely run.
    void finishAnimation() { scheduler.advanceSeconds(noteWindowCollapseAnimationSeconds + 0.1); }

    QUuid noteID;
    CollapseTestPointer pointer;
};

TEST_F(NoteCollapseTest, CollapseShrinksToTheBandAndKeepsTheExpandedFrame)
{
    NoteWindow &noteWindow = openNote({100, 200, 300, 400});
    QSignalSpy began(&noteWindow, &NoteWindow::collapseDidBegin);

    desktop->room<NoteFrames>().toggleCollapse(noteID);
    EXPECT_TRUE(noteWindow.collapseAnimationInFlight);
    EXPECT_FALSE(noteWindow.toggleCollapsed(false)) << "no second toggle during the animation";
    // Halfway through, the height must lie strictly between the band's 37 and the full 400, which
    // a window jumping straight to its final frame would fail.
    scheduler.advanceSeconds(noteWindowCollapseAnimationSeconds / 2);
    const Rect halfway = noteWindow.frame();
    EXPECT_GT(halfway.size.height, 37);
    EXPECT_LT(halfway.size.height, 400);
    finishAnimation();

    EXPECT_EQ(began.count(), 1);
    EXPECT_FALSE(noteWindow.collapseAnimationInFlight);
    // The top edge is at 200 + 400 = 600, so a band of 37 starts at 600 - 37 = 563.
    EXPECT_EQ(noteWindow.frame(), Rect(100, 563, 300, 37)) << "the top edge stays";
    EXPECT_TRUE(desktop->room<ObservedNoteState>().collapsedNoteIDs.contains(noteID));
    // The disk is read only after the debounced save has run.
    runDebouncedSave();
    const NoteRecord onDisk = notesOnDisk().value(0);
    EXPECT_TRUE(onDisk.isCollapsed);
    // The window is 37 high, yet the record keeps the full frame next to its collapsed flag;
    // expanding goes back to it.
    EXPECT_EQ(onDisk.frame, Rect(100, 200, 300, 400));

    desktop->room<NoteFrames>().toggleCollapse(noteID);
    finishAnimation();
    EXPECT_EQ(noteWindow.frame(), Rect(100, 200, 300, 400));
    EXPECT_FALSE(stored(noteID).isCollapsed);
    EXPECT_EQ(stored(noteID).frame, Rect(100, 200, 300, 400));
}

// A note collapsed before its title strip was laid out (a relaunch) folds to the strip's height.
TEST_F(NoteCollapseTest, ACollapsedWindowTakesTheHeightOfItsTitleBandWhenThatChanges)
{
    NoteWindow &noteWindow = openNote({100, 200, 300, 400});
    // Without a known title band the collapse falls back to a height of 37.
    noteWindow.currentTitleBandHeight.reset();
    desktop->room<NoteFrames>().toggleCollapse(noteID);
    finishAnimation();
    ASSERT_EQ(noteWindow.frame(), Rect(100, 563, 300, 37));

    noteWindow.currentTitleBandHeight = 45;
    // This only schedules the change; the frame moves when the scheduler runs what is due. With a
    // band of 45 the lower edge then goes to 600 - 45 = 555.
    noteWindow.reconcileCollapsedHeight();
    EXPECT_EQ(noteWindow.frame().size.height, 37) << "on the next turn";
    scheduler.runDue();
    EXPECT_EQ(noteWindow.frame(), Rect(100, 555, 300, 45)) << "the top edge stays";

    // A difference of 0.3 is too small to resize the window for.
    noteWindow.currentTitleBandHeight = 45.3;
    noteWindow.reconcileCollapsedHeight();
    scheduler.runDue();
    EXPECT_EQ(noteWindow.frame().size.height, 45) << "within the tolerance";
    runDebouncedSave();
    EXPECT_EQ(notesOnDisk().value(0).frame, Rect(100, 200, 300, 400)) << "the band is no frame";
}

TEST_F(NoteCollapseTest, ExpandingWithoutAUsableStoredHeightOpensTo300BelowTheTopEdge)
{
    NoteWindow &noteWindow = openNote({100, 200, 300, 400});
    desktop->room<NoteFrames>().toggleCollapse(noteID);
    finishAnimation();
    // A stored height of 40 is above the band's 37 but still too low to open to. The note opens
    // 300 high instead, and with the top edge at 600 its y becomes 300.
    store->updateNote(noteID, false, [](NoteRecord &record) { record.frame.size.height = 40; });

    desktop->room<NoteFrames>().toggleCollapse(noteID);
    finishAnimation();
    EXPECT_EQ(noteWindow.frame(), Rect(100, 300, 300, 300));
}

TEST_F(NoteCollapseTest, AStackMemberNeverCollapses)
{
    // Has to be set before openNote, which starts the desktop.
    adjustShell = PlacedStacks::install;
    NoteWindow &noteWindow = openNote({100, 200, 300, 400});
    PlacedStacks::of(*desktop).place(noteID, StackMemberPlacement{});
    desktop->room<NoteFrames>().toggleCollapse(noteID);
    EXPECT_FALSE(noteWindow.collapseAnimationInFlight);
    EXPECT_FALSE(desktop->room<ObservedNoteState>().collapsedNoteIDs.contains(noteID));
}

TEST_F(NoteCollapseTest, ADoubleClickOnTheBandTogglesAndTheRestOfTheClickIsIgnored)
{
    NoteWindow &noteWindow = openNote({100, 200, 300, 400});
    // Passing true also makes the window ignore clicks on its chrome for a while, which must be
    // over within five seconds.
    EXPECT_TRUE(noteWindow.toggleCollapsed(true));
    EXPECT_TRUE(noteWindow.chromeClicksSuppressed());
    scheduler.advanceSeconds(5);
    EXPECT_FALSE(noteWindow.chromeClicksSuppressed());
}

TEST_F(NoteCollapseTest, AFortyMoveDragWritesTheFrameOnceAfterTheRelease)
{
    NoteWindow &noteWindow = openNote({100, 200, 300, 400});
    QSignalSpy storeChanges(store.get(), &NoteStore::notesChanged);
    QSignalSpy dragBegan(&noteWindow, &NoteWindow::dragDidBegin);
    QSignalSpy dragEnded(&noteWindow, &NoteWindow::dragDidEnd);

    // Pressed before the first move, so that the window takes the moves for a drag by hand.
    pointer.pressed = true;
    for (int step = 1; step <= 40; ++step) {
        // Widget positions count downwards and frames upwards: forty moves of (2, 1) shift the
        // note by 80 to the right and 40 down, from (100, 200) to (180, 160).
        moveByHand(noteWindow, QPoint(2, 1));
        scheduler.advanceSeconds(0.02);
    }
    EXPECT_EQ(desktop->room<ObservedNoteState>().draggingNoteID(), noteID);
    // A full second without a move does not end the drag, because the button is still down.
    scheduler.advanceSeconds(1.0);
    EXPECT_EQ(storeChanges.count(), 0) << "nothing is written while the button is held";

    pointer.pressed = false;
    // The release is noticed by a poll, the frame is written after its debounce, and the drag ends
    // after a quiet spell. Advancing in these steps lets a timer started by one stage run out in a
    // later one.
    scheduler.advanceSeconds(NoteWindow::dragReleasePollSeconds);
    scheduler.advanceSeconds(NoteFrames::frameUpdateDebounceSeconds);
    scheduler.advanceSeconds(NoteWindow::dragQuietEndSeconds);

    EXPECT_EQ(storeChanges.count(), 1);
    EXPECT_EQ(stored(noteID).frame, Rect(180, 160, 300, 400));
    EXPECT_EQ(dragBegan.count(), 1);
    EXPECT_EQ(dragEnded.count(), 1);
    EXPECT_FALSE(desktop->room<ObservedNoteState>().draggingNoteID());
}

TEST_F(NoteCollapseTest, AHeldResizeOfACollapsedNoteKeepsItsExpandedFrame)
{
    NoteWindow &noteWindow = openNote({100, 200, 300, 400});
    desktop->room<NoteFrames>().toggleCollapse(noteID);
    finishAnimation();
    pointer.pressed = true;
    // Only the width grows, by 40, but even that must not reach the record while the note is
    // collapsed.
    noteWindow.resize(noteWindow.width() + 40, noteWindow.height());
    pointer.pressed = false;
    scheduler.advanceSeconds(NoteWindow::dragReleasePollSeconds + 0.2);
    EXPECT_EQ(stored(noteID).frame, Rect(100, 200, 300, 400));
}

TEST_F(NoteCollapseTest, AFlightIsRecordedOnceWhenTheLastOneLands)
{
    NoteWindow &noteWindow = openNote({100, 200, 300, 400});
    QSignalSpy storeChanges(store.get(), &NoteStore::notesChanged);
    // Flights nest: two begins need two ends. After the first end nothing may be written, even a
    // second later, since one flight is still under way.
    noteWindow.beginProgrammaticFrameFlight();
    noteWindow.beginProgrammaticFrameFlight();
    noteWindow.move(noteWindow.pos() + QPoint(50, 0));
    noteWindow.endProgrammaticFrameFlight();
    scheduler.advanceSeconds(1);
    EXPECT_EQ(storeChanges.count(), 0);
    noteWindow.move(noteWindow.pos() + QPoint(50, 0));
    noteWindow.endProgrammaticFrameFlight();
    // Both moves of 50 are in the one write, which takes x from 100 to 200.
    scheduler.advanceSeconds(NoteFrames::frameUpdateDebounceSeconds);
    EXPECT_EQ(storeChanges.count(), 1);
    EXPECT_EQ(stored(noteID).frame, Rect(200, 200, 300, 400));
}

TEST_F(NoteCollapseTest, WindowsStayWithinTheirScreen)
{
    // Set before openNote, because the limits expected below belong to this screen of 1000 by 700.
    screens = ScreenLayout{{{Rect(0, 0, 1000, 700), Rect(0, 0, 1000, 700)}}, 0, Point(10, 10)};
    NoteWindow &noteWindow = openNote({100, 100, 300, 400});
    EXPECT_EQ(noteWindow.maximumSize(), QSize(700, 676));
    EXPECT_EQ(noteWindow.minimumSize(), QSize(220, 52));
}

TEST_F(NoteCollapseTest, CloseStyleMenuOffersTheDefaultOnlyForANoteWithItsOwnStyle)
{
    openNote({100, 200, 300, 400});
    // The menu gets no parent, so the test owns it and deletes it.
    std::unique_ptr<QMenu> menu(desktop->closeButtonStyleMenu(noteID, nullptr));
    ASSERT_EQ(menu->actions().size(), 1);
    auto *picker = menu->findChild<CloseStylePickerView *>();
    ASSERT_TRUE(picker);
    EXPECT_EQ(picker->currentStyle(), CloseButtonXStyle::Classic);
    const auto choose = [&picker](CloseButtonXStyle style) {
        // The style's enum value serves as the row number, so the picker's rows must stay in the
        // order of the enum.
        picker->rows().at(qsizetype(style))->click();
    };

    choose(CloseButtonXStyle::Heart);
    EXPECT_EQ(store->preferences().closeButtonXStyleByNote.value(Identifier::text(noteID)),
              CloseButtonXStyle::Heart);
    // Choosing the default removes the note's entry instead of storing it.
    choose(CloseButtonXStyle::Classic);
    EXPECT_TRUE(store->preferences().closeButtonXStyleByNote.isEmpty())
        << "the default style is never stored";

    choose(CloseButtonXStyle::Pixel);
    // The reset deletes the first menu together with its picker, which the choose lambda still
    // refers to, so choose must not be called after this. With a style of its own the note now
    // gets three actions, and the last one takes that style away.
    menu.reset(desktop->closeButtonStyleMenu(noteID, nullptr));
    ASSERT_EQ(menu->actions().size(), 3);
    EXPECT_EQ(menu->findChild<CloseStylePickerView *>()->currentStyle(), CloseButtonXStyle::Pixel);
    menu->actions().at(2)->trigger();
    EXPECT_TRUE(store->preferences().closeButtonXStyleByNote.isEmpty());
}

TEST_F(NoteCollapseTest, OnlyASideWithinHalfAPointOfTheCapIsRepaired)
{
    struct Case
    {
        double height;
        bool repaired;
    };
    // The two heights lie 0.1 to either side of 15999.5, where the repair begins.
    for (const Case c : {Case{15999.6, true}, Case{15999.4, false}}) {
        NoteRecord record = note(QStringLiteral("closed"), {100, 100, 300, c.height}, false);
        // The desktop of the round before has to go before the notes are seeded anew.
        desktop.reset();
        seedNotes({record});
        startDesktop();
        desktop->room<NoteFrames>().repairHardCappedFrames();
        EXPECT_EQ(stored(record.id).frame.size.height != c.height, c.repaired) << c.height;
    }
}

TEST_F(NoteCollapseTest, ACollapsedNoteWithAVisibleTitleOpensAtItsBandHeight)
{
    NoteRecord record = note(QStringLiteral("Hello"), {100, 200, 300, 400});
    record.isCollapsed = true;
    noteID = record.id;
    seedNotes({record});
    // The desktop is built but not started, so that the visible title is in the preferences before
    // any window opens.
    startDesktop(false);
    AppPreferences preferences = store->preferences();
    preferences.notesWithVisibleTitles = {record.id};
    store->setPreferences(preferences);
    desktop->start();
    // The editor is built, handed its title, then taken in by the window.
    scheduler.advanceSeconds(1);
    // Work moves between the scheduler and Qt's event queue here, so each is run in turn.
    QCoreApplication::processEvents();
    scheduler.advanceSeconds(1);
    NoteWindow *noteWindow = desktop->window(noteID);
    ASSERT_NE(noteWindow, nullptr);
    ASSERT_TRUE(noteWindow->currentTitleBandHeight);
    EXPECT_DOUBLE_EQ(*noteWindow->currentTitleBandHeight, EmbeddedTitleMetrics::stripHeight());
    EXPECT_NEAR(noteWindow->frame().size.height, *noteWindow->currentTitleBandHeight, 0.5);
    EXPECT_NEAR(noteWindow->frame().maxY(), 600, 0.5) << "the top edge stays";
}

TEST_F(NoteCollapseTest, TheTitleFieldOffersCollapseAndExpandToAssistiveTools)
{
    NoteWindow &noteWindow = openNote({100, 200, 300, 400});
    // The field looked up below belongs to a visible title, so the title is shown first and then
    // given time to be built.
    store->setTitleVisible(noteID, true);
    scheduler.advanceSeconds(1);
    QCoreApplication::processEvents();
    auto *textView = asNoteTextView(noteWindow.textView());
    ASSERT_NE(textView, nullptr);
    ASSERT_NE(NoteTitleStrip::of(*textView).embeddedTitleField(), nullptr);
    QAccessibleInterface *field =
        QAccessible::queryAccessibleInterface(NoteTitleStrip::of(*textView).embeddedTitleField());
    ASSERT_NE(field, nullptr);
    QAccessibleActionInterface *actions = field->actionInterface();
    ASSERT_NE(actions, nullptr);
    // The name is checked before it is used, since doAction returns nothing that would tell
    // whether it was known.
    ASSERT_TRUE(actions->actionNames().contains(QStringLiteral("Collapse to Title Bar")));

    actions->doAction(QStringLiteral("Collapse to Title Bar"));
    finishAnimation();
    EXPECT_TRUE(noteWindow.noteIsCollapsed);
    ASSERT_TRUE(actions->actionNames().contains(QStringLiteral("Expand Note")));
    actions->doAction(QStringLiteral("Expand Note"));
    finishAnimation();
    EXPECT_FALSE(noteWindow.noteIsCollapsed);
    EXPECT_EQ(noteWindow.frame(), Rect(100, 200, 300, 400));
}
