/*
 * Checks the jot bar's view model without any widgets: where a submitted line ends up, how the
 * destination list is ordered and walked, and how reminder times are worked out. A test seeds
 * notes through startBar, drives the model as the bar would, and reads back either the model's
 * state or the stored note. Time comes from the fixture's manual clock, so the edges around 19:00
 * can be hit to the second. The last test stands apart and checks how the dropdown turns a hex
 * string into a row colour.
 */
#include "../../windows/WindowsFixture.h"

#include "capture/jotbar/JotBarViewModel.h"
#include "capture/jotbar/JotDestinationDropdownView.h"
#include "model/note/record/NoteRecord.h"
#include "windows/jots/JotRouting.h"

#include <QtCore/QTimeZone>

using namespace Qt::StringLiterals;

namespace {

using Surface = JotBarViewModel::Surface;
using Option = JotBarViewModel::ReminderOption;

class JotBarViewModelTest : public WindowsFixture
{
protected:
    // Seeds the notes before the desktop starts, then builds the model on the same store and clock
    // and hands it the window manager's JotRouting room. The returned reference is to the
    // fixture's own bar, so a second call would leave the first one dangling.
    JotBarViewModel &startBar(const QList<NoteRecord> &notes)
    {
        seedNotes(notes);
        TestDesktop &windows = startDesktop();
        bar = std::make_unique<JotBarViewModel>(*store, scheduler.clock());
        bar->setWindowManager(&windows.room<JotRouting>());
        return *bar;
    }
    static QList<std::optional<QUuid>> rowIDs(const QList<JotBarViewModel::DestinationRow> &rows)
    {
        // The new-note row has no note behind it, so its id stays std::nullopt and a test can
        // compare the whole order at once.
        QList<std::optional<QUuid>> ids;
        for (const auto &row : rows)
            ids.append(row.id);
        return ids;
    }
    std::unique_ptr<JotBarViewModel> bar;
};

Date localAt(int hour, int minute, int second)
{
    // Built in the system time zone, because choices such as "tonight" are expected at local
    // wall-clock hours.
    return Date::fromQDateTime(QDateTime(QDate(2026, 3, 2), QTime(hour, minute, second),
                                         QTimeZone::systemTimeZone()));
}

} // namespace

TEST_F(JotBarViewModelTest, BlankDraftStaysAndALineGoesToTheNoteViewedLast)
{
    NoteRecord alpha = note(u"Alpha"_s, {100, 100, 300, 300});
    NoteRecord beta = note(u"Beta"_s, {500, 100, 300, 300});
    // The larger timestamp is the later view: alpha was seen 10 seconds before launch, beta 100,
    // so alpha is the implicit destination.
    alpha.lastViewedAt = Date(launchTime - 10);
    beta.lastViewedAt = Date(launchTime - 100);
    JotBarViewModel &vm = startBar({alpha, beta});

    // Whitespace and line breaks alone count as blank. The refused draft must stay exactly as
    // typed, untrimmed.
    vm.setDraftText(u"  \n "_s);
    EXPECT_FALSE(vm.submit());
    EXPECT_EQ(vm.draftText(), u"  \n "_s);
    EXPECT_TRUE(vm.isIdle());

    vm.setDraftText(u"call the bank"_s);
    const auto info = vm.submit();
    ASSERT_TRUE(info);
    EXPECT_EQ(info->noteTitle, u"Alpha"_s);
    EXPECT_TRUE(stored(alpha.id).text.endsWith(u"call the bank"_s));
    EXPECT_EQ(vm.draftText(), QString());
    EXPECT_EQ(vm.confirmation(), info);
    EXPECT_EQ(vm.lastJotDestinationID(), alpha.id);
}

TEST_F(JotBarViewModelTest, ChosenNoteGoneFallsBackToANewNote)
{
    const NoteRecord alpha = note(u"Alpha"_s, {100, 100, 300, 300});
    JotBarViewModel &vm = startBar({alpha});
    // A fresh id matches no stored note, which stands in for a note deleted after it was chosen.
    vm.chooseDestination(QUuid::createUuid());
    vm.setDraftText(u"lost?"_s);
    const auto info = vm.submit();
    ASSERT_TRUE(info);
    EXPECT_EQ(vm.destination(), JotBarViewModel::Destination::newNote());
    EXPECT_NE(vm.lastJotDestinationID(), alpha.id);
    // One note was seeded, so two prove that the line went into a new note instead of being
    // dropped.
    EXPECT_EQ(store->notes().size(), 2);
}

TEST_F(JotBarViewModelTest, LastJotsNoteHeadsTheListAsLastUsedAndLockedNotesAreLeftOut)
{
    NoteRecord pinned = note(u"Pinned"_s, {100, 100, 300, 300});
    pinned.isPinned = true;
    // Viewed long before the other note, so it is not the view time that puts this one first.
    pinned.lastViewedAt = Date(launchTime - 500);
    NoteRecord recent = note(u"Recent"_s, {500, 100, 300, 300});
    recent.lastViewedAt = Date(launchTime - 5);
    NoteRecord locked = note(u"Locked"_s, {100, 500, 300, 300}, false);
    locked.isLocked = true;
    JotBarViewModel &vm = startBar({pinned, recent, locked});

    vm.chooseDestination(pinned.id);
    vm.setDraftText(u"x"_s);
    ASSERT_TRUE(vm.submit());
    // The rows are read after a reset, so the "Last used" mark has to outlive the bar's own state
    // being cleared.
    vm.reset(false);

    const auto rows = vm.destinationRows();
    EXPECT_EQ(rowIDs(rows), (QList<std::optional<QUuid>>{pinned.id, recent.id, std::nullopt}));
    EXPECT_EQ(rows[0].meta, u"Last used"_s);
    EXPECT_TRUE(rows[0].isFavorite);
    EXPECT_EQ(rows[1].meta, u"Currently open"_s);
    EXPECT_EQ(rows[2].title, u"New note"_s);
    EXPECT_EQ(rows[2].meta, u"Fresh capture"_s);
    // Six characters means bare hex digits, without a leading "#".
    EXPECT_EQ(rows[0].colorHex.size(), 6);
}

