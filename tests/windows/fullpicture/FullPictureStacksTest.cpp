/*
 * Covers opening several notes at once, either gathered into a stack or each in its own window.
 * Tests call the host directly or fire the overview's callbacks, then advance the scheduler,
 * because stacking happens a turn after the windows open and work begun from the overview waits
 * for its hide. stackRequests records the stacks asked for and the notices about too many notes,
 * while openWindowCount tells what really opened. Two to thirty notes make a stack, and opening
 * all asks first above twenty cards.
 */
#include "FullPictureCallbacksFixture.h"
#include "FullPictureSteps.h"
#include "TestFullPictureOverview.h"
#include "model/library/LibrarySortKey.h"
#include "model/note/record/NoteRecord.h"
#include "windows/fullpicture/FullPictureHost.h"
#include "windows/manager/ObservedNoteState.h"

using namespace Qt::StringLiterals;

namespace {

// Supplies notes with known modification times, so expected orders can be worked out by hand, and
// a count of the open windows.
class FullPictureStacksTest : public FullPictureCallbacksFixture
{
protected:
    // `count` closed notes, each modified a second after the one before.
    static QList<NoteRecord> closedNotes(int count, const std::optional<QUuid> &folderID = {})
    {
        QList<NoteRecord> notes;
        for (int index = 0; index < count; ++index) {
            NoteRecord record =
                note(u"note %1"_s.arg(index), {100.0 + index, 100, 330, 480}, false);
            record.modifiedAt = Date(600000000 + index);
            if (folderID)
                record.folderIDs = {*folderID};
            notes.append(record);
        }
        return notes;
    }

    static QList<QUuid> stackNoteIDs(const QList<NoteRecord> &notes)
    {
        QList<QUuid> ids;
        for (const NoteRecord &record : notes)
            ids.append(record.id);
        return ids;
    }

    // Counts from the store's records, so each stored note adds at most one whatever else is on
    // the desktop.
    qsizetype openWindowCount() const
    {
        return std::ranges::count_if(
            store->notes(), [this](const NoteRecord &record) { return windowIsOpen(record.id); });
    }
};

} // namespace

// Windows open within the call, but the stack request follows on the next scheduler turn, so it is
// empty until runDue. The folder ID is passed through to the request.
TEST_F(FullPictureStacksTest, NotesOpenAndGatherIntoOneStackOnTheNextTurn)
{
    const QList<NoteRecord> notes = closedNotes(3);
    startWith(notes);
    const QUuid folderID = Identifier::make();

    // The first ID is given twice. It is counted once, which leaves two distinct notes in the
    // order given.
    EXPECT_TRUE(desktop->room<FullPictureHost>().openNotesAsStack(
        {notes[0].id, notes[0].id, notes[1].id}, folderID));
    EXPECT_TRUE(windowIsOpen(notes[0].id));
    EXPECT_TRUE(windowIsOpen(notes[1].id));
    EXPECT_FALSE(windowIsOpen(notes[2].id));
    EXPECT_TRUE(stackRequests.stacked.isEmpty());
    scheduler.runDue();
    ASSERT_EQ(stackRequests.stacked.size(), 1);
    EXPECT_EQ(stackRequests.stacked.first().noteIDs, (QList<QUuid>{notes[0].id, notes[1].id}));
    EXPECT_EQ(stackRequests.stacked.first().folderID, folderID);

    // Three IDs are passed but one alone is stored. Unknown IDs drop out before the minimum of two
    // is checked, so the call returns false and does not open even the note that exists.
    EXPECT_FALSE(desktop->room<FullPictureHost>().openNotesAsStack(
        {notes[2].id, Identifier::make(), Identifier::make()}, std::nullopt));
    scheduler.runDue();
    EXPECT_FALSE(windowIsOpen(notes[2].id)) << "one stored note is no stack";
    EXPECT_EQ(stackRequests.stacked.size(), 1);
}

