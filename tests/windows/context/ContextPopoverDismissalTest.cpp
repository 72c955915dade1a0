/*
 * Checks when a note's context popover opens, moves with its note and closes, and what happens to
 * the key or click that closes it. The fixture starts a desktop with two notes, a fake monitor for
 * presses in other programs, a scripted tour and a scheduler whose time moves only when a test
 * advances it. Tests open the popover through its room, send input to the note windows, and look
 * the note up in the desktop's map of open popovers. An entry leaves that map as soon as closing
 * starts, while the panel itself may still be fading out.
 */
#include "FakePressMonitor.h"
#include "MenuTestSupport.h"
#include "TestShell.h"
#include "WindowsFixture.h"
#include "editor/textview/MirvoTextView.h"
#include "platform/desktop/ScreenSpace.h"
#include "popover/actions/PopoverRowButton.h"
#include "popover/header/PopoverTitleBox.h"
#include "widgets/input/AutoFocusTextField.h"
#include "windows/context/NoteContextPopovers.h"
#include "windows/manager/rooms/shell/ShellDisplay.h"
#include "windows/manager/rooms/shell/ShellLaunch.h"
#include "windows/panels/ContextMenuPanel.h"
#include "windows/services/OnboardingTour.h"
#include "windows/window/NoteChromeEvents.h"
#include "windows/window/reach/NoteWindowFrame.h"
#include "windows/window/reach/NoteWindowTextView.h"
#include "windows/window/reach/NoteWindowTitleBand.h"

#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QDialog>
#include <QtWidgets/QMenu>

using namespace Qt::StringLiterals;

namespace {

// Counts what reaches a widget once every application filter has had its say.
class Arrivals final : public QObject
{
public:
    explicit Arrivals(QWidget &target) { target.installEventFilter(this); }
    int presses = 0;
    int escapes = 0;

protected:
    // Application filters run before those of an object, so an event swallowed there never gets
    // here. Returning false lets the widget handle the event as usual.
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::MouseButtonPress)
            ++presses;
        // The type is tested first because the cast to QKeyEvent is valid for key events alone.
        if (event->type() == QEvent::KeyPress &&
            static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape)
            ++escapes;
        return false;
    }
};

// A tour whose state the tests set directly. Starting and stopping do nothing, so the state cannot
// change behind a test's back.
class ScriptedTour final : public OnboardingTour
{
public:
    bool active = false;
    int step = -1;
    bool isActive() const override { return active; }
    int stepIndex() const override { return step; }
    void start() override {}
    void stop() override {}
};

class ContextPopoverDismissalTest : public WindowsFixture
{
protected:
    void SetUp() override
    {
        WindowsFixture::SetUp();
        // Both fakes are handed over by address, so a test can change the tour or fire the monitor
        // after the desktop has started.
        adjustShell = [this](TestShell &shell) {
            shell.display.pressMonitor = &monitor;
            shell.launch.onboardingTour = &tour;
        };
        // On a tall screen, high enough that the whole popover stands centred beside it.
        screens =
            ScreenLayout{{{Rect(0, 0, 1440, 1800), Rect(0, 0, 1440, 1800)}}, 0, Point(10, 10)};
        // This note ends at x 430, so its popover covers 444 to 836 and leaves 164 free before the
        // second note at 1000.
        first = note(u"alpha beta gamma"_s, {100, 500, 330, 400});
        // Clear of the first note's popover, which stands on its right.
        second = note(u"delta"_s, {1000, 150, 300, 300});
        seedNotes({first, second});
        startDesktop();
    }

    QWidget &window(const QUuid &id) const { return *desktop->windowWidget(id); }
    // Dereferences the result of the cast, so the note must have an open window with a text view
    // of this type.
    MirvoTextView &text(const QUuid &id) const
    {
        return *qobject_cast<MirvoTextView *>(noteWindowTextView(desktop->window(id)));
    }
    // Presenting is a toggle: called while the first note's popover is open, this closes it and
    // returns null. Tests therefore close the popover before they call it again.
    ContextMenuPanel *open()
    {
        desktop->room<NoteContextPopovers>().presentContextPopoverCentered(first.id, false);
        return desktop->contextPopovers().value(first.id);
    }

