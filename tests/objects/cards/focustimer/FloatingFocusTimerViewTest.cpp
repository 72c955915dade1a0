/*
 * Drives a timer card on an exposed note area, with time advanced by hand and sounds, haptics,
 * menus and undo recorded by the fixture. A test loads one record into the slot, works the card by
 * mouse, key, menu or direct call, and reads the outcome from the slot's record or the card. The
 * stored run ties the cases together: a running countdown keeps the moment it ends in runMark, a
 * stopwatch the moment it counts from, and a stopped timer keeps its seconds in pausedInterval.
 * endUndoStep comes before a look at the undo stack, so that a step still being gathered would
 * show.
 */
#include "CardTestSupport.h"
#include "objects/cards/CardNumberPrompt.h"
#include "objects/cards/focustimer/FloatingFocusTimerView.h"
#include "objects/cards/focustimer/FocusTimerHosting.h"
#include "objects/hosting/FloatingObjectHost.h"
#include "platform/desktop/AccessibilitySettings.h"
#include "widgets/InlineTitleEditor.h"

#include <QtCore/QLocale>
#include <QtGui/QAccessible>
#include <QtWidgets/QLineEdit>

using namespace Qt::StringLiterals;

namespace {

using Mode = FloatingFocusTimer::Mode;
using Phase = FloatingFocusTimer::Phase;

// Holds one card at a time. The constructor waits for the area to be exposed, because a card
// repaints at a different rate when it cannot be seen.
struct TimerCardFixture : CardFixture<FocusTimerHosting>
{
    TimerCardFixture()
    {
        // Number entries are read by the default locale, so it is fixed here instead of being left
        // to the machine that runs the tests.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&area));
        // Counts the requests to bring the note forward, which a card makes when its phase ends in
        // time to be announced.
        host().surfaceNoteForFinishedTimer = [this] {
            ++surfaced;
        };
    }
    // The default locale belongs to the whole process, so it goes back to C for the tests that
    // follow.
    ~TimerCardFixture() { QLocale::setDefault(QLocale::c()); }

    // Replaces the slot's list with this single timer and returns the card made for it. The id and
    // position given by the caller are overwritten, the rest is kept. The reference stays good
    // across a reload that carries the same id; a reload without it gives the card up for
    // deletion.
    FloatingFocusTimerView &card(FloatingFocusTimer timer = {})
    {
        timer.id = QUuid::createUuid();
        timer.x = 40;
        timer.y = 40;
        slot.reload({timer});
        // Closes whatever loading the card may have gathered, so a later undo check sees just the
        // test's own changes.
        endUndoStep();
        return *slot.view(timer.id);
    }
    // Needs a record in the slot: first() may not be called on an empty list, so this is not for
    // use after reload({}).
    const FloatingFocusTimer &record() const { return slot.records().first(); }
    Date now() const { return scheduler.clock().now(); }

    int surfaced = 0;
};

} // namespace

