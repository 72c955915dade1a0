/*
 * Builds the stack card's context menu and its named accessibility actions, triggers them, and
 * checks the saved stack library, note store, undo stack and pane state afterwards. Tests fill the
 * library and show the pane first, since menuFor and accessibilityNames look the stack up among
 * the listed entries. Menus are filled from the state of the moment, so tests build a new one
 * after a change that should alter its items. Actions that finish through the event loop are
 * awaited with processEventsUntil.
 */
#include "LibraryStacksPaneFixture.h"
#include "library/stacks/LibraryStackMenu.h"
#include "model/note/NoteFolder.h"
#include "model/stacks/saved/SavedStackLibrary.h"
#include "store/NoteStore.h"

#include <QtCore/QTimer>
#include <QtGui/QContextMenuEvent>
#include <QtTest/QSignalSpy>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMenu>

using namespace Qt::StringLiterals;

// The stack card's context menu and named actions, run against the real stack controller.
class LibraryStackMenuTest : public LibraryStacksPaneFixture
{
protected:
    // The menu as the card would show it: item texts, "-" for a divider.
    struct BuiltMenu
    {
        // Owns the menu, so a pointer from item() should not be kept past this object. A call such
        // as menuFor(id).item(text)->trigger() still works, because the temporary lives to the end
        // of the statement.
        std::unique_ptr<QMenu> menu = std::make_unique<QMenu>();
        QStringList texts() const
        {
            QStringList texts;
            for (const QAction *action : menu->actions())
                texts.append(action->isSeparator() ? QStringLiteral("-") : action->text());
            return texts;
        }
        // Finds the first top-level item with exactly this text, including the "…" where there is
        // one. Submenu entries are not searched; they are reached through the menu() of the item
        // returned. A miss records a test failure and gives null.
        QAction *item(const QString &text) const
        {
            for (QAction *action : menu->actions()) {
                if (action->text() == text)
                    return action;
            }
            ADD_FAILURE() << "no item " << text.toStdString();
            return nullptr;
        }
    };

    // Looks the entry up anew by id, so the menu reflects the library's present contents and not
    // the copy a test holds. A stack that is not listed fails the expectation and leaves the menu
    // empty.
    BuiltMenu menuFor(const QUuid &stackID)
    {
        BuiltMenu built;
        const std::optional<Entry> entry = state().listedEntry(stackID);
        EXPECT_TRUE(entry.has_value());
        if (entry)
            LibraryStackMenu::fill(*built.menu, state(), *entry);
        return built;
    }

    // The stack must be listed: the entry is read without a check. Names come back in the order in
    // which the actions are offered.
    QStringList accessibilityNames(const QUuid &stackID)
    {
        QStringList names;
        for (const LibraryRowAction &action :
             LibraryStackMenu::accessibilityActions(state(), *state().listedEntry(stackID)))
            names.append(action.name);
        return names;
    }

    // Answers the New Folder prompt once it shows, whether it blocks or not; the timer goes
    // once it has answered.
    QPointer<QTimer> answerFolderPromptLater(const QString &button, const QString &name)
    {
        // Owned by the pane, so a timer whose prompt never appeared goes away with it.
        auto *timer = new QTimer(pane.get());
        QObject::connect(timer, &QTimer::timeout, timer, [timer, button, name] {
            QMessageBox *box = shownAlert(QStringLiteral("new-folder-prompt"));
            // The prompt is not up yet; the timer keeps running and looks again at the next
            // timeout.
            if (!box)
                return;
            // Stopped before the click, since the click may run further events and a second
            // timeout would answer again.
            timer->stop();
            if (auto *field = box->findChild<QLineEdit *>())
                field->setText(name);
            // The button is matched by its caption, after the name is filled in, so that accepting
            // the prompt finds the text already there.
            for (QAbstractButton *candidate : box->buttons()) {
                if (candidate->text() == button)
                    candidate->click();
            }
            // Deletion turns the returned QPointer null, which is how a caller can tell that the
            // prompt was answered.
            timer->deleteLater();
        });
        // Polling from a timer works in both cases: a prompt that blocks the caller runs an event
        // loop of its own, in which the timer still fires.
        timer->start(10);
        return timer;
    }

