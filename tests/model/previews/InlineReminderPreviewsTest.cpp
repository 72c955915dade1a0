/*
 * Checks which reminders of a note appear as capsules in its text, in what order and with what
 * label. A reminder leads to its words through an anchor id that is looked up among the record's
 * anchor positions: the position gives the place to sort by and the words to show. Where no words
 * can be taken, a marker label made from the date texts steps in. The set of objects marked by
 * reminders is checked as well. Time, zone and language are fixed, so the labels don't change from
 * run to run.
 */
#include "NoteRecordTestSupport.h"
#include "model/note/NoteReminder.h"
#include "model/note/TextReminderAnchorPosition.h"
#include "model/previews/InlineReminderPreviews.h"
#include "model/reminders/ReminderDateTexts.h"
#include "model/reminders/ReminderMarkerLabel.h"

#include <QtCore/QDateTime>
#include <QtCore/QTimeZone>
#include <limits>

using namespace NoteTesting;
using namespace Qt::StringLiterals;
using namespace InlineReminderPreviews;

namespace {

// Noon leaves room on both sides: five hours later is still today, while twenty hours later is
// tomorrow.
const Date now = Date::fromQDateTime(QDateTime(QDate(2026, 3, 10), QTime(12, 0), QTimeZone::utc()));

// Gives a reminder that qualifies to be shown, with a text anchor and an inline source text. Tests
// then change one condition at a time.
NoteReminder inlineReminder(int n, const QUuid &anchorID)
{
    NoteReminder r;
    r.id = uuid(n);
    r.nextFireDate = now.addingSeconds(5 * 3600);
    r.anchor = ReminderAnchor{ReminderAnchor::Kind::textRange, anchorID, {}};
    r.inlineSourceText = u"call mom at 5"_s;
    return r;
}

TextReminderAnchorPosition at(const QUuid &anchorID, qint64 location, qint64 length)
{
    TextReminderAnchorPosition position;
    position.anchorID = anchorID;
    position.location = location;
    position.length = length;
    return position;
}

class InlineReminders : public ::testing::Test
{
protected:
    const ReminderDateTexts texts{"en_US", "UTC"};

    QList<FanInlineReminderPreview> previews(const NoteRecord &record, bool unlocked = false) const
    {
        return inlineReminderPreviews(record, unlocked, now, texts);
    }
    static QStringList labels(const QList<FanInlineReminderPreview> &list)
    {
        QStringList out;
        for (const FanInlineReminderPreview &p : list)
            out.append(p.displayText);
        return out;
    }
};

} // namespace

TEST_F(InlineReminders, OnlyInlineTextRemindersAreShown)
{
    NoteRecord record;
    record.text = u"buy milk then call mom"_s;
    // "call mom" starts at 14 and "buy milk" at 0, each 8 characters long.
    record.textReminderAnchorPositions = {at(uuid(100), 14, 8), at(uuid(101), 0, 8)};
    // This reminder and the next two share anchor 101, which has a valid position. One that is
    // missing from the result was therefore dropped for its own reason and not for want of a
    // place.
    NoteReminder noSource = inlineReminder(2, uuid(101));
    noSource.inlineSourceText.reset();
    NoteReminder onObject = inlineReminder(3, uuid(101));
    onObject.anchor = ReminderAnchor{ReminderAnchor::Kind::floatingImage, uuid(50), {}};
    NoteReminder disabled = inlineReminder(4, uuid(101));
    disabled.isEnabled = false;
    record.reminders = {inlineReminder(1, uuid(100)), noSource, onObject, disabled};

    const QList<FanInlineReminderPreview> shown = previews(record);
    // A disabled reminder is still listed, with false as its last member. It comes first because
    // location 0 precedes 14, although it is last in the record.
    EXPECT_EQ(shown, (QList<FanInlineReminderPreview>{{uuid(4), u"buy milk"_s, false},
                                                      {uuid(1), u"call mom"_s, true}}));

    // A locked record yields nothing until the caller passes unlocked, and then the list is the
    // same as before.
    record.isLocked = true;
    EXPECT_TRUE(previews(record).isEmpty());
    EXPECT_EQ(previews(record, true), shown);
}