TEST(FloatingFocusTimerViewTest, TheLayoutFollowsTheModeAndTheZonesTheirState)
{
    TimerCardFixture f;
    FloatingFocusTimerView &view = f.card();
    const auto parts = view.cardLayout();
    // The ring is centred across the card: 27.8025 plus half of 159.885 is 107.745, which is the 6
    // pt margin plus half of the card's 203.49.
    EXPECT_NEAR(parts.ring.left(), 27.8025, 1e-9);
    EXPECT_NEAR(parts.ring.top(), 43.791, 1e-9);
    EXPECT_NEAR(parts.ring.width(), 159.885, 1e-9);
    EXPECT_NEAR(parts.dots.top(), 213.8505, 1e-9);
    EXPECT_NEAR(parts.gear.left(), 186.234, 1e-9);
    EXPECT_NEAR(parts.title.width(), 162.792, 1e-9);
    EXPECT_NEAR(parts.primary.height(), 26.163, 1e-9);
    EXPECT_GE(parts.primary.width(), 81.396);

    // Points are in the card's own unscaled coordinates, the same ones that cardLayout returns.
    const auto zone = [&view](QPointF point) {
        return view.zoneAt(point);
    };
    EXPECT_EQ(zone(parts.gear.center()), CardZone::gear);
    EXPECT_EQ(zone(parts.primary.center()), CardZone::primary);
    EXPECT_EQ(zone(parts.duration.center()), CardZone::duration);
    // The layout has a rectangle for the reset button even while the button is not offered, so a
    // hit there must fall through to the body.
    EXPECT_EQ(zone(parts.reset.center()), CardZone::body) << "no reset at the phase's start";
    // The title's rectangle is 162.792 wide, but a press counts as the title just over the text
    // itself; the rest of that strip remains free for dragging the card.
    EXPECT_EQ(zone({100, 19}), CardZone::body) << "the title zone is as wide as \"Untitled\"";
    EXPECT_EQ(zone({parts.title.left() + 5, 19}), CardZone::title);
    EXPECT_EQ(zone({2, 2}), std::nullopt) << "outside the body";

    FloatingFocusTimer paused = f.record();
    paused.pausedInterval = 600;
    paused.mode = Mode::stopwatch;
    // The id is unchanged, so the same card takes over the new record and the view reference can
    // go on being used.
    f.slot.reload({paused});
    const auto stopwatch = view.cardLayout();
    // The ring sits 7.2675 lower than the 43.791 of the focus cycle, taking up part of the room
    // the dots had.
    EXPECT_NEAR(stopwatch.ring.top(), 51.0585, 1e-9) << "centred without the dots";
    EXPECT_EQ(zone(stopwatch.reset.center()), CardZone::reset) << "paused with time counted";
    EXPECT_NE(zone(stopwatch.duration.center()), CardZone::duration);
}

TEST(FloatingFocusTimerViewTest, ThePrimaryButtonRunsTheClockWithoutUndo)
{
    TimerCardFixture f;
    FloatingFocusTimerView &view = f.card();
    const QPoint primary = viewportPointOf(view, view.cardLayout().primary.center());
    f.click(primary);
    // The run is stored as its end, not as a remaining time: with 1500 s to go, the mark is now
    // plus 1500, and nothing needs writing while the clock runs.
    EXPECT_EQ(f.record().runMark, f.now().addingSeconds(1500));
    EXPECT_FALSE(f.slot.selectedID()) << "the button does not select";
    f.scheduler.advanceSeconds(107);
    // 1500 less 107 leaves 1393 s, which is 23 minutes and 13 seconds.
    EXPECT_EQ(view.accessibleValue(), u"Running, Focus, 23:13"_s);
    f.click(primary);
    EXPECT_FALSE(f.record().isRunning());
    // Pausing turns the end mark back into the seconds left, so the length of the pause does not
    // eat into the phase.
    EXPECT_EQ(f.record().pausedInterval, 1393);
    EXPECT_EQ(f.record().primaryTitle(f.now()), u"Resume"_s);
    f.endUndoStep();
    EXPECT_FALSE(f.undo().canUndo()) << "running the timer is no step";

    // Reset, shown while paused.
    f.click(viewportPointOf(view, view.cardLayout().reset.center()));
    // Reset restores the full 25 minutes and takes the reset button away again, since the timer is
    // back at its phase's start.
    EXPECT_EQ(f.record().pausedInterval, 1500);
    f.endUndoStep();
    EXPECT_FALSE(f.undo().canUndo());

    // A press that wanders a little on the button still clicks it.
    f.press(primary);
    EXPECT_EQ(view.pressedZone(), CardZone::primary);
    // The pointer ends about 5.8 px from the press, short of what turns a press into a drag, so
    // the release still acts on the button.
    f.moveTo(primary + QPoint(5, 3));
    f.release(primary + QPoint(5, 3));
    EXPECT_TRUE(f.record().isRunning());

    // Space, as the card's own key.
    view.setFocus();
    // The timer was left running by the click above, so the key pauses it.
    QTest::keyClick(&view, Qt::Key_Space);
    EXPECT_FALSE(f.record().isRunning());
}

