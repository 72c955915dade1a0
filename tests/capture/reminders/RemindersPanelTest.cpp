/*
 * Drives the reminders panel of one open note through the real desktop manager and checks the
 * outcome in the view's draft, the stored note and the text's anchor marks. Most tests follow one
 * path: open the panel with showReminderPanel, change the draft by keys, clicks or direct calls,
 * save, then read the note's reminders back from the store. The fixture's scheduler supplies the
 * time, so a test moves the clock itself, and fades and reopening delays pass without real
 * waiting. Steps that depend on Qt's event loop, such as the question box, are awaited with
 * processEventsUntil instead. Panel and view are looked up afresh for each check, because saving,
 * Escape or a second request can close them.
 */
#include "../../objects/RecordingSoundPlayer.h"
#include "../../windows/WindowsFixture.h"
#include "NoteHistoryDriver.h"
#include "TestShell.h"
#include "capture/reminders/panel/KeyFocusRing.h"
#include "capture/reminders/panel/ReminderFineTuneSection.h"
#include "capture/reminders/panel/RemindersPanelContent.h"
#include "capture/reminders/panel/RemindersPanelView.h"
#include "capture/reminders/panel/SettingMenuButton.h"
#include "capture/reminders/panel/UpcomingRemindersSection.h"
#include "editor/reminders/ReminderAnchorMarks.h"
#include "editor/textview/layout/PillRects.h"
#include "editor/textview/layout/TextGeometry.h"
#include "editor/textview/reach/TextViewUndo.h"
#include "model/appearance/JotBarAccentPalette.h"
#include "model/objects/media/FloatingVideo.h"
#include "model/reminders/MonthCalendarRules.h"
#include "model/reminders/ReminderCalendar.h"
#include "model/reminders/ReminderDateTexts.h"
#include "model/reminders/TimeStepperRules.h"
#include "platform/desktop/AccessibilitySettings.h"
#include "platform/desktop/ScreenSpace.h"
#include "widgets/DragHandle.h"
#include "widgets/jot/JotReminderSurface.h"
#include "widgets/jot/JotSchemeColors.h"
#include "widgets/reminders/AutoRepeatStepperButton.h"
#include "widgets/reminders/MirvoCalendarView.h"
#include "widgets/reminders/PresetCellButton.h"
#include "widgets/reminders/TimeStepperField.h"
#include "widgets/shapes/ContinuousRoundedRect.h"
#include "windows/context/NoteContextPopovers.h"
#include "windows/manager/rooms/shell/ShellFeatures.h"
#include "windows/panels/ContextMenuPanel.h"
#include "windows/reminderpanel/ReminderPanels.h"
#include "windows/reminders/NoteReminders.h"
#include "windows/services/PanelContentMakers.h"
#include "windows/window/reach/NoteWindowFrame.h"

#include <QtGui/QEnterEvent>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtTest/QTest>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QPushButton>

using namespace Qt::StringLiterals;

namespace {

// Counts the key presses that reach a widget.
class KeyCounter final : public QObject
{
public:
    int presses = 0;

protected:
    // Returns false so the filter only watches: the event still goes on to the widget, and
    // counting does not change what the test observes.
    bool eventFilter(QObject *, QEvent *event) override
    {
        // The comparison adds 1 for a key press and 0 for any other event, so releases and
        // shortcut overrides are not counted.
        presses += event->type() == QEvent::KeyPress;
        return false;
    }
};

// One open note "call the dentist tomorrow" and its reminders panel, on the real manager.
class RemindersPanelTest : public WindowsFixture
{
protected:
    // The order matters: the shell hook and the seeded note must be in place before
    // startDesktop(), which opens the note's window from them. The asserts stop a test here if the
    // window is missing or never exposed, since the tests rely on its frame, its text view and its
    // panel.
    void SetUp() override
    {
        WindowsFixture::SetUp();
        // Makes fillRemindersPanel the maker of the panel's content, so the tests work on the
        // RemindersPanelView that view() searches for.
        adjustShell = [](TestShell &shell) {
            shell.features.panelContent->reminderPanel = &fillRemindersPanel;
        };
        const NoteRecord dentist = note(u"call the dentist tomorrow"_s, Rect(200, 200, 330, 480));
        noteID = dentist.id;
        seedNotes({dentist});
        startDesktop();
        ASSERT_TRUE(desktop->window(noteID));
        ASSERT_TRUE(waitUntilExposed(*desktop->windowWidget(noteID)));
    }

    // Null while no panel is open for the note. The tests use that as the sign that a panel has
    // closed, so don't keep the pointer across a save, Escape or a second showReminderPanel.
    ContextMenuPanel *panel() const
    {
        return desktop->room<ReminderPanels>().reminderPanels.value(noteID);
    }
    // Searches the panel's children on each call and gives null without a panel, so a test asserts
    // view() before it dereferences it.
    RemindersPanelView *view() const
    {
        return panel() ? panel()->findChild<RemindersPanelView *>() : nullptr;
    }
    // Read from the store at each call, in stored order, which need not be the order of the
    // upcoming list. A copy taken earlier does not follow later saves.
    QList<NoteReminder> reminders() const { return stored(noteID).reminders; }
    MirvoTextView *text() const { return desktop->noteTextView(noteID); }

    // A key the panel's window gets, where the keyboard is in it.
    void press(Qt::Key key) const
    {
        // The key goes to the focused widget only if that widget is in the panel's window; if the
        // note or nothing has the focus, it goes to the view itself. The panel must be open, as
        // view() is null otherwise.
        QWidget *focus = QApplication::focusWidget();
        QTest::keyClick(focus && focus->window() == panel() ? focus : view(), key);
    }

