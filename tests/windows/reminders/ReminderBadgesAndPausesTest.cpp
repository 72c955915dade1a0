/*
 * Follows reminders on an open note through adding, pausing, resuming and deleting. The first test
 * watches the badge on a text box, the second the marker that stands in the note's text. Both act
 * through NoteReminders and then look at the live view, and the second also reads the stored
 * record. The note must be open, since the badge and the text are read from its text view.
 */
#include "NoteTextViewDriver.h"
#include "WindowsFixture.h"
#include "editor/textview/reach/TextViewText.h"
#include "model/note/record/NoteRecord.h"
#include "model/objects/FloatingTextBox.h"
#include "model/reminders/ReminderDateTexts.h"
#include "model/reminders/ReminderMarkerLabel.h"
#include "model/values/Identifier.h"
#include "objects/footnotes/FloatingFootnoteBadgeView.h"
#include "objects/hosting/host/FloatingHostReach.h"
#include "objects/hosting/views/FloatingViewReach.h"
#include "windows/reminders/NoteReminders.h"

using namespace Qt::StringLiterals;

namespace {

// Badges of floating objects and paused reminders on the real manager.
class ReminderBadgesAndPausesTest : public WindowsFixture
{
protected:
    // Looks for the box's live view through the note's object host, then for a badge among its
    // descendants. A box without a view counts as showing no badge.
    bool badgeShown(const QUuid &boxID) const
    {
        QWidget *box = floatingViewWidget(
            liveFloatingView(objectHostOf(*desktop->noteTextView(noteID)), boxID));
        if (!box)
            return false;
        for (QWidget *child : box->findChildren<QWidget *>())
            if (dynamic_cast<FloatingReminderBadgeView *>(child))
                return child->isVisibleTo(box);
        return false;
    }

    QUuid noteID;
};

} // namespace

TEST_F(ReminderBadgesAndPausesTest, AnObjectsBadgeComesAndGoesWithItsReminder)
{
    NoteRecord record = note(u"text"_s, {100, 200, 330, 480});
    FloatingTextBox box;
    box.id = Identifier::make();
    box.text = u"call"_s;
    box.y = 40;
    record.floatingTextBoxes = {box};
    noteID = record.id;
    seedNotes({record});
    startDesktop();
    ASSERT_FALSE(badgeShown(box.id));

    NoteReminder reminder;
    reminder.id = Identifier::make();
    reminder.nextFireDate = Date(launchTime + 600);
    reminder.anchor = ReminderAnchor{ReminderAnchor::Kind::floatingTextBox, box.id, {}};
    // No text range is passed, as the anchor names the box by its ID.
    desktop->room<NoteReminders>().addReminder(noteID, reminder, std::nullopt, false);
    EXPECT_TRUE(badgeShown(box.id));
    // The filter accepts all reminders, so this pauses the whole note.
    desktop->room<NoteReminders>().setRemindersEnabled(noteID, false,
                                                       [](const NoteReminder &) { return true; });
    EXPECT_FALSE(badgeShown(box.id)) << "a paused reminder shows no badge";
    desktop->room<NoteReminders>().setRemindersEnabled(noteID, true,
                                                       [](const NoteReminder &) { return true; });
    EXPECT_TRUE(badgeShown(box.id));
    desktop->room<NoteReminders>().deleteReminder(noteID, reminder.id);
    EXPECT_FALSE(badgeShown(box.id));
}

TEST_F(ReminderBadgesAndPausesTest, ResumingAPassedDailyInlineReminderMovesItOnAndRewritesItsMarker)
{
    const QString phrase = u"stretch every day at 9am"_s;
    NoteRecord record = note(phrase, {100, 200, 330, 480});
    noteID = record.id;
    seedNotes({record});
    startDesktop();
    NoteReminder daily;
    daily.id = Identifier::make();
    daily.nextFireDate = Date(launchTime + 600);
    daily.recurrence = NoteReminderRecurrence::every(NoteReminderRecurrence::Kind::days, 1);
    daily.anchor = ReminderAnchor{ReminderAnchor::Kind::textRange, Identifier::make(), {}};
    daily.anchorTextPreview = u"stretch"_s;
    daily.inlineSourceText = phrase;
    // The phrase is the note's entire text, so the marker replaces all of it and the last check
    // can compare the full text with the label.
    desktop->room<NoteReminders>().addReminder(noteID, daily, TextRange{0, phrase.size()}, false);
    desktop->room<NoteReminders>().setRemindersEnabled(noteID, false,
                                                       [](const NoteReminder &) { return true; });

    // The reminder was due at 600 seconds after launch, so at 3600 it has passed while paused.
    scheduler.manualClock().setWallTime(Date(launchTime + 3600));
    desktop->room<NoteReminders>().setRemindersEnabled(noteID, true,
                                                       [](const NoteReminder &) { return true; });
    const NoteReminder resumed = stored(noteID).reminders.value(0);
    EXPECT_TRUE(resumed.isEnabled);
    // One day is added to the missed time, not to the moment of resuming: 600 + 86400 = 87000
    // seconds after launch.
    EXPECT_EQ(resumed.nextFireDate, daily.nextFireDate.addingSeconds(86400));
    // The label is worded relative to the current time, so it is built with the same time the
    // clock was set to.
    EXPECT_EQ(noteText(*desktop->noteTextView(noteID)),
              reminderMarkerLabel(resumed, Date(launchTime + 3600), ReminderDateTexts::current()));
}
