/*
 * Checks when CountdownFinishScheduler ends the countdowns held in notes, with a real store and
 * window manager running on a clock that the tests move by hand. The scheduler reads the notes,
 * hands the coming countdowns to the notices, and at the end withdraws each notice, plays sounds
 * and calls a hook that shows the note; the fixture records all of these. Notes must be seeded
 * before start(), and a later change to a note is looked at only when the scheduler runs what is
 * due. Setting the wall time alone, without advancing, imitates sleep or a changed clock.
 */
#include "../../../windows/WindowsFixture.h"
#include "RecordingSoundPlayer.h"
#include "editor/textview/reach/TextViewObjects.h"
#include "model/reminders/CountdownBanner.h"
#include "model/reminders/CountdownNotices.h"
#include "objects/cards/countdown/CountdownDatePrompt.h"
#include "objects/cards/countdown/CountdownFinishScheduler.h"
#include "objects/cards/countdown/CountdownHosting.h"
#include "objects/cards/countdown/FloatingCountdownView.h"
#include "platform/desktop/DesktopNotifications.h"
#include "platform/time/ClockChangeMonitor.h"
#include "platform/time/SystemSleepMonitor.h"

#include <QtCore/QJsonObject>
#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace {

constexpr double day = 86400;

// Has no link to the system: whether it can tell of sleep is set by the test, which also emits its
// signals.
class StandInSleepMonitor final : public SystemSleepMonitor
{
public:
    explicit StandInSleepMonitor(bool available) : m_available(available) {}
    bool isAvailable() const override { return m_available; }
    // A monitor that learns only after it was made whether it can tell.
    void learn(bool available)
    {
        // Stored before the signal goes out, so a receiver that asks isAvailable() already gets
        // the new answer.
        m_available = available;
        Q_EMIT availabilityKnown(available);
    }

private:
    bool m_available;
};

// Answers every date sheet with one date, as a user picking it would.
class FixedDatePrompt final : public CountdownDatePrompt
{
public:
    explicit FixedDatePrompt(Date date) : m_date(date) {}
    // Returns at once without showing a dialog, so editing a target finishes within a single call.
    std::optional<Answer> ask(QWidget *, const Request &) override { return Answer{m_date, {}}; }

private:
    Date m_date;
};

// Keeps what the scheduler hands over and withdraws.
class RecordingCountdownNotices final : public CountdownNotices
{
public:
    void syncCountdownNotifications(const QList<CountdownBanner> &countdowns,
                                    const QSet<QUuid> &sealedNoteIDs) override
    {
        // Each call adds a whole list, so tests can count the calls as well as read the latest
        // one. The sealed notes are only kept from the last call.
        handedOver.append(countdowns);
        sealed = sealedNoteIDs;
    }
    void removeCountdownNotification(const QUuid &countdownID) override
    {
        withdrawn.append(countdownID);
    }

    QList<QList<CountdownBanner>> handedOver;
    QSet<QUuid> sealed;
    QList<QUuid> withdrawn;
};

} // namespace

class CountdownFinishSchedulerTest : public WindowsFixture
{
protected:
    // A countdown as the notes file holds it, `seconds` after launch.
    static FloatingCountdown countdown(double seconds, const QString &sound = u"none"_s,
                                       std::optional<QString> title = {}, QUuid id = {})
    {
        // Read from JSON instead of being set field by field, so a sound name such as "ping" is
        // converted as it would be from a file. A null id gets a new one; passing an existing id
        // keeps it the same countdown.
        QJsonObject object{
            {u"id"_s, Identifier::text(id.isNull() ? Identifier::make() : id)},
            {u"targetDate"_s, launchTime + seconds},
            {u"finishSound"_s, sound},
        };
        if (title)
            object.insert(u"title"_s, *title);
        return Json<FloatingCountdown>::read(object).value();
    }

    static NoteRecord closedNote(const QString &title, const QList<FloatingCountdown> &countdowns)
    {
        // The last argument leaves the note closed, so it has no window until a countdown brings
        // it forward.
        NoteRecord record = note(u"body"_s, Rect(100, 100, 330, 480), false);
        record.title = title;
        record.floatingCountdowns = countdowns;
        return record;
    }