    // Describes the first 16 characters of the note, "call the dentist" (4 + 1 + 3 + 1 + 7). Each
    // call makes a new anchor identifier, so a test that compares identifiers must keep the
    // context it passed to the panel.
    ReminderAnchorContext dentistAnchor() const
    {
        return {{ReminderAnchor::Kind::textRange, Identifier::make(), {}},
                u"call the dentist"_s,
                TextRange{0, 16},
                std::nullopt};
    }

    // Set in SetUp from the seeded record; the helpers and tests use it as the key to the note's
    // window, panel and stored reminders.
    QUuid noteID;
};

} // namespace

// Checks the panel's place and its ring of key stops. The gap of 8 is measured from the note's
// right edge in the desktop's own coordinates, so the Qt geometry is converted with ScreenSpace
// first.
TEST_F(RemindersPanelTest, OpensBesideTheNoteAndArrowsWalkTheKeyStops)
{
    desktop->room<ReminderPanels>().showReminderPanel(noteID);
    ASSERT_TRUE(view());
    const Rect note = noteWindowFrame(*desktop->window(noteID));
    const QRect shown = panel()->geometry();
    EXPECT_EQ(shown.width(), 400);
    EXPECT_EQ(ScreenSpace::fromQt(QRectF(shown)).minX(), note.maxX() + 8);

    // The steps build on each other. The first arrow lands on stop 0 even though it is Left; the
    // next Left wraps from 0 to 5, Right wraps back to 0, and Down moves on to 1. The order must
    // stay as it is, because the Return below acts on stop 1.
    const std::pair<Qt::Key, int> steps[] = {
        {Qt::Key_Left, 0},
        {Qt::Key_Left, 5},
        {Qt::Key_Right, 0},
        {Qt::Key_Down, 1},
    };
    for (const auto &[key, stop] : steps) {
        press(key);
        EXPECT_EQ(view()->keyFocus(), stop) << key;
    }
    // Stop 1 nudges the fire date 15 minutes earlier, never into the past.
    press(Qt::Key_Return);
    EXPECT_EQ(view()->draft().mode, ReminderDraft::Mode::dateTime);
    // A fresh draft is about 15 minutes ahead, so taking 15 minutes off would land on the present
    // moment. The lower bound applies instead and gives now plus 60 seconds. Nothing is stored,
    // because this stop only edits the draft.
    EXPECT_EQ(view()->draft().customDate, scheduler.clock().now().addingSeconds(60));
    EXPECT_TRUE(reminders().isEmpty());
}

TEST_F(RemindersPanelTest, ReturnSavesAWholeNoteReminderAndTheDraftStartsAgain)
{
    // The clock starts 40 seconds into a minute, so 20 more bring it to a whole one. The expected
    // date, now plus 900 seconds cut to the minute, is then exactly a quarter of an hour ahead.
    scheduler.advanceSeconds(20);
    desktop->room<ReminderPanels>().showReminderPanel(noteID);
    ASSERT_TRUE(view());
    press(Qt::Key_Return);
    ASSERT_EQ(reminders().size(), 1);
    const NoteReminder saved = reminders().first();
    const Date now = scheduler.clock().now();
    EXPECT_EQ(saved.nextFireDate,
              ReminderCalendar::current().wholeMinute(now.addingSeconds(900)).value());
    EXPECT_FALSE(saved.recurrence);
    EXPECT_FALSE(saved.anchor);
    EXPECT_EQ(NoteHistoryDriver(*noteUndo(*text())).undoActionName(), u"Add Reminder");
    // The panel stays for the next one; the same again is a duplicate and adds nothing.
    ASSERT_TRUE(view());
    // After a save the draft equals a fresh one made at the same time. The clock has not moved
    // since, so the second Return asks for the same fire date again and meets the duplicate rule.
    EXPECT_EQ(view()->draft(), ReminderDraft::fresh(now, ReminderCalendar::current()));
    press(Qt::Key_Return);
    EXPECT_EQ(reminders().size(), 1);
}

// Guards the wording against rounding to the minute: opened at 40 seconds past, a date cut to the
// minute could read as less than 15 minutes away. The first assertion makes sure the clock really
// is between two minutes, since otherwise the test would prove nothing.
TEST_F(RemindersPanelTest, AFreshPanelOpenedMidMinuteReadsAQuarterOfAnHourAhead)
{
    // The program's clock starts 40 s into a minute.
    ASSERT_NE(std::fmod(scheduler.clock().now().secondsSinceReference(), 60.0), 0.0);
    desktop->room<ReminderPanels>().showReminderPanel(noteID);
    ASSERT_TRUE(view());
    // Collects the text of each label that tells how far off the reminder is. Comparing the whole
    // list also checks that exactly one such label exists, so a stale second one would fail the
    // test.
    const auto duePhrases = [this] {
        QStringList phrases;
        for (const QLabel *label : view()->findChildren<QLabel *>())
            if (label->text().startsWith(u"in ") || label->text() == u"due now")
                phrases.append(label->text());
        return phrases;
    };
    EXPECT_EQ(duePhrases(), QStringList{u"in 15 minutes"_s});
    scheduler.advanceSeconds(15);
    EXPECT_EQ(duePhrases(), QStringList{u"in 15 minutes"_s}) << "the draft moves with the clock";
}

