/*
 * Drives the jot bar's panel controller from the outside: keys, pointer events and time go in, and
 * the checks read the panel, its accessible texts, the view model and the note store. A fixture
 * builds the controller over fakes for the active window of another program, presses elsewhere and
 * the keyboard hold, so a test can play the desktop's part. Focus arrives through real Qt events,
 * while fades, timeouts and animations move when a test steps the scheduler. The usual order is
 * therefore to open the bar, wait for focus, send input, step the scheduler and then check.
 */
#include "../../support/FakeKeyboardHold.h"
#include "../../support/FakePressMonitor.h"
#include "../../support/ScopedCompositor.h"
#include "../../windows/FullPictureSteps.h"
#include "../../windows/fullpicture/FullPictureLifecycleFixture.h"
#include "capture/jotbar/JotBarInput.h"
#include "capture/jotbar/JotBarPanel.h"
#include "capture/jotbar/JotBarPanelController.h"
#include "capture/jotbar/JotBarRootView.h"
#include "capture/jotbar/JotCustomReminderPicker.h"
#include "capture/jotbar/JotDestinationDropdownView.h"
#include "capture/jotbar/JotHintRow.h"
#include "capture/jotbar/JotIdentityDot.h"
#include "capture/jotbar/JotReminderDropdownView.h"
#include "model/appearance/AppDarkMode.h"
#include "model/appearance/JotBarAccentPalette.h"
#include "model/note/record/NoteRecord.h"
#include "platform/desktop/AccessibilitySettings.h"
#include "platform/desktop/DisplayNumber.h"
#include "platform/desktop/ScreenSpace.h"
#include "windows/jots/JotRouting.h"

#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QPushButton>

using namespace Qt::StringLiterals;

namespace {

using Surface = JotBarSurface;

// Owns the controller under test and the fakes it is built on. openBar() goes from seeded notes to
// a shown bar; press() and type() then feed its input. The fakes stay readable and drivable while
// the controller uses them, so a test can check, for example, how many users the press monitor
// has.
class JotBarPanelControllerTest : public WindowsFixture
{
protected:
    // Shown, and given the keyboard unless asked not to wait for it.
    JotBarPanelController &openBar(const QList<NoteRecord> &notes, bool withWindows = true,
                                   bool waitForKeyboard = true)
    {
        // The notes are stored before the desktop and the controller are made, so both start with
        // them and the bar has a destination to offer at its first show.
        seedNotes(notes);
        TestDesktop &windows = startDesktop();
        bar = std::make_unique<JotBarPanelController>(*store, scheduler, activeDesktop, presses,
                                                      keyboard);
        // Without this step the controller has no JotRouting to hand a jot to, which is how a test
        // gets a submission refused.
        if (withWindows) {
            bar->setWindowManager(&windows.room<JotRouting>());
            windows.setJotBar(bar.get());
        }
        // Set before show(), so that the other program is the active one when the bar appears and
        // is the one to get the keyboard back later.
        activeDesktop.active = otherProgram;
        activeDesktop.existing.insert(otherProgram);
        bar->show();
        // Skipping the wait leaves the bar still awaiting its first focus, with the keyboard held,
        // for tests of that interval.
        if (waitForKeyboard)
            giveTheBarTheKeyboard();
        return *bar;
    }
    void giveTheBarTheKeyboard()
    {
        // Focus comes from the window system, so real events must be processed until it arrives.
        // The scheduler does not run by itself, so what the focus change made due is run
        // afterwards.
        EXPECT_TRUE(processEventsUntil([this] { return bar->rootView()->input()->hasFocus(); }));
        scheduler.runDue();
    }
    // Sends the key as the panel's input gets it, then lets what it scheduled run.
    void press(int key, Qt::KeyboardModifiers modifiers = {}, const QString &text = {})
    {
        // The event is delivered synchronously and straight to the input, so it needs neither real
        // focus nor a visible bar. The event stays on the stack because sendEvent() does not take
        // ownership.
        QKeyEvent event(QEvent::KeyPress, key, modifiers, text);
        QApplication::sendEvent(bar->rootView()->input(), &event);
        scheduler.runDue();
    }
    void type(const QString &text)
    {
        // Each UTF-16 unit becomes one press with key code 0, so the input has to work from the
        // event's text. A character outside the basic plane would arrive as two halves. Due work
        // runs after each unit, as it would between real keystrokes.
        for (QChar c : text)
            press(0, {}, QString(c));
    }
    // Dereferences bar, as press() and type() do, so the controller must exist first.
    JotBarViewModel &model() { return bar->viewModel(); }

    // The id of the window that is active before the bar shows; tests compare recorded activations
    // with it.
    static constexpr quint64 otherProgram = 77;
    FakeActiveDesktopWindow activeDesktop;
    FakePressMonitor presses;
    FakeKeyboardHold keyboard;
    // Declared after the fakes it refers to: members are destroyed in reverse order, so the
    // controller goes first and its destructor can still reach them.
    std::unique_ptr<JotBarPanelController> bar;
};

// Works on its own copy of the note. The seconds are on the same scale as launchTime, so
// launchTime - 10 is more recent than launchTime - 100, which fixes the order in which notes were
// last viewed.
NoteRecord viewedAt(NoteRecord note, double seconds)
{
    note.lastViewedAt = Date(seconds);
    return note;
}

} // namespace