// Follows a finish through all it sets off: next phase, session count, sound, haptic and the note
// coming forward, each a single time.
TEST(FloatingFocusTimerViewTest, APhaseThatEndsOnScreenSoundsOnceAndMovesOn)
{
    TimerCardFixture f;
    FloatingFocusTimer timer;
    timer.finishSound = ReminderSound::moo;
    // With this set, a break that follows a phase seen to its end starts running at once;
    // otherwise there would be no runMark to check below.
    timer.autoStartBreaks = true;
    timer.runMark = f.now().addingSeconds(10);
    FloatingFocusTimerView &view = f.card(timer);
    EXPECT_EQ(view.repaintInterval(), 0.5) << "twice a second while seen";

    f.scheduler.advanceSeconds(10);
    EXPECT_EQ(f.record().phase, Phase::shortBreak);
    EXPECT_EQ(f.record().completedSessions, 1);
    // Counting from the old end keeps a late tick from lengthening the break.
    EXPECT_EQ(f.record().runMark, timer.runMark->addingSeconds(300))
        << "the break runs from the end of the focus phase";
    EXPECT_EQ(f.sounds.played, QStringList{u":/sounds/moo.wav"_s});
    EXPECT_EQ(f.haptics.patterns,
              QList<HapticFeedback::Pattern>{HapticFeedback::Pattern::levelChange});
    EXPECT_EQ(f.surfaced, 1);
    f.endUndoStep();
    EXPECT_FALSE(f.undo().canUndo()) << "\"Timer Finished\" is no step";

    // A finish whose record left the list meanwhile sounds once, not on every tick.
    FloatingFocusTimer ending = f.record();
    ending.runMark = f.now().addingSeconds(1);
    ending.finishSound = ReminderSound::bark;
    // Given to the card directly, past the slot, so that the card holds a run about to end. The
    // reload after it then takes the record away while the card object still exists.
    view.setRecord(ending);
    f.slot.reload({});
    // Drops the moo of the first finish, so the list below holds just what the ticks add.
    f.sounds.played.clear();
    for (int tick = 0; tick < 10; ++tick)
        view.tick(f.now().addingSeconds(2 + tick));
    EXPECT_EQ(f.sounds.played, QStringList{u":/sounds/bark.wav"_s});
}

TEST(FloatingFocusTimerViewTest, AnEndSleptThroughIsLeftSilentForTheNextPress)
{
    TimerCardFixture f;
    FloatingFocusTimer timer;
    timer.finishSound = ReminderSound::moo;
    // Two minutes past the end is too late to announce, unlike the finish on time in the test
    // before.
    timer.runMark = f.now().addingSeconds(-120);
    FloatingFocusTimerView &view = f.card(timer);
    EXPECT_EQ(view.repaintInterval(), std::nullopt) << "overdue: no repaint";
    view.tick(f.now());
    EXPECT_TRUE(f.sounds.played.isEmpty());
    EXPECT_EQ(f.record().phase, Phase::focus);
    // The clock stops at zero and does not go negative, although the end lies 120 s back.
    EXPECT_EQ(FloatingFocusTimer::clockText(f.record().clockInterval(f.now())), u"00:00"_s);
    view.performPrimaryAction();
    EXPECT_EQ(f.record().phase, Phase::shortBreak);
    // Here the break counts from the press. Counted from the old end, 120 s of its 300 would
    // already be gone.
    EXPECT_EQ(f.record().runMark, f.now().addingSeconds(300));
}

// Out of sight there is nothing to redraw, so the card wakes just to catch its end; a stopwatch
// has none and needs no wake at all.
TEST(FloatingFocusTimerViewTest, AHiddenCardWakesAtItsEndAndAStopwatchNotAtAll)
{
    TimerCardFixture f;
    FloatingFocusTimer timer;
    timer.mode = Mode::timer;
    timer.runMark = f.now().addingSeconds(42);
    FloatingFocusTimerView &view = f.card(timer);
    f.area.hide();
    // The 42 s left are under the one-minute cap, so the next wake falls exactly on the end.
    EXPECT_EQ(view.repaintInterval(), 42);
    FloatingFocusTimer longer = f.record();
    longer.runMark = f.now().addingSeconds(500);
    f.slot.reload({longer});
    EXPECT_EQ(view.repaintInterval(), 60) << "at least once a minute";

    FloatingFocusTimer stopwatch = f.record();
    stopwatch.mode = Mode::stopwatch;
    stopwatch.runMark = f.now();
    f.slot.reload({stopwatch});
    EXPECT_EQ(view.repaintInterval(), std::nullopt);
    f.area.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f.area));
    // Visible again, the stopwatch needs its digits redrawn and returns to the half-second beat.
    EXPECT_EQ(view.repaintInterval(), 0.5);
}

