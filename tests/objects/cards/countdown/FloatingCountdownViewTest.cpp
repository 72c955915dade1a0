/*
 * Checks the countdown card's own behaviour and the form that asks for its date. The card tests
 * share a fixture that loads one record, swaps the date prompt for a scripted one and moves time
 * through a scheduler, so displays and tick rates can be compared exactly. User actions go in as
 * clicks, keys or menu choices and are checked in the stored record and the name of the undo step.
 * The sheet test needs no card: it builds the form from a request and reads the answer back from
 * its widgets.
 */
#include "CardTestSupport.h"
#include "objects/cards/countdown/CountdownDateSheet.h"
#include "objects/cards/countdown/CountdownHosting.h"
#include "objects/cards/countdown/FloatingCountdownView.h"
#include "widgets/InlineTitleEditor.h"
#include "widgets/popovers/MirvoFormPanel.h"

#include <QtCore/QDateTime>
#include <QtCore/QLocale>
#include <QtWidgets/QDateTimeEdit>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>

using namespace Qt::StringLiterals;

namespace {

// Answers as a user would, and keeps what it was asked.
class AnsweringDatePrompt final : public CountdownDatePrompt
{
public:
    std::optional<Answer> ask(QWidget *, const Request &request) override
    {
        requests.append(request);
        return answer;
    }
    // Empty means a cancel; a test sets it before the click that will ask.
    std::optional<Answer> answer;
    QList<Request> requests;
};

// Puts a scripted prompt into the hosting and fixes the default locale, since the tests compare
// English text. Both are process or host state that the destructor has to put back.
struct CountdownCardFixture : CardFixture<CountdownHosting>
{
    CountdownCardFixture()
    {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        hosting.datePrompt = &prompt;
        // A card ticks only while visible, so the window must be on screen before a test makes
        // one.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&area));
    }
    ~CountdownCardFixture()
    {
        // The prompt is a member of this struct and is destroyed before the base's hosting, which
        // would otherwise be left holding a pointer to a dead object.
        hosting.datePrompt = nullptr;
        QLocale::setDefault(QLocale::c());
    }

    // A countdown at (40, 40) whose target lies `secondsLeft` ahead.
    FloatingCountdownView &card(double secondsLeft, bool showsSeconds = true)
    {
        FloatingCountdown countdown;
        countdown.id = QUuid::createUuid();
        countdown.x = 40;
        countdown.y = 40;
        countdown.showsSeconds = showsSeconds;
        // Measured from the scheduler's clock, not the system's, so the time left changes only as
        // a test advances it.
        countdown.targetDate = scheduler.clock().now().addingSeconds(secondsLeft);
        slot.reload({countdown});
        // Closes the step after loading, so that the undo names read later come from the test's
        // own action.
        endUndoStep();
        return *slot.view(countdown.id);
    }
    // Needs at least one record, so it must not be called once the card is deleted.
    const FloatingCountdown &record() const { return slot.records().first(); }

    AnsweringDatePrompt prompt;
};

} // namespace

