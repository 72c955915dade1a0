/*
 * Checks how a jot is turned into a single call on the window manager interface: which text,
 * target note and reminder are handed over, and what the result reports back. RecordingWindows
 * takes the place of that interface, keeps the arguments of jotToNote, and lets a test decide
 * whether the jot is placed and whether a duplicate reminder exists. The current time is passed to
 * submit with each jot, so due and future reminders are tested without a real clock.
 */
#include "windows/services/JotSubmissionService.h"

#include "model/note/NoteReminder.h"
#include "model/note/record/NoteRecord.h"
#include "windows/services/JotSubmissionManaging.h"

#include <QtCore/QDateTime>
#include <QtCore/QTimeZone>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The arguments of one jotToNote call, except the recurrence, which the recorder does not keep.
struct JotCall
{
    QString text;
    std::optional<QUuid> noteID;
    bool forceNew = false;
    std::optional<Date> reminderDate;
    bool inlineEmbed = false;
};

class RecordingWindows : public JotSubmissionManaging
{
public:
    std::optional<QUuid> jotToNote(const QString &text, const std::optional<QUuid> &noteID,
                                   bool forceNew, const std::optional<Date> &reminderDate,
                                   const std::optional<NoteReminderRecurrence> &,
                                   bool inlineEmbed) override
    {
        // Recorded before the outcome is decided, so a refused jot shows up in calls as well.
        calls.push_back({text, noteID, forceNew, reminderDate, inlineEmbed});
        // A given target comes back unchanged; without one, the fixed newNoteID plays the note
        // that was created or chosen. With places off the answer is empty, as for a refused jot.
        return places ? std::optional(noteID.value_or(newNoteID)) : std::nullopt;
    }
    void sortNotesByLastViewed(QList<NoteRecord> &) override {}
    bool isDuplicateReminder(const QUuid &noteID, const NoteReminder &candidate) override
    {
        // Noted whatever the answer is, so a test can see whether the question was asked and for
        // which note.
        duplicateAskedFor.push_back(noteID);
        return duplicates && candidate.nextFireDate == duplicateAt;
    }
    std::optional<QUuid> mostRecentlyViewedOpenNoteID() override { return openNote; }
    bool isNoteUnlocked(const QUuid &) const override { return false; }
    bool hasVisibleWindow(const QUuid &) const override { return false; }

    std::vector<JotCall> calls;
    QList<QUuid> duplicateAskedFor;
    std::optional<QUuid> openNote;
    QUuid newNoteID = QUuid::createUuid();
    bool places = true;
    bool duplicates = false;
    Date duplicateAt;
};

Date at(int hour, int minute, int second)
{
    // A fixed day in UTC keeps the results independent of the machine's time zone.
    return Date::fromQDateTime(QDateTime(QDate(2026, 3, 2), QTime(hour, minute, second),
                                         QTimeZone::utc()));
}

using Destination = JotSubmissionService::Destination;
using Pending = JotSubmissionService::PendingReminder;

} // namespace

TEST(JotSubmissionServiceTest, BlankTextPlacesNothingAndOtherTextGoesUntrimmed)
{
    RecordingWindows windows;
    JotSubmissionService service(windows);
    const QUuid note = QUuid::createUuid();
    // The reminder is an hour ahead and would be valid, so only the blank text can stop this jot.
    const auto blank = service.submit(u"  \n \t"_s, Destination::existing(note),
                                      Pending{at(10, 0, 0)}, at(9, 0, 0));
    EXPECT_FALSE(blank.noteID);
    EXPECT_TRUE(windows.calls.empty());

    const auto placed = service.submit(u"  call the bank \n"_s, Destination::existing(note),
                                       std::nullopt, at(9, 0, 0));
    ASSERT_EQ(windows.calls.size(), 1u);
    EXPECT_EQ(windows.calls[0].text, u"  call the bank \n"_s);
    EXPECT_EQ(windows.calls[0].noteID, note);
    EXPECT_FALSE(windows.calls[0].forceNew);
    EXPECT_EQ(placed.noteID, note);
    EXPECT_FALSE(placed.reminderAttached);
}

TEST(JotSubmissionServiceTest, ReminderIsHandedOverOnTheNextWholeMinuteOrDroppedOnceDue)
{
    RecordingWindows windows;
    JotSubmissionService service(windows);
    // 9:30:40 goes up to 9:31:00; rounding down would fire the reminder 40 seconds early.
    const auto later = service.submit(u"a"_s, Destination::newNote(),
                                      Pending{at(9, 30, 40), std::nullopt, true}, at(9, 29, 0));
    EXPECT_EQ(windows.calls.back().reminderDate, at(9, 31, 0));
    EXPECT_TRUE(windows.calls.back().forceNew);
    EXPECT_TRUE(windows.calls.back().inlineEmbed);
    EXPECT_TRUE(later.reminderAttached);
    EXPECT_TRUE(windows.duplicateAskedFor.isEmpty()); // a new note holds no duplicate

    // A time equal to now already counts as due. The jot is still placed, just without its
    // reminder, and that is not reported as a duplicate.
    const auto due = service.submit(u"a"_s, Destination::newNote(), Pending{at(9, 30, 0)},
                                    at(9, 30, 0));
    EXPECT_FALSE(windows.calls.back().reminderDate);
    EXPECT_TRUE(due.noteID);
    EXPECT_FALSE(due.reminderAttached);
    EXPECT_FALSE(due.reminderDuplicate);
}

TEST(JotSubmissionServiceTest, DuplicateIsJudgedOnTheNoteTheImplicitJotGoesTo)
{
    RecordingWindows windows;
    windows.openNote = QUuid::createUuid();
    windows.duplicates = true;
    windows.duplicateAt = at(10, 0, 0);
    JotSubmissionService service(windows);
    // The service has to name a note to ask about duplicates, so it uses the most recently viewed
    // open one, yet it passes no id on to jotToNote.
    const auto result = service.submit(u"a"_s, Destination::implicit(), Pending{at(10, 0, 0)},
                                       at(9, 0, 0));
    EXPECT_EQ(windows.duplicateAskedFor, QList<QUuid>{*windows.openNote});
    EXPECT_FALSE(windows.calls.back().noteID); // the window manager resolves the target itself
    EXPECT_FALSE(windows.calls.back().forceNew);
    EXPECT_FALSE(windows.calls.back().reminderDate);
    EXPECT_TRUE(result.reminderDuplicate);
    EXPECT_FALSE(result.reminderAttached);

    // The recorder would still answer that the reminder is a duplicate, but a jot that was not
    // placed must not report one.
    windows.places = false;
    const auto refused = service.submit(u"a"_s, Destination::implicit(),
                                        Pending{at(10, 0, 0)}, at(9, 0, 0));
    EXPECT_FALSE(refused.noteID);
    EXPECT_FALSE(refused.reminderDuplicate);
}
