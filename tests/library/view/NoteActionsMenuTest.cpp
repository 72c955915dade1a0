/*
 * Fills real QMenus through the view, compares item texts, check marks and enabled states, then
 * triggers items and reads the effect from the store, the view state or the recorded window
 * manager calls. Items are addressed by a path of texts, such as Color then Pink. Some tests fill
 * a fresh menu for every look, while others keep one menu open across store changes, to see what
 * its items do once the notes or folders they were built for have gone.
 */
#include "../window/LibraryViewFixture.h"

#include "model/appearance/StickyColor.h"

#include <QtGui/QAction>
#include <QtWidgets/QMenu>

namespace {

// The actions menu as the cards and the list show it: built by the view into a real QMenu,
// over three notes listed Alpha, Bravo, Charlie.
class NoteActionsMenuTest : public LibraryViewFixture
{
protected:
    QUuid a, b, c;

    void SetUp() override
    {
        LibraryViewFixture::SetUp();
        std::tie(a, b, c) = addAlphaBravoCharlie();
    }

    // Texts of the items, "-" for a separator; a submenu's items with `path`.
    static QStringList texts(const QMenu &menu)
    {
        QStringList list;
        for (const QAction *action : menu.actions())
            list << (action->isSeparator() ? QStringLiteral("-") : action->text());
        return list;
    }

    // Goes down one menu level per path element and returns the action of the last one. The result
    // is null for an empty path, for a text that no item has, and for a path that continues below
    // an item without a submenu. If two items share a text, the later one wins, because the inner
    // loop doesn't stop at a match.
    static QAction *find(QMenu &menu, const QStringList &path)
    {
        QMenu *level = &menu;
        for (qsizetype i = 0; i < path.size(); ++i) {
            QAction *match = nullptr;
            for (QAction *action : level->actions()) {
                if (action->text() == path[i])
                    match = action;
            }
            // For {"Color", "Pink"}, i = 0 matches Color and moves into its submenu, and i = 1 is
            // the last element, so Pink's action is returned from here.
            if (!match || i + 1 == path.size())
                return match;
            level = match->menu();
            if (!level)
                return nullptr;
        }
        return nullptr;
    }

    QStringList menuTexts(const QList<QUuid> &ids, const QStringList &submenu = {})
    {
        QMenu menu;
        view->fillNoteActionsMenu(menu, ids);
        if (submenu.isEmpty())
            return texts(menu);
        QAction *holder = find(menu, submenu);
        // The "(none)" entry keeps a missing submenu apart from one that exists but is empty, so a
        // wrong path can't pass as an empty list.
        return holder && holder->menu() ? texts(*holder->menu()) : QStringList{"(none)"};
    }

    // The item is triggered while its menu is still alive, since the menu is local to this call. A
    // failed ASSERT_TRUE returns from this helper only, and the calling test goes on to its own
    // checks.
    void choose(const QList<QUuid> &ids, const QStringList &path)
    {
        QMenu menu;
        view->fillNoteActionsMenu(menu, ids);
        QAction *action = find(menu, path);
        ASSERT_TRUE(action) << path.join(u'>').toStdString();
        action->trigger();
    }