// The limit is checked before anything opens: 31 notes yield a notice carrying that number and no
// windows, rather than a stack of the first thirty.
TEST_F(FullPictureStacksTest, ThirtyNotesMakeAStackAndThirtyOneAreRefused)
{
    const QList<NoteRecord> notes = closedNotes(31);
    startWith(notes);

    EXPECT_FALSE(
        desktop->room<FullPictureHost>().openNotesAsStack(stackNoteIDs(notes), std::nullopt));
    EXPECT_EQ(stackRequests.capacityNotices, QList<int>{31});
    EXPECT_EQ(openWindowCount(), 0);

    // Leaving out the first note brings the 31 down to exactly 30, the largest number allowed.
    EXPECT_TRUE(desktop->room<FullPictureHost>().openNotesAsStack(stackNoteIDs(notes).mid(1),
                                                                  std::nullopt));
    scheduler.runDue();
    EXPECT_EQ(openWindowCount(), 30);
    ASSERT_EQ(stackRequests.stacked.size(), 1);
    EXPECT_EQ(stackRequests.stacked.first().noteIDs.size(), 30);
}

// The note is expanded within the call, before the stack is requested, so the check needs no
// scheduler turn.
TEST_F(FullPictureStacksTest, ACollapsedNoteJoinsAtItsFullSize)
{
    QList<NoteRecord> notes = closedNotes(2);
    notes[0].isCollapsed = true;
    startWith(notes);

    ASSERT_TRUE(
        desktop->room<FullPictureHost>().openNotesAsStack(stackNoteIDs(notes), std::nullopt));
    EXPECT_FALSE(desktop->room<ObservedNoteState>().collapsedNoteIDs.contains(notes[0].id));
}

TEST_F(FullPictureStacksTest, AFolderStacksInTheLibrarysManualOrder)
{
    const QUuid folderID = Identifier::make();
    // A to E in the store's order; E modified last, then C.
    QList<NoteRecord> notes = closedNotes(5, folderID);
    notes[0].modifiedAt = Date(600000001);
    notes[1].modifiedAt = Date(600000002);
    notes[2].modifiedAt = Date(600000004);
    notes[3].modifiedAt = Date(600000003);
    notes[4].modifiedAt = Date(600000005);
    startWith(notes);
    NoteFolder folder = fullPictureFolder(u"Trips"_s, 0);
    folder.id = folderID;
    addFolders({folder});
    AppPreferences preferences = store->preferences();
    preferences.folderNoteOrders.insert(Identifier::text(folderID),
                                        {notes[1].id, notes[3].id, notes[0].id});
    store->setPreferences(preferences);
    // The sort key is read from the defaults while the order itself lies in the preferences under
    // the folder's ID as text; both are needed for a manual order.
    defaults.setValue<QString>(LibrarySortKeys::defaultsKey, u"manual"_s);

    desktop->room<FullPictureHost>().openFolderAsStack(folderID);
    scheduler.runDue();
    ASSERT_EQ(stackRequests.stacked.size(), 1);
    // The saved order gives B, D, A. C and E are not in it, so they follow with the newest first:
    // E at 600000005, then C at 600000004.
    EXPECT_EQ(stackRequests.stacked.first().noteIDs,
              (QList<QUuid>{notes[1].id, notes[3].id, notes[0].id, notes[4].id, notes[2].id}));
    EXPECT_EQ(stackRequests.stacked.first().folderID, folderID);

    defaults.setValue<QString>(LibrarySortKeys::defaultsKey, u"title"_s);
    desktop->room<FullPictureHost>().openFolderAsStack(folderID);
    scheduler.runDue();
    ASSERT_EQ(stackRequests.stacked.size(), 2);
    // The title sort is not applied to the stack, and the saved order is ignored too. By date
    // alone the result is E, C, D, B, A.
    EXPECT_EQ(stackRequests.stacked.last().noteIDs,
              (QList<QUuid>{notes[4].id, notes[2].id, notes[3].id, notes[1].id, notes[0].id}))
        << "any other sort: newest modified first";
}