    // Keeps the order of the bookmarks, because several tests are about a copy's place in the
    // list.
    QList<QUuid> bookmarkIDs()
    {
        QList<QUuid> ids;
        for (const Entry &entry : savedStacks().bookmarks())
            ids.append(entry.id);
        return ids;
    }
};

TEST_F(LibraryStackMenuTest, LibraryAndSavedStacksOfferTheirOwnItems)
{
    const QList<QUuid> ids = launchWithNotes(4);
    const Entry trip = namedEntry(ids.mid(0, 3), QStringLiteral("Trip"));
    const Entry empty = namedEntry({}, QStringLiteral("Empty"));
    Entry copy = namedEntry(ids.mid(0, 2), QStringLiteral("Trip copy"));
    // This link is what turns "Save Stack" into "Update Saved Stack" for Trip; the stack named
    // Empty has no such copy and keeps the first wording.
    copy.bookmarkSourceID = trip.id;
    savedStacks().setEntries({trip, empty});
    savedStacks().setBookmarks({copy});
    showPane();

    // Held in a variable because its items are triggered further down, after the card's own menu
    // has come and gone.
    const BuiltMenu library = menuFor(trip.id);
    EXPECT_EQ(library.texts(),
              (QStringList{u"Open Stack"_s, u"-"_s, u"Rename Stack"_s, u"Update Saved Stack"_s,
                           u"Add Notes…"_s, u"Save as Folder…"_s, u"Combine Into Stack"_s, u"-"_s,
                           u"Close Stack"_s, u"Unstack Notes"_s}));
    EXPECT_TRUE(library.item(u"Open Stack"_s)->isEnabled());
    EXPECT_FALSE(library.item(u"Close Stack"_s)->isEnabled()) << "no member window shows";
    EXPECT_TRUE(library.item(u"Unstack Notes"_s)->isEnabled());
    // A stack without notes has no window to open, so the item is shown but disabled.
    EXPECT_FALSE(menuFor(empty.id).item(u"Open Stack"_s)->isEnabled());
    EXPECT_TRUE(menuFor(empty.id).texts().contains(u"Save Stack"_s)) << "it has no copy";

    // A saved stack is a copy, so the items that add notes, combine, close or unstack are missing,
    // not merely disabled.
    EXPECT_EQ(menuFor(copy.id).texts(),
              (QStringList{u"Open Stack"_s, u"-"_s, u"Rename Stack"_s, u"Save as Folder…"_s, u"-"_s,
                           u"Remove Saved Stack"_s}));
    EXPECT_EQ(accessibilityNames(copy.id), QStringList{u"Remove Saved Stack"_s});
    // The same wording as in the menu; the order matters too, as another test picks an action by
    // index.
    EXPECT_EQ(accessibilityNames(trip.id),
              (QStringList{u"Update Saved Stack"_s, u"Add Notes…"_s, u"Unstack Notes"_s}));

    // A right click on the card selects it and opens the same menu.
    LibraryStackCard *card = pane->grid()->card(trip.id);
    // The event carries the card's centre twice, in card coordinates and in screen coordinates.
    QContextMenuEvent click(QContextMenuEvent::Mouse, card->rect().center(),
                            card->mapToGlobal(card->rect().center()));
    QApplication::sendEvent(card, &click);
    // A QPointer, so that the wait after close() can see the menu being deleted instead of holding
    // a dangling pointer.
    QPointer<QMenu> shown;
    ASSERT_TRUE(processEventsUntil([&] {
        shown = pane->findChild<QMenu *>(u"stackContextMenu"_s);
        return shown && shown->isVisible();
    }));
    EXPECT_EQ(state().selection(), trip.id);
    EXPECT_EQ(shown->actions().size(), library.menu->actions().size());
    shown->close();
    EXPECT_TRUE(processEventsUntil([&] { return shown.isNull(); }));

    // Makes sure the stack is not live beforehand; otherwise the wait below would succeed without
    // the action doing anything.
    ASSERT_FALSE(isStackLive(trip.id));
    library.item(u"Open Stack"_s)->trigger();
    EXPECT_TRUE(processEventsUntil([&] { return isStackLive(trip.id); }));
    library.item(u"Add Notes…"_s)->trigger();
    ASSERT_TRUE(state().picker());
    EXPECT_EQ(state().picker()->destination, trip.id);
    // Unlike a drop of notes, this way into the picker selects nothing beforehand.
    EXPECT_TRUE(state().picker()->selected.isEmpty());
    library.item(u"Rename Stack"_s)->trigger();
    EXPECT_EQ(state().editing(), trip.id);
}