// Return must be swallowed even when it can do nothing. If the panel let it through, the focused
// widget would receive it as an ordinary key press.
TEST_F(RemindersPanelTest, ReturnWhileSaveIsDisabledIsTakenAndSavesNothing)
{
    ReminderDraft noDays =
        ReminderDraft::fresh(scheduler.clock().now(), ReminderCalendar::current());
    // Today mode with repeating switched on and no weekdays named by the test gives a draft that
    // canSave() refuses.
    noDays.mode = ReminderDraft::Mode::today;
    noDays.todayRepeatEnabled = true;
    desktop->room<ReminderPanels>().showReminderPanel(noteID, std::nullopt, noDays);
    ASSERT_TRUE(view());
    EXPECT_FALSE(view()->canSave());
    // The panel's routing takes the key before the widget with the keyboard sees it.
    QWidget *focus = QApplication::focusWidget();
    QWidget *target = focus && focus->window() == panel() ? focus : view();
    KeyCounter counter;
    // The filter sits on the very widget the key is sent to, so a count of 0 means the key was
    // consumed before delivery reached that widget. Qt drops the filter by itself when the counter
    // is destroyed at the end of the test.
    target->installEventFilter(&counter);
    QTest::keyClick(target, Qt::Key_Return);
    EXPECT_EQ(counter.presses, 0);
    // True here means the command was taken, not that a reminder was saved; the empty list below
    // shows the difference.
    EXPECT_TRUE(view()->handleKeyCommand(ReminderPanelKeyCommand::activate));
    EXPECT_TRUE(reminders().isEmpty());
    EXPECT_TRUE(panel());
}

// Follows one anchor from the panel into the text. A reminder for a selection stores the anchor
// and its preview, marks the phrase in the note, and closes the panel, unlike a whole-note
// reminder, after which the panel stays open.
TEST_F(RemindersPanelTest, ASaveForASelectionMarksThePhraseAndClosesThePanel)
{
    const ReminderAnchorContext anchor = dentistAnchor();
    desktop->room<ReminderPanels>().showReminderPanel(noteID, anchor);
    ASSERT_TRUE(view());
    EXPECT_TRUE(view()->closesAfterSave());
    view()->save();
    ASSERT_EQ(reminders().size(), 1);
    EXPECT_EQ(reminders().first().anchor, anchor.anchor);
    EXPECT_EQ(reminders().first().anchorTextPreview, u"call the dentist"_s);
    EXPECT_EQ(ReminderAnchorMarks::of(*text()).reminderAnchorRange(anchor.anchor.id),
              (TextRange{0, 16}));
    // A range is a location and a length, so {4, 3} covers characters 4 to 6, inside the marked 0
    // to 15. A selection within the phrase is enough to find its reminder; it need not match the
    // whole range.
    EXPECT_EQ(ReminderAnchorMarks::of(*text()).reminderIDForTextRange(TextRange{4, 3}),
              reminders().first().id);
    EXPECT_EQ(ReminderAnchorMarks::of(*text()).plainTextReminderAnchorIDs(),
              QSet<QUuid>{anchor.anchor.id});
    EXPECT_EQ(NoteHistoryDriver(*noteUndo(*text())).undoActionName(), u"Add Reminder to Object");
    EXPECT_FALSE(panel());
}

// Paints the expected surface by itself and compares it pixel by pixel with a grab of the panel.
// The test does not say which scheme the panel uses, so it tries light and then dark and passes as
// soon as one matches.
TEST_F(RemindersPanelTest, ThePanelStandsOnTheJotBarsReminderSurface)
{
    desktop->room<ReminderPanels>().showReminderPanel(noteID);
    ASSERT_TRUE(view());
    const QImage shown = view()->grab().toImage();
    const JotBarAccentPalette palette =
        desktop->room<ReminderPanels>().reminderPanelPalette(noteID);
    for (const bool dark : {false, true}) {
        QImage surface(shown.size(), shown.format());
        QPainter painter(&surface);
        // A new QImage starts with undefined pixels, and the rounded surface leaves the corners
        // outside its shape, so the window background has to be filled in first.
        painter.fillRect(surface.rect(), JotSchemeColors::windowBackground(dark));
        jotReminderSurfaceBackground(painter, continuousRoundedRect(QRectF(surface.rect()), 20),
                                     dark, palette);
        // Painting has to be finished before the image's pixels are read.
        painter.end();
        // Down the left edge, beside the controls, and through the top-left corner's curve: the
        // border and the ground within it.
        bool same = true;
        for (const int y : {2, 4, 6, shown.height() / 2}) {
            // Only the leftmost 12 pixels of each row are compared, which keeps the panel's
            // controls out of the result. Rows 2, 4 and 6 cross the corner's curve of radius 20,
            // and the middle row crosses the straight edge.
            for (int x = 0; x < 12; ++x)
                same = same && shown.pixel(x, y) == surface.pixel(x, y);
        }
        if (same)
            return;
    }
    ADD_FAILURE() << "the panel's edge is not the reminder surface's, light or dark";
}

TEST_F(RemindersPanelTest, EscapeClosesAndTheClosingClickDoesNotOpenItAgain)
{
    desktop->room<ReminderPanels>().showReminderPanel(noteID);
    ASSERT_TRUE(view());
    press(Qt::Key_Escape);
    EXPECT_FALSE(panel());
    // The click that closed it asks again at once: nothing opens; later it opens.
    desktop->room<ReminderPanels>().showReminderPanel(noteID);
    EXPECT_FALSE(panel());
    // Moves the scheduler's clock past the short time in which a new request is ignored. The test
    // shows only that 0.4 seconds is enough, not where the limit lies.
    scheduler.advanceSeconds(0.4);
    desktop->room<ReminderPanels>().showReminderPanel(noteID);
    ASSERT_TRUE(panel());
    // Asked while it shows, it closes.
    desktop->room<ReminderPanels>().showReminderPanel(noteID);
    EXPECT_FALSE(panel());
}