// Presence runs from 0, border faded, to 1, fully drawn. presenceTarget jumps as soon as the state
// changes, while surfacePresence follows over time.
TEST(FloatingFocusTimerViewTest, ARunningCardFadesUntilItIsAttendedTo)
{
    TimerCardFixture f;
    FloatingFocusTimerView &view = f.card();
    EXPECT_EQ(view.presenceTarget(), 1) << "stopped";
    view.performPrimaryAction();
    EXPECT_EQ(view.presenceTarget(), 0);
    f.scheduler.advanceSeconds(0.35);
    // Half of the 0.7 s has passed. The wide bounds ask for a value clearly on its way and leave
    // the curve of the fade open.
    EXPECT_GT(view.surfacePresence(), 0.1);
    EXPECT_LT(view.surfacePresence(), 0.9);
    f.scheduler.advanceSeconds(0.4);
    EXPECT_EQ(view.surfacePresence(), 0) << "faded out over 0.7 s";

    // Selecting counts as attention, so the surface returns although the timer is still running.
    f.hosting.select(view.focusTimerID());
    EXPECT_EQ(view.presenceTarget(), 1);
    f.scheduler.advanceSeconds(0.32);
    EXPECT_EQ(view.surfacePresence(), 1) << "back over 0.3 s";

    AccessibilitySettings::setReduceMotion(true);
    f.hosting.select(std::nullopt);
    EXPECT_EQ(view.surfacePresence(), 0) << "at once under Reduce Motion";
    // The setting is shared by the process and must be put back, or later fades would jump as
    // well.
    AccessibilitySettings::setReduceMotion(false);

    FloatingFocusTimer steady = f.record();
    steady.fadeBorderWhileRunning = false;
    f.slot.reload({steady});
    // The timer is still running and unselected here, so the option alone keeps the border.
    EXPECT_EQ(view.presenceTarget(), 1);
}

TEST(FloatingFocusTimerViewTest, GesturesSelectMoveAndResizeWithinTheScales)
{
    TimerCardFixture f;
    FloatingFocusTimerView &view = f.card();
    // The gear: 5 pt stays a click, 9 pt a move.
    const QPoint gear = viewportPointOf(view, view.cardLayout().gear.center());
    f.press(gear);
    f.moveTo(gear + QPoint(5, 0));
    f.release(gear + QPoint(5, 0));
    EXPECT_EQ(f.menuTitles.size(), 1);
    // The menu hangs 4 pt below the gear's lower left corner. The point is scaled by cardTransform
    // first and then taken to the screen, so it also holds on a smaller card.
    EXPECT_EQ(f.menuPositions.first(),
              view.mapToGlobal(
                      view.cardTransform().map(view.cardLayout().gear.bottomLeft() + QPointF(0, 4)))
                  .toPoint());
    f.press(gear);
    f.moveTo(gear + QPoint(9, 0));
    f.release(gear + QPoint(9, 0));
    EXPECT_EQ(f.menuTitles.size(), 1);
    // From 40 to 49: once the press becomes a move, the whole 9 px count, including those that
    // were still within a click. The menu count stays at 1, as a move does not open it.
    EXPECT_EQ(f.record().x, 49);
    f.endUndoStep();
    EXPECT_EQ(f.undo().undoActionName(), u"Move Timer"_s);

    // A click on the title selects and opens its editor; titles keep their length.
    const QPoint title = viewportPointOf(view, view.cardLayout().title.topLeft() + QPointF(4, 7));
    f.click(title);
    EXPECT_EQ(f.slot.selectedID(), view.focusTimerID());
    ASSERT_NE(view.titleEditor(), nullptr);
    view.titleEditor()->setText(QString(90, u't'));
    QTest::keyClick(view.titleEditor(), Qt::Key_Return);
    EXPECT_EQ(f.record().title, QString(90, u't'));

    // The bottom-right handle of the selected card: the scale is the frame's width less the
    // margins over 203.49 (a frame 195.141 wide is 0.9), never below 0.8.
    const QPoint corner = viewportPointOf(view, {6 + 203.49, 6 + 223.839});
    f.press(corner);
    f.moveTo(corner + QPoint(-20, -22));
    EXPECT_TRUE(view.isResizing());
    // The frame starts 215.49 wide and loses 20, so the card is 183.49 of 203.49, a scale of about
    // 0.902. The tolerance covers that and the rounding to whole pixels.
    f.release(corner + QPoint(-20, -22));
    EXPECT_NEAR(f.record().scale, 0.9, 0.005);
    EXPECT_DOUBLE_EQ(f.record().scale, (view.frame().width() - 12) / 203.49);
    f.endUndoStep();
    EXPECT_EQ(f.undo().undoActionName(), u"Resize Timer"_s);
    // The same card point is mapped again, because the first resize has moved the corner on
    // screen.
    const QPoint smaller = viewportPointOf(view, {6 + 203.49, 6 + 223.839});
    f.press(smaller);
    f.moveTo(smaller + QPoint(-100, -110));
    // Without the lower limit, about 83.5 of 203.49 would be left, a scale near 0.41.
    f.release(smaller + QPoint(-100, -110));
    EXPECT_NEAR(f.record().scale, 0.8, 1e-9);
}

