/*
 * Runs reminders from stored notes to their effects: the note's window opens, a sound plays, and
 * the record and its text change. Each test seeds its notes, calls start, then advances the manual
 * clock shared by the desktop and the scheduler. Sounds are collected in a list instead of being
 * played. Stored records are read again after each firing, as the local copies keep their old
 * values.
 */
#include "../../windows/WindowsFixture.h"
#include "NoteTextViewDriver.h"
#include "PrivateBus.h"
#include "capture/reminders/ReminderNotificationCenter.h"
#include "capture/reminders/ReminderScheduler.h"
#include "editor/reminders/ReminderAnchorMarks.h"
#include "editor/textview/DeletionKeys.h"
#include "editor/textview/reach/TextViewText.h"
#include "model/reminders/PendingReminderEntry.h"
#include "platform/desktop/FreedesktopNotifications.h"
#include "platform/desktop/LocalNotificationCenter.h"
#include "windows/reminders/NoteReminders.h"
#include "windows/surfacing/ReminderSurfacing.h"
#include "windows/window/CollectionBehavior.h"
#include "windows/window/WindowLevelFlags.h"
#include "windows/window/reach/NoteWindowPresence.h"

#include <QtGui/QTextCursor>
#include <QtTest/QTest>
#include <QtWidgets/QTextEdit>

using namespace Qt::StringLiterals;

namespace {

using RepeatKind = NoteReminderRecurrence::Kind;

// The notes, windows and reminders of one run, on a private bus without a notification
// service: reminders still go off inside the program.
class ReminderSchedulerTest : public WindowsFixture
{
protected:
    // The time is relative to launch, so a negative number makes a reminder that was missed while
    // the program was not running.
    static NoteReminder reminder(double secondsAfterLaunch,
                                 ReminderSound sound = ReminderSound::moo,
                                 std::optional<NoteReminderRecurrence> recurrence = {})
    {
        NoteReminder made;
        made.id = Identifier::make();
        made.nextFireDate = Date(launchTime + secondsAfterLaunch);
        made.sound = sound;
        made.recurrence = std::move(recurrence);
        return made;
    }

    NoteRecord closedNote(const QString &title, QList<NoteReminder> reminders)
    {
        // The last argument leaves the note without a window, so a window found later must come
        // from the reminder.
        NoteRecord record = note(u"body"_s, Rect(100, 100, 330, 480), false);
        record.title = title;
        record.reminders = std::move(reminders);
        return record;
    }

    void start()
    {
        // The desktop comes first, because the scheduler is given its store and its reminders
        // room. Notes must be seeded before this call.
        startDesktop();
        reminders = std::make_unique<ReminderScheduler>(
            *store, scheduler, center, [this](ReminderSound sound) { played.append(sound); });
        reminders->start(&desktop->room<NoteReminders>(), nullptr, nullptr);
    }

    void TearDown() override
    {
        // The scheduler uses the desktop's room and the store, so it has to go before the base
        // class takes them down.
        reminders.reset();
        WindowsFixture::TearDown();
    }

    bool isOpen(const QUuid &noteID) { return desktop->window(noteID) != nullptr; }

    PrivateBus bus{PrivateBus::Activation::none};
    FreedesktopNotifications notifications{bus.client()};
    LocalNotificationCenter local{notifications, scheduler, bus.client()};
    ReminderNotificationCenter center{local, scheduler};
    std::unique_ptr<ReminderScheduler> reminders;
    QList<ReminderSound> played;
};

} // namespace