TEST_F(LibraryStackMenuTest, CombineOffersOtherStacksThatFitAndMovesTheStackIntoTheChosenOne)
{
    // 20 + 10 + 11 notes: Big with Trip makes exactly the 30 a stack may hold, Big with Work makes
    // 31.
    const QList<QUuid> ids = launchWithNotes(41);
    const Entry big = namedEntry(ids.mid(0, 20), QStringLiteral("Big"));
    const Entry trip = namedEntry(ids.mid(20, 10), QStringLiteral("Trip"));
    const Entry work = namedEntry(ids.mid(30, 11), QStringLiteral("Work"));
    savedStacks().setEntries({work, big, trip});
    showPane();
    // The search hides nothing from the submenu.
    pane->setInputs({.search = QStringLiteral("Big")});

    const BuiltMenu menu = menuFor(big.id);
    QMenu *combine = menu.item(u"Combine Into Stack"_s)->menu();
    ASSERT_NE(combine, nullptr);
    const QList<QAction *> items = combine->actions();
    // Big itself is not offered. Trip comes before Work although the library lists Work first, so
    // the submenu does not follow library order.
    ASSERT_EQ(items.size(), 2);
    // The number in brackets is the note count of the target, not of the combined stack.
    EXPECT_EQ(items[0]->text(), u"Trip (10)");
    EXPECT_TRUE(items[0]->isEnabled()) << "20 + 10 fits exactly";
    EXPECT_EQ(items[1]->text(), u"Work (11)");
    EXPECT_FALSE(items[1]->isEnabled()) << "20 + 11 does not";

    // The stack whose menu was used moves into the chosen one: Big disappears and Trip keeps its
    // id.
    items[0]->trigger();
    ASSERT_EQ(savedStacks().entries().size(), 2);
    EXPECT_EQ(membersOf(trip.id).size(), 30);
    EXPECT_FALSE(savedStacks().entryWithID(big.id));
    EXPECT_EQ(undo.undoText(), u"Combine Stacks");
    EXPECT_EQ(savedStacks().focusRequest(), trip.id);
    EXPECT_FALSE(state().errorMessage());

    undo.undo();
    EXPECT_EQ(membersOf(big.id), big.orderedNoteIDs);
    EXPECT_EQ(membersOf(trip.id), trip.orderedNoteIDs);
}

TEST_F(LibraryStackMenuTest, ABusyStackIsNeitherCombinedNorUnstacked)
{
    const QList<QUuid> ids = launchWithNotes(4);
    const Entry home = namedEntry(ids.mid(0, 2), QStringLiteral("Home"));
    const Entry trip = namedEntry(ids.mid(2, 2), QStringLiteral("Trip"));
    savedStacks().setEntries({home, trip});
    showPane();
    // Trip's live stack is flying.
    registerLiveStack(trip.id, trip.orderedNoteIDs);
    // This flag is what makes Trip busy; Home stays idle throughout, so the two menus can be
    // compared.
    setLiveStackFlying(trip.id, true);

    // Home can still be unstacked; just its one possible target is barred.
    const BuiltMenu homeMenu = menuFor(home.id);
    const QList<QAction *> targets = homeMenu.item(u"Combine Into Stack"_s)->menu()->actions();
    ASSERT_EQ(targets.size(), 1);
    EXPECT_FALSE(targets[0]->isEnabled());
    EXPECT_TRUE(homeMenu.item(u"Unstack Notes"_s)->isEnabled());
    const BuiltMenu tripMenu = menuFor(trip.id);
    // The target Home is idle here, yet disabled too: a busy stack on either side prevents
    // combining.
    EXPECT_FALSE(tripMenu.item(u"Combine Into Stack"_s)->menu()->actions()[0]->isEnabled());
    EXPECT_FALSE(tripMenu.item(u"Unstack Notes"_s)->isEnabled());
    EXPECT_FALSE(tripMenu.item(u"Close Stack"_s)->isEnabled());

    // The named action stays offered; the controller refuses.
    LibraryStackMenu::accessibilityActions(state(), trip)[2].perform();
    // Index 2 is the unstack action, after saving and adding notes. It is performed without
    // looking at the menu's disabled state, so the refusal has to come from further in.
    EXPECT_EQ(state().errorMessage(), u"Finish the current stack action first.");
    EXPECT_EQ(savedStacks().entries().size(), 2);
    // Puts the live stack back to rest before the fixture is torn down.
    setLiveStackFlying(trip.id, false);
}