// Return means two things here: with the list open it chooses the highlighted row, with the list
// closed it submits the draft. The first Down opens the list, the second moves the highlight from
// Alpha to Beta.
TEST_F(JotBarPanelControllerTest, ReturnAddsTheLineShowsTheConfirmationAndHidesGivingTheKeyboardBack)
{
    const NoteRecord alpha = viewedAt(note(u"Alpha"_s, {100, 100, 300, 300}), launchTime - 10);
    const NoteRecord beta = viewedAt(note(u"Beta"_s, {500, 100, 300, 300}), launchTime - 100);
    JotBarPanelController &controller = openBar({alpha, beta});
    // Whichever note window the desktop activated as the bar came up, Alpha was viewed last.
    scheduler.advanceSeconds(0.01);
    store->recordLastViewed(alpha.id);
    ASSERT_TRUE(controller.isVisible());
    // Widget sizes are whole pixels while the layout works in fractions, hence the tolerance of 1:
    // both 642 and 643 pass for 642.6.
    EXPECT_NEAR(controller.panel()->width(), 642.6, 1);
    EXPECT_NEAR(controller.panel()->height(), 176.715, 1);

    type(u"call the bank"_s);
    press(Qt::Key_Down);
    EXPECT_EQ(model().openSurface(), Surface::destination);
    press(Qt::Key_Down);
    press(Qt::Key_Return);
    EXPECT_EQ(model().openSurface(), Surface::none);
    EXPECT_EQ(model().destinationTitle(), u"Beta"_s);
    // The list is closed now, so this Return submits. The confirmation replaces the bar and the
    // panel shrinks from about 177 to about 125 high.
    press(Qt::Key_Return);

    EXPECT_TRUE(stored(beta.id).text.endsWith(u"call the bank"_s));
    EXPECT_EQ(controller.rootView()->confirmationText(), u"Added to Beta"_s);
    EXPECT_EQ(controller.rootView()->confirmationLabel()->accessibleName(), u"Added to Beta"_s);
    EXPECT_NEAR(controller.panel()->height(), 124.95, 1);
    // The confirmation stands for its time, then the fade runs. The extra 0.01 s carries the clock
    // past the final step instead of stopping exactly on it.
    scheduler.advanceSeconds(JotBarPanelController::confirmationSeconds +
                             JotBarPanelController::fadeSeconds + 0.01);
    EXPECT_FALSE(controller.isVisible());
    // Beta came forward with the jot, so the keyboard stays with Mirvo.
    EXPECT_TRUE(activeDesktop.activated.isEmpty());
}

// Escape works from the inside out: an open list takes the first one, the bar the second. Hiding
// does not clear the draft, so the next show() finds the same text in the input.
TEST_F(JotBarPanelControllerTest, EscapeHidesAndGivesTheKeyboardBackKeepingTheDraft)
{
    JotBarPanelController &controller = openBar({note(u"Alpha"_s, {100, 100, 300, 300})});
    type(u"half a thought"_s);
    press(Qt::Key_Down);
    press(Qt::Key_Escape);
    EXPECT_TRUE(controller.isVisible()) << "the first Escape closes the list";
    EXPECT_EQ(model().openSurface(), Surface::none);
    press(Qt::Key_Escape);
    scheduler.advanceSeconds(JotBarPanelController::fadeSeconds + 0.01);
    EXPECT_FALSE(controller.isVisible());
    // Comparing the whole list also proves that the other window was activated once and nothing
    // else was.
    EXPECT_EQ(activeDesktop.activated, QList<quint64>{otherProgram});
    controller.show();
    EXPECT_EQ(controller.rootView()->input()->toPlainText(), u"half a thought"_s);
}

TEST_F(JotBarPanelControllerTest, ShiftReturnBreaksTheLineUnlessAListIsOpenAndCtrlReturnSubmitsOverIt)
{
    const NoteRecord alpha = note(u"Alpha"_s, {100, 100, 300, 300});
    JotBarPanelController &controller = openBar({alpha});
    type(u"one"_s);
    // Calls the handler directly to read its answer. False means the controller did not take the
    // key, so the text input goes on to handle it.
    QKeyEvent shiftReturn(QEvent::KeyPress, Qt::Key_Return, Qt::ShiftModifier, u"\r"_s);
    EXPECT_FALSE(controller.handleKeyDown(shiftReturn)) << "left to the input: a line break";

    press(Qt::Key_Down);
    press(Qt::Key_Down); // the new-note row
    // With a list open the same Shift+Return chooses the row instead of breaking the line, and the
    // bar stays up because nothing was submitted.
    press(Qt::Key_Return, Qt::ShiftModifier);
    EXPECT_EQ(model().destination(), JotBarViewModel::Destination::newNote());
    EXPECT_TRUE(controller.isVisible());

    press(Qt::Key_Down);
    ASSERT_EQ(model().openSurface(), Surface::destination);
    // Ctrl+Return skips the choosing step and submits to the destination already set, here a new
    // note: one seeded note plus the new one makes 2.
    press(Qt::Key_Return, Qt::ControlModifier);
    EXPECT_TRUE(model().confirmation().has_value()) << "submitted over the open list";
    EXPECT_EQ(store->notes().size(), 2);
}