TEST_F(ReminderSchedulerTest, AOneOffReminderSurfacesItsNotePlaysItsSoundAndGoes)
{
    const NoteRecord bank = closedNote(u"Call the bank"_s, {reminder(5)});
    seedNotes({bank});
    start();
    // The clock is armed for the nearest date among the enabled reminders, here the only one.
    EXPECT_EQ(reminders->armedDate(), Date(launchTime + 5));
    EXPECT_EQ(reminders->pendingSystemEntries().size(), 1);

    // Stops just short of 5 seconds, then passes it at 5.1, so the firing is pinned to its date
    // and not to start.
    scheduler.advanceSeconds(4.9);
    EXPECT_TRUE(played.isEmpty());
    EXPECT_FALSE(isOpen(bank.id));
    scheduler.advanceSeconds(0.2);
    EXPECT_EQ(played, QList<ReminderSound>{ReminderSound::moo});
    EXPECT_TRUE(isOpen(bank.id));
    EXPECT_TRUE(stored(bank.id).reminders.isEmpty());
    // With its only reminder gone, nothing stays armed and nothing is left to hand to the system.
    EXPECT_EQ(reminders->armedDate(), std::nullopt);
    EXPECT_TRUE(reminders->pendingSystemEntries().isEmpty());

    // Surfaced above the others on every desktop until the user clicks into it.
    NoteWindow *surfaced = desktop->window(bank.id);
    QWidget *surfacedWidget = desktop->windowWidget(bank.id);
    EXPECT_TRUE(desktop->room<ReminderSurfacing>().isSurfacedForReminder(bank.id));
    EXPECT_TRUE(WindowLevelFlags::isFloating(*surfacedWidget));
    EXPECT_TRUE(noteWindowCollectionBehavior(*surfaced) & CollectionBehavior::canJoinAllSpaces);
    // One click ends all of it: the surfaced state, the floating level and the presence on every
    // desktop.
    QTest::mouseClick(surfacedWidget, Qt::LeftButton, {}, QPoint(40, 200));
    EXPECT_FALSE(desktop->room<ReminderSurfacing>().isSurfacedForReminder(bank.id));
    EXPECT_FALSE(WindowLevelFlags::isFloating(*surfacedWidget));
    EXPECT_FALSE(noteWindowCollectionBehavior(*surfaced) & CollectionBehavior::canJoinAllSpaces);
}

TEST_F(ReminderSchedulerTest, AFiredInlineReminderLeavesItsTaskInPlaceOfItsMarker)
{
    NoteRecord errands = closedNote(u"Errands"_s, {});
    errands.text = u"Shop\ncall mom at 5pm\nend"_s;
    seedNotes({errands});
    start();
    NoteReminder inlined = reminder(5);
    inlined.isEnabled = true;
    inlined.anchor = ReminderAnchor{ReminderAnchor::Kind::textRange, Identifier::make(), {}};
    inlined.anchorTextPreview = u"call mom"_s;
    inlined.inlineSourceText = u"call mom at 5pm"_s;
    // "Shop" and its line break take 5 characters and "call mom at 5pm" takes 15, so the range
    // covers the whole phrase with its time.
    desktop->room<NoteReminders>().addReminder(errands.id, inlined, TextRange{5, 15}, false);
    // Adding the reminder puts a bell marker into the text. If it were missing, the check after
    // the firing would prove little.
    ASSERT_TRUE(stored(errands.id).text.contains(u"🔔"_s));

    scheduler.advanceSeconds(5.1);
    ASSERT_TRUE(isOpen(errands.id));
    // The preview text "call mom" takes the marker's place, without the time. The open view and
    // the stored text must agree.
    EXPECT_EQ(noteText(*desktop->noteTextView(errands.id)), u"Shop\ncall mom\nend"_s);
    EXPECT_EQ(stored(errands.id).text, u"Shop\ncall mom\nend"_s);
    EXPECT_TRUE(stored(errands.id).textReminderAnchorPositions.isEmpty());
}

TEST_F(ReminderSchedulerTest, AFiredOneOffOnSelectedTextTakesItsMarkAlong)
{
    NoteRecord errands = closedNote(u"Errands"_s, {});
    errands.text = u"Shop\ncall mom\nend"_s;
    seedNotes({errands});
    start();
    NoteReminder marked = reminder(5);
    marked.isEnabled = true;
    marked.anchor = ReminderAnchor{ReminderAnchor::Kind::textRange, Identifier::make(), {}};
    marked.anchorTextPreview = u"call mom"_s;
    // Starts at 5 and covers the 8 characters of "call mom". No inline source text is set, so the
    // words stay as they are and only a position is stored for the mark.
    desktop->room<NoteReminders>().addReminder(errands.id, marked, TextRange{5, 8}, false);
    ASSERT_EQ(stored(errands.id).textReminderAnchorPositions.size(), 1);

    scheduler.advanceSeconds(5.1);
    ASSERT_TRUE(isOpen(errands.id));
    MirvoTextView *view = desktop->noteTextView(errands.id);
    EXPECT_TRUE(stored(errands.id).reminders.isEmpty());
    // The mark has to go from the live view as well as from the stored positions.
    EXPECT_TRUE(ReminderAnchorMarks::of(*view).reminderAnchorRuns(marked.anchor->id).isEmpty());
    EXPECT_TRUE(stored(errands.id).textReminderAnchorPositions.isEmpty());
    // Backspace at the end of the words deletes a letter again.
    QTextEdit &edit = textEditOf(*view);
    QTextCursor cursor = edit.textCursor();
    // 5 and 8 make 13, just behind the last "m" of "mom", which is the letter that must go.
    cursor.setPosition(13);
    edit.setTextCursor(cursor);
    DeletionKeys::of(*view).deleteBackward();
    EXPECT_EQ(noteText(*view), u"Shop\ncall mo\nend"_s);
}