    // The widget of the note window at a point of the window; the press goes to it.
    static QWidget &targetAt(QWidget &noteWindow, QPoint at)
    {
        // childAt gives null where no child covers the point, and then the window itself takes the
        // press. The lookup is needed because QTest sends to the widget it is given and does no
        // hit testing.
        QWidget *child = noteWindow.childAt(at);
        return child ? *child : noteWindow;
    }
    static void press(QWidget &noteWindow, QPoint at, Qt::MouseButton button)
    {
        // Found once and used for both halves of the click, so the release goes to the widget that
        // got the press even if the press closed the popover.
        QWidget &target = targetAt(noteWindow, at);
        QTest::mousePress(&target, button, {}, target.mapFrom(&noteWindow, at));
        QTest::mouseRelease(&target, button, {}, target.mapFrom(&noteWindow, at));
    }

    FakePressMonitor monitor;
    ScriptedTour tour;
    NoteRecord first;
    NoteRecord second;
};

} // namespace

TEST_F(ContextPopoverDismissalTest, OpensBesideItsNoteTakesTheKeyboardAndFollowsIt)
{
    // Must be in place before the popover opens, since a spy does not record earlier signals.
    QSignalSpy opened(&desktop->chromeEvents(), &NoteChromeEvents::contextPopoverDidOpen);
    ContextMenuPanel *panel = open();
    ASSERT_TRUE(panel);
    EXPECT_EQ(opened.size(), 1);
    EXPECT_TRUE(panel->isVisible());
    EXPECT_TRUE(panel->isWindow());
    EXPECT_EQ(panel->parentWidget(), &window(first.id)) << "transient for its note";
    const Rect note = noteWindowFrame(*desktop->window(first.id));
    const Rect shown = ScreenSpace::fromQt(QRectF(panel->frameGeometry()));
    // With the seeded frame the note ends at 430 and the popover starts at 444. Its middle is 24
    // less than the note's 700, so 676, give or take one for rounding.
    EXPECT_EQ(shown.x(), note.maxX() + 14) << "the centred entry prefers the right";
    EXPECT_EQ(shown.width(), 392);
    EXPECT_NEAR(shown.midY(), note.midY() - 24, 1);
    EXPECT_EQ(panel->windowOpacity(), 0) << "it fades in from the next turn";
    scheduler.advanceSeconds(0.3);
    EXPECT_EQ(panel->windowOpacity(), 1);

    // No time is advanced after this, so the popover has to move together with the note and not on
    // a later turn.
    setNoteWindowFrame(*desktop->window(first.id), note.offsetBy(30, 20));
    const Rect followed = ScreenSpace::fromQt(QRectF(panel->frameGeometry()));
    EXPECT_EQ(followed, shown.offsetBy(30, 20));
}

TEST_F(ContextPopoverDismissalTest, FollowsItsNoteOnWholePixelsWithoutGrowing)
{
    // Centred beside a note of odd height, or of a height the panel's does not share, the panel
    // would stand half a pixel off.
    for (const double height : {400.0, 401.0}) {
        // The middles are 700 and 700.5. An even panel height gives a half pixel with 401 and an
        // odd one with 400, so one of the two rounds exercises the rounding whatever the panel's
        // height is.
        const Rect note(100, 500, 330, height);
        setNoteWindowFrame(*desktop->window(first.id), note);
        ContextMenuPanel *panel = open();
        ASSERT_TRUE(panel) << height;
        const Rect shown = ScreenSpace::fromQt(QRectF(panel->frameGeometry()));
        for (const int step : {1, 2, 3}) {
            // Every offset starts from the original frame, so step 3 is (21, 39). A rounding error
            // that builds up from move to move would show as a difference from the first position.
            setNoteWindowFrame(*desktop->window(first.id), note.offsetBy(7 * step, 13 * step));
            EXPECT_EQ(ScreenSpace::fromQt(QRectF(panel->frameGeometry())),
                      shown.offsetBy(7 * step, 13 * step))
                << "height " << height << ", move " << step;
        }
        // The next round needs a closed popover, or its open() would toggle this one away.
        desktop->closeContextPopover(first.id, true, false);
    }
}