TEST_F(LibraryStackMenuTest, ASingleLibraryStackHasNoCombineSubmenu)
{
    const QList<QUuid> ids = launchWithNotes(2);
    const Entry only = namedEntry(ids, QStringLiteral("Only"));
    savedStacks().setEntries({only});
    showPane();
    // Without another library stack the item is left out altogether. A target that exists but
    // cannot be used, by contrast, stays in the submenu as a disabled entry.
    EXPECT_FALSE(menuFor(only.id).texts().contains(u"Combine Into Stack"_s));
}

TEST_F(LibraryStackMenuTest, SavingMakesOneCopyAndSavingAgainRefreshesIt)
{
    const QList<QUuid> ids = launchWithNotes(3);
    const Entry trip = namedEntry(ids.mid(0, 2), QStringLiteral("Trip"));
    // An unrelated saved stack, there to show where the copy is placed in the list.
    const Entry other = namedEntry({ids[2]}, QStringLiteral("Other"));
    savedStacks().setEntries({trip});
    savedStacks().setBookmarks({other});
    showPane();

    menuFor(trip.id).item(u"Save Stack"_s)->trigger();
    ASSERT_EQ(savedStacks().bookmarks().size(), 2);
    // A new copy is added at the end, so the last bookmark is the one just made.
    const Entry copy = savedStacks().bookmarks().last();
    EXPECT_EQ(copy.bookmarkSourceID, trip.id);
    EXPECT_EQ(copy.orderedNoteIDs, trip.orderedNoteIDs);
    EXPECT_EQ(undo.undoText(), u"Save Stack");

    // The copy goes first, then the stack gains a note and is saved again.
    savedStacks().setBookmarks({copy, other});
    // A copy of the entry under the same id, so the library sees the same stack with a third note,
    // and the saved copy's link to it still holds.
    Entry grown = trip;
    grown.orderedNoteIDs.append(ids[2]);
    savedStacks().setEntries({grown});
    // The wording has changed because a copy now exists; looking for "Save Stack" here would fail.
    menuFor(trip.id).item(u"Update Saved Stack"_s)->trigger();
    EXPECT_EQ(bookmarkIDs(), (QList<QUuid>{other.id, copy.id})) << "the same copy, now last";
    // The copy takes over the grown stack's three notes while keeping its own id.
    EXPECT_EQ(savedStacks().bookmarks().last().orderedNoteIDs, grown.orderedNoteIDs);
    EXPECT_EQ(savedStacks().bookmarks().last().name, copy.name);
    EXPECT_EQ(undo.undoText(), u"Save Stack");
}

TEST_F(LibraryStackMenuTest, RemovingASavedStackAndUndoingPutsItBackInItsPlace)
{
    const QList<QUuid> ids = launchWithNotes(3);
    const Entry first = namedEntry({ids[0]}, QStringLiteral("First"));
    // The middle one is removed because its return tells the old place apart from either end:
    // appending would give First, Last, Middle.
    const Entry middle = namedEntry({ids[1]}, QStringLiteral("Middle"));
    const Entry last = namedEntry({ids[2]}, QStringLiteral("Last"));
    savedStacks().setBookmarks({first, middle, last});
    showPane();

    menuFor(middle.id).item(u"Remove Saved Stack"_s)->trigger();
    EXPECT_EQ(bookmarkIDs(), (QList<QUuid>{first.id, last.id}));
    EXPECT_EQ(undo.undoText(), u"Remove Saved Stack");
    undo.undo();
    EXPECT_EQ(bookmarkIDs(), (QList<QUuid>{first.id, middle.id, last.id}));
}