    // Starts the store, the window manager and the countdowns over them.
    void start(std::unique_ptr<SystemSleepMonitor> sleep,
               std::unique_ptr<ClockChangeMonitor> clockChanges = nullptr)
    {
        // Comes first, as the hooks and the scheduler below use the store and the window manager.
        startDesktop();
        CountdownFinishScheduler::Hooks hooks;
        // Records the request and also opens the window, so tests can check both how often a note
        // was called up and what the user would see.
        hooks.showNote = [this](const QUuid &noteID) {
            shownNotes.append(noteID);
            desktop->openNoteWindow(noteID, false, false, true);
        };
        // No test here adds to this set, so a locked note counts as not unlocked throughout.
        hooks.isUnlocked = [this](const QUuid &noteID) {
            return unlocked.contains(noteID);
        };
        countdowns = std::make_unique<CountdownFinishScheduler>(
            *store, scheduler, notices, sounds, hooks);
        // The fixture keeps the monitors, because the scheduler is given plain pointers to them.
        sleepMonitor = std::move(sleep);
        clockMonitor = std::move(clockChanges);
        countdowns->start(sleepMonitor.get(), clockMonitor.get());
    }
    void start() { start(std::make_unique<StandInSleepMonitor>(true)); }

    void setTarget(const QUuid &noteID, double seconds)
    {
        // Keeps the id and title, so the scheduler sees the same countdown with a new target. The
        // sound becomes "none", and the note must already hold a countdown.
        store->updateNote(noteID, [&](NoteRecord &record) {
            const FloatingCountdown &old = record.floatingCountdowns.first();
            record.floatingCountdowns.first() = countdown(seconds, u"none"_s, old.title, old.id);
        });
        scheduler.runDue();
    }

    RecordingCountdownNotices notices;
    RecordingSoundPlayer sounds;
    QList<QUuid> shownNotes;
    QSet<QUuid> unlocked;
    std::unique_ptr<SystemSleepMonitor> sleepMonitor;
    std::unique_ptr<ClockChangeMonitor> clockMonitor;
    // Declared last and so destroyed first, before the monitors, notices and sounds it refers to.
    std::unique_ptr<CountdownFinishScheduler> countdowns;
};

TEST_F(CountdownFinishSchedulerTest, AClosedNoteComesForwardOnceAndItsNoticeIsWithdrawnWhenItEnds)
{
    // The blanks around "Tea" reach the banner unchanged, as the checks on it show.
    const NoteRecord groceries = closedNote(u"Groceries"_s, {countdown(30, u"bark"_s, u" Tea "_s)});
    seedNotes({groceries});
    start();
    ASSERT_EQ(desktop->window(groceries.id), nullptr);
    // The notice is asked for ahead, with what it may show.
    ASSERT_EQ(notices.handedOver.size(), 1);
    ASSERT_EQ(notices.handedOver.last().size(), 1);
    const CountdownBanner &handed = notices.handedOver.last().first();
    EXPECT_EQ(handed.id, groceries.floatingCountdowns[0].id);
    EXPECT_EQ(handed.noteID, groceries.id);
    EXPECT_EQ(handed.title, u" Tea "_s);
    EXPECT_EQ(handed.noteTitle, u"Groceries");
    EXPECT_EQ(handed.target, Date(launchTime + 30));
    EXPECT_EQ(handed.sound, ReminderSound::bark);
    EXPECT_TRUE(notices.sealed.isEmpty());

    // Stops a tenth of a second short, so the next advance lands on the target of 30 s.
    scheduler.advanceSeconds(29.9);
    EXPECT_TRUE(notices.withdrawn.isEmpty());
    scheduler.advanceSeconds(0.1);
    EXPECT_EQ(notices.withdrawn, QList<QUuid>{groceries.floatingCountdowns[0].id});
    ASSERT_NE(desktop->windowWidget(groceries.id), nullptr);
    EXPECT_TRUE(desktop->windowWidget(groceries.id)->isVisible());
    EXPECT_FALSE(desktop->windowWidget(groceries.id)->isActiveWindow())
        << "surfacing takes no keys";
    EXPECT_TRUE(stored(groceries.id).isOpen);
    EXPECT_EQ(sounds.played, QStringList{u":/sounds/bark.wav"_s});
    EXPECT_FALSE(countdowns->armedDate().has_value()) << "nothing left to wait for";

    // A whole day later nothing has been repeated: one notice withdrawn, one call to show the
    // note.
    scheduler.advanceSeconds(day);
    EXPECT_EQ(notices.withdrawn.size(), 1);
    EXPECT_EQ(shownNotes.size(), 1);
}

