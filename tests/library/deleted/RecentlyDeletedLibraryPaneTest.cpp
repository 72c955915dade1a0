/*
 * Drives the pane of deleted notes with synthetic mouse, key and context-menu events and checks
 * what it selects, restores, deletes and lays out. Tests name an entry by its index, which gives
 * its id and so its widget. Clicks change the shared selection or reach the two actions, whose
 * calls the fixture records. Time for double clicks passes when a test advances the manual clock,
 * so clicks in a row otherwise count as quick. A test calls showWith before it clicks, as that
 * fills the pane and waits for the window and the focus.
 */
#include "MenuTestSupport.h"
#include "TestSupport.h"
#include "library/deleted/DeletedNoteActionButton.h"
#include "library/deleted/DeletedNoteCard.h"
#include "library/deleted/DeletedNoteRow.h"
#include "library/deleted/RecentlyDeletedLibraryPane.h"
#include "library/deleted/RecentlyDeletedPaneBackground.h"
#include "model/library/LibrarySelection.h"
#include "model/library/LibraryWindowIdentity.h"
#include "platform/time/ManualClock.h"
#include "platform/time/Scheduler.h"

#include <QtCore/QLocale>
#include <QtGui/QAccessible>
#include <QtGui/QContextMenuEvent>
#include <QtGui/QKeyEvent>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMenu>
#include <QtWidgets/QVBoxLayout>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

// The number is padded with zeros to the 12 digits of the last group, so paneNote(3) ends in
// 000000000003 and the same n gives the same id each time.
QUuid paneNote(int n)
{
    return QUuid(QStringLiteral("20000000-0000-0000-0000-%1").arg(n, 12, 10, QChar(u'0')));
}

// Entry n gets the id paneNote(n), so an index in a test is also the place in the list.
QList<DeletedNoteEntry> paneEntries(int count)
{
    QList<DeletedNoteEntry> entries;
    for (int n = 0; n < count; ++n) {
        DeletedNoteEntry entry;
        entry.id = paneNote(n);
        entry.displayTitle = QStringLiteral("Note %1").arg(n);
        entry.preview = QStringLiteral("Text of note %1").arg(n);
        entry.deletedAt = Date::now();
        entry.expiresAt = entry.deletedAt.addingSeconds(DeletedNoteEntry::retentionSeconds);
        entry.topHex = entry.bottomHex = entry.headerHex = u"FFF4B8"_qs;
        entry.borderHex = u"C9A400"_qs;
        entry.textHex = u"1C1C1E"_qs;
        entry.storageBytes = 2048;
        entries.append(entry);
    }
    return entries;
}

QSet<QUuid> paneNotes(std::initializer_list<int> ns)
{
    QSet<QUuid> ids;
    for (const int n : ns)
        ids.insert(paneNote(n));
    return ids;
}

// A list rather than a set, because the ids handed to the actions are compared in order.
QList<QUuid> paneNoteList(std::initializer_list<int> ns)
{
    QList<QUuid> ids;
    for (const int n : ns)
        ids.append(paneNote(n));
    return ids;
}

// An id the pane never shows, as a note hidden by the search.
const QUuid paneHiddenNote = QUuid(u"2fffffff-0000-0000-0000-000000000000"_qs);

} // namespace

// The pane in a host named as the library window, over a search field, with the double-click
// window timed on a manual clock. Restoring and deleting hand the pane its new entries, as the
// library does.
class RecentlyDeletedLibraryPaneTest : public testing::Test
{
protected:
    void SetUp() override
    {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        host.setObjectName(QString::fromLatin1(LibraryWindowIdentity::objectName));
        // With no layout margins the pane is as wide as the host; the card positions in the last
        // test are worked out from these 1000 pixels.
        host.resize(1000, 600);
        auto *layout = new QVBoxLayout(&host);
        layout->setContentsMargins(0, 0, 0, 0);
        search = new QLineEdit(&host);
        layout->addWidget(search);
        pane = new RecentlyDeletedLibraryPane(selection, actions(), clock, &host);
        layout->addWidget(pane, 1);
    }
    void TearDown() override { QLocale::setDefault(QLocale::system()); }

    // Restore comes first, then delete. Restoring also takes the entries out of the pane; deleting
    // just records the ids, so a deleted entry stays on show and can still be clicked.
    RecentlyDeletedLibraryPane::Actions actions()
    {
        return {[this](const QList<QUuid> &ids) {
                    restored.append(ids);
                    removeEntries(ids);
                },
                [this](const QList<QUuid> &ids) {
                    deleted.append(ids);
                }};
    }