TEST_F(LibraryStackMenuTest, UnstackingLeavesTheNotesLooseAsOneUndoStep)
{
    const QList<QUuid> ids = launchWithNotes(2);
    const Entry pair = namedEntry(ids, QStringLiteral("Pair"));
    savedStacks().setEntries({pair});
    showPane();

    menuFor(pair.id).item(u"Unstack Notes"_s)->trigger();
    EXPECT_TRUE(savedStacks().entries().isEmpty());
    // Unstacking removes the grouping alone; both notes must still be in the store.
    EXPECT_TRUE(store->noteByID(ids[0]) && store->noteByID(ids[1]));
    EXPECT_EQ(undo.undoText(), u"Unstack Notes");
    undo.undo();
    EXPECT_EQ(membersOf(pair.id), ids);
}

TEST_F(LibraryStackMenuTest, CloseStackClosesTheVisibleMemberWindows)
{
    // Both notes are seeded open, unlike those of launchWithNotes, because closing needs member
    // windows on screen. They stand side by side: the first ends at 60 + 330 = 390, the second
    // starts at 420.
    NoteRecord a = note(QStringLiteral("a"), Rect(60, 60, 330, 480), true);
    NoteRecord b = note(QStringLiteral("b"), Rect(420, 60, 330, 480), true);
    openNotes({a, b});
    const Entry pair = namedEntry({a.id, b.id}, QStringLiteral("Pair"));
    savedStacks().setEntries({pair});
    showPane();
    ASSERT_TRUE(isWindowVisible(a.id));

    const BuiltMenu menu = menuFor(pair.id);
    ASSERT_TRUE(menu.item(u"Close Stack"_s)->isEnabled());
    menu.item(u"Close Stack"_s)->trigger();
    // The windows go while events are processed, so their disappearance is awaited rather than
    // checked at once.
    EXPECT_TRUE(
        processEventsUntil([&] { return !isWindowVisible(a.id) && !isWindowVisible(b.id); }));
    EXPECT_EQ(undo.count(), 0) << "closing is not undone";
    // A newly built menu is asked, as the earlier one was filled while the windows were showing.
    EXPECT_FALSE(menuFor(pair.id).item(u"Close Stack"_s)->isEnabled());
}

TEST_F(LibraryStackMenuTest, SaveAsFolderFilesTheStacksNotesAndCancelFilesNothing)
{
    // The third note stays outside the stack and shows later that the folder receives members
    // alone.
    const QList<QUuid> ids = launchWithNotes(3);
    const Entry trip = namedEntry(ids.mid(0, 2), QStringLiteral("Trip"));
    savedStacks().setEntries({trip});
    showPane();
    // Later checks are relative to this count, so folders that already exist do not matter.
    const qsizetype foldersBefore = store->preferences().folders.size();

    // Must be started before the action is triggered, as trigger() may not return until the prompt
    // has been answered.
    const QPointer<QTimer> cancel = answerFolderPromptLater(u"Cancel"_s, u"Ignored"_s);
    menuFor(trip.id).item(u"Save as Folder…"_s)->trigger();
    ASSERT_TRUE(processEventsUntil([&] { return cancel.isNull(); }));
    // Waits for the first prompt to vanish as well, or the second timer could find the old box and
    // answer that one.
    ASSERT_TRUE(processEventsUntil([] { return !shownAlert(u"new-folder-prompt"_s); }));
    EXPECT_EQ(store->preferences().folders.size(), foldersBefore);

    answerFolderPromptLater(u"Create"_s, u"Holiday"_s);
    menuFor(trip.id).item(u"Save as Folder…"_s)->trigger();
    ASSERT_TRUE(processEventsUntil(
        [&] { return store->preferences().folders.size() == foldersBefore + 1; }));
    // Read by value once the count has grown by one; the new folder is the last in the list.
    const NoteFolder folder = store->preferences().folders.last();
    EXPECT_EQ(folder.name, u"Holiday");
    EXPECT_TRUE(stored(ids[0]).folderIDs.contains(folder.id));
    EXPECT_TRUE(stored(ids[1]).folderIDs.contains(folder.id));
    EXPECT_FALSE(stored(ids[2]).folderIDs.contains(folder.id));
    EXPECT_EQ(membersOf(trip.id), trip.orderedNoteIDs) << "the stack stays as it was";
}