TEST(FloatingFocusTimerViewTest, TheMenuChangesModesLengthsAndSounds)
{
    TimerCardFixture f;
    FloatingFocusTimerView &view = f.card();
    auto menu = view.buildSettingsMenu();
    EXPECT_EQ(f.titlesOf(*menu),
              (QStringList{u"Reset"_s, u"-"_s, u"Mode · Focus"_s, u"Focus Cycle"_s,
                           u"Finish Sound · None"_s, u"-"_s, u"Rename"_s, u"Color"_s,
                           u"Fade Border When Running"_s, u"-"_s, u"Delete Timer"_s}));
    EXPECT_EQ(f.titlesOf(*f.actionAt(*menu, {u"Focus Cycle"_s})->menu()),
              (QStringList{u"Focus Length · 25 min…"_s, u"Short Break Length · 5 min…"_s,
                           u"Long Break Length · 15 min…"_s, u"Sessions Before Long Break · 4…"_s,
                           u"-"_s, u"Auto-start Breaks"_s, u"Auto-start Focus"_s}));
    EXPECT_EQ(f.titlesOf(*f.actionAt(*menu, {u"Finish Sound · None"_s})->menu()),
              (QStringList{u"None"_s, u"Bark"_s, u"Marimba"_s, u"Meow"_s, u"Moo"_s}));

    // choose is the path of titles picked when the menu opens. The titles carry the current
    // values, so the path changes whenever a setting does.
    f.choose = {u"Mode · Focus"_s, u"Focus"_s};
    view.showSettingsMenu();
    f.endUndoStep();
    EXPECT_FALSE(f.undo().canUndo()) << "the mode it has";
    f.choose = {u"Mode · Focus"_s, u"Stopwatch"_s};
    view.showSettingsMenu();
    f.endUndoStep();
    EXPECT_EQ(f.record().mode, Mode::stopwatch);
    // A stopwatch counts up and so starts at 0, not at a length.
    EXPECT_EQ(f.record().pausedInterval, 0);
    EXPECT_EQ(f.undo().undoActionName(), u"Change Timer Mode"_s);
    // The menu is built from the record as it stands, so the earlier one still shows the focus
    // cycle and has to be replaced.
    menu = view.buildSettingsMenu();
    EXPECT_EQ(f.titlesOf(*menu).at(3), u"Finish Sound · None"_s) << "a stopwatch has no lengths";

    f.choose = {u"Mode · Stopwatch"_s, u"Timer"_s};
    view.showSettingsMenu();
    f.endUndoStep();
    // Set up before the menu opens, since the prompt comes up while showSettingsMenu is still at
    // work and needs an answer there.
    whenDialogShows<CardNumberPrompt>([](CardNumberPrompt &prompt) {
        EXPECT_EQ(prompt.field()->text(), u"15"_s);
        prompt.field()->setText(u"+25 "_s);
        prompt.accept();
    });
    f.choose = {u"Duration · 15 min…"_s};
    view.showSettingsMenu();
    f.endUndoStep();
    // The entry is in minutes and the record in seconds: 25 times 60 is 1500.
    EXPECT_EQ(f.record().timerDuration, 1500);
    EXPECT_EQ(f.record().pausedInterval, 1500) << "stopped: it shows the new length";
    EXPECT_EQ(f.undo().undoActionName(), u"Change Duration"_s);

    f.choose = {u"Finish Sound · None"_s, u"None"_s};
    view.showSettingsMenu();
    f.endUndoStep();
    EXPECT_TRUE(f.sounds.played.isEmpty()) << "None plays nothing";
    f.choose = {u"Finish Sound · None"_s, u"Bark"_s};
    view.showSettingsMenu();
    f.endUndoStep();
    EXPECT_EQ(f.record().finishSound, ReminderSound::bark);
    // Choosing a sound also plays it, so the user hears the choice without waiting for a finish.
    EXPECT_EQ(f.sounds.played, QStringList{u":/sounds/bark.wav"_s});
}