    void removeEntries(const QList<QUuid> &ids)
    {
        inputs.entries.removeIf(
            [&](const DeletedNoteEntry &entry) { return ids.contains(entry.id); });
        pane->setInputs(inputs);
    }

    // Replaces the stored inputs too, so a second call in one test brings back entries restored
    // before. Focus arrives through the event loop and has to be waited for. A failed ASSERT here
    // returns from this helper, not from the calling test.
    void showWith(int count, LibraryViewMode mode = LibraryViewMode::cards, bool selectMode = false)
    {
        inputs = {paneEntries(count), mode, selectMode, false};
        pane->setInputs(inputs);
        host.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
        ASSERT_TRUE(processEventsUntil([&] { return pane->hasFocus(); }));
    }

    // Finds the widget by the id of the entry it shows now. Hidden widgets are passed over, so
    // null means the entry isn't on screen, which is how a test sees that it left.
    DeletedNoteItemView *item(int n) const
    {
        for (DeletedNoteItemView *candidate : pane->findChildren<DeletedNoteItemView *>())
            if (candidate->inputs().entry.id == paneNote(n) && candidate->isVisible())
                return candidate;
        return nullptr;
    }

    template<typename View> qsizetype shown() const
    {
        return std::ranges::count_if(pane->findChildren<View *>(),
                                     [](const View *view) { return view->isVisible(); });
    }

    // Sends press and release straight to the item's widget. The manual clock stands still
    // meanwhile, so two calls in a row on one entry fall within one double-click window.
    void click(int n, Qt::KeyboardModifiers modifiers = {})
    {
        DeletedNoteItemView *target = item(n);
        ASSERT_TRUE(target) << "entry " << n;
        QTest::mouseClick(target, Qt::LeftButton, modifiers, QPoint(60, 20));
    }

    // What the window system sends for a double click: the second press comes as a double click.
    void doubleClick(int n)
    {
        DeletedNoteItemView *target = item(n);
        ASSERT_TRUE(target) << "entry " << n;
        QTest::mouseClick(target, Qt::LeftButton, {}, QPoint(60, 20));
        QTest::mouseDClick(target, Qt::LeftButton, {}, QPoint(60, 20));
        QTest::mouseRelease(target, Qt::LeftButton, {}, QPoint(60, 20));
    }

    // Sets the state without a click, so it doesn't count as the first half of a double click.
    void select(const QSet<QUuid> &ids, std::optional<QUuid> anchor)
    {
        selection.setState({ids, anchor});
    }

    // The event is sent synchronously, so the menu has to open without blocking until it closes.
    // Close it before calling this again: the wait ends at any active popup, and an old menu would
    // be returned as the new one. Null means no such item or no menu.
    QMenu *openMenu(int n)
    {
        DeletedNoteItemView *target = item(n);
        if (!target)
            return nullptr;
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(60, 20),
                                target->mapToGlobal(QPoint(60, 20)));
        QApplication::sendEvent(target, &event);
        if (!processEventsUntil([] { return QApplication::activePopupWidget(); }))
            return nullptr;
        return qobject_cast<QMenu *>(QApplication::activePopupWidget());
    }

    // One millisecond more than the interval, so the last click is out of reach whatever the
    // platform's setting is.
    void advancePastDoubleClick()
    {
        clock.advance(std::chrono::milliseconds(QApplication::doubleClickInterval() + 1));
    }

    // Before the host, so the pane goes before what it refers to.
    ManualClock clock;
    LibrarySelection selection;
    QWidget host;
    QLineEdit *search = nullptr;
    RecentlyDeletedLibraryPane *pane = nullptr;
    // The inputs last given by showWith or removeEntries. Removing entries edits this copy and
    // hands the whole of it to the pane again.
    RecentlyDeletedLibraryPane::Inputs inputs;
    // One inner list for each call, so a test sees how often the action ran as well as the ids and
    // their order.
    QList<QList<QUuid>> restored;
    QList<QList<QUuid>> deleted;
};

TEST_F(RecentlyDeletedLibraryPaneTest, ADoubleClickRestoresThatEntryAloneAndItLeavesThePane)
{
    // The selection starts with three entries to show that the double click restores entry 1 and
    // not the whole selection.
    showWith(4);
    select(paneNotes({0, 1, 2}), paneNote(0));
    doubleClick(1);

    // The first click made it the only selected entry.
    ASSERT_EQ(restored, QList<QList<QUuid>>{paneNoteList({1})});
    EXPECT_EQ(selection.selection(), paneNotes({1}));
    EXPECT_FALSE(item(1));
    EXPECT_TRUE(item(0) && item(2) && item(3));
}