TEST_F(CountdownFinishSchedulerTest, AFiftyDayCountdownEndsAtFiftyDays)
{
    // 50 days are 4,320,000,000 ms, more than a 32-bit integer holds (2,147,483,647 signed, about
    // 24.8 days), so a wait kept in one would end far too early.
    const NoteRecord later = closedNote(u"Later"_s, {countdown(50 * day)});
    seedNotes({later});
    start();
    EXPECT_EQ(countdowns->armedDate(), Date(launchTime + 50 * day));

    scheduler.advanceSeconds(50 * day - 1);
    EXPECT_TRUE(notices.withdrawn.isEmpty());
    scheduler.advanceSeconds(1);
    EXPECT_EQ(notices.withdrawn.size(), 1);
    EXPECT_TRUE(sounds.played.isEmpty());
}

TEST_F(CountdownFinishSchedulerTest, EndingsInOneSweepSurfaceEachNoteOnceAndPlayEachSoundOnce)
{
    // Three countdowns share one ending and two share a sound, yet the note must be shown once and
    // the bark heard once.
    const NoteRecord first = closedNote(
        u"First"_s, {countdown(10, u"bark"_s), countdown(10, u"bark"_s), countdown(10, u"none"_s)});
    const NoteRecord second =
        closedNote(u""_s, {countdown(10, u"meow"_s, u"Tea"_s), countdown(10, u"ping"_s),
                           countdown(-5, u"moo"_s)});
    seedNotes({first, second});
    start();

    scheduler.advanceSeconds(10);
    // Three from the first note and two from the second. The one at -5 s was over before launch,
    // so its "moo" is missing from the sounds as well.
    EXPECT_EQ(notices.withdrawn.size(), 5) << "the one that ended before launch is not told";
    EXPECT_EQ(shownNotes, (QList<QUuid>{first.id, second.id}));
    // A retired sound name plays the drop.
    EXPECT_EQ(sounds.played, (QStringList{u":/sounds/bark.wav"_s, u":/sounds/meow.wav"_s,
                                          u":/sounds/drop.wav"_s}));
}

TEST_F(CountdownFinishSchedulerTest,
       TheTimerFollowsTheEarliestTargetAndIgnoresShiftsUnderHalfASecond)
{
    const NoteRecord noteWithCountdown = closedNote(u"Soon"_s, {countdown(100)});
    seedNotes({noteWithCountdown});
    start();
    EXPECT_EQ(countdowns->armedDate(), Date(launchTime + 100));

    setTarget(noteWithCountdown.id, 100.3);
    EXPECT_EQ(countdowns->armedDate(), Date(launchTime + 100));
    // Compared with the armed 100 s this is a shift of exactly half a second, which counts.
    // Measured from the last target, 100.3, it would be only 0.2 s and small shifts could add up
    // unnoticed.
    setTarget(noteWithCountdown.id, 100.5);
    EXPECT_EQ(countdowns->armedDate(), Date(launchTime + 100.5));
    // The notices hear of each target once.
    ASSERT_EQ(notices.handedOver.size(), 3);
    // Start, 100.3 and 100.5 make three calls: the notices were given 100.3 too, although the
    // timer stayed at 100.
    EXPECT_EQ(notices.handedOver.last().first().target, Date(launchTime + 100.5));

    store->updateNote(noteWithCountdown.id,
                      [](NoteRecord &record) { record.floatingCountdowns.clear(); });
    scheduler.runDue();
    EXPECT_FALSE(countdowns->armedDate().has_value());
    // Removing the last countdown is passed on as an empty list, which replaces the one given
    // before.
    EXPECT_TRUE(notices.handedOver.last().isEmpty());

    // A target closer than the shortest wait is told after that wait.
    const double now = scheduler.clock().now().secondsSince(Date(launchTime));
    // The target is 0.05 s ahead of the current time, which is first turned into seconds after
    // launch, as countdown() expects.
    store->updateNote(noteWithCountdown.id, [&](NoteRecord &record) {
        record.floatingCountdowns = {countdown(now + 0.05)};
    });
    scheduler.runDue();
    // 0.09 s is already past the target but still within the shortest wait of 0.1 s, which the
    // next advance completes.
    scheduler.advanceSeconds(0.09);
    EXPECT_TRUE(notices.withdrawn.isEmpty());
    scheduler.advanceSeconds(0.01);
    EXPECT_EQ(notices.withdrawn.size(), 1);
}

