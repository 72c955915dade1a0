/*
 * Drives a LibraryView through what can be done to a set of notes: menu items, the open and delete
 * keys, row actions, favourites, deletion and restoring. A test sets the section, search and
 * selection, makes the request, then compares the calls the services recorded, the pending ID
 * lists in the view's state, and the selection. Recorded calls add up until services->calls is
 * cleared, so a test with several steps clears them before the step it checks. A search has to be
 * set before notes are selected, because a new search clears the selection.
 */
#include "LibraryViewFixture.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMenu>

namespace {

// Three notes listed A, B, C by title.
class LibraryViewNoteActionsTest : public LibraryViewFixture
{
protected:
    // Assigned in title order, so an expected {a, b, c} is also the order in which the list shows
    // them.
    QUuid a, b, c;

    void SetUp() override
    {
        LibraryViewFixture::SetUp();
        std::tie(a, b, c) = addAlphaBravoCharlie();
    }

    // Fills a fresh menu for the given notes and copies the item texts out in menu order, since
    // the actions die with the local menu. An empty result means the view offered nothing.
    QStringList menuTitles(const QList<QUuid> &ids)
    {
        QMenu menu;
        view->fillNoteActionsMenu(menu, ids);
        QStringList titles;
        for (const QAction *action : menu.actions())
            titles << action->text();
        return titles;
    }

