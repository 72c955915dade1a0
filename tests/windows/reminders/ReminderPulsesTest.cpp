/*
 * Checks how the highlight of a surfaced reminder starts, runs and ends. openAnchoredNote stores a
 * note with one anchored reminder and shows its window; the tests then surface the reminder, run
 * the due work and move the manual clock by exact steps. They watch two things side by side: the
 * reminder ids that ReminderSurfacing lists as active pulses, and the highlight layers visible in
 * the note's window. The two can differ, since a one-shot flash has a layer but is not listed as a
 * pulse.
 */
#include "NoteTextViewDriver.h"
#include "WindowsFixture.h"
#include "editor/textview/layout/TextGeometry.h"
#include "model/note/record/NoteRecord.h"
#include "model/values/Identifier.h"
#include "platform/time/SystemSleepMonitor.h"
#include "windows/reminders/NoteReminders.h"
#include "windows/surfacing/ReminderHighlightLayer.h"
#include "windows/surfacing/ReminderSurfacing.h"

#include <QtGui/QMouseEvent>
#include <QtWidgets/QTextEdit>

using namespace Qt::StringLiterals;

namespace {

// Raises the two signals on demand, so a test decides when the machine seems to sleep and wake.
class TestSleepMonitor final : public SystemSleepMonitor
{
public:
    bool isAvailable() const override { return true; }
    void sleep() { Q_EMIT willSleep(); }
    void wake() { Q_EMIT didWake(); }
};

// Surfaced reminders' highlights on the real manager under the manual clock.
class ReminderPulsesTest : public WindowsFixture
{
protected:
    // "Shop\ncall the bank\nend" with a reminder on "call the bank".
    NoteReminder openAnchoredNote()
    {
        NoteRecord record = note(u"Shop\ncall the bank\nend"_s, {100, 200, 330, 480});
        NoteReminder reminder;
        reminder.id = Identifier::make();
        reminder.nextFireDate = Date(launchTime + 600);
        reminder.anchor = ReminderAnchor{ReminderAnchor::Kind::textRange, Identifier::make(), {}};
        record.reminders = {reminder};
        // Start 5 and length 13: "Shop" and its line break take 5 characters and "call the bank"
        // has 13. The anchor id ties this range to the reminder.
        record.textReminderAnchorPositions = {{reminder.anchor->id, 5, 13, {}}};
        noteID = record.id;
        seedNotes({record});
        startDesktop();
        // Fully in sight: surfacing highlights it at once.
        EXPECT_TRUE(waitUntilExposed(*desktop->windowWidget(noteID)));
        return reminder;
    }

    // Searches the whole widget tree, because a text highlight sits on the editor's viewport and a
    // whole-note one directly on the window. Layers of a hidden window are left out, as isVisible
    // is false for them, and a note without a window gives an empty list.
    QList<ReminderHighlightLayer *> layers() const
    {
        QList<ReminderHighlightLayer *> shown;
        if (QWidget *noteWindow = desktop->windowWidget(noteID))
            for (auto *layer : noteWindow->findChildren<ReminderHighlightLayer *>())
                if (layer->isVisible())
                    shown.append(layer);
        return shown;
    }

    void moveMouseInNote()
    {
        QWidget *target = textEditOf(*desktop->noteTextView(noteID)).viewport();
        // A plain hover with no button held, sent straight to the viewport so that the real
        // pointer's position plays no part.
        QMouseEvent move(QEvent::MouseMove, QPointF(20, 20), target->mapToGlobal(QPointF(20, 20)),
                         Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &move);
        QCoreApplication::processEvents();
    }

    QUuid noteID;
};

} // namespace

TEST_F(ReminderPulsesTest, APulseSeenActiveAfterOneSecondEndsAtFourPointFourFiveSeconds)
{
    const NoteReminder reminder = openAnchoredNote();
    desktop->room<ReminderSurfacing>().surfaceReminder(noteID, reminder);
    scheduler.runDue();
    ASSERT_EQ(layers().size(), 1);
    ReminderHighlightLayer *layer = layers().first();
    MirvoTextView *text = desktop->noteTextView(noteID);
    EXPECT_EQ(layer->parentWidget(), textEditOf(*text).viewport());
    ASSERT_EQ(layer->shapes().size(), 1) << "one line, one capsule";
    const QRectF line = TextGeometry::of(*text).trimmedLineRects(TextRange{5, 13}).first();
    // The capsule is the line's rectangle grown by 4 to the left and right and by 2 above and
    // below.
    EXPECT_EQ(layer->shapes().first().rect, line.adjusted(-4, -2, 4, 2));
    EXPECT_TRUE(desktop->room<ReminderSurfacing>().activeReminderPulses().contains(reminder.id));

    scheduler.advanceSeconds(0.55);
    EXPECT_NEAR(layer->currentOpacity(), 1, 0.05) << "faded in";
    // 0.55 + 0.45 makes 1 s, so the mouse moves when the pulse has run a full second. The next 3.4
    // s lead to 4.4 s, and the last 0.06 s to 4.46 s, which puts the end at 4.45 s between the two
    // checks.
    scheduler.advanceSeconds(0.45);
    moveMouseInNote();
    scheduler.advanceSeconds(3.4);
    EXPECT_TRUE(desktop->room<ReminderSurfacing>().activeReminderPulses().contains(reminder.id))
        << "at 4.4 s";
    scheduler.advanceSeconds(0.06);
    EXPECT_FALSE(desktop->room<ReminderSurfacing>().activeReminderPulses().contains(reminder.id))
        << "at 4.46 s";
    EXPECT_TRUE(layers().isEmpty());
}