TEST_F(InlineReminders, UnplacedRemindersFollowInReminderOrderWithTheirMarker)
{
    NoteRecord record;
    record.text = u"call mom"_s;
    // The first of two positions of one anchor decides; a range past the text falls back to
    // the marker.
    record.textReminderAnchorPositions = {at(uuid(100), 0, 4), at(uuid(100), 5, 3),
                                          at(uuid(102), 6, 40)};
    // Anchor 101 has no position in the record, so this reminder has to sort behind the placed
    // ones.
    NoteReminder titled = inlineReminder(2, uuid(101));
    titled.anchorTextPreview = u"Water plants"_s;
    // The expected order differs from this one: anchor 100 sorts at 0, anchor 102 at 6 even though
    // 6 + 40 runs past the 8 characters, and titled comes last.
    record.reminders = {titled, inlineReminder(3, uuid(102)), inlineReminder(1, uuid(100))};

    const qint64 top = std::numeric_limits<qint64>::max();
    std::optional<InlineReminderEntry> unplaced =
        inlineReminderEntry(0, titled, {}, record.text, record.reminders.size(), now, texts);
    ASSERT_TRUE(unplaced);
    // An unplaced reminder sorts near the largest number, behind the location of any real text.
    // Taking off the count of 3 leaves room above index 0 for the other two without overflow.
    EXPECT_EQ(unplaced->sortLocation, top - 3);
    EXPECT_EQ(unplaced->preview.displayText, reminderMarkerLabel(titled, now, texts));
    EXPECT_TRUE(unplaced->preview.displayText.startsWith(u"🔔 Today · "));
    EXPECT_TRUE(unplaced->preview.displayText.endsWith(u" · Water plants"));
    NoteReminder nextDay = titled;
    // 12:00 plus 20 hours is 8:00 on 11 March. The calendar day changes the word, not a full 24
    // hours.
    nextDay.nextFireDate = now.addingSeconds(20 * 3600);
    EXPECT_TRUE(inlineReminderEntry(0, nextDay, {}, record.text, 1, now, texts)
                    ->preview.displayText.startsWith(u"🔔 Tomorrow · "));

    // A position past the text still places its reminder, labelled by the marker.
    EXPECT_EQ(labels(previews(record)),
              (QStringList{u"call"_s, reminderMarkerLabel(record.reminders.at(1), now, texts),
                           reminderMarkerLabel(titled, now, texts)}));
}

TEST_F(InlineReminders, EqualPlacesKeepReminderOrder)
{
    NoteRecord record;
    record.text = u"call mom"_s;
    // Anchors 100 and 101 share location 5, so the location alone can't order them. Reminder 1
    // stays ahead of 2 because it comes first in the record.
    record.textReminderAnchorPositions = {at(uuid(100), 5, 3), at(uuid(101), 5, 3),
                                          at(uuid(102), 0, 4)};
    record.reminders = {inlineReminder(1, uuid(100)), inlineReminder(2, uuid(101)),
                        inlineReminder(3, uuid(102))};
    const QList<FanInlineReminderPreview> shown = previews(record);
    // Fatal, because at() below must not go past the end of the list.
    ASSERT_EQ(shown.size(), 3);
    EXPECT_EQ(shown.at(0).id, uuid(3));
    EXPECT_EQ(shown.at(1).id, uuid(1));
    EXPECT_EQ(shown.at(2).id, uuid(2));
}

TEST_F(InlineReminders, ObjectsMarkedByEnabledReminders)
{
    using Kind = ReminderAnchor::Kind;
    const auto on = [](Kind kind, int object, int item, bool enabled) {
        NoteReminder r;
        r.anchor = ReminderAnchor{kind, uuid(object), uuid(item)};
        r.isEnabled = enabled;
        return r;
    };
    NoteRecord record;
    EXPECT_TRUE(reminderAnchoredObjectIDs(record).isEmpty());
    // A reminder left at its defaults names no object, so it must add nothing to the set.
    NoteReminder wholeNote;
    record.reminders = {
        on(Kind::floatingImage, 1, 0, true),         on(Kind::floatingImage, 2, 0, false),
        on(Kind::floatingChecklistItem, 3, 4, true), on(Kind::textRange, 5, 0, true),
        on(Kind::floatingContactCard, 6, 0, true),   wholeNote};
    // Unlike the capsule list, this set leaves out disabled reminders, here object 2. The text
    // anchor 5 is left out too, and the checklist entry counts by its object 3, not by its item 4.
    EXPECT_EQ(reminderAnchoredObjectIDs(record), (QSet<QUuid>{uuid(1), uuid(3), uuid(6)}));
}