TEST(FloatingCountdownViewTest, AVisibleCardTicksAtThePaceOfWhatItShows)
{
    CountdownCardFixture f;
    // 86400 + 3600 + 60 + 1.7 seconds, which shows as 1 day, 1 hour, 1 minute and 1 second: the
    // fraction is dropped.
    FloatingCountdownView &view = f.card(90'061.7);
    EXPECT_TRUE(view.isTicking());
    EXPECT_EQ(view.tickCadence(), 0.1);
    EXPECT_EQ(view.lastDisplay(), CountdownDisplay::runningFor(1, 1, 1, 1));
    f.scheduler.advanceSeconds(0.7);
    // 90061.0 seconds are left, so the seconds still read 1. Another tenth leaves 90060.9, and
    // they fall to 0.
    EXPECT_EQ(view.lastDisplay(), CountdownDisplay::runningFor(1, 1, 1, 1));
    f.scheduler.advanceSeconds(0.1);
    EXPECT_EQ(view.lastDisplay(), CountdownDisplay::runningFor(1, 1, 1, 0));
    // The spoken value leaves the seconds out, even though this card shows them.
    EXPECT_EQ(view.accessibleValue(), u"1 day, 1 hour, 1 minute remaining"_s);

    // Without seconds: once a second, the minutes rounded up.
    FloatingCountdown minutes = f.record();
    minutes.showsSeconds = false;
    minutes.targetDate = f.scheduler.clock().now().addingSeconds(90'061.7);
    f.slot.reload({minutes});
    EXPECT_EQ(view.tickCadence(), 1);
    // 90061.7 seconds are a little over 1501 minutes, rounded up to 1502: 1 day, 1 hour and 2
    // minutes. Rounding down would show less time than is left.
    EXPECT_EQ(view.lastDisplay(), CountdownDisplay::runningFor(1, 1, 2, 0));

    // The target passes: done, and once a minute.
    f.scheduler.advanceSeconds(90'062);
    EXPECT_EQ(view.lastDisplay(), CountdownDisplay::done());
    EXPECT_EQ(view.tickCadence(), 60);
    EXPECT_EQ(view.accessibleValue(), u"Completed"_s);

    // Hidden, it has no timer; shown again, it ticks at once.
    f.area.hide();
    EXPECT_FALSE(view.isTicking());
    f.area.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f.area));
    EXPECT_TRUE(view.isTicking());
}

TEST(FloatingCountdownViewTest, ZonesAndClicksOpenTheSheetOrTheMenu)
{
    CountdownCardFixture f;
    FloatingCountdownView &view = f.card(3 * 86'400);
    // Points are in the card's own coordinates; viewportPointOf() turns them into places to click.
    // Two neighbours mark a border: at height 17, x = 55 is still title and x = 160 is already
    // body.
    const struct
    {
        QPointF point;
        CardZone zone;
    } cases[] = {
        {{190, 26}, CardZone::gear}, {{20, 20}, CardZone::date},  {{100, 36}, CardZone::date},
        {{55, 17}, CardZone::title}, {{160, 17}, CardZone::body}, {{100, 80}, CardZone::body},
    };
    for (const auto &c : cases)
        EXPECT_EQ(view.zoneAt(c.point), c.zone) << c.point.x() << "," << c.point.y();

    // A press on the gear does not select; the menu opens under it.
    f.click(viewportPointOf(view, {190, 26}));
    EXPECT_FALSE(f.slot.selectedID());
    ASSERT_EQ(f.menuPositions.size(), 1);
    // Goes through cardTransform() first, because the expected point is given in card coordinates
    // and the view's own include the frame around the body.
    EXPECT_EQ(f.menuPositions.first(),
              view.mapToGlobal(view.cardTransform().map(QPointF(177, 41.5))).toPoint());

    // The date zone asks for a target starting at the current one, and commits its minute.
    const Date target = f.record().targetDate;
    f.prompt.answer = CountdownDatePrompt::Answer{target.addingSeconds(3600), std::nullopt};
    f.click(viewportPointOf(view, {20, 20}));
    ASSERT_EQ(f.prompt.requests.size(), 1);
    EXPECT_EQ(f.prompt.requests.first().title, u"Countdown Target"_s);
    EXPECT_EQ(f.prompt.requests.first().initial, target);
    // The card already has a name, so only the date is asked for, unlike an insert.
    EXPECT_FALSE(f.prompt.requests.first().asksName);
    EXPECT_EQ(f.record().targetDate, target.addingSeconds(3600));
    f.endUndoStep();
    EXPECT_EQ(f.undo().undoActionName(), u"Change Countdown Target"_s);

    // A double click below the header asks too; one on the header does not.
    QTest::mouseDClick(f.viewport(), Qt::LeftButton, {}, viewportPointOf(view, {160, 17}));
    QTest::mouseRelease(f.viewport(), Qt::LeftButton, {}, viewportPointOf(view, {160, 17}));
    EXPECT_EQ(f.prompt.requests.size(), 1);
    // From here the prompt cancels, so the next double click adds a request without changing the
    // target.
    f.prompt.answer.reset();
    QTest::mouseDClick(f.viewport(), Qt::LeftButton, {}, viewportPointOf(view, {100, 80}));
    QTest::mouseRelease(f.viewport(), Qt::LeftButton, {}, viewportPointOf(view, {100, 80}));
    EXPECT_EQ(f.prompt.requests.size(), 2);
    EXPECT_EQ(f.slot.selectedID(), view.countdownID()) << "the body selects";

    // Return opens the menu; with Ctrl it does not.
    view.setFocus();
    QTest::keyClick(&view, Qt::Key_Return, Qt::ControlModifier);
    // The one entry is from the gear click above, so Ctrl+Return added nothing. Shift does not
    // block the key.
    EXPECT_EQ(f.menuTitles.size(), 1);
    QTest::keyClick(&view, Qt::Key_Return, Qt::ShiftModifier);
    EXPECT_EQ(f.menuTitles.size(), 2);
}

TEST(FloatingCountdownViewTest, TheMenuSetsTheSoundAndTheSecondsColumn)
{
    CountdownCardFixture f;
    FloatingCountdownView &view = f.card(600);
    const auto menu = view.buildSettingsMenu();
    const QStringList titles = f.titlesOf(*menu);
    // Only the two ends are compared, because the text between them depends on the target date.
    EXPECT_TRUE(titles.first().startsWith(u"Target · "_s));
    EXPECT_TRUE(titles.first().endsWith(u"…"_s));
    EXPECT_EQ(titles.mid(1), (QStringList{u"Finish Sound · None"_s, u"Show Seconds"_s, u"-"_s,
                                          u"Rename"_s, u"Color"_s, u"-"_s, u"Delete Countdown"_s}));
    const QMenu *sounds = f.actionAt(*menu, {u"Finish Sound · None"_s})->menu();
    EXPECT_EQ(f.titlesOf(*sounds),
              (QStringList{u"None"_s, u"Bark"_s, u"Marimba"_s, u"Meow"_s, u"Moo"_s}));
    // The sounds are exclusive: exactly one item must carry the check mark.
    int checked = 0;
    for (const QAction *item : sounds->actions())
        checked += item->isChecked();
    EXPECT_EQ(checked, 1);

    // The path to pick, one title per menu level. The first title includes the current sound, so
    // it has to change to Marimba for the second choice.
    f.choose = {u"Finish Sound · None"_s, u"Marimba"_s};
    view.showSettingsMenu();
    f.endUndoStep();
    // The label and the stored value have different names: Marimba is kept as drop and plays
    // drop.wav.
    EXPECT_EQ(f.record().finishSound, ReminderSound::drop);
    EXPECT_EQ(f.sounds.played, QStringList{u":/sounds/drop.wav"_s}) << "a preview";
    EXPECT_EQ(f.undo().undoActionName(), u"Change Finish Sound"_s);
    const int steps = f.undo().stepCount();
    f.choose = {u"Finish Sound · Marimba"_s, u"Marimba"_s};
    view.showSettingsMenu();
    f.endUndoStep();
    EXPECT_EQ(f.sounds.played.size(), 2) << "heard again";
    // Choosing the current sound again still plays it, but the record stays equal, so no undo step
    // may appear.
    EXPECT_EQ(f.undo().stepCount(), steps) << "but nothing recorded";

    EXPECT_EQ(view.tickCadence(), 0.1);
    f.choose = {u"Show Seconds"_s};
    view.showSettingsMenu();
    f.endUndoStep();
    EXPECT_FALSE(f.record().showsSeconds);
    // The new rate applies at once: without a seconds column, one tick a second replaces ten.
    EXPECT_EQ(view.tickCadence(), 1);
    EXPECT_EQ(f.undo().undoActionName(), u"Toggle Seconds"_s);
}

TEST(FloatingCountdownViewTest, TitlesAreCutAndAccessibleActionsNamed)
{
    CountdownCardFixture f;
    FloatingCountdownView &view = f.card(600);
    view.beginTitleEditing();
    ASSERT_NE(view.titleEditor(), nullptr);
    view.titleEditor()->setText(QString(80, u'e'));
    QTest::keyClick(view.titleEditor(), Qt::Key_Return);
    // 80 characters go in and 60 are stored, so the limit is applied on commit at the latest.
    EXPECT_EQ(f.record().title, QString(60, u'e'));
    f.endUndoStep();
    EXPECT_EQ(f.undo().undoActionName(), u"Rename Countdown"_s);

    QStringList names;
    for (const auto &action : view.accessibleActions())
        names.append(action.name);
    EXPECT_EQ(names, (QStringList{u"Rename"_s, u"Set Date & Time"_s, u"Countdown Settings"_s,
                                  u"Delete Countdown"_s}));
    // Delete is the last action in the list checked above; triggering it must remove the record
    // just as the menu would.
    view.accessibleActions().last().trigger();
    EXPECT_TRUE(f.slot.records().isEmpty());
}

TEST(FloatingCountdownViewTest, TheSheetStartsNoEarlierThanNowAndGivesAWholeMinute)
{
    // No fixture here, so the locale is set and put back by hand.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    const Date now = Date::fromQDateTime(QDateTime(QDate(2030, 5, 1), QTime(9, 30, 17)));
    // The proposed date is a day before now, which the form must raise to now.
    CountdownDatePrompt::Request request{u"New Countdown"_s, u"Count down to when?"_s,
                                         now.addingSeconds(-86'400), true, now};
    const CountdownDateSheet::Form form = CountdownDateSheet::makeForm(request);
    EXPECT_EQ(Date::fromQDateTime(form.picker->dateTime()), now) << "never in the past";
    EXPECT_EQ(form.picker->minimumDateTime(), now.toQDateTime().toLocalTime());
    // The picker hides the seconds but still holds the 17 from now, as the check above shows, so
    // answerOf() has to cut them to give 9:30 sharp.
    EXPECT_FALSE(form.picker->displayFormat().contains(u"ss"_s));
    ASSERT_NE(form.name, nullptr);
    EXPECT_EQ(form.panel->confirmButton()->text(), u"Add"_s);

    form.name->setText(u"  "_s + QString(80, u'n') + u" "_s);
    CountdownDatePrompt::Answer answer = CountdownDateSheet::answerOf(form, true);
    // Spaces go before the cut to 60. The other way round, two leading spaces would use up part of
    // the limit and leave only 58 letters.
    EXPECT_EQ(answer.name, QString(60, u'n'));
    EXPECT_EQ(answer.date.toQDateTime().toLocalTime().time(), QTime(9, 30));
    form.name->setText(u" \n "_s);
    // A name of nothing but white space counts as no name, not as an empty title.
    EXPECT_EQ(CountdownDateSheet::answerOf(form, true).name, std::nullopt);

    // Without asksName there is no name field, and the button reads OK because nothing is being
    // added. A date in the future is kept as proposed.
    const CountdownDateSheet::Form target = CountdownDateSheet::makeForm(
        {u"Countdown Target"_s, QString(), now.addingSeconds(3 * 86'400), false, now});
    EXPECT_EQ(target.name, nullptr);
    EXPECT_EQ(target.panel->confirmButton()->text(), u"OK"_s);
    EXPECT_EQ(Date::fromQDateTime(target.picker->dateTime()), now.addingSeconds(3 * 86'400));
    QLocale::setDefault(QLocale::c());
}