TEST(FloatingFocusTimerViewTest, LengthAndSessionEntriesAreReadStrictly)
{
    // Whole minutes from 1 to 1440, one day, are accepted. A plus sign and blanks or tabs around
    // the number are tolerated, a line break is not.
    const struct
    {
        QString entry;
        std::optional<qint64> minutes;
    } cases[] = {
        {u"1440"_s, 1440},         {u"1441"_s, std::nullopt}, {u"0"_s, std::nullopt},
        {u"-5"_s, std::nullopt},   {u"25.5"_s, std::nullopt}, {QString(), std::nullopt},
        {u"ten"_s, std::nullopt},  {u"+25 "_s, 25},           {u"\t25\t"_s, 25},
        {u"25\n"_s, std::nullopt},
    };
    for (const auto &c : cases)
        EXPECT_EQ(FloatingFocusTimerView::minutesIn(c.entry), c.minutes) << c.entry.toStdString();

    // With a German locale the comma is the decimal mark, so 4,0 is the whole number 4 and 4,5 is
    // refused as a fraction rather than rounded.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(CardNumberPrompt::wholeNumberIn(u"4,0"_s, 1, 12), 4);
    EXPECT_EQ(CardNumberPrompt::wholeNumberIn(u"4,5"_s, 1, 12), std::nullopt);
    EXPECT_EQ(CardNumberPrompt::wholeNumberIn(u"13"_s, 1, 12), std::nullopt);
    // No fixture restores the locale in this test, so it is done by hand.
    QLocale::setDefault(QLocale::c());
}

TEST(FloatingFocusTimerViewTest, AccessibilityTellsTheRunAndOffersItsActions)
{
    TimerCardFixture f;
    FloatingFocusTimer timer;
    timer.runMark = f.now().addingSeconds(24 * 60 + 13);
    FloatingFocusTimerView &view = f.card(timer);
    EXPECT_EQ(view.accessibleLabel(), u"Timer"_s);
    EXPECT_EQ(view.accessibleValue(), u"Running, Focus, 24:13"_s);
    QStringList names;
    for (const auto &action : view.accessibleActions())
        names.append(action.name);
    // The first action follows the run: it offers a pause because the timer is running. The
    // standard press action stands last.
    EXPECT_EQ(names, (QStringList{u"Pause Timer"_s, u"Reset Timer"_s, u"Rename"_s, u"Duration"_s,
                                  u"Timer settings"_s, u"Delete Timer"_s,
                                  QAccessibleActionInterface::pressAction()}));
    view.accessibleActions().first().trigger();
    // No time has passed since the card was loaded, so the pause keeps the full 24:13.
    EXPECT_EQ(view.accessibleValue(), u"Paused, Focus, 24:13"_s);
}