TEST_F(ContextPopoverDismissalTest, PresentingAgainTogglesAndAnotherNotesPopoverClosesAtOnce)
{
    ContextMenuPanel *panel = open();
    ASSERT_TRUE(panel);
    desktop->room<NoteContextPopovers>().presentContextPopoverCentered(first.id, false);
    EXPECT_FALSE(desktop->contextPopovers().contains(first.id)) << "the second request closes it";
    ASSERT_TRUE(open());

    // The panel may be deleted on closing. A QPointer turns null then, so the last check can
    // accept either a deleted or a hidden panel.
    const QPointer<ContextMenuPanel> firstPanel = desktop->contextPopovers().value(first.id);
    desktop->room<NoteContextPopovers>().presentContextPopoverCentered(second.id, false);
    EXPECT_TRUE(desktop->contextPopovers().value(second.id));
    EXPECT_FALSE(desktop->contextPopovers().contains(first.id));
    EXPECT_TRUE(!firstPanel || !firstPanel->isVisible()) << "no fade";
}

TEST_F(ContextPopoverDismissalTest, EscapeClosesAndIsSwallowedWhileModifiedEscapePasses)
{
    MirvoTextView &noteText = text(first.id);
    Arrivals arrivals(noteText);
    QSignalSpy closed(&desktop->chromeEvents(), &NoteChromeEvents::contextPopoverDidClose);
    const QPointer<ContextMenuPanel> panel = open();
    ASSERT_TRUE(panel);

    for (const Qt::KeyboardModifier modifier :
         {Qt::ShiftModifier, Qt::ControlModifier, Qt::AltModifier, Qt::MetaModifier}) {
        // The keys go to the note's text and not to the panel, so closing cannot depend on the
        // panel getting the key.
        QTest::keyClick(&noteText, Qt::Key_Escape, modifier);
        EXPECT_TRUE(desktop->contextPopovers().contains(first.id)) << modifier;
    }
    EXPECT_EQ(arrivals.escapes, 4) << "modified Escape is the text's own";

    QTest::keyClick(&noteText, Qt::Key_Escape);
    EXPECT_FALSE(desktop->contextPopovers().contains(first.id));
    EXPECT_EQ(closed.size(), 1);
    EXPECT_EQ(arrivals.escapes, 4) << "the closing Escape goes nowhere else";
    // The entry is gone from the map, but the panel must live on through its fade. After 0.2 s it
    // may be hidden or already deleted, and the last check allows both.
    ASSERT_TRUE(panel);
    EXPECT_TRUE(panel->isVisible()) << "it fades out";
    scheduler.advanceSeconds(0.2);
    EXPECT_FALSE(panel && panel->isVisible());
}

TEST_F(ContextPopoverDismissalTest, EscapeWhileTheTitleIsEditedEndsTheEditingAndTheNextCloses)
{
    const QPointer<ContextMenuPanel> panel = open();
    ASSERT_TRUE(panel);
    auto *titleBox = panel->findChild<PopoverTitleBox *>();
    ASSERT_NE(titleBox, nullptr);
    titleBox->setEditingName(true);
    const QPointer<AutoFocusTextField> field = titleBox->field();
    ASSERT_TRUE(field);
    // Focus arrives through the event loop, so the test waits for it before typing.
    ASSERT_TRUE(processEventsUntil([&] { return panel->focusWidget() == field; }));
    QTest::keyClicks(field, u"Plans"_s);
    // Through the window, as keys come from the window system.
    QTest::keyClick(panel->windowHandle(), Qt::Key_Escape);
    EXPECT_FALSE(titleBox->isEditingName());
    EXPECT_TRUE(desktop->contextPopovers().contains(first.id)) << "the first Escape only ends it";
    // Escape ends the editing but does not undo it: the typed title is stored.
    EXPECT_EQ(stored(first.id).title, u"Plans"_s);

    QTest::keyClick(panel->windowHandle(), Qt::Key_Escape);
    EXPECT_FALSE(desktop->contextPopovers().contains(first.id));
}

TEST_F(ContextPopoverDismissalTest, ARightClickOutsideClosesWithoutFadeAndReachesItsTarget)
{
    const QPointer<ContextMenuPanel> panel = open();
    ASSERT_TRUE(panel);
    QWidget &other = window(second.id);
    const QPoint at(other.width() / 2, other.height() / 2);
    // Installed before the press, so that the count shows whether the press that closes the
    // popover also arrives.
    Arrivals arrivals(targetAt(other, at));
    QWidget &target = targetAt(other, at);
    // Sent without its release, so the checks show that the press alone closes the popover. The
    // release follows at the end to leave no button held.
    QTest::mousePress(&target, Qt::RightButton, {}, target.mapFrom(&other, at));
    EXPECT_FALSE(desktop->contextPopovers().contains(first.id));
    EXPECT_TRUE(!panel || !panel->isVisible()) << "gone at once";
    EXPECT_EQ(arrivals.presses, 1);
    QTest::mouseRelease(&target, Qt::RightButton, {}, target.mapFrom(&other, at));
}