// One folder is too small, one too large and one fits. The sizes are checked before the overview
// is asked to hide, so the first two leave it up, and just the large one causes a notice.
TEST_F(FullPictureStacksTest, AFolderStackWaitsForTheOverviewAndNeedsTwoToThirtyNotes)
{
    const QUuid pair = Identifier::make();
    const QUuid single = Identifier::make();
    const QUuid crowd = Identifier::make();
    QList<NoteRecord> notes =
        closedNotes(2, pair) + closedNotes(1, single) + closedNotes(31, crowd);
    startWith(notes);
    NoteFolder pairFolder = fullPictureFolder(u"Pair"_s, 0);
    pairFolder.id = pair;
    NoteFolder singleFolder = fullPictureFolder(u"Single"_s, 1);
    singleFolder.id = single;
    NoteFolder crowdFolder = fullPictureFolder(u"Crowd"_s, 2);
    crowdFolder.id = crowd;
    addFolders({pairFolder, singleFolder, crowdFolder});
    showFullPicture();
    TestFullPictureOverview &overview = *fullPictures.current;

    overview.callbacks.onOpenFolderAsStack(single);
    overview.callbacks.onOpenFolderAsStack(crowd);
    EXPECT_EQ(stackRequests.capacityNotices, QList<int>{31});
    EXPECT_EQ(overview.hideRequests, 0) << "the overview stays, untouched";

    overview.refusesToHide = true;
    overview.callbacks.onOpenFolderAsStack(pair);
    scheduler.advanceSeconds(1);
    EXPECT_EQ(openWindowCount(), 0) << "an overview that cannot hide keeps the stack closed";

    overview.refusesToHide = false;
    overview.callbacks.onOpenFolderAsStack(pair);
    // The two steps stop at 0.29 and 0.31 seconds, one on each side of the moment the hide ends,
    // to show that no window opens before it.
    scheduler.advanceSeconds(0.29);
    EXPECT_EQ(openWindowCount(), 0);
    scheduler.advanceSeconds(0.02);
    EXPECT_EQ(openWindowCount(), 2);
    EXPECT_EQ(stackRequests.stacked.size(), 1);
}

TEST_F(FullPictureStacksTest, OpenAllAsksAboveTwentyCards)
{
    const QList<NoteRecord> notes = closedNotes(21);
    startWith(notes);
    // A pointer rather than a reference, because a second overview takes its place further down.
    TestFullPictureOverview *overview = &overviewOverEveryCard();

    overview->callbacks.onOpenAll();
    ASSERT_EQ(alerts.size(), 1);
    EXPECT_EQ(alerts.first().message, u"Open 21 notes?"_s);
    EXPECT_EQ(alerts.first().informativeText,
              u"Every note in this view will open as its own window on the desktop."_s);
    EXPECT_EQ(alerts.first().buttons, (QStringList{u"Open All"_s, u"Cancel"_s}));
    // Answers are button positions: 1 is Cancel and 0 is Open All, so the order checked above
    // matters.
    answerAlert(1);
    scheduler.advanceSeconds(1);
    EXPECT_EQ(overview->hideRequests, 0) << "Cancel leaves the overview as it was";
    EXPECT_EQ(openWindowCount(), 0);

    overview->callbacks.onOpenAll();
    answerAlert(0);
    EXPECT_EQ(overview->lastHideSeconds, 0.42);
    // Just past the 0.42 second hide, after which the windows open.
    scheduler.advanceSeconds(0.43);
    EXPECT_EQ(openWindowCount(), 21);

    overview = &overviewOverEveryCard();
    // Dropping one of the 21 cards leaves 20, the largest number that opens without a question.
    // The count is taken from the overview's cards, for the store still holds 21 notes.
    overview->notes = overview->notes.mid(1);
    overview->callbacks.onOpenAll();
    EXPECT_TRUE(alerts.isEmpty()) << "twenty open without asking";
    scheduler.advanceSeconds(0.43);
    EXPECT_FALSE(desktop->room<FullPictureHost>().fullPictureController());
}

// Opening all goes by the cards shown: the store has two closed notes, yet neither opens. The
// overview still hides and is released.
TEST_F(FullPictureStacksTest, OpenAllWithNoCardsOnlyClosesTheOverview)
{
    startWith(closedNotes(2));
    showFullPicture();

    fullPictures.current->callbacks.onOpenAll();
    scheduler.advanceSeconds(0.43);
    EXPECT_FALSE(desktop->room<FullPictureHost>().fullPictureController());
    EXPECT_EQ(openWindowCount(), 0);
}