    // Matches the whole text, count and ellipsis included, so finding "Archive 2 Notes…" also
    // proves that the view counted two notes. The action runs while the menu that owns it is still
    // alive, and the failure is reached only if no text matched.
    void triggerMenuItem(const QList<QUuid> &ids, const QString &title)
    {
        QMenu menu;
        view->fillNoteActionsMenu(menu, ids);
        for (QAction *action : menu.actions()) {
            if (action->text() == title)
                return action->trigger();
        }
        ADD_FAILURE() << "no item " << title.toStdString();
    }

};

TEST_F(LibraryViewNoteActionsTest, DisplayOrderKeepsListedIDsOnceInListOrder)
{
    const QUuid unknown = Identifier::make();
    // The repeated a collapses, the ID without a note drops out, and list order replaces argument
    // order: {c, a, a, unknown} becomes {a, c}.
    EXPECT_EQ(view->orderedForDisplay({c, a, a, unknown}), (QList<QUuid>{a, c}));

    // Picked last to first, the selection still comes out in list order.
    selection.setState({{c}, c});
    selection.setState({{c, b}, b});
    selection.setState({{c, b, a}, a});
    // The selection is a set and remembers no order of picking, so the order has to come from the
    // list.
    EXPECT_EQ(view->selectedIDsInDisplayOrder(), (QList<QUuid>{a, b, c}));
}

TEST_F(LibraryViewNoteActionsTest, UnderASearchOnlyTheListedSelectedNotesAreActedOn)
{
    // A search clears the selection: Alpha stays selected only where the list has not pruned yet.
    view->setSearch(QStringLiteral("r")); // Bravo and Charlie
    select({a, b, c});
    EXPECT_TRUE(view->handleOpenKey());
    EXPECT_EQ(calls(), (QStringList{call("openWindow", {b}), call("openWindow", {c})}));

    // The hidden a is left out before counting, so three IDs give a title that says 2, and the
    // pending IDs follow the list as {b, c} although c was passed first.
    triggerMenuItem({c, a, b}, QStringLiteral("Archive 2 Notes…"));
    EXPECT_EQ(view->state().pendingArchiveIDs, (QList<QUuid>{b, c}));
    triggerMenuItem({c, a, b}, QStringLiteral("Delete 2 Notes…"));
    EXPECT_EQ(view->state().pendingDeleteIDs, (QList<QUuid>{b, c}));

    // No title contains this, so the list is empty. The earlier openWindow calls are cleared to
    // let the last check prove that neither the key nor the menu reached the services.
    view->setSearch(QStringLiteral("zzz"));
    services->calls.clear();
    EXPECT_FALSE(view->handleOpenKey()) << "nothing selected is listed";
    EXPECT_TRUE(menuTitles({a, b}).isEmpty());
    EXPECT_TRUE(calls().isEmpty());
}

TEST_F(LibraryViewNoteActionsTest, DeleteGoesAtOnceWithCtrlThroughTheManagerForOneAndAsksForSeveral)
{
    // One delete request with its whole outcome: the calls made at once, the IDs left waiting for
    // an answer, and what is still selected.
    struct Case
    {
        const char *name;
        QList<QUuid> ids;
        LibraryView::DeleteModifier modifier;
        QStringList calls;
        QList<QUuid> pending;
        QSet<QUuid> selectedAfter;
    };
    using M = LibraryView::DeleteModifier;
    // The cases share one view and nothing in the loop clears pendingDeleteIDs, so the case that
    // fills it comes last. Later cases name a and b again, which works because the recorded
    // deleteNow leaves both notes in the store.
    const QList<Case> cases{
        {"ctrl", {a, b}, M::command, {call("deleteNow", {a, b})}, {}, {c}},
        {"one", {a}, M::none, {call("confirmDelete", {a})}, {}, {a, b, c}},
        {"none", {}, M::command, {}, {}, {a, b, c}},
        {"several", {a, b}, M::none, {}, {a, b}, {a, b, c}},
    };
    for (const Case &test : cases) {
        SCOPED_TRACE(test.name);
        services->calls.clear();
        // Selected anew for each case, since the command case takes a and b out of the selection.
        select({a, b, c});
        view->requestDelete(test.ids, test.modifier);
        EXPECT_EQ(calls(), test.calls);
        EXPECT_EQ(view->state().pendingDeleteIDs, test.pending);
        EXPECT_EQ(selection.selection(), test.selectedAfter);
    }
}

TEST_F(LibraryViewNoteActionsTest, TheSingleNoteQuestionDeselectsOnlyOnceTheNoteIsGone)
{
    select({a, b});
    view->deleteNote(a);
    // The services keep the completion instead of running it, which lets the test look at the
    // selection while the question is still open. It must exist before it is called below.
    ASSERT_TRUE(services->pendingDeleteCompletion);
    EXPECT_EQ(selection.selection(), (QSet<QUuid>{a, b})) << "cancelled: as it was";
    services->pendingDeleteCompletion();
    EXPECT_EQ(selection.selection(), QSet<QUuid>{b});

    // The view closed while the question was open.
    view->deleteNote(b);
    // The completion outlives the view here. It must not touch the destroyed view, and b stays
    // selected in the fixture's own selection.
    view.reset();
    services->pendingDeleteCompletion();
    EXPECT_EQ(selection.selection(), QSet<QUuid>{b});
}

TEST_F(LibraryViewNoteActionsTest, AFavouriteFlipsOnlyWhileTheItemStillDescribesTheNote)
{
    // A copy taken while the note is not pinned. Once the note is pinned elsewhere the copy
    // disagrees with the store, and a toggle from it must not undo that pin.
    const LibraryItem stale = listedItem(a);
    store->updateNote(a, [](NoteRecord &note) { note.isPinned = true; }); // elsewhere
    view->toggleFavorite(stale);
    EXPECT_TRUE(store->noteByID(a)->isPinned);

    // A freshly listed item agrees with the record again, so this toggle does go from pinned to
    // unpinned.
    view->toggleFavorite(listedItem(a));
    EXPECT_FALSE(store->noteByID(a)->isPinned);

    LibraryItem gone = stale;
    gone.id = Identifier::make();
    view->toggleFavorite(gone); // no record: nothing
}

TEST_F(LibraryViewNoteActionsTest, RowActionsComeInOrderAndLockedNotesCannotBeArchived)
{
    const auto names = [](const LibraryRowActions &actions) {
        QStringList list;
        for (const LibraryRowAction &action : actions)
            list << action.name;
        return list;
    };
    // The two flags are pinned and locked, which is why this row says Unfavorite and Remove Lock
    // and has no Archive.
    const QUuid locked = addNote(QStringLiteral("Secret"), true, true);
    EXPECT_EQ(names(view->rowActions(listedItem(a))),
              (QStringList{"Favorite", "Lock Note", "Note Info", "Set Reminder", "Export As",
                           "Archive", "Delete"}));
    EXPECT_EQ(names(view->rowActions(listedItem(locked))),
              (QStringList{"Unfavorite", "Remove Lock", "Note Info", "Set Reminder", "Export As",
                           "Delete"}));

    // The row's actions are fetched once, before the first of them runs, so unpinning the note
    // does not alter the list being walked. Unfavorite changes the store and records no call; the
    // others show up in row order.
    for (const LibraryRowAction &action : view->rowActions(listedItem(locked)))
        action.perform();
    EXPECT_FALSE(store->noteByID(locked)->isPinned);
    // removeLock is only recorded, so the note is still locked when its info is asked for: an
    // unlock and an openWindow come before noteInfo.
    EXPECT_EQ(calls(), (QStringList{call("removeLock", {locked}),
                                    call("unlock", {locked}) + u" Unlock to open this note",
                                    call("openWindow", {locked}), call("noteInfo", {locked}),
                                    call("reminder", {locked}), call("export", {locked}),
                                    call("confirmDelete", {locked})}));
}

TEST_F(LibraryViewNoteActionsTest,
       TheDeleteKeyWaitsForTheTextFieldAndDeletesForGoodInRecentlyDeleted)
{
    select({c, a});
    QWidget window;
    window.setObjectName(QStringLiteral("mirvo-library"));
    auto *field = new QLineEdit(&window);
    window.show();
    window.activateWindow();
    field->setFocus();
    // Window activation and focus arrive through the event loop, so the test waits until the
    // application itself reports the field as focused. Without that wait the two keys below could
    // be handled as if no one were typing.
    ASSERT_TRUE(processEventsUntil([field] { return QApplication::focusWidget() == field; }));
    EXPECT_FALSE(view->handleDeleteKey(LibraryView::DeleteModifier::command));
    EXPECT_FALSE(view->handleOpenKey());
    EXPECT_TRUE(calls().isEmpty());
    // With the focus gone the same selection can be deleted: two notes without the modifier wait
    // for an answer, listed as {a, c} although c was selected first.
    field->clearFocus();

    EXPECT_TRUE(view->handleDeleteKey(LibraryView::DeleteModifier::none));
    EXPECT_EQ(view->state().pendingDeleteIDs, (QList<QUuid>{a, c}));

    NoteRecord gone;
    gone.id = Identifier::make();
    gone.title = QStringLiteral("Gone");
    ASSERT_TRUE(deleted->moveIn(gone, Date(nowSeconds)));
    view->selectSection(LibrarySection(LibrarySection::Kind::recentlyDeleted));
    // Only the deleted note is listed in this section, so a is left out of the pending IDs. The
    // command modifier does not skip the question here: the ID waits and no call is made.
    select({gone.id, a});
    EXPECT_TRUE(view->handleDeleteKey(LibraryView::DeleteModifier::command));
    EXPECT_EQ(view->state().pendingPermanentDeleteIDs, QList<QUuid>{gone.id});
    EXPECT_TRUE(calls().isEmpty());
}

TEST_F(LibraryViewNoteActionsTest, TheDeleteKeyWithNothingSelectedDeletesTheFolderShown)
{
    const NoteFolder first = addFolder(QStringLiteral("First"));
    const NoteFolder empty = addFolder(QStringLiteral("Empty"));
    const NoteFolder full = addFolder(QStringLiteral("Full"));
    store->addNotesToFolder({a}, full.id);

    view->selectSection(LibrarySection::folder(empty.id));
    EXPECT_TRUE(view->handleDeleteKey(LibraryView::DeleteModifier::none));
    // An empty folder goes without a question, and the view moves on to a folder that still
    // exists.
    EXPECT_FALSE(store->folderByID(empty.id));
    EXPECT_EQ(view->state().section, LibrarySection::folder(first.id));

    // A folder holding notes is asked about in the sidebar's question, and stays till then.
    view->selectSection(LibrarySection::folder(full.id));
    EXPECT_TRUE(view->handleDeleteKey(LibraryView::DeleteModifier::none));
    EXPECT_EQ(view->state().deletingFolder, store->folderByID(full.id));
    EXPECT_TRUE(store->folderByID(full.id));
    EXPECT_EQ(view->state().section, LibrarySection::folder(full.id));
    // Closes the question left open by the full folder before the next steps.
    view->setDeletingFolder(std::nullopt);

    // Nothing to delete: the key is still taken, and nothing else goes.
    view->selectSection(LibrarySection::folder(first.id));
    // The folder goes while the view still shows it, so the key finds no record to delete.
    store->deleteFolder(first.id);
    EXPECT_TRUE(view->handleDeleteKey(LibraryView::DeleteModifier::none)) << "already gone";
    view->selectSection(LibrarySection(LibrarySection::Kind::favorites));
    EXPECT_TRUE(view->handleDeleteKey(LibraryView::DeleteModifier::none));
    EXPECT_TRUE(store->folderByID(full.id));
    EXPECT_TRUE(calls().isEmpty());
}

TEST_F(LibraryViewNoteActionsTest, TheDeleteKeyOnNotesNoneOfWhichIsShownLeavesTheFolder)
{
    const NoteFolder holding = addFolder(QStringLiteral("Holding"));
    const NoteFolder empty = addFolder(QStringLiteral("Empty"));
    store->addNotesToFolder({a}, holding.id);
    struct Case
    {
        const char *what;
        NoteFolder folder;
        QString search;
    };
    const Case cases[] = {
        {"the search hides the selected note", holding, QStringLiteral("nothing like it")},
        {"the selected note is not in the folder", empty, QString()},
    };
    // Inside this loop c is the case and hides the fixture's note of the same name.
    for (const Case &c : cases) {
        for (const auto modifier :
             {LibraryView::DeleteModifier::none, LibraryView::DeleteModifier::command}) {
            view->selectSection(LibrarySection::folder(c.folder.id));
            view->setSearch(c.search);
            // Selected last, because changing the section or the search may clear the selection.
            // The selection then holds a note the list does not show.
            select({a});
            ASSERT_TRUE(listedIDs().isEmpty()) << c.what;

            // A selected note, even a hidden one, keeps the key from turning to the folder. The
            // second case is the sharp one: with nothing selected, its empty folder would be
            // deleted at once.
            EXPECT_TRUE(view->handleDeleteKey(modifier)) << c.what << ": the key is taken";
            EXPECT_TRUE(store->folderByID(c.folder.id)) << c.what;
            EXPECT_EQ(view->state().section, LibrarySection::folder(c.folder.id)) << c.what;
            EXPECT_TRUE(view->state().pendingDeleteIDs.isEmpty()) << c.what;
            EXPECT_TRUE(calls().isEmpty()) << c.what << ": " << calls().join(u' ').toStdString();
            EXPECT_TRUE(store->noteByID(a)) << c.what;
        }
    }
}

TEST_F(LibraryViewNoteActionsTest, RestoringWalksRecentlyDeletedInItsOrderAndDeselectsWhatCameBack)
{
    NoteRecord older;
    older.id = Identifier::make();
    NoteRecord newer;
    newer.id = Identifier::make();
    // Deleted 20 and 10 seconds ago, and the newest deletion is listed first, so the display order
    // is newer, then older.
    ASSERT_TRUE(deleted->moveIn(older, Date(nowSeconds - 20)));
    ASSERT_TRUE(deleted->moveIn(newer, Date(nowSeconds - 10)));
    view->selectSection(LibrarySection(LibrarySection::Kind::recentlyDeleted));
    select({older.id, newer.id, a});

    // One that cannot come back stays selected.
    services->failingRestores.insert(older.id);
    // The request names older first and includes an ID no entry has. The calls still start with
    // newer, and the unknown ID never reaches the services.
    view->restoreDeleted({older.id, Identifier::make(), newer.id});
    EXPECT_EQ(calls(), (QStringList{call("restore", {newer.id}), call("restore", {older.id})}));
    // Only newer came back and is deselected; older failed, and a was not part of the request.
    EXPECT_EQ(selection.selection(), (QSet<QUuid>{older.id, a}));

    view->requestPermanentDelete({older.id});
    EXPECT_EQ(view->state().pendingPermanentDeleteIDs, QList<QUuid>{older.id});
}

} // namespace