TEST_F(RecentlyDeletedLibraryPaneTest, OnlyTwoQuickPlainClicksOnOneEntryRestore)
{
    showWith(3);
    // The second click comes too late to pair with the first but opens a window of its own, which
    // the third click completes.
    click(0);
    advancePastDoubleClick();
    click(0);
    EXPECT_TRUE(restored.isEmpty()) << "two slow clicks are two plain clicks";
    click(0);
    EXPECT_EQ(restored, QList<QList<QUuid>>{paneNoteList({0})})
        << "the second slow click started a new window";
    restored.clear();

    // Entry 0 left the pane when it was restored, so the rest uses entries 1 and 2.
    click(1);
    click(2);
    EXPECT_TRUE(restored.isEmpty()) << "quick clicks on two entries";
    EXPECT_EQ(selection.selection(), paneNotes({2}));
    EXPECT_EQ(selection.anchor(), paneNote(2));

    // A Ctrl-click forgets the last plain click.
    click(2, Qt::ControlModifier);
    // The clock hasn't moved since the earlier plain click on entry 2, so this one would restore
    // it if the Ctrl-click between them had not reset the pair. The Ctrl-click deselected the
    // entry and this click selects it again.
    click(2);
    EXPECT_TRUE(restored.isEmpty());
    EXPECT_EQ(selection.selection(), paneNotes({2}));
}

TEST_F(RecentlyDeletedLibraryPaneTest, AClickBeforeLeavingThePaneMakesNoDoubleClickAfterComingBack)
{
    showWith(2);
    // The clock is not advanced in this test, so it must be the hiding or showing that ends the
    // window, not the time.
    click(0);
    // Another section shown and Recently Deleted again, within the double-click interval.
    pane->hide();
    pane->show();
    click(0);
    EXPECT_TRUE(restored.isEmpty());
    EXPECT_EQ(selection.selection(), paneNotes({0}));
    click(0);
    EXPECT_EQ(restored, QList<QList<QUuid>>{paneNoteList({0})}) << "quick clicks after it still do";
}

TEST_F(RecentlyDeletedLibraryPaneTest, InSelectModeEveryClickTogglesAndNoneRestores)
{
    showWith(3, LibraryViewMode::cards, true);
    select(paneNotes({2}), paneNote(2));
    // From {2}, this click adds 0, and the next two take it out and put it back. They are quick
    // clicks on one entry, which would restore it outside select mode.
    click(0);
    EXPECT_EQ(selection.selection(), paneNotes({0, 2}));
    click(0);
    click(0);
    click(1, Qt::ShiftModifier);
    EXPECT_TRUE(restored.isEmpty());
    EXPECT_EQ(selection.selection(), paneNotes({0, 1, 2}));
    // A Shift range from 0 to 1 would select the same entries but leave the anchor at 0. An anchor
    // at 1 shows that the click toggled instead.
    EXPECT_EQ(selection.anchor(), paneNote(1));
}