TEST_F(JotBarViewModelTest, HighlightStartsOnTheImplicitNoteStopsAtTheEndAndClosesAboveTheTop)
{
    NoteRecord alpha = note(u"Alpha"_s, {100, 100, 300, 300});
    alpha.lastViewedAt = Date(launchTime - 10);
    NoteRecord beta = note(u"Beta"_s, {500, 100, 300, 300});
    beta.lastViewedAt = Date(launchTime - 100);
    JotBarViewModel &vm = startBar({alpha, beta});
    vm.highlightCurrentDestination();
    vm.setOpenSurface(Surface::destination);
    EXPECT_EQ(vm.highlightedDestinationIndex(), 0);
    // Three steps down over the rows alpha, beta and new note go 0, 1, 2 and then stay at 2: the
    // highlight does not wrap.
    vm.moveDestinationHighlight(1);
    vm.moveDestinationHighlight(1);
    vm.moveDestinationHighlight(1);
    EXPECT_EQ(vm.highlightedDestinationIndex(), 2) << "the new-note row";
    vm.highlightDestinationRow(0);
    // A step up from row 0 closes the dropdown instead of going to -1, and the index stays valid
    // at 0.
    vm.moveDestinationHighlight(-1);
    EXPECT_EQ(vm.openSurface(), Surface::none);
    EXPECT_EQ(vm.highlightedDestinationIndex(), 0);
}

TEST_F(JotBarViewModelTest, ReminderChoicesAndTheConfirmationsNudge)
{
    JotBarViewModel &vm = startBar({});
    EXPECT_EQ(vm.reminderOptions().size(), 5);
    // One second before 19:00, "tonight" is still today. At exactly 19:00:00 it moves on by 86400
    // seconds, so the chosen time is never the present moment.
    scheduler.manualClock().setWallTime(localAt(18, 59, 59));
    vm.chooseReminderOption(Option::tonight);
    ASSERT_TRUE(vm.pendingReminder());
    EXPECT_EQ(vm.pendingReminder()->fireDate, localAt(19, 0, 0));
    // A pending reminder adds one choice to the five offered without one.
    EXPECT_EQ(vm.reminderOptions().size(), 6);
    scheduler.manualClock().setWallTime(localAt(19, 0, 0));
    vm.chooseReminderOption(Option::tonight);
    EXPECT_EQ(vm.pendingReminder()->fireDate, localAt(19, 0, 0).addingSeconds(86400));

    vm.presentReminderConfirm(localAt(19, 5, 0), std::nullopt);
    EXPECT_EQ(vm.openSurface(), Surface::reminderConfirm);
    // 19:05 less 900 seconds would be 18:50, which is before the clock's 19:00. The result is held
    // at one minute from now, 19:01.
    vm.nudgeCustomReminderDate(-900);
    EXPECT_EQ(vm.customReminderDate(), localAt(19, 1, 0));
    vm.moveConfirmFocus(1);
    EXPECT_EQ(vm.confirmActionFocus(), JotBarViewModel::ConfirmAction::addReminder);
    // A step far past the first action stops there rather than wrapping round.
    vm.moveConfirmFocus(-9);
    EXPECT_EQ(vm.confirmActionFocus(), JotBarViewModel::ConfirmAction::minus15);
}

TEST_F(JotBarViewModelTest, ConfirmationShowsTheMinuteTheReminderGoesOff)
{
    JotBarViewModel &vm = startBar({});
    scheduler.manualClock().setWallTime(localAt(9, 29, 0));
    // The 40 seconds are rounded up, not cut off: 9:30:40 is confirmed as 9:31:00, so the minute
    // shown is not earlier than the one asked for.
    vm.setPendingReminder(localAt(9, 30, 40), std::nullopt, false);
    vm.setDraftText(u"dentist"_s);
    const auto info = vm.submit();
    ASSERT_TRUE(info);
    EXPECT_EQ(info->reminderDate, localAt(9, 31, 0));
    EXPECT_FALSE(info->duplicate);
}

TEST_F(JotBarViewModelTest, FocusCyclesBothWays)
{
    JotBarViewModel &vm = startBar({});
    vm.cycleFocus(false);
    EXPECT_EQ(vm.focusedControl(), JotBarViewModel::FocusedControl::submit);
    // The opposite direction undoes the step: false lands on submit, and true from there returns
    // to the input.
    vm.cycleFocus(true);
    EXPECT_EQ(vm.focusedControl(), JotBarViewModel::FocusedControl::input);
}

TEST(JotDestinationRowColorTest, SixHexDigitsGiveTheColourAnythingElseGrey)
{
    // The "#" is optional and case does not matter: A1, B2 and C3 are 161, 178 and 195 in decimal.
    EXPECT_EQ(JotDestinationDropdownView::rowColor(u"#A1B2C3"_s), QColor(161, 178, 195));
    EXPECT_EQ(JotDestinationDropdownView::rowColor(u"a1b2c3"_s), QColor(161, 178, 195));
    // Five digits are not read as a shorter number. Anything but six gives the same mid grey as no
    // string at all.
    EXPECT_EQ(JotDestinationDropdownView::rowColor(u"A1B2C"_s), QColor::fromRgbF(0.5, 0.5, 0.5));
    EXPECT_EQ(JotDestinationDropdownView::rowColor(QString()), QColor::fromRgbF(0.5, 0.5, 0.5));
}