TEST_F(CountdownFinishSchedulerTest, AClockSetForwardPastATargetEndsItAtOnce)
{
    const NoteRecord noteWithCountdown = closedNote(u"Tea"_s, {countdown(3600)});
    seedNotes({noteWithCountdown});
    QTemporaryDir zoneDir;
    const QString zoneFile = zoneDir.filePath(u"localtime"_s);
    writeBytes(zoneFile, "zone");
    // Given a file in a temporary folder, so the monitor does not depend on the machine's own time
    // zone file.
    auto monitor = std::make_unique<ClockChangeMonitor>(scheduler, zoneFile);
    // Taken before the unique_ptr is moved into start(); it stays valid because the fixture holds
    // the monitor afterwards.
    ClockChangeMonitor *clockChanges = monitor.get();
    start(std::make_unique<StandInSleepMonitor>(true), std::move(monitor));

    // Jumps from launch to two hours later, past the target at one hour. No timer has run, so only
    // the signal below can bring the ending.
    scheduler.manualClock().setWallTime(Date(launchTime + 7200));
    Q_EMIT clockChanges->systemClockChanged();
    EXPECT_EQ(notices.withdrawn.size(), 1);
    EXPECT_EQ(shownNotes, QList<QUuid>{noteWithCountdown.id});

    // Runs past the hour that the first timer was set for: a countdown already ended is not ended
    // again.
    scheduler.advanceSeconds(2 * 3600);
    EXPECT_EQ(notices.withdrawn.size(), 1);
}

TEST_F(CountdownFinishSchedulerTest, WhatEndedDuringSleepEndsOnWaking)
{
    const NoteRecord noteWithCountdown = closedNote(u"Tea"_s, {countdown(600)});
    seedNotes({noteWithCountdown});
    auto monitor = std::make_unique<StandInSleepMonitor>(true);
    SystemSleepMonitor *sleep = monitor.get();
    start(std::move(monitor));

    // Asleep, the monotonic clock stands still while the wall clock runs on.
    scheduler.manualClock().setWallTime(Date(launchTime + 3600));
    EXPECT_TRUE(notices.withdrawn.isEmpty());
    Q_EMIT sleep->didWake();
    EXPECT_EQ(notices.withdrawn.size(), 1);
}

TEST_F(CountdownFinishSchedulerTest, WithoutWordOfWakingTheTimeIsCheckedEveryMinute)
{
    const NoteRecord noteWithCountdown = closedNote(u"Tea"_s, {countdown(600)});
    seedNotes({noteWithCountdown});
    // With a monitor that cannot tell of waking, the scheduler looks at the wall clock every 60 s
    // instead of relying on the timer for the target alone.
    start(std::make_unique<StandInSleepMonitor>(false));

    scheduler.manualClock().setWallTime(Date(launchTime + 3600));
    // 59 s and then 1 s make the first minute. The timer for the 600 s target is still far off, so
    // the ending comes from the minute look.
    scheduler.advanceSeconds(59);
    EXPECT_TRUE(notices.withdrawn.isEmpty());
    scheduler.advanceSeconds(1);
    EXPECT_EQ(notices.withdrawn.size(), 1);
}

