/*
 * Exercises the overview's state object alone, without a controller or window, on a clock that
 * stands still. One group of tests covers the notes: filtering is worked out when read, kept until
 * an input is assigned, and tracked by a version number that callers can compare. The other covers
 * the quick jot: the date, recurrence and focus of its reminder confirmation, and what closing it
 * clears. The small helpers turn numbers into note identifiers, so expected orders can be written
 * as lists such as {1, 3}.
 */
#include "LogCapture.h"
#include "library/fullpicture/FanQuickJotDraftModel.h"
#include "library/fullpicture/FullPictureState.h"
#include "platform/time/ManualClock.h"

#include <QtGui/QKeyEvent>
#include <QtTest/QSignalSpy>
#include <climits>
#include <gtest/gtest.h>

namespace {

// The number fills the first field of the identifier, so equal numbers give equal identifiers.
// Start from 1, because 0 would give the null identifier.
QUuid stateNoteID(int n)
{
    return QUuid(uint(n), 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
}

NotePreview stateNote(int n, const QString &title = {}, const QSet<QUuid> &folders = {})
{
    NotePreview note;
    note.id = stateNoteID(n);
    note.title = title;
    note.folderIDs = folders;
    return note;
}

QList<QUuid> stateNoteIDs(std::initializer_list<int> numbers)
{
    QList<QUuid> ids;
    for (const int n : numbers)
        ids.append(stateNoteID(n));
    return ids;
}

// Keeps the order, so comparisons with `stateNoteIDs()` check the sequence as well as the members.
QList<QUuid> idsOfStateNotes(const QList<NotePreview> &notes)
{
    QList<QUuid> ids;
    for (const NotePreview &note : notes)
        ids.append(note.id);
    return ids;
}

class FullPictureStateTest : public ::testing::Test
{
protected:
    // No test advances the clock, so dates from `fromNow()` can be compared for exact equality.
    FullPictureStateTest() : clock(Date(700'000'000)) {}

    // Each test owns the state it makes and drops it at the end of its body, before the fixture's
    // clock goes.
    std::unique_ptr<FullPictureState> makeState(const QList<NotePreview> &notes,
                                                bool balances = false)
    {
        FullPictureState::Setup setup;
        setup.allNotes = notes;
        setup.balancesFanAroundMostRecent = balances;
        return std::make_unique<FullPictureState>(clock, setup);
    }

    Date fromNow(double seconds) const { return clock.now().addingSeconds(seconds); }

    ManualClock clock;
};

} // namespace

TEST_F(FullPictureStateTest, FilteredNotesAreComputedOnTheFirstReadAndReusedUntilAnInputIsAssigned)
{
    auto state =
        makeState({stateNote(1, "Milk"), stateNote(2, "Bread"), stateNote(3, "Milkshake")});
    const QList<NotePreview> first = state->filteredNotes();
    EXPECT_EQ(idsOfStateNotes(first), stateNoteIDs({1, 2, 3}));
    // Two lists share storage only if one is an unchanged copy of the other, so this shows that
    // the second read returned the kept result and did not filter again.
    EXPECT_TRUE(state->filteredNotes().isSharedWith(first));

    state->setSearchText("milk");
    const QList<NotePreview> searched = state->filteredNotes();
    // The search ignores case: "milk" finds "Milk" and "Milkshake". The indices are positions in
    // the filtered list, so note 3 is at 1 and not at 2.
    EXPECT_EQ(idsOfStateNotes(searched), stateNoteIDs({1, 3}));
    EXPECT_EQ(state->filteredNoteIDsCache(), stateNoteIDs({1, 3}));
    EXPECT_EQ(state->filteredNoteIndices(),
              (QHash<QUuid, qsizetype>{{stateNoteID(1), 0}, {stateNoteID(3), 1}}));

    // The same search text again still counts as a change.
    const quint64 version = state->filteredNotesVersion();
    state->setSearchText("milk");
    EXPECT_EQ(state->filteredNotesVersion(), version + 1);
    // `searched` still holds the old storage, so a list filtered afresh cannot land in the same
    // memory and look shared.
    EXPECT_FALSE(state->filteredNotes().isSharedWith(searched));
}

TEST_F(FullPictureStateTest, EachFilterInputMovesTheVersionOnEveryAssignment)
{
    auto state = makeState({stateNote(1)});
    // Each entry assigns an input the value it already has, which must still move the version by
    // exactly one.
    const std::function<void()> assignments[] = {
        [&] { state->setAllNotes(state->allNotes()); },
        [&] { state->setFolders(state->folders()); },
        [&] { state->setFolderFilter(state->folderFilter()); },
        [&] { state->setSearchText(state->searchText()); },
    };
    for (const auto &assign : assignments) {
        const quint64 before = state->filteredNotesVersion();
        assign();
        EXPECT_EQ(state->filteredNotesVersion(), before + 1);
    }
    // Only the notes, whose equality does not see every field, notify for an equal value.
    QSignalSpy notes(state.get(), &FullPictureState::allNotesChanged);
    QSignalSpy search(state.get(), &FullPictureState::searchTextChanged);
    state->setAllNotes(state->allNotes());
    state->setSearchText(state->searchText());
    EXPECT_EQ(notes.count(), 1);
    EXPECT_EQ(search.count(), 0);
}

TEST_F(FullPictureStateTest, ARepeatedNoteIdentifierKeepsTheFirstNoteAndIsLogged)
{
    // Capturing starts before the state is made, because the constructor already drops and logs a
    // repeated note.
    LogCapture log("com.mirvo.app.FullPicture");
    auto state = makeState({stateNote(1, "first"), stateNote(2), stateNote(1, "second")});
    EXPECT_EQ(idsOfStateNotes(state->allNotes()), stateNoteIDs({1, 2}));
    EXPECT_EQ(state->allNotes().first().title, "first");
    EXPECT_EQ(state->fanRecencyOrderIDs, stateNoteIDs({1, 2}));

    state->setAllNotes({stateNote(3), stateNote(3), stateNote(2)});
    EXPECT_EQ(idsOfStateNotes(state->filteredNotes()), stateNoteIDs({3, 2}));
    // Positions are counted after the repeat is dropped: {3, 3, 2} becomes {3, 2}, which puts note
    // 2 at 1. A missing key would give 0, so this also shows that the entry exists.
    EXPECT_EQ(state->filteredNoteIndices().value(stateNoteID(2)), 1);
    // One line for the constructor's repeat and one for the assignment's.
    EXPECT_EQ(log.lines().size(), 2);
}

TEST_F(FullPictureStateTest, AnOfferedReminderIsNeverSoonerThanAMinuteFromNow)
{
    auto state = makeState({});
    state->armFanQuickJotReminder(fromNow(10), std::nullopt);
    EXPECT_EQ(state->fanQuickJotConfirmDate(), fromNow(60));
    // NaN is neither before nor after any date, so comparing it with the minimum settles nothing;
    // it still has to end at the minimum.
    state->armFanQuickJotReminder(Date(qQNaN()), std::nullopt);
    EXPECT_EQ(state->fanQuickJotConfirmDate(), fromNow(60));

    // Moves the focus away first, so the check below can see that arming a reminder puts it back
    // on `addReminder`.
    state->setFanQuickJotConfirmFocus(JotBarConfirmAction::justAdd);
    const auto daily = NoteReminderRecurrence::every(NoteReminderRecurrence::Kind::days, 1);
    state->armFanQuickJotReminder(fromNow(7200), daily);
    EXPECT_EQ(state->fanQuickJotConfirmDate(), fromNow(7200));
    EXPECT_EQ(state->fanQuickJotConfirmRecurrence, daily);
    EXPECT_EQ(state->fanQuickJotConfirmFocus(), JotBarConfirmAction::addReminder);

    state->armFanQuickJotReminder(fromNow(300), std::nullopt);
    // 300 - 900 lies 600 seconds in the past and is raised to 60. The next shift starts from that
    // raised date, so 60 + 3600 gives 3660, and an infinite shift leaves it there.
    state->shiftFanQuickJotConfirmDate(-900);
    EXPECT_EQ(state->fanQuickJotConfirmDate(), fromNow(60));
    state->shiftFanQuickJotConfirmDate(3600);
    EXPECT_EQ(state->fanQuickJotConfirmDate(), fromNow(3660));
    state->shiftFanQuickJotConfirmDate(qInf());
    EXPECT_EQ(state->fanQuickJotConfirmDate(), fromNow(3660));

    state->clearFanQuickJotConfirmation();
    // With no date offered there is nothing to shift, and a shift must not create one.
    state->shiftFanQuickJotConfirmDate(900);
    EXPECT_EQ(state->fanQuickJotConfirmDate(), std::nullopt);
}

TEST_F(FullPictureStateTest, TheConfirmFocusStepsThroughTheActionsAndStopsAtEitherEnd)
{
    using Action = JotBarConfirmAction;
    // Steps past either end stop at the last action and do not wrap round. The `INT_MAX` and
    // `INT_MIN` rows cover steps so large that adding one to a position unchecked could overflow
    // an int.
    const struct
    {
        Action from;
        int delta;
        Action to;
    } cases[] = {
        {Action::addReminder, 1, Action::addReminder},
        {Action::minus15, -1, Action::minus15},
        {Action::plus15, 2, Action::plus1d},
        {Action::justAdd, -1, Action::plus1d},
        {Action::plus1h, INT_MAX, Action::addReminder},
        {Action::plus1h, INT_MIN, Action::minus15},
    };
    auto state = makeState({});
    for (const auto &entry : cases) {
        state->setFanQuickJotConfirmFocus(entry.from);
        state->moveFanQuickJotConfirmFocus(entry.delta);
        EXPECT_EQ(state->fanQuickJotConfirmFocus(), entry.to) << entry.delta;
    }
}

TEST_F(FullPictureStateTest, ClosingAndClearingReportWhetherThereWasAnythingToEnd)
{
    auto state = makeState({stateNote(1)});
    state->fanQuickJotDraft().setText("keep me");
    // No jot is open, so closing reports false and must leave the draft's text alone.
    EXPECT_FALSE(state->closeFanQuickJot());
    EXPECT_EQ(state->fanQuickJotDraft().text(), "keep me");

    state->fanQuickJotConfirmRecurrence =
        NoteReminderRecurrence::every(NoteReminderRecurrence::Kind::hours, 2);
    // A recurrence without a date is not a confirmation, so clearing reports false and leaves it
    // in place.
    EXPECT_FALSE(state->clearFanQuickJotConfirmation());
    EXPECT_TRUE(state->fanQuickJotConfirmRecurrence);

    state->setFanQuickJotNoteID(stateNoteID(1));
    {
        // The event is destroyed at the end of this block, so the text read afterwards can only
        // come from a copy the queue keeps.
        QKeyEvent typed(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a");
        state->queueFanQuickJotKeyEvent(typed);
    }
    ASSERT_EQ(state->fanQuickJotPendingKeyEvents().size(), 1u);
    EXPECT_EQ(state->fanQuickJotPendingKeyEvents().front()->text(), "a");
    state->armFanQuickJotReminder(fromNow(600), std::nullopt);

    // With a jot open, closing returns true and clears everything that belongs to it: the note,
    // draft, waiting keys, date and recurrence.
    EXPECT_TRUE(state->closeFanQuickJot());
    EXPECT_EQ(state->fanQuickJotNoteID(), std::nullopt);
    EXPECT_TRUE(state->fanQuickJotDraft().text().isEmpty());
    EXPECT_TRUE(state->fanQuickJotPendingKeyEvents().empty());
    EXPECT_EQ(state->fanQuickJotConfirmDate(), std::nullopt);
    EXPECT_FALSE(state->fanQuickJotConfirmRecurrence);
}

TEST_F(FullPictureStateTest, TheFolderOrderKeyNamesTheCurrentFilter)
{
    auto state = makeState({});
    EXPECT_EQ(state->folderOrderKey(), "__all__");
    state->setFolderFilter(FolderFilter::unfiled());
    EXPECT_EQ(state->folderOrderKey(), "__unfiled__");
    const QUuid folder = QUuid::fromString(u"0a1b2c3d-4e5f-6789-abcd-ef0123456789");
    state->setFolderFilter(FolderFilter::folder(folder));
    // The key is the identifier in upper case without braces, whereas `QUuid::toString()` gives
    // lower case with braces by default.
    EXPECT_EQ(state->folderOrderKey(), "0A1B2C3D-4E5F-6789-ABCD-EF0123456789");
}

TEST_F(FullPictureStateTest, AFolderChangeOfOneNoteShowsAtOnceInOneAssignment)
{
    const QUuid folder = stateNoteID(100);
    auto state = makeState({stateNote(1, "one"), stateNote(2, "two", {folder})});
    const auto addFolder = [&folder](QSet<QUuid> ids) {
        ids.insert(folder);
        return ids;
    };
    const quint64 before = state->filteredNotesVersion();
    // Note 9 is not in the list, so nothing is assigned and the version stays.
    state->updateNoteFolderIDs(stateNoteID(9), addFolder);
    EXPECT_EQ(state->filteredNotesVersion(), before);

    state->updateNoteFolderIDs(stateNoteID(1), addFolder);
    // A single step of the version means that the changed folders arrive in one assignment, with
    // the notes' order and titles kept.
    EXPECT_EQ(state->filteredNotesVersion(), before + 1);
    EXPECT_EQ(idsOfStateNotes(state->allNotes()), stateNoteIDs({1, 2}));
    EXPECT_EQ(state->allNotes().first().folderIDs, QSet<QUuid>{folder});
    EXPECT_EQ(state->allNotes().first().title, "one");
}

// Rebalancing puts the most recent note in the middle and the others on either side. With the
// recency order 1, 2, 3, the notes 3, 2, 1 become 2, 1, 3, and the returned 1 is the new position
// of note 1. Switched off, it returns nothing and touches neither order nor version.
TEST_F(FullPictureStateTest, RebalancingReordersTheNotesOnceAndOnlyWhileSwitchedOn)
{
    const QList<NotePreview> notes = {stateNote(3), stateNote(2), stateNote(1)};
    auto off = makeState(notes, false);
    off->fanRecencyOrderIDs = stateNoteIDs({1, 2, 3});
    const quint64 before = off->filteredNotesVersion();
    EXPECT_EQ(off->rebalanceFanAroundMostRecent(std::nullopt, FolderFilter::all()), std::nullopt);
    EXPECT_EQ(idsOfStateNotes(off->allNotes()), stateNoteIDs({3, 2, 1}));
    EXPECT_EQ(off->filteredNotesVersion(), before);

    auto on = makeState(notes, true);
    on->fanRecencyOrderIDs = stateNoteIDs({1, 2, 3});
    EXPECT_EQ(on->rebalanceFanAroundMostRecent(std::nullopt, FolderFilter::all()), 1);
    EXPECT_EQ(idsOfStateNotes(on->allNotes()), stateNoteIDs({2, 1, 3}));
    // `before` was read from `off`, which works because both states were built from the same notes
    // and changed in the same way up to the rebalancing.
    EXPECT_EQ(on->filteredNotesVersion(), before + 1);
    EXPECT_EQ(on->filteredNotes().at(1).id, stateNoteID(1));
}
