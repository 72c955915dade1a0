/*
 * Drives the Stacks pane with simulated clicks, keys, focus requests and note picks, then reads
 * the outcome from the pane's state, the catalogue, the undo stack and the live desktop. Each test
 * begins with launchTripAndWork(), which starts the desktop and fills the catalogue, and then
 * shows a pane; two tests build the pane themselves, one to put it inside a window and one to keep
 * it hidden at first. Delays are passed by advancing the scheduler, while processEventsUntil()
 * waits for work that comes through the event loop. A second fixture inherits the first and adds
 * helpers for the note picker sheet.
 */
#include "LibraryStacksPaneFixture.h"
#include "library/stacks/LibraryStackRenameField.h"
#include "library/stacks/LibraryStacksPaneInteraction.h"
#include "model/stacks/saved/SavedStackLibrary.h"
#include "stacks/library/SavedStackCatalogue.h"
#include "stacks/peek/PeekController.h"

#include <QtGui/QContextMenuEvent>
#include <QtGui/QShortcut>
#include <QtGui/QStyleHints>
#include <QtGui/QUndoStack>
#include <QtTest/QTest>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenu>

// Clicks, keys, captions, renaming, opening and the focus request of the Stacks pane, over the
// real stack controller and notes store.
class LibraryStacksPaneSelectionTest : public LibraryStacksPaneFixture
{
protected:
    // Library stacks "Trip" (notes 0-2) and "Work" (3-4), and a saved copy of notes 0 and 5.
    void launchTripAndWork()
    {
        // Note 5 stays outside both library stacks, so the saved copy overlaps Trip in note 0 and
        // the picker tests have a note that no library stack holds.
        for (int i = 0; i < 6; ++i)
            notes.append(closedNote(QStringLiteral("Note %1").arg(i)));
        launch(notes);
        trip = namedEntry({notes[0].id, notes[1].id, notes[2].id}, QStringLiteral("Trip"));
        work = namedEntry({notes[3].id, notes[4].id}, QStringLiteral("Work"));
        saved = namedEntry({notes[0].id, notes[5].id}, QStringLiteral("Copy"));
        // Library stacks go in as entries and saved copies as bookmarks. The two lists are
        // independent, so note 0 can be in Trip and in Copy at once.
        savedStacks().setEntries({trip, work});
        savedStacks().setBookmarks({saved});
    }

    // The card pointer is dereferenced unchecked: the pane must exist and its grid must have a
    // card for this stack.
    LibraryStackCard &card(const QUuid &stackID) { return *pane->grid()->card(stackID); }
    LibraryStackRenameField &renameField(const QUuid &stackID)
    {
        return *card(stackID).findChild<LibraryStackRenameField *>();
    }
    // Found by object name because a card holds more than one QLabel, the count line being
    // another.
    QLabel &title(const QUuid &stackID)
    {
        return *card(stackID).findChild<QLabel *>(QStringLiteral("stackCardTitle"));
    }
    // Reads the catalogue and not the card, so it tells whether a rename was really stored. The
    // entry must exist; one without a name gives an empty string.
    QString nameOf(const QUuid &stackID)
    {
        return savedStacks().entryWithID(stackID)->name.value_or(QString());
    }
    // Whether the library stack's windows came onto the desktop.
    bool opensOnDesktop(const QUuid &stackID)
    {
        // Waits at most 40 turns of 0.1 s, which is 4 s of scheduler time, and stops at the first
        // turn that finds the stack live. Each turn also runs the event loop, since opening may
        // need both timers and posted events.
        for (int turn = 0; turn < 40 && !isStackLive(stackID); ++turn) {
            scheduler.advanceSeconds(0.1);
            QCoreApplication::processEvents();
        }
        return isStackLive(stackID);
    }

    QList<NoteRecord> notes;
    Entry trip, work, saved;
};