TEST_F(ContextPopoverDismissalTest, TheTitleBandClosesAndSwallowsTheCornerAndMarginsKeepIt)
{
    QWidget &noteWindow = window(first.id);
    MirvoTextView &noteText = text(first.id);
    // One point is 10 pixels inside the text view's far corner, the other 8 pixels from its left
    // edge at half height. Both are mapped to the window, where press() expects its points.
    const QPoint corner =
        noteText.mapTo(&noteWindow, QPoint(noteText.width() - 10, noteText.height() - 10));
    const QPoint margin = noteText.mapTo(&noteWindow, QPoint(8, noteText.height() / 2));
    for (const QPoint &keeps : {corner, margin}) {
        ASSERT_TRUE(open());
        press(noteWindow, keeps, Qt::LeftButton);
        EXPECT_TRUE(desktop->contextPopovers().contains(first.id)) << keeps.x() << "," << keeps.y();
        // The press has left the popover open, so it is closed by force to let the next open()
        // present it instead of toggling it.
        desktop->closeContextPopover(first.id, true, false);
    }

    ASSERT_TRUE(open());
    const QPoint band(noteWindow.width() / 2, 12);
    // Makes sure that the point lies in the title band, since otherwise the checks below would
    // test a different area.
    ASSERT_TRUE(isInNoteWindowTitleBand(*desktop->window(first.id), band));
    Arrivals arrivals(targetAt(noteWindow, band));
    press(noteWindow, band, Qt::LeftButton);
    EXPECT_FALSE(desktop->contextPopovers().contains(first.id));
    EXPECT_EQ(arrivals.presses, 0) << "the closing click does nothing else";

    ASSERT_TRUE(open());
    // Halfway across and 120 down, away from the margin and the corner tried above. Here the click
    // closes the popover as in the band, but it is passed on instead of swallowed.
    const QPoint body = noteText.mapTo(&noteWindow, QPoint(noteText.width() / 2, 120));
    Arrivals reached(targetAt(noteWindow, body));
    press(noteWindow, body, Qt::LeftButton);
    EXPECT_FALSE(desktop->contextPopovers().contains(first.id));
    EXPECT_EQ(reached.presses, 1) << "a click in the text still reaches the text";
}

TEST_F(ContextPopoverDismissalTest, AClickInAnotherProgramClosesIt)
{
    ASSERT_TRUE(open());
    EXPECT_EQ(monitor.users, 1);
    // Stands in for a press that reaches no widget of this application, so the monitor is the one
    // way the popover can learn of it.
    monitor.pressElsewhere();
    EXPECT_FALSE(desktop->contextPopovers().contains(first.id));
    EXPECT_EQ(monitor.users, 0) << "the monitor is let go with the popover";
}

TEST_F(ContextPopoverDismissalTest, AGlueChoiceIsRecordedAndAppliedOnceThePopoverClosed)
{
    // Starts the note floating, so the end of the test can show that gluing also clears the
    // floating state.
    store->updateNote(first.id, false, [](NoteRecord &record) { record.isFloating = true; });
    ContextMenuPanel *panel = open();
    ASSERT_TRUE(panel);
    for (PopoverRowButton *row : panel->findChildren<PopoverRowButton *>())
        if (row->text() == u"Glue to Desktop"_s)
            row->click();
    EXPECT_TRUE(desktop->contextPopovers().contains(first.id)) << "the toggle keeps it open";
    // The choice is parked by note id while the popover is open. A missing entry would read as
    // false, so true proves that it was recorded.
    EXPECT_EQ(desktop->room<NoteContextPopovers>().pendingGlueState.value(first.id), true);
    EXPECT_FALSE(stored(first.id).isGluedToDesktop) << "waits for the close";
    QTest::keyClick(panel, Qt::Key_Escape);
    EXPECT_FALSE(desktop->contextPopovers().contains(first.id));
    EXPECT_FALSE(stored(first.id).isGluedToDesktop) << "applied on a later turn";
    // Closing schedules the change instead of making it, so the stored note changes once time
    // moves, even by this little.
    scheduler.advanceSeconds(0.01);
    EXPECT_TRUE(stored(first.id).isGluedToDesktop);
    EXPECT_FALSE(stored(first.id).isFloating);
    EXPECT_TRUE(desktop->room<NoteContextPopovers>().pendingGlueState.isEmpty());
}