// The bar is opened without a window manager, so the submission fails. A failed submission must
// not reach the confirmation state, nor lose the text.
TEST_F(JotBarPanelControllerTest, RefusedJotKeepsTheBarOpenWithItsDraft)
{
    JotBarPanelController &controller = openBar({note(u"Alpha"_s, {100, 100, 300, 300})}, false);
    type(u"nowhere to go"_s);
    press(Qt::Key_Return);
    EXPECT_TRUE(controller.isVisible());
    EXPECT_TRUE(model().isIdle());
    EXPECT_EQ(model().draftText(), u"nowhere to go"_s);
    // Whether the panel is the active window is up to the window system. The check compares the
    // two facts, so it holds in either case: the input has the focus exactly when the panel is
    // active.
    EXPECT_EQ(QApplication::focusWidget() == controller.rootView()->input(),
              controller.panel()->isActiveWindow());
}

TEST_F(JotBarPanelControllerTest, APressElsewhereAndTheFullPictureBothPutTheBarAway)
{
    JotBarPanelController &controller = openBar({note(u"Alpha"_s, {100, 100, 300, 300})});
    // The controller uses the press monitor while the bar is shown and gives it up once hidden, so
    // the count goes from 1 to 0. A count left at 1 would mean that a hidden bar still listens.
    EXPECT_EQ(presses.users, 1);
    presses.pressElsewhere();
    scheduler.advanceSeconds(JotBarPanelController::fadeSeconds + 0.01);
    EXPECT_FALSE(controller.isVisible());
    EXPECT_EQ(presses.users, 0);

    controller.show();
    showFullPicture();
    scheduler.advanceSeconds(JotBarPanelController::fadeSeconds + 0.01);
    EXPECT_FALSE(controller.isVisible());
}

// Flushing has to be repeatable: two calls in a row leave one extra note, 1 seeded + 1 = 2. It
// also reports success when there is nothing worth saving, as the blank draft at the end shows.
TEST_F(JotBarPanelControllerTest, AnUnsentDraftBecomesANoteOfItsOwnOnceWhenTheProgramEnds)
{
    JotBarPanelController &controller = openBar({note(u"Alpha"_s, {100, 100, 300, 300})});
    type(u"  keep me "_s);
    press(Qt::Key_Escape);
    ASSERT_TRUE(controller.flushForQuit());
    ASSERT_TRUE(controller.flushForQuit());
    ASSERT_EQ(store->notes().size(), 2);
    // The new note is the last in the store, and its text keeps the outer spaces. Blankness
    // decides whether a draft is saved, not how it is stored.
    EXPECT_EQ(store->notes().last().text, u"  keep me "_s) << "as typed";

    // The bar was hidden by Escape, but press() goes straight to the input, so a draft can still
    // be made.
    press(Qt::Key_Space, {}, u" "_s);
    ASSERT_TRUE(controller.flushForQuit());
    EXPECT_EQ(store->notes().size(), 2) << "a blank draft is not kept";
}