TEST_F(LibraryStacksPaneSelectionTest, TheCountLineTellsHowTheStackShows)
{
    launchTripAndWork();
    QList<QUuid> five;
    for (int i = 0; i < 5; ++i)
        five.append(notes[i].id);
    const Entry big = namedEntry(five, QStringLiteral("Big"));
    // Replaces Trip and Work, so notes 0-4 belong to Big alone among the library stacks.
    savedStacks().setEntries({big});
    showPane();
    // Writes all five notes on each call, closing those from count on, so a case does not inherit
    // open notes from the one before. With count 2, notes 0 and 1 are open and 2-4 closed.
    const auto openFirst = [&](int count) {
        for (int i = 0; i < 5; ++i)
            store->updateNote(notes[i].id, false,
                              [&](NoteRecord &record) { record.isOpen = i < count; });
    };
    struct Case
    {
        int open;
        QString status;
    };
    // The two ends of the range get a word and anything between them a count: 5 of 5 reads "Open"
    // and 0 of 5 "Closed".
    for (const Case &c : {Case{2, QStringLiteral("2 of 5 notes open")},
                          Case{5, QStringLiteral("Open")}, Case{0, QStringLiteral("Closed")}}) {
        openFirst(c.open);
        EXPECT_EQ(state().statusText(big), c.status) << c.open;
    }
    EXPECT_EQ(state().statusText(saved), u"Saved") << "whatever its notes";
    openFirst(4);
    Entry withMissing = big;
    // Note 4 is the closed one, and an id unknown to the store takes its place. Four notes are
    // open and the total must stay 5; leaving the missing note out would make it 4 of 4 and read
    // "Open".
    withMissing.orderedNoteIDs[4] = QUuid::createUuid();
    EXPECT_EQ(state().statusText(withMissing), u"4 of 5 notes open") << "missing notes count";
    EXPECT_EQ(card(big.id).findChild<QLabel *>(QStringLiteral("stackCardCountLine"))->text(),
              u"5 notes · Closed")
        << "the card shows what the catalogue had when it was last listed";

    // Being live does not change the caption by itself: notes 0-3 are still open from
    // openFirst(4), so the count stands until a peek or a collapse overrides it.
    registerLiveStack(big.id, five);
    EXPECT_EQ(state().statusText(big), u"4 of 5 notes open") << "a stack showing plainly";
    peekController().changeWholeStackPeek(
        [&](PeekController::WholeStackPeeks &peeks) { peeks[big.id].isPeekedOut = true; });
    EXPECT_EQ(state().statusText(big), u"Hidden");
    // The peek set above is still on, so this also fixes the precedence: collapsed wins over
    // peeked out, and peeked out wins over the count.
    setLiveStackCollapsed(big.id, true);
    EXPECT_EQ(state().statusText(big), u"In Spring") << "even with its notes open";
}

TEST_F(LibraryStacksPaneSelectionTest, ASecondPlainClickOnTheSelectedCardOpensIt)
{
    launchTripAndWork();
    showPane();
    // Pairs that never open: each second click is a new first click.
    state().handleCardTap(trip.id, {});
    // No scheduler time passes between these two taps, so it is the change of card that keeps them
    // from counting as a pair.
    state().handleCardTap(work.id, {});
    EXPECT_EQ(state().selection(), work.id);
    EXPECT_EQ(state().lastCardTap()->id, work.id);
    // The style hint is in milliseconds and the scheduler takes seconds. An interval of 400 ms
    // gives 0.45 s, just past the limit.
    scheduler.advanceSeconds(QGuiApplication::styleHints()->mouseDoubleClickInterval() / 1000.0 +
                             0.05);
    state().handleCardTap(work.id, {});
    // Here and below, a tap still on record is the sign that the click counted as a first one and
    // did not complete a pair.
    EXPECT_TRUE(state().lastCardTap()) << "too late for a double-click";
    // The modified click wipes the record, so the plain click after it has nothing to pair with,
    // although it lands on the same card.
    state().handleCardTap(trip.id, Qt::ControlModifier);
    EXPECT_EQ(state().lastCardTap(), std::nullopt) << "a Ctrl-click only selects";
    state().handleCardTap(trip.id, {});
    EXPECT_TRUE(state().lastCardTap());
    // The tap above was made under an empty search. The name Trip still matches "T", and the next
    // tap comes with no delay, so without the search check it would open the stack.
    pane->setInputs({.search = QStringLiteral("T")});
    state().handleCardTap(trip.id, {});
    EXPECT_TRUE(state().lastCardTap()) << "the search changed between the clicks";
    // A focus request moves the selection without any tap. The next tap on Trip therefore meets a
    // card that is no longer the selected one.
    savedStacks().setFocusRequest(work.id);
    EXPECT_EQ(state().selection(), work.id);
    pane->setInputs({});
    state().handleCardTap(trip.id, {});
    EXPECT_TRUE(state().lastCardTap()) << "the selection moved between the clicks";
    EXPECT_FALSE(isStackLive(trip.id));

    // A real double-click on a card that was not selected: press, release, press and
    // double-click, release.
    state().clearStackSelection();
    // The point clicked below has to miss the title, because a plain click there starts a rename.
    LibraryStackCard *tripCard = pane->grid()->card(trip.id);
    QTest::mouseClick(tripCard, Qt::LeftButton, {}, QPoint(100, 60));
    EXPECT_EQ(state().selection(), trip.id);
    QTest::mouseDClick(tripCard, Qt::LeftButton, {}, QPoint(100, 60));
    QTest::mouseRelease(tripCard, Qt::LeftButton, {}, QPoint(100, 60));
    EXPECT_TRUE(opensOnDesktop(trip.id));
}