// At 22:00 a time of 1:30 set for the same day has already passed, so only the next day's 1:30 can
// be offered. The save is held back until the question is answered, and the pending choice is
// cleared afterwards.
TEST_F(RemindersPanelTest, AnEarlyMorningTimeAsksWhichDayAndOffersOnlyWhatIsAhead)
{
    const ReminderCalendar &calendar = ReminderCalendar::current();
    const Date start = scheduler.clock().now();
    // Takes the next 22:00 after the start and moves the clock by the difference, so the test does
    // not depend on the time of day at which the clock begins.
    const Date evening = calendar.nextTime(start, 22, 0, 0).value();
    scheduler.advanceSeconds(evening.secondsSince(start));
    ReminderDraft small = ReminderDraft::fresh(evening, calendar);
    small.mode = ReminderDraft::Mode::today;
    small.todayTime = calendar.settingTime(evening, 1, 30, 0).value();
    desktop->room<ReminderPanels>().showReminderPanel(noteID, std::nullopt, small);
    ASSERT_TRUE(view());
    ASSERT_TRUE(view()->canSave());
    view()->save();
    ASSERT_TRUE(view()->pendingEarlyMorningChoice());
    QMessageBox *question = nullptr;
    // The box appears only once events are processed. It is looked for both among the
    // application's children and among the top-level windows, so the search does not depend on its
    // having a parent.
    ASSERT_TRUE(processEventsUntil([&question] {
        question = qApp->findChild<QMessageBox *>(u"earlyMorningChoice"_s);
        for (QWidget *top : QApplication::topLevelWidgets())
            if (!question && top->objectName() == u"earlyMorningChoice")
                question = qobject_cast<QMessageBox *>(top);
        return question && question->isVisible();
    }));
    // Copied out before the button is clicked, because answering clears the pending choice it
    // comes from.
    const Date tomorrow = view()->pendingEarlyMorningChoice()->second;
    const QString tomorrowTitle = u"Tomorrow, "_s + ReminderDateTexts::current().time(tomorrow);
    QStringList titles;
    for (QAbstractButton *button : question->buttons())
        titles.append(button->text());
    // The order of buttons in a message box follows the platform's layout, so the titles are
    // sorted before they are compared.
    titles.sort();
    EXPECT_EQ(titles, (QStringList{u"Cancel"_s, tomorrowTitle}));
    for (QAbstractButton *button : question->buttons())
        if (button->text() == tomorrowTitle)
            button->click();
    ASSERT_TRUE(processEventsUntil([this] { return !reminders().isEmpty(); }));
    EXPECT_EQ(reminders().first().nextFireDate, tomorrow);
    EXPECT_EQ(calendar.fields(tomorrow).hour, 1);
    EXPECT_FALSE(calendar.isSameDay(tomorrow, evening));
    EXPECT_FALSE(view()->pendingEarlyMorningChoice());
}

// Fixes the upper edge of the early-morning rule at ten past midnight: 4:59 still yields candidate
// days, while 5:00 does not raise the question and is saved at once with its own date.
TEST_F(RemindersPanelTest, AfterMidnightFiveOClockSavesAtOnce)
{
    const ReminderCalendar &calendar = ReminderCalendar::current();
    const Date start = scheduler.clock().now();
    const Date night = calendar.nextTime(start, 0, 10, 0).value();
    scheduler.advanceSeconds(night.secondsSince(start));
    ReminderDraft five = ReminderDraft::fresh(night, calendar);
    five.mode = ReminderDraft::Mode::today;
    five.todayTime = calendar.settingTime(night, 5, 0, 0).value();
    ReminderDraft early = five;
    early.todayTime = calendar.settingTime(night, 4, 59, 0).value();
    EXPECT_TRUE(early.earlyMorningCandidates(night, calendar));
    desktop->room<ReminderPanels>().showReminderPanel(noteID, std::nullopt, five);
    ASSERT_TRUE(view());
    view()->save();
    EXPECT_FALSE(view()->pendingEarlyMorningChoice());
    ASSERT_EQ(reminders().size(), 1);
    EXPECT_EQ(reminders().first().nextFireDate, five.todayTime);
}