    void lock(const QList<QUuid> &ids)
    {
        for (const QUuid &id : ids)
            store->updateNote(id, [](NoteRecord &note) { note.isLocked = true; });
    }

};

TEST_F(NoteActionsMenuTest, ItemsFollowHowManyOfTheNotesAreStored)
{
    // An id that no note was stored under. A selection may still name such a note, and the menu
    // must count only the stored ones.
    const QUuid gone = Identifier::make();
    const QStringList one{"Open on Desktop", "Note Info", "-", "Favorite", "Lock Note…",
                          "Set Reminder…", "Export As…", "-", "Add to Folder", "Color", "-",
                          "Archive Note…", "Delete Note…"};
    const QStringList three{"Open 3 Notes on Desktop", "Create Saved Stack…", "Open as Stack", "-",
                            "Favorite", "-", "Add 3 Notes to Folder", "Color", "-",
                            "Archive 3 Notes…", "Delete 3 Notes…"};
    // The wording follows the number of stored notes and not the number of ids: {gone, b} has two
    // ids but gets the single-note menu. With nothing stored the menu stays empty, without even a
    // separator.
    const struct
    {
        const char *name;
        QList<QUuid> ids;
        QStringList texts;
    } cases[] = {
        {"one", {b}, one},
        {"one and one without a record", {gone, b}, one},
        {"three", {c, a, b}, three},
        {"none", {}, {}},
        {"none stored", {gone}, {}},
    };
    for (const auto &test : cases) {
        SCOPED_TRACE(test.name);
        EXPECT_EQ(menuTexts(test.ids), test.texts);
    }

    QMenu menu;
    view->fillNoteActionsMenu(menu, {a});
    EXPECT_FALSE(find(menu, {"Set Reminder…"})->isEnabled()) << "no reminders from here yet";
    EXPECT_TRUE(find(menu, {"Export As…"})->isEnabled());
    EXPECT_EQ(menuTexts({a}, {"Color"}),
              (QStringList{"Yellow", "Blue", "Pink", "Green", "Gray", "Lavender", "Cream"}));

    // Remove from Folder depends on where the view is, so the folder's section is selected before
    // the menu is filled.
    view->selectSection(LibrarySection::folder(addFolder(QStringLiteral("Work")).id));
    store->addNotesToFolder({a}, store->preferences().folders.first().id);
    EXPECT_TRUE(menuTexts({a}).contains(QStringLiteral("Remove from Folder")));
}

TEST_F(NoteActionsMenuTest, ArchivingLeavesLockedNotesOut)
{
    // Two of the three notes are locked, so only Bravo can be archived and the item takes the
    // singular wording instead of "Archive 3 Notes…".
    lock({a, c});
    EXPECT_TRUE(menuTexts({a, b, c}).contains(QStringLiteral("Archive Note…")));
    choose({a, b, c}, {"Archive Note…"});
    EXPECT_EQ(view->state().pendingArchiveIDs, QList<QUuid>{b});

    // With every note locked the archive item disappears altogether, while deletion still counts
    // all three.
    lock({b});
    const QStringList all = menuTexts({a, b, c});
    EXPECT_TRUE(std::ranges::none_of(all, [](const QString &t) { return t.startsWith("Archive"); }));
    EXPECT_EQ(all.last(), QStringLiteral("Delete 3 Notes…"));
}

TEST_F(NoteActionsMenuTest, FavoriteSetsOnlyTheNotesNotYetFavourite)
{
    store->updateNote(a, false, [](NoteRecord &note) { note.isPinned = true; });
    store->updateNote(b, false, [](NoteRecord &note) { note.isPinned = true; });
    // Read after the pinning above, and the clock then moves on a minute, so a second write to
    // Alpha that stamps the current time would show as a difference.
    const Date untouched = store->noteByID(a)->modifiedAt;
    scheduler.advanceSeconds(60);

    choose({a, b, c}, {"Favorite"});
    EXPECT_TRUE(store->noteByID(c)->isPinned);
    EXPECT_TRUE(store->noteByID(a)->isPinned && store->noteByID(b)->isPinned);
    EXPECT_EQ(store->noteByID(a)->modifiedAt, untouched) << "an already favourite note is left";

    // All three notes are favourites by now, so the item reads Unfavorite. The menu is filled
    // before Charlie is deleted and its item therefore still stands for three notes.
    QMenu menu;
    view->fillNoteActionsMenu(menu, {a, b, c});
    ASSERT_TRUE(find(menu, {"Unfavorite"}));
    store->deleteNote(c, false);
    find(menu, {"Unfavorite"})->trigger(); // the gone note is skipped
    EXPECT_FALSE(store->noteByID(a)->isPinned || store->noteByID(b)->isPinned);
}

TEST_F(NoteActionsMenuTest, FolderTogglesAddOrRemoveAllAndSkipAFolderDeletedMeanwhile)
{
    // Without folders the submenu holds just the New Folder item, with no separator above it.
    EXPECT_EQ(menuTexts({a, b}, {"Add 2 Notes to Folder"}), QStringList{"New Folder…"});

    const NoteFolder work = addFolder(QStringLiteral("Work"));
    const NoteFolder home = addFolder(QStringLiteral("Home"));
    // Work holds both notes and Home only Alpha. A folder is checked only if it holds all the
    // notes, so Home stays unchecked.
    store->addNotesToFolder({a, b}, work.id);
    store->addNotesToFolder({a}, home.id);
    QMenu menu;
    view->fillNoteActionsMenu(menu, {b, a});
    EXPECT_EQ(texts(*find(menu, {"Add 2 Notes to Folder"})->menu()),
              (QStringList{"Home", "Work", "-", "New Folder…"}));
    EXPECT_FALSE(find(menu, {"Add 2 Notes to Folder", "Home"})->isChecked()) << "holds some";
    EXPECT_TRUE(find(menu, {"Add 2 Notes to Folder", "Work"})->isChecked());

    // An unchecked folder takes in the notes it lacks, here Bravo, and a checked one lets go of
    // all of them. Both items come from the one menu filled above.
    find(menu, {"Add 2 Notes to Folder", "Home"})->trigger();
    EXPECT_TRUE(store->noteByID(b)->folderIDs.contains(home.id));
    find(menu, {"Add 2 Notes to Folder", "Work"})->trigger();
    EXPECT_FALSE(store->noteByID(a)->folderIDs.contains(work.id));
    EXPECT_FALSE(store->noteByID(b)->folderIDs.contains(work.id));

    // The open menu still has Work's item after the folder is gone. Triggering it must neither
    // bring the folder back nor put its id on a note.
    store->deleteFolder(work.id);
    find(menu, {"Add 2 Notes to Folder", "Work"})->trigger();
    EXPECT_FALSE(store->folderByID(work.id)) << "not brought back";
    EXPECT_FALSE(store->noteByID(a)->folderIDs.contains(work.id));

    find(menu, {"Add 2 Notes to Folder", "New Folder…"})->trigger();
    // The menu was given {b, a}, and the ids arrive in the listed order, Alpha before Bravo.
    EXPECT_EQ(view->state().newFolderNoteIDs, (QList<QUuid>{a, b}));

    view->selectSection(LibrarySection::folder(home.id));
    choose({a, b}, {"Remove from Folder"});
    EXPECT_TRUE(store->noteByID(a)->folderIDs.isEmpty() && store->noteByID(b)->folderIDs.isEmpty());
}

TEST_F(NoteActionsMenuTest, ColorChecksTheSharedColourAndColoursAll)
{
    store->applyColorToNotes({a, b}, StickyColor::Blue);
    // Alpha and Bravo are blue and Charlie was not coloured with them, so no single colour is
    // shared and none may be checked.
    EXPECT_TRUE(std::ranges::none_of(QStringList{"Yellow", "Blue", "Pink"}, [&](const QString &t) {
        QMenu menu;
        view->fillNoteActionsMenu(menu, {a, b, c});
        return find(menu, {"Color", t})->isChecked();
    })) << "mixed colours";

    choose({a, b, c}, {"Color", "Pink"});
    // One call carries all three ids, rather than one call for each note.
    EXPECT_EQ(calls(), QStringList{call("color", {a, b, c}) + u" pink"});
    QMenu menu;
    view->fillNoteActionsMenu(menu, {a, b, c});
    EXPECT_TRUE(find(menu, {"Color", "Pink"})->isChecked());
    EXPECT_FALSE(find(menu, {"Color", "Blue"})->isChecked());
}

TEST_F(NoteActionsMenuTest, ItemsCallTheWindowManagerWithTheStoredNotes)
{
    const QUuid gone = Identifier::make();
    // Alpha, then Charlie changed last.
    scheduler.advanceSeconds(10);
    store->updateNote(a, [](NoteRecord &note) { note.modifiedAt = Date(nowSeconds + 10); });
    scheduler.advanceSeconds(10);
    // Charlie is now the newest, Alpha next, and Bravo keeps its earlier time. The newest-first
    // case below relies on this order: c, a, b.
    store->updateNote(c, [](NoteRecord &note) { note.modifiedAt = Date(nowSeconds + 50); });
    const QUuid locked = addNote(QStringLiteral("Delta"), false, true);
    // The ids are given out of order on purpose. Opening and saving a stack follow the listed
    // order, so {c, gone, a} opens Alpha and then Charlie, while Open as Stack sorts by the time
    // of change.
    const struct
    {
        const char *name;
        QList<QUuid> ids;
        QString item;
        QStringList calls;
    } cases[] = {
        {"open", {c, gone, a}, "Open 2 Notes on Desktop",
         {call("openWindow", {a}), call("openWindow", {c})}},
        {"info", {b}, "Note Info", {call("openWindow", {b}), call("noteInfo", {b})}},
        {"lock", {b}, "Lock Note…", {call("confirmLock", {b})}},
        {"unlock", {locked}, "Remove Lock…", {call("removeLock", {locked})}},
        {"export", {b}, "Export As…", {call("export", {b})}},
        {"saved stack", {b, c, a}, "Create Saved Stack…", {call("createStack", {a, b, c})}},
        {"newest first", {b, c, a}, "Open as Stack", {call("openAsStack", {c, a, b})}},
    };
    for (const auto &test : cases) {
        SCOPED_TRACE(test.name);
        services->calls.clear();
        choose(test.ids, {test.item});
        EXPECT_EQ(calls(), test.calls);
    }

    services->calls.clear();
    choose({c, gone, a}, {"Delete 2 Notes…"});
    // Deleting several notes only records them as pending in the view state, in listed order and
    // without the missing id. The window manager is not called.
    EXPECT_EQ(view->state().pendingDeleteIDs, (QList<QUuid>{a, c}));
    EXPECT_TRUE(calls().isEmpty());
}

} // namespace
