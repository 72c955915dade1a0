/*
 * Writes quick jots and checklist changes through the overview's callbacks and checks both the
 * stored note and which cards are refreshed. A jot that lands in the chosen note updates that
 * note's card and full preview, while one sent on to a new note because the chosen one is full
 * resets the whole set of cards. The tests store their notes, show the overview and then use
 * fullPictures.current, whose recorded calls pile up over a test, so later checks count the
 * earlier ones too.
 */
#include "FullPictureCallbacksFixture.h"
#include "FullPictureSteps.h"
#include "TestFullPictureOverview.h"
#include "model/note/NoteReminder.h"
#include "model/note/record/NoteRecord.h"
#include "model/objects/FloatingChecklist.h"
#include "model/previews/fan/FanObjectControl.h"
#include "windows/manager/LastViewedNote.h"
#include "windows/manager/ObservedNoteState.h"
#include "windows/services/FullPictureCardActions.h"

#include <limits>

using namespace Qt::StringLiterals;

namespace {

class FullPictureQuickJotTest : public FullPictureCallbacksFixture
{};

// A whole minute counted from the reference date.
constexpr double quickJotWholeMinute = 700000020;

} // namespace

TEST_F(FullPictureQuickJotTest, AJotsReminderFallsOnTheNextWholeMinute)
{
    const NoteRecord plain = note(u"list"_s, {100, 100, 330, 480}, false);
    startWith({plain});
    showFullPicture();
    const FullPictureOverviewCallbacks &callbacks = fullPictures.current->callbacks;

    struct Case
    {
        double given;
        double expected;
    };
    // A date already on a whole minute stays; 1 second and 59.5 seconds past it both move up to
    // the next one, at 60. Rounding to the nearest minute would have sent the first of these back.
    for (const Case c : {Case{quickJotWholeMinute, quickJotWholeMinute},
                         Case{quickJotWholeMinute + 1, quickJotWholeMinute + 60},
                         Case{quickJotWholeMinute + 59.5, quickJotWholeMinute + 60}}) {
        // The date is part of the text, so the three jots differ from one another.
        ASSERT_TRUE(callbacks.quickJotCommit(plain.id, u"milk %1"_s.arg(c.given, 0, 'f', 1), false,
                                             Date(c.given), std::nullopt));
        // Each commit adds its reminder at the end, so the last one belongs to the jot just made.
        EXPECT_EQ(stored(plain.id).reminders.last().nextFireDate, Date(c.expected))
            << qint64(c.given);
    }
    // Counted before the damaged date is used, as the loop above has already left reminders on
    // this note.
    const qsizetype reminders = stored(plain.id).reminders.size();
    ASSERT_TRUE(callbacks.quickJotCommit(
        plain.id, u"eggs"_s, false, Date(std::numeric_limits<double>::quiet_NaN()), std::nullopt));
    EXPECT_EQ(stored(plain.id).reminders.size(), reminders) << "a damaged date sets no reminder";
    EXPECT_TRUE(stored(plain.id).text.contains(u"eggs"_s));
}

TEST_F(FullPictureQuickJotTest, ALockedNoteIsNeverWrittenAndTheJotGoesToANewNoteOnlyWhenAllowed)
{
    NoteRecord locked = note(u"sealed"_s, {100, 100, 330, 480}, false);
    // Sets just the flag and leaves the text readable, so the test can look for the jot in it once
    // the note counts as unlocked.
    locked.isLocked = true;
    startWith({locked});
    showFullPicture();
    TestFullPictureOverview &overview = *fullPictures.current;
    // A copy of the whole record, so a change to any compared field would be noticed, not just one
    // to the text.
    const NoteRecord before = stored(locked.id);

    // The third argument decides whether a jot may go to a new note when this one is locked. With
    // false the commit fails and no note is made.
    EXPECT_FALSE(
        overview.callbacks.quickJotCommit(locked.id, u"milk"_s, false, std::nullopt, std::nullopt));
    EXPECT_EQ(store->notes().size(), 1);
    EXPECT_EQ(stored(locked.id), before) << "nothing written";

    EXPECT_TRUE(
        overview.callbacks.quickJotCommit(locked.id, u"milk"_s, true, std::nullopt, std::nullopt));
    // Has to hold before the search below, whose result is used without a check for the end of the
    // list.
    ASSERT_EQ(store->notes().size(), 2);
    const auto made = std::ranges::find_if(
        store->notes(), [&](const NoteRecord &record) { return record.id != locked.id; });
    EXPECT_TRUE(made->text.contains(u"milk"_s));
    EXPECT_EQ(stored(locked.id), before);
    EXPECT_EQ(overview.setNotesCalls, 0) << "the new-note path leaves the cards alone";

    // Being listed here is what lets the note be written; its isLocked flag is still set.
    desktop->room<ObservedNoteState>().unlockedNoteIDs.insert(locked.id);
    EXPECT_TRUE(overview.callbacks.quickJotCommit(locked.id, u"bread"_s, false, std::nullopt,
                                                  std::nullopt));
    EXPECT_TRUE(stored(locked.id).text.contains(u"bread"_s)) << "an unlocked note takes it";
    // A single entry also shows that the two earlier commits on this note refreshed nothing.
    EXPECT_EQ(overview.updatedPreviewIDs, QList<QUuid>{locked.id});
    EXPECT_EQ(overview.refreshedFullPreviewIDs, QList<QUuid>{locked.id});
    EXPECT_EQ(desktop->room<LastViewedNote>().lastViewedNoteID, locked.id);
}