// Covers folding, editing and pausing on one list. The reminders are stored in the order 5, 2, 4,
// 3 hours (each three days on), so the titles 2, 3, 4 show that the list sorts by fire date before
// it folds.
TEST_F(RemindersPanelTest, TheUpcomingListFoldsAfterThreeAndEditsInPlace)
{
    const Date now = scheduler.clock().now();
    store->updateNote(noteID, [now](NoteRecord &record) {
        for (int hours : {5, 2, 4, 3}) {
            NoteReminder reminder;
            reminder.id = Identifier::make();
            reminder.nextFireDate = now.addingSeconds(hours * 3600.0 + 3600.0 * 24 * 3);
            reminder.anchorTextPreview = u"in %1 hours"_s.arg(hours);
            record.reminders.append(reminder);
        }
    });
    desktop->room<ReminderPanels>().showReminderPanel(noteID);
    ASSERT_TRUE(view());
    ASSERT_TRUE(view()->showsUpcomingSection());
    UpcomingRemindersSection &list = *view()->upcomingSection();
    EXPECT_EQ(list.rowTitles(), (QStringList{u"in 2 hours"_s, u"in 3 hours"_s, u"in 4 hours"_s}));
    list.toggleShowAll();
    EXPECT_EQ(list.rowTitles().size(), 4);

    // Index 1 in stored order is the two-hour reminder, the earliest to fire. Saving the unchanged
    // edit must leave the same date at the same index and the count at 4, which shows that the
    // record is replaced where it stands and not appended.
    const NoteReminder earliest = reminders().at(1);
    view()->beginEditing(earliest);
    // The list is out of view while a reminder is edited, yet the reference to it is used again
    // below, so the section object must survive being hidden.
    EXPECT_FALSE(view()->showsUpcomingSection());
    view()->save();
    EXPECT_FALSE(view()->editingReminderID());
    EXPECT_EQ(reminders().at(1).nextFireDate, earliest.nextFireDate);
    EXPECT_EQ(reminders().size(), 4);
    EXPECT_TRUE(panel());

    // Switches off one reminder by its identifier; index 0 is checked as well to show that its
    // neighbour is untouched. Pausing everything from the menu then also has to cope with one that
    // is already paused.
    desktop->room<ReminderPanels>().setPanelRemindersEnabled(noteID, earliest.id, false);
    EXPECT_FALSE(reminders().at(1).isEnabled);
    EXPECT_TRUE(reminders().at(0).isEnabled);

    // The Manage menu names what it pauses and resumes.
    QPushButton *manage = nullptr;
    for (QPushButton *button : list.findChildren<QPushButton *>())
        if (button->text() == u"Manage")
            manage = button;
    ASSERT_TRUE(manage && manage->menu());
    QStringList items;
    for (const QAction *action : manage->menu()->actions())
        items.append(action->text());
    EXPECT_EQ(items, (QStringList{u"Pause All Reminders"_s, u"Resume All Reminders"_s}));
    manage->menu()->actions().first()->trigger();
    EXPECT_TRUE(std::ranges::none_of(reminders(), &NoteReminder::isEnabled));
}

// Ties the drawn shape to the area that answers to a click. The capsule is 10 points wider than
// its line, 5 on each side if split evenly, so a point 4 outside the text hits and one 6 outside
// misses.
TEST_F(RemindersPanelTest, AnInlineReminderIsACapsuleThatTheHitTestReachesFourPointsOut)
{
    NoteReminder inlineReminder;
    inlineReminder.id = Identifier::make();
    inlineReminder.nextFireDate = scheduler.clock().now().addingSeconds(3600);
    inlineReminder.anchor = ReminderAnchor{ReminderAnchor::Kind::textRange, Identifier::make(), {}};
    inlineReminder.inlineSourceText = u"call the dentist"_s;
    desktop->room<NoteReminders>().addReminder(noteID, inlineReminder, TextRange{0, 16}, false);
    MirvoTextView &view = *text();
    const QList<QRectF> lines = TextGeometry::of(view).trimmedLineRects(TextRange{0, 16});
    // The expected sizes hold for a single capsule, so the phrase has to fit on one line of the
    // note; a wrapped phrase would give one rectangle per line.
    ASSERT_EQ(lines.size(), 1);
    const QList<QRectF> capsules = PillRects::pillRects(lines);
    ASSERT_EQ(capsules.size(), 1);
    EXPECT_DOUBLE_EQ(capsules.first().height(), lines.first().height() + 2);
    EXPECT_DOUBLE_EQ(capsules.first().width(), lines.first().width() + 10);
    const double middle = lines.first().center().y();
    EXPECT_TRUE(
        ReminderAnchorMarks::of(view).inlineReminderAtPoint({lines.first().left() - 4, middle}));
    EXPECT_FALSE(
        ReminderAnchorMarks::of(view).inlineReminderAtPoint({lines.first().left() - 6, middle}));
    // An inline reminder is drawn as a capsule, not underlined.
    EXPECT_TRUE(ReminderAnchorMarks::of(view).plainTextReminderAnchorIDs().isEmpty());
    ASSERT_EQ(ReminderAnchorMarks::of(view).inlineTextReminders().size(), 1);
}

// Enters through the popover host instead of calling the panel room directly. It passes no anchor,
// so the saved reminder belongs to the whole note and the panel stays open.
TEST_F(RemindersPanelTest, ThePopoversQuickActionOpensThePanelForTheWholeNote)
{
    NotePopoverHost &host = desktop->room<NoteContextPopovers>();
    ASSERT_TRUE(host.offers(NotePopoverHost::Operation::openReminderPanel));
    host.openReminderPanel(noteID);
    ASSERT_TRUE(processEventsUntil([this] {
        // The opening may wait on the scheduler as well as on Qt's event loop, so work that is due
        // is run on each pass of the wait.
        scheduler.runDue();
        return view() != nullptr;
    }));
    EXPECT_FALSE(view()->closesAfterSave());
    view()->save();
    ASSERT_EQ(reminders().size(), 1);
    EXPECT_FALSE(reminders().first().anchor);
    EXPECT_TRUE(panel());
}