TEST_F(RecentlyDeletedLibraryPaneTest, CtrlClickTogglesAndAnchorsAndShowsTheSelectedState)
{
    showWith(3);
    select(paneNotes({0, 1}), paneNote(0));
    click(1, Qt::ControlModifier);
    EXPECT_EQ(selection.selection(), paneNotes({0}));
    EXPECT_EQ(selection.anchor(), paneNote(1)) << "a deselected entry still anchors";
    // The anchor is at 1 by now, so a Shift range would have brought 1 back and given {0, 1, 2}.
    click(2, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(selection.selection(), paneNotes({0, 2})) << "Ctrl wins over Shift";

    EXPECT_TRUE(item(2)->inputs().isSelected);
    EXPECT_FALSE(item(1)->inputs().isSelected);
    // Screen readers get the state from the accessible interface, so it is checked apart from the
    // item's inputs.
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(item(2));
    ASSERT_TRUE(accessible);
    EXPECT_TRUE(accessible->state().selected);
    EXPECT_FALSE(QAccessible::queryAccessibleInterface(item(1))->state().selected);
}

TEST_F(RecentlyDeletedLibraryPaneTest, ShiftClickAddsFromTheAnchorOrAnchorsWhereThereIsNone)
{
    struct Case
    {
        const char *name;
        QSet<QUuid> selected;
        std::optional<QUuid> anchor;
        int clicked;
        QSet<QUuid> expected;
        QUuid expectedAnchor;
    };
    // Each row sets its own selection and anchor, so the rows don't depend on one another. A range
    // adds to what is selected and keeps its anchor: from 3 up to 1 it adds 1, 2 and 3 beside 5.
    // An anchor that isn't listed counts as none, so the clicked entry is added alone and becomes
    // the anchor.
    const Case cases[] = {
        {"no anchor", paneNotes({3}), std::nullopt, 1, paneNotes({1, 3}), paneNote(1)},
        {"then a range from the new anchor", paneNotes({1, 3}), paneNote(1), 4,
         paneNotes({1, 2, 3, 4}), paneNote(1)},
        {"range upwards, beside a selection elsewhere", paneNotes({5}), paneNote(3), 1,
         paneNotes({1, 2, 3, 5}), paneNote(3)},
        {"anchor left the list", paneNotes({0}), paneHiddenNote, 2, paneNotes({0, 2}), paneNote(2)},
    };
    showWith(6, LibraryViewMode::list);
    for (const Case &c : cases) {
        select(c.selected, c.anchor);
        click(c.clicked, Qt::ShiftModifier);
        EXPECT_EQ(selection.selection(), c.expected) << c.name;
        EXPECT_EQ(selection.anchor(), c.expectedAnchor) << c.name;
    }
    EXPECT_TRUE(restored.isEmpty());
}

TEST_F(RecentlyDeletedLibraryPaneTest, TheContextMenuActsOnTheSelectedEntriesShownOrOnItsOwnAlone)
{
    showWith(4);
    select(paneNotes({0, 2}) + QSet<QUuid>{paneHiddenNote}, paneNote(2));

    // Entry 1 isn't selected, so its menu acts on it alone. Restoring it leaves 0, 2 and 3 for the
    // second menu.
    QMenu *menu = openMenu(1);
    ASSERT_TRUE(menu);
    EXPECT_EQ(menuItemTitles(*menu),
              (QStringList{u"Restore"_qs, u"-"_qs, u"Delete Permanently"_qs}));
    menuActionAt(*menu, {u"Restore"_qs})->trigger();
    menu->close();
    EXPECT_EQ(restored, QList<QList<QUuid>>{paneNoteList({1})}) << "an unselected entry alone";
    EXPECT_EQ(selection.selection(), paneNotes({0, 2}) + QSet<QUuid>{paneHiddenNote})
        << "opening the menu keeps the selection";

    // One of several selected: those shown, in display order; the hidden one is left out.
    menu = openMenu(2);
    ASSERT_TRUE(menu);
    menuActionAt(*menu, {u"Delete Permanently"_qs})->trigger();
    menu->close();
    EXPECT_EQ(deleted, QList<QList<QUuid>>{paneNoteList({0, 2})});
}

TEST_F(RecentlyDeletedLibraryPaneTest, AnEntrysButtonsActOnItAloneInBothPresentations)
{
    for (const LibraryViewMode mode : {LibraryViewMode::cards, LibraryViewMode::list}) {
        restored.clear();
        deleted.clear();
        showWith(3, mode);
        select(paneNotes({0, 1, 2}), paneNote(0));
        // Delete goes first because the fixture's delete action leaves the entry in place. After a
        // restore item(1) would be null.
        QTest::mouseClick(&item(1)->deleteButton(), Qt::LeftButton);
        QTest::mouseClick(&item(1)->restoreButton(), Qt::LeftButton);
        EXPECT_EQ(deleted, QList<QList<QUuid>>{paneNoteList({1})});
        EXPECT_EQ(restored, QList<QList<QUuid>>{paneNoteList({1})});
        EXPECT_EQ(selection.selection(), paneNotes({0, 1, 2}));
    }
}

TEST_F(RecentlyDeletedLibraryPaneTest, AClickOnTheEmptyAreaClearsTheSelectionAndTheLastClick)
{
    for (const LibraryViewMode mode : {LibraryViewMode::cards, LibraryViewMode::list}) {
        restored.clear();
        // The clock stands still between rounds, so without this the first click on entry 0 would
        // pair with the last one before and restore it.
        advancePastDoubleClick(); // the last click of the round before
        showWith(2, mode);
        auto *background = pane->findChild<RecentlyDeletedPaneBackground *>();
        ASSERT_TRUE(background);
        click(0);
        // Near the bottom edge, well below the two entries.
        QTest::mouseClick(background, Qt::LeftButton, {},
                          QPoint(background->width() / 2, background->height() - 5));
        EXPECT_TRUE(selection.selection().isEmpty());
        EXPECT_FALSE(selection.anchor());
        click(0);
        EXPECT_TRUE(restored.isEmpty()) << "the background click ended the double-click window";
    }
}

TEST_F(RecentlyDeletedLibraryPaneTest, CtrlAExactlySelectsEveryEntryWhileNoTextFieldHasTheKeyboard)
{
    showWith(4);
    select(paneNotes({1}), paneNote(1));
    // Ctrl+A has to match exactly; with Shift or Alt added it leaves the selection alone.
    for (const Qt::KeyboardModifiers extra : {Qt::ShiftModifier, Qt::AltModifier}) {
        QTest::keyClick(pane, Qt::Key_A, Qt::ControlModifier | extra);
        EXPECT_EQ(selection.selection(), paneNotes({1}));
    }

    search->setFocus();
    ASSERT_TRUE(processEventsUntil([&] { return search->hasFocus(); }));
    search->setText(u"plan"_qs);
    QTest::keyClick(search, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(selection.selection(), paneNotes({1}));
    EXPECT_EQ(search->selectedText(), u"plan"_qs) << "the field keeps its own Select All";

    pane->setFocus();
    QTest::keyClick(pane, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(selection.selection(), paneNotes({0, 1, 2, 3}));
    // Selecting everything moves the anchor from 1 to the last entry.
    EXPECT_EQ(selection.anchor(), paneNote(3));

    // With nothing listed the keys go on to the window.
    pane->setInputs({});
    // Built by hand so that its accepted flag can be read afterwards. Qt passes an ignored key
    // event on to the parent widgets, so a flag still unset means that neither the pane nor the
    // host took it.
    QKeyEvent all(QEvent::KeyPress, Qt::Key_A, Qt::ControlModifier, u"a"_qs);
    QApplication::sendEvent(pane, &all);
    EXPECT_FALSE(all.isAccepted());
}

TEST_F(RecentlyDeletedLibraryPaneTest, ThePaneLeavesTheKeyboardToAFocusedTextFieldAsItShows)
{
    host.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
    // With no text field focused, the pane takes the keyboard when shown. This is the opposite
    // case to the one tested below.
    ASSERT_TRUE(processEventsUntil([&] { return pane->hasFocus(); }));
    pane->hide();
    search->setFocus();
    ASSERT_TRUE(processEventsUntil([&] { return search->hasFocus(); }));
    pane->setInputs({paneEntries(2), LibraryViewMode::cards, false, false});
    pane->show();
    bool turnPassed = false;
    // The check waits for a turn posted after show(), so that a focus request queued by showing
    // has had its chance to run. Checked at once, the test could pass too early.
    Scheduler::main().post(&host, [&] { turnPassed = true; });
    ASSERT_TRUE(processEventsUntil([&] { return turnPassed; }));
    EXPECT_TRUE(search->hasFocus());
}

TEST_F(RecentlyDeletedLibraryPaneTest, ListAndGraphModesShowRowsWithRulesBetweenThem)
{
    for (const LibraryViewMode mode : {LibraryViewMode::list, LibraryViewMode::graph}) {
        showWith(3, mode);
        ASSERT_EQ(shown<DeletedNoteRow>(), 3);
        EXPECT_EQ(shown<DeletedNoteCard>(), 0);
        // Rows keep 18 pixels from either side, hence the 36, and start 10 below the top.
        EXPECT_EQ(item(0)->geometry(), QRect(18, 10, pane->width() - 36, 54));
        const QList<QRect> dividers =
            pane->findChild<RecentlyDeletedPaneBackground *>()->dividers();
        ASSERT_EQ(dividers.size(), 2) << "none below the last row";
        // The rule is indented by 54 from the row's left edge, so it starts at x = 72.
        EXPECT_EQ(dividers[0].left(), 18 + 54);
        // QRect::bottom() is the last row of pixels inside: 10 + 54 - 1 = 63. The rule therefore
        // starts at 64, and the next entry right after it, with no gap or overlap.
        EXPECT_EQ(dividers[0].top(), item(0)->geometry().bottom() + 1);
        EXPECT_EQ(item(1)->geometry().top(), dividers[0].bottom() + 1);
    }

    showWith(5, LibraryViewMode::cards);
    ASSERT_EQ(shown<DeletedNoteCard>(), 5);
    EXPECT_EQ(shown<DeletedNoteRow>(), 0);
    // 1000 wide: four columns of 228 from the 20 pt inset; the fifth card starts a new row.
    EXPECT_EQ(item(0)->geometry().topLeft(), QPoint(20, 18));
    // The insets leave 1000 - 2 * 20 = 960; three gaps of 16 leave 912 for four cards, 228 each.
    EXPECT_EQ(item(0)->width(), 228);
    EXPECT_EQ(item(1)->x(), 20 + 228 + 16);
    EXPECT_EQ(item(4)->geometry().topLeft(), QPoint(20, 18 + item(0)->height() + 16));
}