TEST_F(CountdownFinishSchedulerTest, AMonitorThatAnswersAfterTheStartStillBringsWaking)
{
    const NoteRecord noteWithCountdown = closedNote(u"Tea"_s, {countdown(600)});
    seedNotes({noteWithCountdown});
    auto monitor = std::make_unique<StandInSleepMonitor>(false);
    StandInSleepMonitor *sleep = monitor.get();
    start(std::move(monitor));
    // Sent after start() had begun with the minute looks, so the scheduler has to change over
    // while running.
    sleep->learn(true);

    // The minute looks have stopped: only the wake tells that the wall clock ran on.
    scheduler.manualClock().setWallTime(Date(launchTime + 3600));
    // Two minute looks would have fallen in this time, and either would have found the target
    // passed. It also stays well under the 600 s of the timer itself.
    scheduler.advanceSeconds(120);
    EXPECT_TRUE(notices.withdrawn.isEmpty());
    Q_EMIT sleep->didWake();
    EXPECT_EQ(notices.withdrawn.size(), 1);
}

TEST_F(CountdownFinishSchedulerTest, ASealedNoteKeepsTheCountdownsItShowedWhileReadable)
{
    const NoteRecord secret = closedNote(u"Secret plans"_s, {countdown(100, u"moo"_s, u"Tea"_s)});
    seedNotes({secret});
    start();

    // Locked: the body, countdowns included, leaves the record.
    store->updateNote(secret.id, [](NoteRecord &record) {
        // The lock flag makes the difference: clearing the list of an open note disarms the timer,
        // while here the scheduler goes on with the countdowns it last saw.
        record.isLocked = true;
        record.floatingCountdowns.clear();
    });
    scheduler.runDue();
    EXPECT_EQ(countdowns->armedDate(), Date(launchTime + 100));

    // Its notice stays asked for, marked locked so that it shows no titles.
    EXPECT_EQ(notices.sealed, QSet<QUuid>{secret.id});
    ASSERT_EQ(notices.handedOver.last().size(), 1);
    EXPECT_TRUE(notices.handedOver.last().first().isLocked);
    // The general word takes the place of both "Tea" and "Secret plans".
    EXPECT_EQ(notices.handedOver.last().first().notification().title, u"Countdown");

    // Being locked hides only the titles: the ending still withdraws the notice, shows the note
    // and plays its sound.
    scheduler.advanceSeconds(100);
    EXPECT_EQ(notices.withdrawn, QList<QUuid>{secret.floatingCountdowns[0].id});
    EXPECT_EQ(shownNotes, QList<QUuid>{secret.id});
    EXPECT_EQ(sounds.played, QStringList{u":/sounds/moo.wav"_s});
}

TEST_F(CountdownFinishSchedulerTest, ATargetSetOnItsCardIsWatchedOnceTheNoteHasIt)
{
    // Left open, unlike the notes of the other tests, because the card exists only in the view of
    // an open window.
    NoteRecord open = note(u"body"_s, Rect(100, 100, 330, 480));
    open.floatingCountdowns = {countdown(day)};
    seedNotes({open});
    start();
    EXPECT_EQ(countdowns->armedDate(), Date(launchTime + day));

    // The card tells the scheduler nothing itself: its change reaches the note, and the note's
    // change is looked at on the next turn.
    auto *text = textViewOf(desktop->window(open.id));
    ASSERT_NE(text, nullptr);
    CountdownHosting &hosting = *CountdownHosting::of(floatingObjectHost(*text));
    // The hosting gets a plain pointer to it, so it must live until the card has asked.
    FixedDatePrompt prompt(Date(launchTime + 120));
    hosting.datePrompt = &prompt;
    FloatingCountdownView *card = hosting.view(open.floatingCountdowns.first().id);
    ASSERT_NE(card, nullptr);
    card->editTarget();
    // The note has the new target as soon as editTarget() returns; the scheduler takes it over
    // only with the runDue() below.
    EXPECT_EQ(stored(open.id).floatingCountdowns.first().targetDate, Date(launchTime + 120));
    scheduler.runDue();
    EXPECT_EQ(countdowns->armedDate(), Date(launchTime + 120));

    // The ending comes at the edited time of 120 s, not after the day first set, and under the
    // same countdown id.
    scheduler.advanceSeconds(120);
    EXPECT_EQ(notices.withdrawn, QList<QUuid>{open.floatingCountdowns[0].id});
}