TEST_F(RemindersPanelTest, TheHeroTimeTakesATypedTimeAndLeavesTheKeysToThePanel)
{
    desktop->room<ReminderPanels>().showReminderPanel(noteID);
    ASSERT_TRUE(view());
    TimeStepperField *field = view()->heroTimeField();
    ASSERT_TRUE(field);
    // Opening the panel leaves the keyboard with the panel's key stops.
    EXPECT_FALSE(field->textField()->hasFocus());
    const ReminderCalendar &calendar = ReminderCalendar::current();
    const Date fires = view()->draft().resolvedSchedule(view()->now(), calendar).fireDate;
    const ReminderCalendar::Fields was = calendar.fields(fires);
    // Shifts the minute by half an hour within the same hour, so the typed time surely differs
    // from the one shown: 20 becomes 50, and 45 becomes 75 % 60 = 15. The hour stays, which is why
    // the expected date below reuses was.hour.
    const int minute = (was.minute + 30) % 60;
    // Typed at the field itself: the offscreen platform keeps the note window active, so
    // the field never holds the keyboard and its end of editing is asked for directly.
    field->textField()->selectAll();
    // Both numbers are padded to two digits, so 9:05 is typed as 0905 and the field can tell hours
    // from minutes without a separator. The selection made before it lets the typing replace the
    // old text.
    QTest::keyClicks(field->textField(),
                     u"%1%2"_s.arg(was.hour, 2, 10, QChar(u'0')).arg(minute, 2, 10, QChar(u'0')));
    field->commit();
    EXPECT_EQ(view()->draft().mode, ReminderDraft::Mode::dateTime);
    EXPECT_EQ(view()->draft().customDate,
              calendar.date(was.year, was.month, was.day, was.hour, minute).value());
    EXPECT_EQ(field->editingText(),
              TimeStepperRules::sanitizedText(
                  ReminderDateTexts::current().time(view()->draft().customDate)));
    press(Qt::Key_Right);
    EXPECT_EQ(view()->keyFocus(), 0);
    EXPECT_TRUE(reminders().isEmpty());
}