TEST_F(ReminderPulsesTest, WithoutActivityAPulseGoesOnAndAFinishedTimersFlashGoesAfterTwoAndAHalfSeconds)
{
    const NoteReminder reminder = openAnchoredNote();
    desktop->room<ReminderSurfacing>().surfaceReminder(noteID, reminder);
    scheduler.runDue();
    // No mouse event is sent during these 30 s, so passing time alone must not end the pulse, even
    // far beyond 4.45 s.
    scheduler.advanceSeconds(30);
    EXPECT_TRUE(desktop->room<ReminderSurfacing>().activeReminderPulses().contains(reminder.id));
    desktop->room<ReminderSurfacing>().endReminderSurfacing(noteID);
    EXPECT_TRUE(desktop->room<ReminderSurfacing>().activeReminderPulses().isEmpty());
    EXPECT_TRUE(layers().isEmpty());

    desktop->surfaceNoteForReminder(noteID);
    scheduler.runDue();
    ASSERT_EQ(layers().size(), 1);
    EXPECT_EQ(layers().first()->parentWidget(), desktop->windowWidget(noteID)) << "the whole note";
    EXPECT_TRUE(layers().first()->shapes().isEmpty());
    EXPECT_TRUE(desktop->room<ReminderSurfacing>().activeReminderPulses().isEmpty())
        << "a one-shot is no pulse";
    // 2.4 s is still within the flash; 0.2 s more makes 2.6 s, past its 2.5 s.
    scheduler.advanceSeconds(2.4);
    EXPECT_EQ(layers().size(), 1);
    scheduler.advanceSeconds(0.2);
    EXPECT_TRUE(layers().isEmpty());
}

TEST_F(ReminderPulsesTest, APulseStandsStillWhileItsNoteIsHiddenAndGoesOnWhenItShows)
{
    const NoteReminder reminder = openAnchoredNote();
    desktop->room<ReminderSurfacing>().surfaceReminder(noteID, reminder);
    scheduler.runDue();
    ASSERT_EQ(layers().size(), 1);
    // layers() leaves out the layers of a hidden window, so the test keeps its own pointer. A
    // QPointer turns null when its object is destroyed, which the assertion after hiding relies
    // on.
    QPointer<ReminderHighlightLayer> layer = layers().first();
    scheduler.advanceSeconds(0.3);
    const double shown = layer->currentOpacity();
    EXPECT_GT(shown, 0);

    QWidget *noteWindow = desktop->windowWidget(noteID);
    noteWindow->hide();
    scheduler.advanceSeconds(0.5);
    ASSERT_TRUE(layer);
    EXPECT_EQ(layer->currentOpacity(), shown) << "no frames for a hidden window";
    EXPECT_TRUE(desktop->room<ReminderSurfacing>().activeReminderPulses().contains(reminder.id));

    noteWindow->show();
    scheduler.advanceSeconds(0.2);
    EXPECT_NE(layer->currentOpacity(), shown);
}

TEST_F(ReminderPulsesTest, AnAnchorWhoseTextWentFlashesTheWholeNote)
{
    NoteReminder reminder = openAnchoredNote();
    // This changes the local copy alone. The stored note still places the old anchor id, so the
    // new one has no text range and the highlight falls back to the window, yet still counts as a
    // pulse.
    reminder.anchor->id = Identifier::make();
    desktop->room<ReminderSurfacing>().surfaceReminder(noteID, reminder);
    scheduler.runDue();
    ASSERT_EQ(layers().size(), 1);
    EXPECT_EQ(layers().first()->parentWidget(), desktop->windowWidget(noteID));
    EXPECT_TRUE(desktop->room<ReminderSurfacing>().activeReminderPulses().contains(reminder.id));
}

TEST_F(ReminderPulsesTest, PulsesStopForSleepAndComeBackAfterWakingOnce)
{
    const NoteReminder reminder = openAnchoredNote();
    TestSleepMonitor sleep;
    desktop->room<ReminderSurfacing>().followSleepForReminderPulses(&sleep);
    desktop->room<ReminderSurfacing>().surfaceReminder(noteID, reminder);
    scheduler.runDue();
    ASSERT_EQ(layers().size(), 1);

    // The scheduler is not run before the checks, so the pulses must be gone by the time the
    // signal returns.
    sleep.sleep();
    EXPECT_TRUE(desktop->room<ReminderSurfacing>().activeReminderPulses().isEmpty());
    EXPECT_TRUE(layers().isEmpty());
    sleep.wake();
    // Due work runs before the check, which leaves room for the pulse to come back through the
    // scheduler.
    scheduler.runDue();
    EXPECT_TRUE(desktop->room<ReminderSurfacing>().activeReminderPulses().contains(reminder.id));
    EXPECT_EQ(layers().size(), 1);

    // Removing every reminder stops the pulses, and a later wake brings nothing back.
    desktop->room<NoteReminders>().removeAllReminders();
    EXPECT_TRUE(desktop->room<ReminderSurfacing>().activeReminderPulses().isEmpty());
    sleep.sleep();
    sleep.wake();
    scheduler.runDue();
    EXPECT_TRUE(desktop->room<ReminderSurfacing>().activeReminderPulses().isEmpty());
}