TEST_F(ReminderSchedulerTest, ABurstSurfacesEveryNoteAndPlaysOneSound)
{
    // Silent, and first in the list: it must not use up the one sound of the burst. The next one,
    // bark, is played and meow is dropped.
    const NoteRecord first = closedNote(u"One"_s, {reminder(10, ReminderSound::none)});
    const NoteRecord second = closedNote(u"Two"_s, {reminder(10, ReminderSound::bark)});
    const NoteRecord third = closedNote(u"Three"_s, {reminder(10, ReminderSound::meow)});
    NoteRecord paused = closedNote(u"Paused"_s, {reminder(10)});
    paused.reminders[0].isEnabled = false;
    // Its anchor names an image the note does not have, so the reminder is neither handed to the
    // system nor fired.
    NoteRecord anchorGone = closedNote(u"Gone"_s, {reminder(10)});
    anchorGone.reminders[0].anchor =
        ReminderAnchor{ReminderAnchor::Kind::floatingImage, Identifier::make(), {}};
    seedNotes({first, second, third, paused, anchorGone});
    start();
    // Three of the five: the paused one and the one without its anchor are left out.
    EXPECT_EQ(reminders->pendingSystemEntries().size(), 3);

    scheduler.advanceSeconds(11);
    EXPECT_EQ(played, QList<ReminderSound>{ReminderSound::bark});
    EXPECT_TRUE(isOpen(first.id));
    EXPECT_TRUE(isOpen(second.id));
    EXPECT_TRUE(isOpen(third.id));
    EXPECT_FALSE(isOpen(paused.id));
    EXPECT_FALSE(isOpen(anchorGone.id));
    // Not firing does not delete them. Both reminders stay in their notes.
    EXPECT_EQ(stored(paused.id).reminders.size(), 1);
    EXPECT_EQ(stored(anchorGone.id).reminders.size(), 1);
}

TEST_F(ReminderSchedulerTest, RepeatingRemindersFireOnceForWhatWasMissedAndKeepTheirGrid)
{
    // Every 15 minutes from an hour and two minutes before launch: one firing, then on the grid.
    const NoteRecord stretch = closedNote(
        u"Stretch"_s, {reminder(-62 * 60, ReminderSound::drop,
                                NoteReminderRecurrence::every(RepeatKind::minutes, 15))});
    // Every 0 minutes gives no later date: it fires once and goes.
    const NoteRecord broken =
        closedNote(u"Broken"_s, {reminder(-60, ReminderSound::none,
                                          NoteReminderRecurrence::every(RepeatKind::minutes, 0))});
    seedNotes({stretch, broken});
    start();
    // Start itself catches up on missed reminders, before the clock moves. Five dates of the grid
    // have passed, at 62, 47, 32, 17 and 2 minutes before launch, yet there is one sound.
    EXPECT_EQ(played, QList<ReminderSound>{ReminderSound::drop});
    const NoteReminder moved = stored(stretch.id).reminders.value(0);
    // The next step after 2 minutes before launch is 13 minutes after it. Counting from the firing
    // would give 15.
    EXPECT_EQ(moved.nextFireDate, Date(launchTime + 13 * 60));
    // The time of the actual firing, not the date that was missed.
    EXPECT_EQ(moved.lastFiredAt, Date(launchTime));
    EXPECT_TRUE(stored(broken.id).reminders.isEmpty());

    scheduler.advanceSeconds(13 * 60);
    EXPECT_EQ(played.size(), 2);
    // 13 and 15 make 28, so a firing on time keeps to the same grid.
    EXPECT_EQ(stored(stretch.id).reminders.value(0).nextFireDate, Date(launchTime + 28 * 60));
}