// Pointer and keys share one highlighted index in the model. The pointer sets it to 4, and Up then
// continues from there to 3 instead of from where the keys last were.
TEST_F(JotBarPanelControllerTest, TheReminderMenuOpensFromTheAlarmAndItsRowsFollowThePointer)
{
    JotBarPanelController &controller = openBar({note(u"Alpha"_s, {100, 100, 300, 300})});
    type(u"dentist"_s);
    press(Qt::Key_Right); // the caret at the end: the alarm takes the focus
    press(Qt::Key_Return);
    ASSERT_EQ(model().openSurface(), Surface::reminder);
    // Opening the menu returns the focused control from the alarm to the input, which is where the
    // following keys are sent.
    EXPECT_EQ(model().focusedControl(), JotBarViewModel::FocusedControl::input);
    QWidget *menu = controller.rootView()->findChild<JotReminderDropdownView *>();
    ASSERT_TRUE(menu && menu->isVisible());
    // The fifth row sits below the divider.
    const QPoint onPick(40, int(JotReminderDropdownView::rowTop(4) + 10));
    // No button is held, so this is a hover and not a drag. Rows count from 0, and 10 below the
    // top of row 4 is inside the fifth row.
    QMouseEvent move(QEvent::MouseMove, onPick, menu->mapToGlobal(onPick), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(menu, &move);
    EXPECT_EQ(model().selectedReminderIndex(), 4);
    press(Qt::Key_Up);
    press(Qt::Key_Return);
    EXPECT_TRUE(model().pendingReminder()) << "Tomorrow morning";
    EXPECT_EQ(model().openSurface(), Surface::none);
}

// The first check comes 50 + 50 = 100 s after opening but 50 s after the last key, so the bar is
// still up only if typing restarted the countdown.
TEST_F(JotBarPanelControllerTest, AnIdleBarGoesAfterAMinuteAndTypingRestartsTheMinute)
{
    JotBarPanelController &controller = openBar({note(u"Alpha"_s, {100, 100, 300, 300})});
    scheduler.advanceSeconds(50);
    type(u"x"_s);
    scheduler.advanceSeconds(50);
    EXPECT_TRUE(controller.isVisible()) << "the key restarted the minute";
    press(Qt::Key_Down); // no minute runs while the list is open
    scheduler.advanceSeconds(120);
    EXPECT_TRUE(controller.isVisible());
    // This Escape closes the list and leaves the bar up. The countdown starts from here, and the
    // 120 s spent with the list open do not count towards it.
    press(Qt::Key_Escape);
    scheduler.advanceSeconds(JotBarPanelController::inactivitySeconds +
                             JotBarPanelController::fadeSeconds + 0.01);
    EXPECT_FALSE(controller.isVisible());
    EXPECT_EQ(model().draftText(), u"x"_s);
}

TEST_F(JotBarPanelControllerTest, AJotWithAReminderIsConfirmedAndSpokenWithTheMinuteItGoesOff)
{
    const NoteRecord alpha = note(u"Alpha"_s, {100, 100, 300, 300});
    JotBarPanelController &controller = openBar({alpha});
    // The reminder is set on the model directly, which gives a date with a fraction of a minute
    // that can be followed into the confirmation.
    model().setPendingReminder(Date(launchTime + 3600.5), std::nullopt, false);
    type(u"dentist"_s);
    press(Qt::Key_Return, Qt::ControlModifier);
    const QString text = controller.rootView()->confirmationText();
    const QString spoken = controller.rootView()->spokenConfirmation();
    // The card puts the two parts on separate lines; the spoken form joins them with a full stop
    // and a space, so a screen reader gets two sentences.
    EXPECT_TRUE(text.startsWith(u"Added to Alpha\nAdded with reminder · "_s)) << text.toStdString();
    EXPECT_TRUE(spoken.startsWith(u"Added to Alpha. Added with reminder · "_s))
        << spoken.toStdString();
    // 700003600.5 s lies 40.5 s into its minute: it goes off at the next one.
    EXPECT_EQ(model().confirmation()->reminderDate, Date(launchTime + 3620));
}

TEST_F(JotBarPanelControllerTest, OpenedAgainWhileFadingTheBarStaysAndReduceMotionHidesAtOnce)
{
    JotBarPanelController &controller = openBar({note(u"Alpha"_s, {100, 100, 300, 300})});
    controller.hide();
    // The bar is reopened halfway through the fade, then a whole fade time passes. That is 1.5
    // fade times after hide(), beyond the moment the first fade would have hidden it, so a fade
    // that was not cancelled would show up here.
    scheduler.advanceSeconds(JotBarPanelController::fadeSeconds / 2);
    controller.toggle();
    scheduler.advanceSeconds(JotBarPanelController::fadeSeconds);
    EXPECT_TRUE(controller.isVisible());

    AccessibilitySettings::setReduceMotion(true);
    controller.hide();
    // Reduce motion is set through a static function and outlasts this controller, so the result
    // is kept and the setting put back before the check. No time is advanced between hide() and
    // the reading.
    const bool hiddenAtOnce = !controller.isVisible();
    AccessibilitySettings::setReduceMotion(false);
    EXPECT_TRUE(hiddenAtOnce);
}

namespace {

// The pointer's screen position, fixed when the press starts: the widget moves under it.
void mouse(QWidget *widget, QEvent::Type type, QPoint global)
{
    // A Qt event reports the buttons still down after it happened, so a release carries none while
    // a press and a move carry the left one.
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    // The local point is worked out afresh for each event. During a drag the widget has moved
    // since the last one, and a stored local point would no longer match the global one.
    QMouseEvent event(type, widget->mapFromGlobal(global), global, Qt::LeftButton, held,
                      Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

// Both moves are measured from the fixed start, so the halfway step does not add to the total: the
// pointer ends at start + by. With a zero offset it is a press and release on the spot.
void drag(QWidget *widget, QPoint from, QPoint by)
{
    const QPoint start = widget->mapToGlobal(from);
    mouse(widget, QEvent::MouseButtonPress, start);
    mouse(widget, QEvent::MouseMove, start + by / 2);
    mouse(widget, QEvent::MouseMove, start + by);
    mouse(widget, QEvent::MouseButtonRelease, start + by);
}

} // namespace

// Follows one place through drags, reopening and a display change. The offsets add up from the
// opening position: (-60, -45) and then (25, 10) give (-35, -35), which is expected from then on.
TEST_F(JotBarPanelControllerTest, ADraggedBarComesBackWhereItWasDroppedAndToItsDisplayAfterAChange)
{
    JotBarPanelController &controller = openBar({note(u"Alpha"_s, {100, 100, 300, 300})});
    QWidget *panel = controller.panel();
    JotBarRootView *root = controller.rootView();
    const QPoint opened = panel->pos();
    EXPECT_FALSE(controller.lastBarAnchor()) << "only a drag sets the place";

    // The bar's background, left of the input, is a drag surface, shown by an open hand.
    const auto hover = [root](QPoint at) {
        QMouseEvent move(QEvent::MouseMove, at, root->mapToGlobal(at), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(root, &move);
        return root->cursor().shape();
    };
    EXPECT_EQ(hover(QPoint(40, 50)), Qt::OpenHandCursor);
    EXPECT_EQ(hover(QPoint(2, 2)), Qt::ArrowCursor) << "outside the bar";
    EXPECT_EQ(root->addButton()->cursor().shape(), Qt::ArrowCursor);
    drag(root, QPoint(40, 50), QPoint(-60, -45));
    EXPECT_EQ(panel->pos(), opened + QPoint(-60, -45));
    // The anchor is kept in ScreenSpace coordinates, as the minX and maxY of the panel's frame, so
    // the Qt geometry has to be converted before the two are compared.
    const Rect dropped = ScreenSpace::fromQt(QRectF(panel->geometry()));
    ASSERT_TRUE(controller.lastBarAnchor());
    EXPECT_EQ(*controller.lastBarAnchor(), (Point{dropped.minX(), dropped.maxY()}));
    EXPECT_EQ(controller.lastBarDisplayID(), DisplayNumber::forName(panel->screen()->name()));

    // So do the key hints under it; a press that does not move stores the same place.
    const QPoint onHints = root->hintRow()->geometry().center();
    drag(root, onHints, QPoint(25, 10));
    EXPECT_EQ(panel->pos(), opened + QPoint(-35, -35));
    drag(root, onHints, QPoint());
    const Rect still = ScreenSpace::fromQt(QRectF(panel->geometry()));
    EXPECT_EQ(*controller.lastBarAnchor(), (Point{still.minX(), still.maxY()}));

    // hideNow() needs no scheduler step, so the bar can be shown again at once and its position
    // read.
    controller.hideNow();
    controller.show();
    EXPECT_EQ(panel->pos(), opened + QPoint(-35, -35)) << "reopened where it was dropped";

    // Pushed off every display, it returns to its anchor.
    panel->move(-5000, -5000);
    controller.repositionForDisplayChange();
    EXPECT_EQ(panel->pos(), opened + QPoint(-35, -35));
}

// The accessible texts must follow the state without a reopening: each check comes straight after
// a change to the draft or the reminder.
TEST_F(JotBarPanelControllerTest, TheBarsButtonsSayWhatTheyDoForTheDraftAndReminderAtHand)
{
    JotBarPanelController &controller = openBar({note(u"Alpha"_s, {100, 100, 300, 300})});
    JotBarRootView *root = controller.rootView();
    EXPECT_EQ(root->destinationChip()->accessibleName(), u"Destination: Alpha"_s);
    EXPECT_EQ(root->destinationChip()->accessibleDescription(),
              u"Change which note this jot is added to"_s);
    EXPECT_EQ(root->addButton()->accessibleDescription(), u"Type a jot before adding"_s);
    EXPECT_EQ(root->reminderButton()->accessibleName(), u"Set reminder"_s);

    // Two spaces make the draft non-empty but still blank, so the button keeps saying that there
    // is nothing to add.
    type(u"  "_s);
    EXPECT_EQ(root->addButton()->accessibleDescription(), u"Type a jot before adding"_s);
    type(u"milk"_s);
    EXPECT_EQ(root->addButton()->accessibleDescription(),
              u"Adds this jot to the selected note"_s);
    // Set on the model with no scheduler step afterwards, so the button has to take up the change
    // directly.
    model().setPendingReminder(Date(launchTime + 3600), std::nullopt, false);
    EXPECT_EQ(root->reminderButton()->accessibleName(), u"Reminder set"_s);
    EXPECT_EQ(root->reminderButton()->toolTip(), u"Reminder set"_s);
}

TEST_F(JotBarPanelControllerTest, TheConfirmationCardIsAsWideAsItsTextCentredAndItsCrossEndsIt)
{
    const NoteRecord shortTitle = note(u"Hi"_s, {100, 100, 300, 300});
    const NoteRecord longTitle = note(QString(120, u'W'), {500, 100, 300, 300});
    JotBarPanelController &controller = openBar({shortTitle, longTitle});
    JotBarRootView *root = controller.rootView();
    // Taken before any submission, because barRect() later describes the confirmation card instead
    // of the bar.
    const double barWidth = root->barRect().width();

    model().chooseDestination(shortTitle.id);
    type(u"one"_s);
    press(Qt::Key_Return);
    ASSERT_FALSE(model().isIdle());
    const QRectF narrow = root->barRect();
    EXPECT_LT(narrow.width(), barWidth / 2);
    EXPECT_NEAR(narrow.center().x(), root->width() / 2.0, 1);
    EXPECT_NEAR(narrow.height(), 49.98, 0.01);
    QAbstractButton *cross = root->confirmationCloseButton();
    ASSERT_TRUE(cross->isVisible());
    EXPECT_TRUE(narrow.contains(QRectF(cross->geometry())));
    // Time is then advanced by the fade alone, so the bar can be gone only because the click ended
    // the confirmation.
    cross->click();
    scheduler.advanceSeconds(JotBarPanelController::fadeSeconds + 0.01);
    EXPECT_FALSE(controller.isVisible()) << "closed before its 1.6 s";

    controller.show();
    // Each show() can wait for focus anew, and keys sent during that wait are held back. Without
    // this call the text typed next might not be in the draft when it is checked.
    giveTheBarTheKeyboard();
    model().chooseDestination(longTitle.id);
    type(u"two"_s);
    press(Qt::Key_Return);
    ASSERT_FALSE(model().isIdle());
    // The title is cut: the text column stops at 303.45.
    const double row = 96.39; // paddings, check mark, spacings and the cross
    // The upper limit is 303.45 + 96.39 = 399.84 with a little slack. The lower one, 250 + 96.39 =
    // 346.39, makes sure that the long title really fills most of its column and is not cut far
    // too short.
    EXPECT_LE(root->barRect().width(), 303.45 + row + 0.01);
    EXPECT_GT(root->barRect().width(), 250 + row);
    EXPECT_LT(root->confirmationLabel()->width(), 304);
}

// The look is a function of the time alone, with no state carried between calls, so it can be
// tested without a widget or the fixture.
TEST(JotIdentityDotPulse, ShrinksAndFadesOnceEvery1Point8SecondsByTheClockAlone)
{
    struct Case
    {
        double seconds;
        double scale;
        double opacity;
    };
    // At 0.45 s, a quarter of the period, both values are halfway to their lowest: (1 + 0.86) / 2
    // = 0.93 and (1 + 0.55) / 2 = 0.775. The last case adds 1000 whole periods to 0.9 s and must
    // give the same look as 0.9 s.
    for (const Case &c : {Case{0, 1, 1}, Case{0.45, 0.93, 0.775}, Case{0.9, 0.86, 0.55},
                          Case{1.8, 1, 1}, Case{1.8 * 1000 + 0.9, 0.86, 0.55}}) {
        const JotIdentityDot::Look look = JotIdentityDot::pulseAt(c.seconds);
        EXPECT_NEAR(look.scale, c.scale, 1e-6) << c.seconds;
        EXPECT_NEAR(look.opacity, c.opacity, 1e-6) << c.seconds;
    }
}

TEST_F(JotBarPanelControllerTest, TheDateAndTimePickerIsDrawnInTheColoursOfTheBarsDestination)
{
    NoteRecord yellow = note(u"Yellow"_s, {100, 100, 300, 300});
    NoteRecord blue = note(u"Blue"_s, {500, 100, 300, 300});
    blue.customColorHex = u"#3366CC"_s;
    JotBarPanelController &controller = openBar({yellow, blue});
    JotBarRootView *root = controller.rootView();
    // Returns the picker that is on screen and passes over hidden ones, so the colours checked are
    // those the user would see; null when none is shown.
    const auto shownPicker = [root]() -> JotCustomReminderPicker * {
        for (JotCustomReminderPicker *picker : root->findChildren<JotCustomReminderPicker *>()) {
            if (picker->isVisible())
                return picker;
        }
        return nullptr;
    };

    // Yellow comes round twice, so the colours must change to the custom blue and also back again.
    for (const NoteRecord &destination : {yellow, blue, yellow}) {
        model().chooseDestination(destination.id);
        model().setOpenSurface(Surface::customReminder);
        scheduler.runDue();
        JotCustomReminderPicker *picker = shownPicker();
        ASSERT_NE(picker, nullptr) << destination.text.toStdString();
        // The accent is searched from the note's top colour.
        const std::array<QString, 3> hexes = model().accentSourceHexes();
        // The expected palette reads the same live settings for dark mode, contrast and
        // transparency, so the test does not depend on how the machine is set up.
        const JotBarAccentPalette expected(hexes[0], hexes[0], hexes[1], appIsInDarkMode(),
                                           AccessibilitySettings::increaseContrast(),
                                           AccessibilitySettings::reduceTransparency());
        EXPECT_EQ(picker->colors(), expected) << destination.text.toStdString();
        EXPECT_EQ(root->palette().color(QPalette::ButtonText), expected.accent.toQColor());
        // Closing the picker makes the next round open it anew for the next destination.
        model().setOpenSurface(Surface::none);
        scheduler.runDue();
    }
}

// Three things are checked in turn: the dot follows the clock while shown, stops when reduce
// motion is turned on under it, and does not start when the bar is reopened with that setting.
TEST_F(JotBarPanelControllerTest, TheIdentityDotPulsesOnlyWhileTheBarIsOnScreenWithoutReduceMotion)
{
    JotBarPanelController &controller = openBar({note(u"Alpha"_s, {100, 100, 300, 300})});
    JotIdentityDot *dot = controller.rootView()->identityDot();
    ASSERT_TRUE(dot->isPulsing());
    // 700000001.1 s lies 0.9 s into its 1.8 s period: the smallest, faintest point.
    scheduler.advanceSeconds(1.1);
    EXPECT_NEAR(dot->look().scale, 0.86, 1e-3);
    EXPECT_NEAR(dot->look().opacity, 0.55, 1e-3);

    AccessibilitySettings::setReduceMotion(true);
    scheduler.advanceSeconds(0.05);
    // Stopping is not enough: the dot must also return to full size instead of freezing partway
    // through its shrinking.
    const bool stillWithReduceMotion = !dot->isPulsing() && dot->look().scale == 1;
    controller.hideNow();
    controller.show();
    const bool stillOnReopening = !dot->isPulsing();
    AccessibilitySettings::setReduceMotion(false);
    EXPECT_TRUE(stillWithReduceMotion);
    EXPECT_TRUE(stillOnReopening);

    // Reduce motion is off again here, so being hidden is the remaining reason for the dot to
    // stand still.
    controller.hideNow();
    EXPECT_FALSE(dot->isPulsing()) << "off screen";
    controller.show();
    EXPECT_TRUE(dot->isPulsing());
}

// The bar starts 8.0325 below its resting top, at 35.7 + 8.0325 = 43.7325, and rises from there.
// The hints fade in on the same clock but start hintDelaySeconds later, so they also finish later.
TEST_F(JotBarPanelControllerTest, TheBarRisesAndFadesInWithItsHintsAfterItButNotWithReduceMotion)
{
    JotBarPanelController &controller = openBar({note(u"Alpha"_s, {100, 100, 300, 300})});
    JotBarRootView *root = controller.rootView();
    const double restingTop = 35.7;
    ASSERT_TRUE(root->isEntering());
    EXPECT_NEAR(root->barRect().top(), restingTop + 8.0325, 1e-6);
    EXPECT_EQ(root->hintRow()->opacity(), 0);

    scheduler.advanceSeconds(JotBarRootView::hintDelaySeconds);
    const double barMidway = root->barRect().top() - restingTop;
    EXPECT_GT(barMidway, 0);
    EXPECT_LT(barMidway, 8.0325 / 2) << "eased out: most of the rise is done early";
    EXPECT_EQ(root->hintRow()->opacity(), 0) << "the hints wait 0.1 s";

    // Together with the first step the clock is now at entranceSeconds + 0.02: the bar has
    // arrived, while the hints, which started later, are still partly transparent.
    scheduler.advanceSeconds(JotBarRootView::entranceSeconds - JotBarRootView::hintDelaySeconds +
                             0.02);
    EXPECT_NEAR(root->barRect().top(), restingTop, 1e-6);
    EXPECT_GT(root->hintRow()->opacity(), 0);
    EXPECT_LT(root->hintRow()->opacity(), 1);
    scheduler.advanceSeconds(JotBarRootView::hintDelaySeconds + 0.02);
    EXPECT_FALSE(root->isEntering());
    EXPECT_EQ(root->hintRow()->opacity(), 1);

    controller.hideNow();
    AccessibilitySettings::setReduceMotion(true);
    controller.show();
    // The three values are read right after show(), with no time advanced, so the bar must already
    // be in its final state. They are kept in locals so that the setting is back to normal before
    // the checks.
    const bool entering = root->isEntering();
    const double top = root->barRect().top();
    const double hints = root->hintRow()->opacity();
    AccessibilitySettings::setReduceMotion(false);
    EXPECT_FALSE(entering);
    EXPECT_NEAR(top, restingTop, 1e-6);
    EXPECT_EQ(hints, 1);
}

// A list carries the label of its highlighted row as its own accessible name, so a screen reader
// can follow the highlight although the key presses go to the input.
TEST_F(JotBarPanelControllerTest, TheListsReadAsTheirHighlightedRowWithWhatChoosingItDoes)
{
    const NoteRecord alpha = viewedAt(note(u"Alpha"_s, {100, 100, 300, 300}), launchTime - 10);
    const NoteRecord beta = viewedAt(note(u"Beta"_s, {500, 100, 300, 300}), launchTime - 100);
    JotBarPanelController &controller = openBar({alpha, beta});
    press(Qt::Key_Down);
    JotDestinationDropdownView *list = controller.rootView()->destinationDropdown();
    ASSERT_TRUE(list->isVisible());
    EXPECT_EQ(list->accessibleDescription(), u"Select destination"_s);
    const auto rows = model().destinationRows();
    // Rows are told apart by their id, not by their position; the new-note row is the one without
    // an id. If there is none, -1 stays and the check after the loop fails.
    int newNote = -1;
    for (int i = 0; i < rows.size(); ++i) {
        const QString label = list->rowAccessibleLabel(i);
        if (!rows.at(i).id) {
            newNote = i;
            EXPECT_EQ(label, u"New note, New note, Fresh capture"_s);
        } else if (rows.at(i).id == alpha.id) {
            // Selected marks the current destination, Alpha as the note viewed last. It is
            // separate from the highlight, which moves with the arrow keys.
            EXPECT_TRUE(label.startsWith(u"Alpha, Selected"_s)) << label.toStdString();
        } else {
            EXPECT_TRUE(label.startsWith(u"Beta"_s) && !label.contains(u"Selected"_s))
                << label.toStdString();
        }
    }
    ASSERT_GE(newNote, 0);
    EXPECT_EQ(list->accessibleName(), list->rowAccessibleLabel(model().highlightedDestinationIndex()));
    press(Qt::Key_Down);
    EXPECT_EQ(list->accessibleName(), list->rowAccessibleLabel(model().highlightedDestinationIndex()))
        << "follows the highlight";
    press(Qt::Key_Escape);

    type(u"x"_s);
    press(Qt::Key_Right);
    press(Qt::Key_Return);
    ASSERT_EQ(model().openSurface(), Surface::reminder);
    QWidget *menu = controller.rootView()->findChild<JotReminderDropdownView *>();
    EXPECT_EQ(menu->accessibleDescription(), u"Choose reminder time"_s);
    const QString first = menu->accessibleName();
    press(Qt::Key_Down);
    EXPECT_NE(menu->accessibleName(), first);
    EXPECT_FALSE(menu->accessibleName().isEmpty());
}

// Until the bar has its focus, keys are collected wherever they land and then replayed in order.
// The text must show up in neither window before that, and the Return must not overtake the
// letters.
TEST_F(JotBarPanelControllerTest, KeysTypedWhileTheBarComesUpReachItsInputInOrder)
{
    const NoteRecord alpha = note(u"Alpha"_s, {100, 100, 300, 300});
    // The window that had the keyboard when the bar was asked for.
    QLineEdit before;
    before.show();
    before.activateWindow();
    ASSERT_TRUE(processEventsUntil([&before] { return before.hasFocus(); }));
    JotBarPanelController &controller = openBar({alpha}, true, false);
    ASSERT_TRUE(controller.isAwaitingInitialFocus());
    EXPECT_EQ(keyboard.heldFor, controller.panel()->windowHandle());

    // Sent where the desktop would send them before the bar has the keyboard: to the window that
    // had it, and to the bar's input not yet focused. Return waits behind the letters.
    for (const QString &letter : {u"c"_s, u"a"_s, u"l"_s, u"l"_s}) {
        // The letter c goes to the old window and the other three to the bar's input, so the word
        // comes out whole only if both sources feed one queue.
        QKeyEvent key(QEvent::KeyPress, 0, {}, letter);
        QApplication::sendEvent(letter == u"c"_s ? static_cast<QWidget *>(&before)
                                                 : controller.rootView()->input(),
                                &key);
    }
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, {}, u"\r"_s);
    QApplication::sendEvent(controller.rootView()->input(), &enter);
    EXPECT_TRUE(before.text().isEmpty());
    EXPECT_TRUE(model().draftText().isEmpty());

    giveTheBarTheKeyboard();
    EXPECT_FALSE(controller.isAwaitingInitialFocus());
    EXPECT_FALSE(keyboard.isHeld());
    // Runs what the replayed keys have scheduled in turn. The note then ends in the whole word,
    // which shows that all four letters were in the draft before the Return submitted it.
    scheduler.runDue();
    EXPECT_TRUE(stored(alpha.id).text.endsWith(u"call"_s)) << stored(alpha.id).text.toStdString();
}

// The hold has a time limit, so a focus that never comes cannot block the keyboard for good. The
// test never waits for focus, and the key held back must still reach the draft.
TEST_F(JotBarPanelControllerTest, AKeyboardTheWindowManagerNeverGivesIsLetGoAndTheKeysStillArrive)
{
    JotBarPanelController &controller = openBar({note(u"Alpha"_s, {100, 100, 300, 300})}, true,
                                                false);
    ASSERT_TRUE(keyboard.isHeld());
    QKeyEvent key(QEvent::KeyPress, 0, {}, u"x"_s);
    QApplication::sendEvent(controller.rootView()->input(), &key);
    scheduler.advanceSeconds(JotBarPanelController::initialFocusSeconds);
    EXPECT_FALSE(keyboard.isHeld());
    EXPECT_FALSE(controller.isAwaitingInitialFocus());
    EXPECT_EQ(model().draftText(), u"x"_s);
}

TEST_F(JotBarPanelControllerTest, UnderAnApplicationModalAlertTheBarWaitsAndOpensOnceItHasGone)
{
    // The setup of openBar() is repeated without its show(), because the alert has to be up before
    // the bar is first asked for.
    seedNotes({note(u"Alpha"_s, {100, 100, 300, 300})});
    TestDesktop &windows = startDesktop();
    bar = std::make_unique<JotBarPanelController>(*store, scheduler, activeDesktop, presses,
                                                  keyboard);
    bar->setWindowManager(&windows.room<JotRouting>());
    QMessageBox alert(QMessageBox::Information, u"Mirvo quit unexpectedly"_s, u"…"_s);
    alert.setWindowModality(Qt::ApplicationModal);
    // show() returns at once, whereas exec() would block here until the alert was closed.
    alert.show();

    bar->toggle();
    EXPECT_FALSE(bar->isVisible());
    EXPECT_TRUE(bar->isWaitingForAlert());
    EXPECT_EQ(keyboard.holds, 0) << "the keyboard stays where the user sees it";
    // Three check intervals pass with the alert still up, so the waiting has to survive repeated
    // checks. After the alert has gone a single interval is enough.
    scheduler.advanceSeconds(JotBarPanelController::alertCheckSeconds * 3);
    EXPECT_FALSE(bar->isVisible());
    alert.hide();
    scheduler.advanceSeconds(JotBarPanelController::alertCheckSeconds);
    EXPECT_TRUE(bar->isVisible());
    EXPECT_FALSE(bar->isWaitingForAlert());

    // Asked again while it waits, the bar does not open after all.
    bar->hideNow();
    alert.show();
    // The first toggle starts the waiting and the second cancels it. The later check must then
    // find no request left to carry out.
    bar->toggle();
    bar->toggle();
    EXPECT_FALSE(bar->isWaitingForAlert());
    alert.hide();
    scheduler.advanceSeconds(JotBarPanelController::alertCheckSeconds);
    EXPECT_FALSE(bar->isVisible());
}

// Without blending, the window's shape comes from its mask, so the mask has to follow what is
// drawn: first the bar with its hints, then the smaller card.
TEST_F(JotBarPanelControllerTest, WithoutACompositorTheWindowKeepsToTheBarThenToTheCard)
{
    ScopedCompositor compositor(false);
    JotBarPanelController &controller = openBar({note(u"Alpha"_s, {100, 100, 300, 300})});
    JotBarRootView *root = controller.rootView();
    // Ends the rise at once, so that the rectangle taken next is the bar's resting place.
    root->finishEntrance();
    const QWidget &panel = *controller.panel();
    // This local rectangle hides the fixture's member of the same name for the rest of the test;
    // the controller is reached through its reference.
    const QRect bar = root->barRect().toRect();
    EXPECT_TRUE(panel.mask().contains(bar.center()));
    EXPECT_TRUE(panel.mask().contains(root->hintRow()->geometry().center()));
    EXPECT_FALSE(panel.mask().contains(QPoint(10, 10))) << "the margin around the bar";
    EXPECT_FALSE(panel.mask().contains(bar.topLeft() + QPoint(2, 2))) << "the rounded corner";
    compositor.set(true);
    // In Qt an empty mask means that the window is not clipped at all, so this is the unrestricted
    // case.
    EXPECT_TRUE(panel.mask().isEmpty()) << "blended, the whole window";
    compositor.set(false);

    type(u"one"_s);
    press(Qt::Key_Return);
    ASSERT_FALSE(model().isIdle());
    const QRect card = root->barRect().toRect();
    EXPECT_TRUE(panel.mask().contains(card.center()));
    // The point lies 10 inside the bar's old right edge. The card is narrower, so the point is
    // outside the mask only if the mask was rebuilt for the card.
    EXPECT_FALSE(panel.mask().contains(QPoint(bar.right() - 10, card.center().y())))
        << "where the bar was, beside the narrower card";
}