TEST_F(LibraryStacksPaneSelectionTest, KeysRenameClearAndOpenUnlessATextFieldHasThem)
{
    launchTripAndWork();
    QWidget window;
    // The two shortcuts belong to the surrounding window and show which keys get past the pane:
    // Ctrl+A must be stopped there, while Ctrl+Shift+A must still reach its shortcut.
    QShortcut selectAll(QKeySequence(Qt::CTRL | Qt::Key_A), &window);
    QShortcut otherSelectAll(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_A), &window);
    int selectAlls = 0, otherSelectAlls = 0;
    QObject::connect(&selectAll, &QShortcut::activated, [&] { ++selectAlls; });
    QObject::connect(&otherSelectAll, &QShortcut::activated, [&] { ++otherSelectAlls; });
    // Here the pane has a parent widget as well as the unique_ptr, which is why the test ends by
    // resetting it.
    pane = std::make_unique<LibraryStacksPane>(desktop->room<NotesForLibrary>(), &undo, &window);
    window.resize(900, 700);
    window.show();
    window.activateWindow();
    // Keyboard focus and window shortcuts work only in an active window, so nothing below is
    // meaningful before this.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QShortcut &open = *pane->findChild<LibraryStacksPaneInteraction *>()->openShortcut();
    LibraryStacksGrid &grid = *pane->grid();

    EXPECT_FALSE(open.isEnabled()) << "nothing selected";
    QTest::keyClick(&grid, Qt::Key_Escape);
    // keyAction() gives back something callable, or an empty value when the pane leaves the key to
    // others. The last argument says whether a text field has the keyboard.
    EXPECT_FALSE(state().keyAction(Qt::Key_Escape, {}, false)) << "passed on with no selection";
    state().selectStack(trip.id);
    EXPECT_TRUE(open.isEnabled());
    QTest::keyClick(&grid, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(&grid, Qt::Key_A, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(selectAlls, 0) << "Ctrl+A is the pane's and does nothing";
    EXPECT_EQ(otherSelectAlls, 1);

    QTest::keyClick(&grid, Qt::Key_F2);
    ASSERT_EQ(state().editing(), trip.id);
    EXPECT_FALSE(open.isEnabled()) << "not while renaming";
    // The reference is used through the later renames too, so the test relies on the card keeping
    // one field and showing it again each time.
    LibraryStackRenameField &field = renameField(trip.id);
    // The field gets the keyboard by way of the event loop. Keys sent to it earlier would not
    // match what a user can do.
    EXPECT_TRUE(processEventsUntil([&] { return field.hasFocus(); }));
    EXPECT_EQ(field.text(), u"Trip");
    EXPECT_FALSE(title(trip.id).isVisibleTo(&card(trip.id)));
    QTest::keyClick(&field, Qt::Key_F2);
    EXPECT_EQ(field.text(), u"Trip") << "F2 in the field starts nothing";
    // Selecting the old text first makes the typed name replace it instead of being added to it.
    field.selectAll();
    QTest::keyClicks(&field, QStringLiteral("Holiday"));
    QTest::keyClick(&field, Qt::Key_Return);
    EXPECT_EQ(nameOf(trip.id), u"Holiday");
    // The whole rename is one undo step, however many keys were typed.
    EXPECT_EQ(undo.count(), 1);
    EXPECT_EQ(undo.undoText(), u"Rename Stack");
    EXPECT_EQ(state().editing(), std::nullopt) << "the Return that committed starts no rename";
    EXPECT_FALSE(field.isVisibleTo(&card(trip.id)));
    // The keyboard has to return to the grid once the field is hidden, or the next key on the pane
    // would go nowhere.
    EXPECT_TRUE(grid.hasFocus());

    // Return on the pane renames too; Escape in the field drops the draft, even as the field
    // loses the keyboard on its way out.
    QTest::keyClick(&grid, Qt::Key_Return);
    ASSERT_EQ(state().editing(), trip.id);
    field.selectAll();
    QTest::keyClicks(&field, QStringLiteral("Dropped"));
    QTest::keyClick(&field, Qt::Key_Escape);
    EXPECT_EQ(state().editing(), std::nullopt);
    EXPECT_EQ(nameOf(trip.id), u"Holiday");
    // A dropped draft pushes no undo step, so the count is still 1 from the first rename.
    EXPECT_EQ(undo.count(), 1);
    EXPECT_EQ(state().selection(), trip.id) << "Escape in the field keeps the selection";
    EXPECT_TRUE(grid.hasFocus());

    // Losing the keyboard to another control commits.
    QTest::keyClick(&grid, Qt::Key_F2);
    field.selectAll();
    QTest::keyClicks(&field, QStringLiteral("Away"));
    // Moving the focus takes the keyboard from the field without Return or Escape, and that alone
    // must store the draft.
    grid.setFocus(Qt::MouseFocusReason);
    EXPECT_EQ(nameOf(trip.id), u"Away");

    // No rename is running now, so this Escape reaches the selection. During a rename it would
    // have ended the rename and left the selection alone.
    QTest::keyClick(&grid, Qt::Key_Escape);
    EXPECT_EQ(state().selection(), std::nullopt);
    state().selectStack(trip.id);
    // Ctrl+O goes through the open shortcut, which is enabled because a stack is selected and
    // nothing is being renamed.
    QTest::keyClick(&grid, Qt::Key_O, Qt::ControlModifier);
    EXPECT_TRUE(opensOnDesktop(trip.id));
    // The window is a local and would delete its child pane on leaving the test, and the fixture's
    // pointer would then delete it again. Resetting first takes the pane out of the window.
    pane.reset();
}

TEST_F(LibraryStacksPaneSelectionTest, WhichKeysThePaneTakes)
{
    launchTripAndWork();
    showPane();
    struct Case
    {
        const char *what;
        int key;
        Qt::KeyboardModifiers modifiers;
        bool textHasFocus;
        // Whether keyAction() returns something to run. False means the key passes on to whoever
        // comes next.
        bool taken;
    };
    // The result is only turned into a bool and not called, so no case changes the selection or
    // starts a rename for the cases after it.
    const auto check = [&](std::initializer_list<Case> cases) {
        for (const Case &c : cases)
            EXPECT_EQ(bool(state().keyAction(c.key, c.modifiers, c.textHasFocus)), c.taken)
                << c.what;
    };
    check({{"Ctrl+A", Qt::Key_A, Qt::ControlModifier, false, true},
           {"Ctrl+Shift+A", Qt::Key_A, Qt::ControlModifier | Qt::ShiftModifier, false, false},
           {"Ctrl+A in a text field", Qt::Key_A, Qt::ControlModifier, true, false},
           {"F2 without a selection", Qt::Key_F2, {}, false, false},
           {"Return without a selection", Qt::Key_Return, {}, false, false}});
    state().selectStack(trip.id);
    // F2 is taken even with Shift held, unlike Ctrl+A above, where the extra Shift makes it
    // another key.
    check({{"F2", Qt::Key_F2, Qt::ShiftModifier, false, true},
           {"Return", Qt::Key_Return, {}, false, true},
           {"F2 in a text field", Qt::Key_F2, {}, true, false},
           {"Escape in a text field", Qt::Key_Escape, {}, true, false},
           {"Escape", Qt::Key_Escape, {}, false, true}});
    state().beginRename(trip);
    state().setDraft(QStringLiteral("Dropped"));
    // The pane refuses Return here although no text field has the keyboard; taking it would start
    // a rename on top of the running one.
    check({{"Return while renaming", Qt::Key_Return, {}, false, false}});
    // Escape on the pane while the field has lost the keyboard drops the rename too.
    state().keyAction(Qt::Key_Escape, {}, false)();
    // The action returned for Escape was called at once. It ends the rename first and keeps the
    // selection; a further Escape would be needed to clear that.
    EXPECT_EQ(state().editing(), std::nullopt);
    EXPECT_EQ(nameOf(trip.id), u"Trip");
    EXPECT_EQ(state().selection(), trip.id);
}

TEST_F(LibraryStacksPaneSelectionTest, AClickOnATitleRenamesAndAModifiedOneOnlySelects)
{
    launchTripAndWork();
    showPane();
    const auto clickTitle = [&](const QUuid &stackID, Qt::KeyboardModifiers modifiers = {}) {
        QLabel &label = title(stackID);
        // The click is sent to the card itself, at the middle of the title's rectangle, so the
        // card has to work out from the position that the title was hit.
        QTest::mouseClick(&card(stackID), Qt::LeftButton, modifiers, label.geometry().center());
    };
    clickTitle(work.id, Qt::ShiftModifier);
    EXPECT_EQ(state().selection(), work.id);
    EXPECT_EQ(state().editing(), std::nullopt);
    clickTitle(trip.id);
    ASSERT_EQ(state().editing(), trip.id) << "unselected before, renamed at once";
    // Stands in for typing: the draft lives in the pane's state until it is committed or dropped.
    state().setDraft(QStringLiteral("Holiday"));
    // The order matters: Trip's draft has to be stored before the rename of Work takes over the
    // single editing slot.
    clickTitle(work.id);
    EXPECT_EQ(nameOf(trip.id), u"Holiday") << "the first rename is committed";
    EXPECT_EQ(state().editing(), work.id);

    // A rename whose stack leaves the list is dropped.
    state().setDraft(QStringLiteral("Gone"));
    // Trip is called Holiday by now and stays listed, while Work, the stack being renamed, drops
    // out. Its draft, selection and keyboard target go with it, and the name stays as it was.
    pane->setInputs({.search = QStringLiteral("Holiday")});
    EXPECT_EQ(state().editing(), std::nullopt);
    EXPECT_EQ(state().selection(), std::nullopt);
    EXPECT_EQ(state().keyboardTarget(), std::nullopt);
    EXPECT_EQ(nameOf(work.id), u"Work");
}

TEST_F(LibraryStacksPaneSelectionTest, ASavedStackThatTakesNotesFromOthersAsksFirst)
{
    launchTripAndWork();
    showPane();
    // Opening Copy would take note 0 away from Trip, so the request is parked as the pending
    // bookmark until the alert is answered.
    state().openStack(saved.id);
    ASSERT_EQ(state().pendingBookmark(), saved.id) << "note 0 sits in Trip";
    QMessageBox *confirmation = nullptr;
    ASSERT_TRUE(processEventsUntil(
        [&] { return (confirmation = shownAlert(QStringLiteral("openSavedStackConfirmation"))); }));
    EXPECT_EQ(confirmation->text(), u"Open Saved Stack?");
    EXPECT_EQ(confirmation->informativeText(),
              u"Notes already in another stack will move to this stack.");
    // The escape button is the way out without a change: the pending bookmark is cleared and the
    // library still has its two stacks.
    confirmation->escapeButton()->click();
    EXPECT_EQ(state().pendingBookmark(), std::nullopt);
    EXPECT_EQ(savedStacks().entries().size(), 2);

    state().openStack(saved.id);
    answerAlert(QStringLiteral("openSavedStackConfirmation"), QStringLiteral("Open Stack"));
    // Confirming adds the saved stack as a third library entry. Note 0 moves into it, which leaves
    // Trip with notes 1 and 2.
    EXPECT_TRUE(processEventsUntil([&] { return savedStacks().entries().size() == 3; }));
    EXPECT_EQ(membersOf(trip.id), (QList<QUuid>{notes[1].id, notes[2].id}));
    EXPECT_EQ(undo.undoText(), u"Open Saved Stack");

    // A copy of exactly a library stack's notes opens that stack without asking.
    savedStacks().setBookmarks({namedEntry(work.orderedNoteIDs, QStringLiteral("W"))});
    // The id passed is the bookmark's, yet it is Work that comes onto the desktop: both list
    // exactly notes 3 and 4, so no note has to move and there is nothing to ask.
    state().openStack(savedStacks().bookmarks().front().id);
    EXPECT_EQ(state().pendingBookmark(), std::nullopt);
    EXPECT_TRUE(opensOnDesktop(work.id));
}

TEST_F(LibraryStacksPaneSelectionTest, AStackThatCannotOpenSaysWhyInOneAlert)
{
    launchTripAndWork();
    // Both ids are made up on the spot, so the store has no note for either and the stack has
    // nothing to show.
    const Entry ghost = namedEntry({QUuid::createUuid(), QUuid::createUuid()}, QStringLiteral("G"));
    savedStacks().setEntries({trip, work, ghost});
    showPane();
    state().openStack(ghost.id);
    ASSERT_TRUE(
        processEventsUntil([] { return shownAlert(QStringLiteral("stackUpdateErrorAlert")); }));
    EXPECT_EQ(shownAlert(QStringLiteral("stackUpdateErrorAlert"))->text(),
              u"Stack could not be updated");
    EXPECT_TRUE(shownAlert(QStringLiteral("stackUpdateErrorAlert"))->windowModality() ==
                Qt::WindowModal);
    // answerAlert() presses the button and returns the text compared here. The heading and
    // modality are read above because OK closes the alert.
    EXPECT_EQ(answerAlert(QStringLiteral("stackUpdateErrorAlert"), QStringLiteral("OK")),
              u"Some notes are unavailable. Wait for them to finish loading and try again.");
    EXPECT_EQ(state().errorMessage(), std::nullopt) << "OK clears it";
    EXPECT_FALSE(isStackLive(ghost.id));
}

TEST_F(LibraryStacksPaneSelectionTest, TheFocusRequestIsTakenOnceSoTheNextLibraryStartsPlain)
{
    launchTripAndWork();
    SavedStackLibrary &catalog = savedStacks();
    // Set before the pane exists, so the pane has to pick up a waiting request and not just later
    // changes.
    catalog.setFocusRequest(work.id);
    showPane();
    EXPECT_EQ(state().selection(), work.id) << "the request that brought the library here";
    EXPECT_EQ(state().keyboardTarget(), work.id);
    // The library window hears the same request after the pane did.
    QObject window;
    std::optional<QUuid> heard;
    // The observer is called during registration with the current request. The pane has used that
    // request already but must not clear it until a later turn of the event loop, or this window
    // would hear nothing.
    savedStackCatalogue().observeSavedStackFocusRequest(
        &window, [&](const std::optional<QUuid> &stackID) { heard = stackID; });
    EXPECT_EQ(heard, work.id);
    ASSERT_TRUE(processEventsUntil([&] { return !catalog.focusRequest(); }));

    QObject nextWindow;
    // Starts with a random id, so the empty value checked below can only have come from a call to
    // the observer.
    std::optional<QUuid> heardNext = QUuid::createUuid();
    savedStackCatalogue().observeSavedStackFocusRequest(
        &nextWindow, [&](const std::optional<QUuid> &stackID) { heardNext = stackID; });
    EXPECT_EQ(heardNext, std::nullopt) << "a second library open does not go to Stacks again";

    // Heard live, and by a window listening before the pane.
    catalog.setFocusRequest(trip.id);
    EXPECT_EQ(heardNext, trip.id);
    EXPECT_EQ(state().selection(), trip.id);
    EXPECT_TRUE(processEventsUntil([&] { return !catalog.focusRequest(); }));
    // A request for a stack the library lacks stays for whoever can use it.
    const QUuid unknown = QUuid::createUuid();
    // The pane clears a request once it has selected the stack. It cannot do so for an unknown id,
    // so the request stays and the selection does not move.
    catalog.setFocusRequest(unknown);
    QCoreApplication::processEvents();
    EXPECT_EQ(catalog.focusRequest(), unknown);
    EXPECT_EQ(state().selection(), trip.id);
}

// Creating and extending stacks through the note picker.
class LibraryStacksPanePickerTest : public LibraryStacksPaneSelectionTest
{
protected:
    StackLibraryNotePicker *shownPicker()
    {
        StackLibraryNotePicker *picker = nullptr;
        processEventsUntil([&] {
            // The state's picker() is the request, while this one is the sheet on screen, which
            // appears after some turns of the event loop. If it never shows, the result is null or
            // a hidden sheet, so callers check it before use.
            picker = pane->findChild<LibraryStacksPaneInteraction *>()->picker();
            return picker && picker->isVisible();
        });
        return picker;
    }
    void confirm(StackLibraryNotePicker &picker)
    {
        // The sheet may be deleted while it closes. The guarded pointer turns null then, and
        // either a deleted or a hidden sheet counts as gone.
        const QPointer<StackLibraryNotePicker> sheet(&picker);
        picker.confirm();
        ASSERT_TRUE(processEventsUntil([&] { return !sheet || !sheet->isVisible(); }));
    }
};

TEST_F(LibraryStacksPanePickerTest, ARequestWaitsForThePaneAndACancelLeavesNothing)
{
    launchTripAndWork();
    // Built but not shown, so that the request below arrives while the pane is hidden.
    pane = std::make_unique<LibraryStacksPane>(desktop->room<NotesForLibrary>(), &undo);
    pane->resize(900, 700);
    state().requestCreateStack();
    EXPECT_EQ(state().picker(), std::nullopt) << "not while the pane is hidden";
    EXPECT_TRUE(state().isCreateStackRequested());
    // Showing the pane turns the waiting request into a picker request at once, and the flag is
    // cleared so that a later show does not ask again.
    pane->show();
    EXPECT_FALSE(state().isCreateStackRequested());
    ASSERT_TRUE(state().picker());
    // No destination means that the picked notes will make a new stack.
    EXPECT_EQ(state().picker()->destination, std::nullopt);
    EXPECT_TRUE(state().picker()->selected.isEmpty());
    StackLibraryNotePicker *picker = shownPicker();
    ASSERT_TRUE(picker);
    picker->reject();
    EXPECT_TRUE(processEventsUntil([&] { return !state().picker(); }));
    // Picked notes are applied after a short delay, so a second is let go by to show that a
    // cancelled sheet has none on the way.
    scheduler.advanceSeconds(1);
    EXPECT_EQ(savedStacks().entries().size(), 2);
    EXPECT_EQ(undo.count(), 0);

    // The menu of the space outside the cards.
    QContextMenuEvent menuRequest(QContextMenuEvent::Mouse, QPoint(5, 5),
                                  pane->mapToGlobal(QPoint(5, 5)));
    // sendEvent() returns before the menu is used, so the menu must open without blocking. The
    // point near the corner lies outside the cards.
    QCoreApplication::sendEvent(pane->grid()->viewport(), &menuRequest);
    QMenu *menu = pane->findChild<QMenu *>(QStringLiteral("stacksPaneMenu"));
    ASSERT_TRUE(menu);
    ASSERT_EQ(menu->actions().size(), 1);
    EXPECT_EQ(menu->actions().front()->text(), u"Create Stack…");
    menu->actions().front()->trigger();
    EXPECT_TRUE(state().picker());
}

TEST_F(LibraryStacksPanePickerTest, PickedNotesMakeASelectedStackOrJoinOneOnceTheSheetHasGone)
{
    launchTripAndWork();
    showPane();
    state().selectStack(trip.id);
    // Work is the destination and note 5 is already picked. Trip is selected beforehand to show
    // that adding to another stack does not move the selection.
    state().setPicker(StackNotePickerRequest::fresh(work.id, {notes[5].id}));
    StackLibraryNotePicker *picker = shownPicker();
    ASSERT_TRUE(picker);
    confirm(*picker);
    EXPECT_TRUE(processEventsUntil([&] { return membersOf(work.id).size() == 3; }));
    EXPECT_EQ(undo.undoText(), u"Move Notes");
    EXPECT_EQ(state().selection(), trip.id) << "adding leaves the selection alone";

    // Note 5 now sits in Work and note 2 in Trip, so the new stack draws from both. Its members
    // keep the order in which they were picked, 5 before 2.
    state().setPicker(StackNotePickerRequest::fresh(std::nullopt, {notes[5].id, notes[2].id}));
    picker = shownPicker();
    ASSERT_TRUE(picker);
    confirm(*picker);
    ASSERT_TRUE(processEventsUntil([&] { return savedStacks().entries().size() == 3; }));
    const QUuid created = savedStacks().entries().back().id;
    EXPECT_EQ(membersOf(created), (QList<QUuid>{notes[5].id, notes[2].id}));
    EXPECT_EQ(state().selection(), created);
    EXPECT_EQ(undo.undoText(), u"Create Stack");

    // Ids from anywhere are bounded; a repeat counts once.
    QList<QUuid> many;
    // 31 ids is one over the limit. None of them exists in the store, so the message also shows
    // that the size is checked before the notes are looked up.
    for (int i = 0; i < 31; ++i)
        many.append(QUuid::createUuid());
    state().applyPickedNotes(StackNotePickerRequest::fresh(), many);
    EXPECT_EQ(state().errorMessage(), u"A stack can contain up to 30 notes.");
    // Cleared so that the next message must come from the next call.
    state().setErrorMessage(std::nullopt);
    // The repeated id leaves one distinct note, which is refused, and no entry is added.
    state().applyPickedNotes(StackNotePickerRequest::fresh(), {notes[0].id, notes[0].id});
    EXPECT_EQ(state().errorMessage(),
              u"Some notes are unavailable. Wait for them to finish loading and try again.");
    EXPECT_EQ(savedStacks().entries().size(), 3);
}

TEST_F(LibraryStacksPanePickerTest, PickedNotesAreAppliedEvenWhenThePaneClosedBeforeTheSheets)
{
    launchTripAndWork();
    showPane();
    QWidget other;
    other.resize(300, 300);
    other.show();
    state().setPicker(StackNotePickerRequest::fresh(std::nullopt, {notes[5].id, notes[2].id}));
    StackLibraryNotePicker *picker = shownPicker();
    ASSERT_TRUE(picker);
    // A sheet over an unrelated window also holds back the picked notes, which are applied once no
    // sheet is up.
    const QPointer<QMessageBox> sheet = showSheetOver(other);
    confirm(*picker);
    scheduler.advanceSeconds(0.12);
    EXPECT_EQ(savedStacks().entries().size(), 2) << "another sheet is still up";

    // The pane goes while the picked notes still wait, so the pending work must not depend on it.
    // The checks after this read the catalogue and the undo stack.
    pane.reset();
    closeSheet(sheet);
    // The same 0.12 s that changed nothing before is now enough, as the last sheet has closed.
    scheduler.advanceSeconds(0.12);
    // Fatal on purpose: with two entries, back() would be Work and the next check would compare
    // the wrong stack.
    ASSERT_EQ(savedStacks().entries().size(), 3);
    EXPECT_EQ(membersOf(savedStacks().entries().back().id),
              (QList<QUuid>{notes[5].id, notes[2].id}));
    EXPECT_EQ(undo.undoText(), u"Create Stack");
}