TEST_F(FullPictureQuickJotTest, AJotRoutedToAnotherNoteRebuildsEveryCard)
{
    // Too full for ten more characters: the jot goes whole into a new note.
    QString nearlyFull(99995, u'a');
    // Replaces every 80th character with a line break, giving lines of 79 letters. The length
    // stays 99995, so ten more characters would make 100005.
    for (qsizetype i = 79; i < nearlyFull.size(); i += 80)
        nearlyFull[i] = u'\n';
    const NoteRecord full = note(nearlyFull, {100, 100, 330, 480}, true);
    startWith({full});
    showFullPicture();
    TestFullPictureOverview &overview = *fullPictures.current;

    // False is passed here as well, yet a new note is made and the commit succeeds: being full is
    // handled differently from being locked.
    EXPECT_TRUE(overview.callbacks.quickJotCommit(full.id, u"0123456789"_s, false, std::nullopt,
                                                  std::nullopt));
    EXPECT_EQ(store->notes().size(), 2);
    // There is a card to add, so all the notes are handed over again and no single card is
    // updated.
    EXPECT_EQ(overview.setNotesCalls, 1);
    EXPECT_EQ(overview.notes.size(), 2);
    EXPECT_TRUE(overview.updatedPreviewIDs.isEmpty());
}

TEST_F(FullPictureQuickJotTest, TickingACardsChecklistRefreshesItsCardAndFullPreview)
{
    NoteRecord trip = note(u"trip"_s, {100, 100, 330, 480}, false);
    FloatingChecklist checklist;
    checklist.id = Identifier::make();
    checklist.items = {InlineChecklistItem::make(u"Pack"_s)};
    trip.floatingChecklists = {checklist};
    startWith({trip});
    showFullPicture();
    TestFullPictureOverview &overview = *fullPictures.current;
    // The checklist was copied into the note with its ids, so this id also finds the row in the
    // stored note.
    const QUuid row = checklist.items.first().id;

    EXPECT_TRUE(overview.callbacks.fanChecklistToggle(trip.id, checklist.id, row));
    EXPECT_TRUE(stored(trip.id).floatingChecklists.first().items.first().isChecked);
    EXPECT_EQ(overview.updatedPreviewIDs, QList<QUuid>{trip.id});
    EXPECT_EQ(overview.refreshedFullPreviewIDs, QList<QUuid>{trip.id});
    EXPECT_EQ(desktop->room<LastViewedNote>().lastViewedNoteID, trip.id);

    const NoteRecord before = stored(trip.id);
    // A row id that belongs to no item makes the callback return false, and the note stays as it
    // was.
    EXPECT_FALSE(overview.callbacks.fanChecklistToggle(trip.id, checklist.id, Identifier::make()));
    EXPECT_EQ(stored(trip.id), before);
    EXPECT_EQ(overview.updatedPreviewIDs.size(), 1) << "no change, no refresh";
    EXPECT_EQ(overview.refreshedFullPreviewIDs.size(), 1);
}

TEST_F(FullPictureQuickJotTest, ACardsStepsRefreshItsCardInTheOverview)
{
    NoteRecord trip = note(u"trip"_s, {100, 100, 330, 480}, false);
    FloatingChecklist checklist;
    checklist.id = Identifier::make();
    checklist.items = {InlineChecklistItem::make(u"Pack"_s)};
    trip.floatingChecklists = {checklist};
    startWith({trip});
    showFullPicture();
    TestFullPictureOverview &overview = *fullPictures.current;

    // The control names the item by its id and carries the new text; the checklist's own id is
    // passed separately in the call below.
    const FanObjectControl rename = FanObjectControl::withItem(
        FanObjectControl::Kind::checklistSetText, checklist.items.first().id, u"Pack socks"_s);
    overview.callbacks.cardActions->performPreviewObjectControl(trip.id, checklist.id, rename);
    EXPECT_EQ(stored(trip.id).floatingChecklists.first().items.first().text, u"Pack socks"_s);
    // Steps made through cardActions reach the overview too, without the test asking for a
    // refresh.
    EXPECT_EQ(overview.updatedPreviewIDs, QList<QUuid>{trip.id});
}