TEST_F(ContextPopoverDismissalTest, NoteInfoWaitsForTheShownWindowAndGivesUpOnAHiddenOne)
{
    // Lets whatever was scheduled at startup within a second run first, so that the short waits
    // below time the request alone.
    scheduler.advanceSeconds(1);
    desktop->room<NoteContextPopovers>().presentNoteInfoWhenReady(first.id);
    scheduler.advanceSeconds(0.2);
    EXPECT_FALSE(desktop->contextPopovers().contains(first.id)) << "not before a quarter second";
    // Brings the total to 0.3 s, just past the quarter second.
    scheduler.advanceSeconds(0.1);
    EXPECT_TRUE(desktop->contextPopovers().contains(first.id));
    desktop->closeContextPopover(first.id, true, false);

    // The window stays hidden for 2.1 s, past the limit of 2 s, and is shown afterwards. The
    // further second proves that the wait has ended and does not resume when the window appears.
    window(second.id).hide();
    desktop->room<NoteContextPopovers>().presentNoteInfoWhenReady(second.id);
    scheduler.advanceSeconds(2.1);
    window(second.id).show();
    scheduler.advanceSeconds(1);
    EXPECT_FALSE(desktop->contextPopovers().contains(second.id)) << "given up after 2 s";
}

TEST_F(ContextPopoverDismissalTest, ASheetKeepsThePopoverSilentlyATourStepKeepsItAndAnswers)
{
    int completions = 0;
    const auto countCompletion = [&completions] {
        ++completions;
    };

    ASSERT_TRUE(open());
    QDialog sheet(&window(first.id));
    sheet.setWindowModality(Qt::WindowModal);
    sheet.show();
    // Tries both ways out, the user's Escape and an unforced close from code. The sheet has to
    // stop both, and the callback must not run.
    QTest::keyClick(&text(first.id), Qt::Key_Escape);
    desktop->closeContextPopover(first.id, false, false, countCompletion);
    EXPECT_TRUE(desktop->contextPopovers().contains(first.id));
    EXPECT_EQ(completions, 0) << "a sheet keeps the popover without answering";
    // With the sheet gone, the tour is the one thing left that can hold the popover.
    sheet.hide();

    tour.active = true;
    tour.step = int(OnboardingStep::NoteToolbar);
    QTest::keyClick(&text(first.id), Qt::Key_Escape);
    // The popover stays as it did under the sheet, but this time the callback runs, so a caller
    // waiting for the close is not stuck. The Escape before it passes no callback and adds nothing
    // to the count.
    desktop->closeContextPopover(first.id, false, false, countCompletion);
    EXPECT_TRUE(desktop->contextPopovers().contains(first.id));
    EXPECT_EQ(completions, 1) << "the tour's step keeps it and lets the caller go on";
    desktop->room<NoteContextPopovers>().presentContextPopoverCentered(first.id, false);
    EXPECT_TRUE(desktop->contextPopovers().contains(first.id)) << "nor does presenting toggle it";

    // The first flag forces the close, which overrides the tour step that is still active. The
    // callback runs again and brings the count to 2.
    desktop->closeContextPopover(first.id, true, false, countCompletion);
    EXPECT_FALSE(desktop->contextPopovers().contains(first.id)) << "a forced close goes through";
    EXPECT_EQ(completions, 2);
}

TEST_F(ContextPopoverDismissalTest, APressInAMenuThePopoverOpenedKeepsIt)
{
    ContextMenuPanel *panel = open();
    ASSERT_TRUE(panel);
    // A menu of the popover's own, as its buttons open them.
    auto *insert = new QMenu(panel);
    insert->addAction(u"Row"_s);
    insert->popup(QPoint(5, 5));
    ASSERT_TRUE(insert->isVisible());
    // The menu must lie outside the panel, or the press would count as one inside the popover and
    // prove nothing about menus.
    ASSERT_FALSE(panel->frameGeometry().contains(insert->frameGeometry().center()));
    QTest::mousePress(insert, Qt::LeftButton, {}, QPoint(4, 4));
    EXPECT_TRUE(desktop->contextPopovers().contains(first.id));
    insert->hide();
}