// Shows that the hero, the time arrows and the repeat menu all edit the same draft, and that the
// draft changes mode with them: a stepped time makes it a fixed date, while a repeat turns it into
// today mode with weekdays.
TEST_F(RemindersPanelTest, TheHeroDayOpensTheFineTuneRowsWhoseArrowsAndRepeatMenuEditTheDraft)
{
    desktop->room<ReminderPanels>().showReminderPanel(noteID);
    ASSERT_TRUE(view());
    EXPECT_FALSE(view()->showsFineTune());
    view()->heroDayButton()->click();
    ASSERT_TRUE(view()->showsFineTune());
    ReminderFineTuneSection &fineTune = *view()->fineTuneSection();
    EXPECT_EQ(fineTune.repeatButton()->text(), u"Never"_s);

    const ReminderCalendar &calendar = ReminderCalendar::current();
    const Date fires = view()->draft().resolvedSchedule(view()->now(), calendar).fireDate;
    // Press and release are sent separately because the arrow repeats while held. Releasing at
    // once leaves exactly one step, 300 seconds.
    QTest::mousePress(fineTune.timeField()->upArrow(), Qt::LeftButton);
    QTest::mouseRelease(fineTune.timeField()->upArrow(), Qt::LeftButton);
    EXPECT_EQ(view()->draft().mode, ReminderDraft::Mode::dateTime);
    EXPECT_EQ(view()->draft().customDate, fires.addingSeconds(300));

    const QList<QAction *> choices = fineTune.repeatButton()->menu()->actions();
    ASSERT_EQ(choices.size(), 6);
    EXPECT_EQ(choices[4]->text(), u"Every 2 Days"_s);
    // Daily is stored as all seven weekdays, and the time already stepped to is carried over into
    // todayTime. The actions were fetched once, so they have to outlive the menu's change of
    // choice, as choices[0] is triggered later.
    choices[1]->trigger(); // Daily
    EXPECT_EQ(view()->draft().mode, ReminderDraft::Mode::today);
    EXPECT_EQ(view()->draft().todayRepeatDays, (QSet<int>{1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(view()->draft().todayTime, fires.addingSeconds(300));
    EXPECT_NE(fineTune.repeatButton()->text(), u"Never"_s);
    choices[0]->trigger(); // Never
    EXPECT_FALSE(view()->draft().todayRepeatEnabled);
    EXPECT_EQ(fineTune.repeatButton()->text(), u"Never"_s);

    view()->heroDayButton()->click();
    // The rows go away only after a fade, which the scheduler has to be moved through before they
    // count as hidden.
    scheduler.advanceSeconds(0.1);
    EXPECT_FALSE(view()->showsFineTune());
}

// Walks the route by keyboard alone: the first arrow reaches the hero, Return opens the calendar,
// and from then on arrows move the day instead of the key stop.
TEST_F(RemindersPanelTest, TheHeroStopOpensTheCalendarWhoseDaysTheArrowsShiftNeverBeforeToday)
{
    desktop->room<ReminderPanels>().showReminderPanel(noteID);
    ASSERT_TRUE(view());
    EXPECT_EQ(view()->findChildren<PresetCellButton *>().size(), 4);
    // One ring for each of the six key stops, in stop order, so the first belongs to stop 0, the
    // hero.
    const QList<KeyFocusRing *> rings = view()->findChildren<KeyFocusRing *>();
    ASSERT_EQ(rings.size(), 6);
    press(Qt::Key_Right);
    EXPECT_TRUE(rings.first()->isVisibleTo(view()));
    EXPECT_FALSE(rings.last()->isVisibleTo(view()));

    const ReminderCalendar &calendar = ReminderCalendar::current();
    const Date fires = view()->draft().resolvedSchedule(view()->now(), calendar).fireDate;
    press(Qt::Key_Return);
    ASSERT_TRUE(view()->showsFineTune());
    // The relative draft is fixed at the date it showed; the hero's ring gives way.
    EXPECT_EQ(view()->draft().mode, ReminderDraft::Mode::dateTime);
    EXPECT_EQ(view()->draft().customDate, fires);
    EXPECT_FALSE(rings.first()->isVisibleTo(view()));

    // Counts from the date the draft was fixed at and not from the previous step, so each expected
    // value below is the absolute result after that key.
    const auto daysAhead = [&](int days) {
        return calendar.adding(fires, ReminderCalendar::Unit::day, days).value();
    };
    // Up and Down move by a week, Left and Right by a day. Up comes first because a week back
    // would fall before today, so the date must stay as it is; then 0 + 7 = 7, 7 - 1 = 6 and 6 + 1
    // = 7.
    const std::pair<Qt::Key, Date> steps[] = {
        {Qt::Key_Up, fires},
        {Qt::Key_Down, daysAhead(7)},
        {Qt::Key_Left, daysAhead(6)},
        {Qt::Key_Right, daysAhead(7)},
    };
    for (const auto &[key, expected] : steps) {
        press(key);
        EXPECT_EQ(view()->draft().customDate, expected) << key;
    }
    MirvoCalendarView &month = *view()->fineTuneSection()->calendarView();
    // A week ahead can fall in the next month, so the calendar must turn its page with the draft's
    // day.
    EXPECT_EQ(month.displayedMonth(), MonthCalendarRules::startOfMonth(daysAhead(7), calendar));
    month.select(daysAhead(2));
    EXPECT_EQ(view()->draft().customDate, daysAhead(2));
    EXPECT_TRUE(reminders().isEmpty());

    // Return saves from the calendar too, and the rows close after the attempt.
    press(Qt::Key_Return);
    ASSERT_EQ(reminders().size(), 1);
    EXPECT_EQ(reminders().first().nextFireDate, daysAhead(2));
    EXPECT_FALSE(view()->showsFineTune());
}

// Replaces the shared player with one that records what it is asked to play, so a preview can be
// checked without sound.
TEST_F(RemindersPanelTest, TheSoundRowPreviewsAChosenSoundButNotSilence)
{
    RecordingSoundPlayer player;
    SoundPlayer::setShared(&player);
    desktop->room<ReminderPanels>().showReminderPanel(noteID);
    ASSERT_TRUE(view());
    view()->expandFineTune();
    SettingMenuButton &sound = *view()->fineTuneSection()->soundButton();
    EXPECT_EQ(sound.text(), u"Marimba"_s);
    QStringList titles;
    for (QAction *choice : sound.menu()->actions())
        titles.append(choice->text());
    EXPECT_EQ(titles, (QStringList{u"None"_s, u"Bark"_s, u"Marimba"_s, u"Meow"_s, u"Moo"_s}));
    // The first entry is None: it changes the draft but must play nothing. The last is Moo, and
    // the record then holds only that one path, which also shows that choosing a sound previews it
    // once.
    sound.menu()->actions().first()->trigger();
    EXPECT_EQ(view()->draft().sound, ReminderSound::none);
    EXPECT_TRUE(player.played.isEmpty());
    sound.menu()->actions().last()->trigger();
    EXPECT_EQ(player.played, QStringList{SoundPlayer::resourcePath(u"moo"_s)});
    EXPECT_EQ(sound.text(), u"Moo"_s);
    SoundPlayer::setShared(nullptr);
    view()->save();
    ASSERT_EQ(reminders().size(), 1);
    EXPECT_EQ(reminders().first().sound, ReminderSound::moo);
}

// Checks the collapse step by step: the fade out, the removal of the rows, and the fade back in of
// what replaces them. Scheduler time and Qt events take turns here, so the order of the waits
// matters.
TEST_F(RemindersPanelTest, TheChevronClosesTheRowsBehindAFadeThatComesBack)
{
    desktop->room<ReminderPanels>().showReminderPanel(noteID);
    ASSERT_TRUE(view());
    ASSERT_TRUE(view()->fineTuneChevron());
    EXPECT_EQ(view()->compactRepeatButton()->text(), u"Never"_s);
    QWidget &hero = *view()->heroCard();
    // Enter and leave events are sent by hand, so the hover state does not depend on where the
    // real pointer is.
    QEnterEvent entered(QPointF(5, 5), QPointF(5, 5), hero.mapToGlobal(QPointF(5, 5)));
    QApplication::sendEvent(&hero, &entered);
    EXPECT_TRUE(view()->isHeroHovered());
    QEvent left(QEvent::Leave);
    QApplication::sendEvent(&hero, &left);
    EXPECT_FALSE(view()->isHeroHovered());
    view()->fineTuneChevron()->click();
    ASSERT_TRUE(view()->showsFineTune());

    view()->fineTuneChevron()->click();
    EXPECT_TRUE(view()->isCollapsingDetails());
    // A click while it fades is ignored.
    view()->heroDayButton()->click();
    scheduler.advanceSeconds(0.1);
    EXPECT_EQ(view()->detailsOpacity(), 0.0);
    EXPECT_FALSE(view()->showsFineTune());
    ASSERT_TRUE(processEventsUntil([this] { return !view()->isCollapsingDetails(); }));
    scheduler.advanceSeconds(0.2);
    EXPECT_EQ(view()->detailsOpacity(), 1.0);
    // Collapsing kept the date the rows fixed.
    EXPECT_EQ(view()->draft().mode, ReminderDraft::Mode::dateTime);

    // With reduced motion the collapse is finished when the call returns, with no fading state in
    // between. The setting is shared, so it is switched back for the tests that follow.
    AccessibilitySettings::setReduceMotion(true);
    view()->expandFineTune();
    view()->collapseFineTune();
    EXPECT_FALSE(view()->showsFineTune());
    EXPECT_FALSE(view()->isCollapsingDetails());
    AccessibilitySettings::setReduceMotion(false);
}

TEST_F(RemindersPanelTest, AHandOffOpensOnTheRowsAndKeepsThem)
{
    ReminderDraft prepared =
        ReminderDraft::fresh(scheduler.clock().now(), ReminderCalendar::current());
    // The trailing true sets this call apart from the others here: the rows are open from the
    // start and there is no chevron. Neither the hero's day button nor a direct collapseFineTune()
    // may close them, and no fade may begin.
    desktop->room<ReminderPanels>().showReminderPanel(noteID, dentistAnchor(), prepared,
                                                      std::nullopt, true);
    ASSERT_TRUE(view());
    EXPECT_TRUE(view()->showsFineTune());
    EXPECT_FALSE(view()->fineTuneChevron());
    EXPECT_EQ(view()->detailsOpacity(), 1.0);
    view()->heroDayButton()->click();
    view()->collapseFineTune();
    EXPECT_TRUE(view()->showsFineTune());
    EXPECT_FALSE(view()->isCollapsingDetails());
}

TEST_F(RemindersPanelTest, DraggingThePanelsBackgroundMovesTheNote)
{
    desktop->room<ReminderPanels>().showReminderPanel(noteID);
    ASSERT_TRUE(view());
    DragHandle &handle = *view()->noteDragHandle();
    EXPECT_EQ(handle.accessibilityLabel(), u"Move note"_s);
    EXPECT_FALSE(handle.hoverCursor());
    // Behind every control.
    EXPECT_EQ(view()->children().indexOf(&handle), 0);
    const Rect before = noteWindowFrame(*desktop->window(noteID));
    // Calls the handle's callbacks directly in the order of a drag. Both offsets count from the
    // start of the drag, so the same (30, 20) at the end moves the note by 30 in all, not by 60.
    handle.onDragStart();
    handle.onDragChanged(QPoint(30, 20));
    handle.onDragEnded(QPoint(30, 20));
    const Rect after = noteWindowFrame(*desktop->window(noteID));
    EXPECT_EQ(after.origin.x, before.origin.x + 30);
    // Qt's y grows downward while the note's frame has y growing upward, so 20 down in the drag
    // lowers the origin: 200 would become 180.
    EXPECT_EQ(after.origin.y, before.origin.y - 20);
}

TEST_F(RemindersPanelTest, UpcomingRowsShowWhatTheyPointAtAndFollowThePointer)
{
    const Date now = scheduler.clock().now();
    QList<NoteReminder> made;
    const auto reminderOn = [&](std::optional<ReminderAnchor> anchor, bool enabled) {
        NoteReminder reminder;
        reminder.id = Identifier::make();
        // The size is read before the new reminder is added, so the three fire 1, 2 and 3 hours
        // ahead. The list's order by date therefore matches the order in made, and the symbols can
        // be compared by position.
        reminder.nextFireDate = now.addingSeconds(3600.0 * (made.size() + 1));
        reminder.anchor = anchor;
        reminder.isEnabled = enabled;
        made.append(reminder);
    };
    const QUuid video = Identifier::make();
    reminderOn(std::nullopt, true);
    reminderOn(ReminderAnchor{ReminderAnchor::Kind::textRange, Identifier::make(), {}}, true);
    reminderOn(ReminderAnchor{ReminderAnchor::Kind::floatingVideo, video, {}}, false);
    store->updateNote(noteID, [&made, video](NoteRecord &record) {
        record.reminders = made;
        FloatingVideo sound;
        // The video takes the identifier used in the third reminder's anchor, which is how
        // isAudioOnlyVideo finds it in the note.
        sound.id = video;
        sound.isAudioOnly = true;
        record.floatingVideos.append(sound);
    });
    desktop->room<ReminderPanels>().showReminderPanel(noteID);
    ASSERT_TRUE(view());
    UpcomingRemindersSection &list = *view()->upcomingSection();
    // A paused reminder shows the crossed-out bell whatever it points at.
    EXPECT_EQ(list.rowSymbols(), (QStringList{u"note.text"_s, u"text.cursor"_s, u"bell.slash"_s}));
    EXPECT_TRUE(desktop->room<ReminderPanels>().isAudioOnlyVideo(noteID, video));

    const QUuid first = made[0].id;
    const QUuid second = made[1].id;
    list.setRowHover(true, first);
    EXPECT_NE(list.rowFill(first).alpha(), 0);
    // Entering the next row before the last one reports its leave keeps the new hover.
    list.setRowHover(true, second);
    // A leave counts only if it names the row that is currently hovered. This one names the first
    // row after the hover has moved to the second, so it is ignored; the later leave for the
    // second row clears the hover.
    list.setRowHover(false, first);
    EXPECT_EQ(list.hoveredReminderID(), second);
    EXPECT_EQ(list.rowFill(first).alpha(), 0);
    list.setRowHover(false, second);
    EXPECT_FALSE(list.hoveredReminderID());
}
