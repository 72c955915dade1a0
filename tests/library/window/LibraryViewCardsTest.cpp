/*
 * Checks how moving, filing and building cards in a LibraryView change the kept manual orders and
 * the folders of notes. Most tests store an order in the preferences, act on the view, then
 * compare both what the store holds and what the view lists, since the two may differ when some
 * notes are not on show. Orders are found by key: "__all__", "__unfiled__" or a folder's id. The
 * merge of a shown order into a kept one is also tested by itself, without the view.
 */
#include "LibraryViewFixture.h"
#include "model/preferences/AppPreferences.h"
#include "model/previews/NotePreview.h"

namespace {

// Five notes A to E of All Notes, kept in that order by hand; B and D share the word "kiwi".
class LibraryViewCardsTest : public LibraryViewFixture
{
protected:
    // The base SetUp goes first because it makes the store and the view used here.
    void SetUp() override
    {
        LibraryViewFixture::SetUp();
        a = addNote(QStringLiteral("Alpha"));
        b = addNote(QStringLiteral("Bravo kiwi"));
        c = addNote(QStringLiteral("Charlie"));
        d = addNote(QStringLiteral("Delta kiwi"));
        e = addNote(QStringLiteral("Echo"));
        storeOrder(QStringLiteral("__all__"), {a, b, c, d, e});
        view->setSortKeyRaw(QStringLiteral("manual"));
    }

    // Replaces the order under one key in a copy of the preferences and writes the copy back
    // whole, so the orders under other keys stay.
    void storeOrder(const QString &key, const QList<QUuid> &order)
    {
        AppPreferences preferences = store->preferences();
        preferences.folderNoteOrders.insert(key, order);
        store->setPreferences(preferences);
    }
    // A key with no order gives an empty list, so a test cannot tell "never stored" from "stored
    // empty" here.
    QList<QUuid> storedOrder(const QString &key) const
    {
        return store->preferences().folderNoteOrders.value(key);
    }
    // QUuid prints in lower case, and the keys are upper case: without toUpper a lookup would find
    // nothing.
    static QString folderKey(const NoteFolder &folder)
    {
        return folder.id.toString(QUuid::WithoutBraces).toUpper();
    }

    QUuid a, b, c, d, e;
};

TEST_F(LibraryViewCardsTest, AMoveReordersTheStoredOrderAndNotesNotOnShowKeepTheirPlaces)
{
    struct Case
    {
        const char *what;
        QString search;
        QList<QUuid> payload;
        QUuid dragged, target;
        // These two differ only when a search hides notes: the first lists the cards on show, the
        // second also holds the hidden ones.
        QList<QUuid> shownAfter, storedAfter;
    };
    // Cards carried down land after the target and cards carried up land before it: B onto D gives
    // A C D B E, while B and D onto A gives B D A C E. The carried cards keep their order among
    // themselves.
    const Case cases[] = {
        {"one card onto a later one", {}, {b}, b, d, {a, c, d, b, e}, {a, c, d, b, e}},
        {"two cards onto the last", {}, {b, c}, b, e, {a, d, e, b, c}, {a, d, e, b, c}},
        {"a later card onto the first", {}, {b, d}, d, a, {b, d, a, c, e}, {b, d, a, c, e}},
        // The search shows B and D only: A, C and E stay where they stood.
        {"a searched subset", QStringLiteral("kiwi"), {b}, b, d, {d, b}, {a, d, c, b, e}},
    };
    for (const Case &test : cases) {
        // Each case starts from A to E again, because the case before it stored its own result.
        storeOrder(QStringLiteral("__all__"), {a, b, c, d, e});
        view->setSearch(test.search);
        EXPECT_EQ(view->moveCards(test.payload, test.dragged, test.target), test.shownAfter)
            << test.what;
        EXPECT_EQ(storedOrder(QStringLiteral("__all__")), test.storedAfter) << test.what;
        EXPECT_EQ(listedIDs(), test.shownAfter) << test.what << ": the cards stand as answered";
    }
}

TEST_F(LibraryViewCardsTest, AFolderKeepsTheEntriesOfNotesThatLeftItInPlace)
{
    const NoteFolder folder = addFolder(QStringLiteral("Work"));
    store->addNotesToFolder({b, c, d}, folder.id);
    // A and E were in the folder once: their entries stay.
    storeOrder(folderKey(folder), {a, b, c, d, e});
    view->selectSection(LibrarySection::folder(folder.id));
    ASSERT_EQ(listedIDs(), (QList<QUuid>{b, c, d}));

    EXPECT_EQ(view->moveCards({d}, d, b), (QList<QUuid>{d, b, c}));
    // The shown notes B, C and D hold the second to fourth places, which now take D, B, C. A and E
    // keep the first and last.
    EXPECT_EQ(storedOrder(folderKey(folder)), (QList<QUuid>{a, d, b, c, e}));
    EXPECT_EQ(storedOrder(QStringLiteral("__all__")), (QList<QUuid>{a, b, c, d, e}))
        << "only the folder's order changes";
}

TEST_F(LibraryViewCardsTest, AMoveUnderAnotherSortStoresTheCardsAsShownAndSwitchesToManual)
{
    view->selectSection(LibrarySection(LibrarySection::Kind::unfiled));
    sortByTitle();
    ASSERT_EQ(listedIDs(), (QList<QUuid>{a, b, c, d, e}));
    // Nothing is kept for this section yet, so the order stored below can come only from the move.
    ASSERT_TRUE(storedOrder(QStringLiteral("__unfiled__")).isEmpty());

    const QList<QUuid> moved = view->moveCards({b}, b, c);
    EXPECT_EQ(moved, (QList<QUuid>{a, c, b, d, e}));
    EXPECT_EQ(storedOrder(QStringLiteral("__unfiled__")), moved);
    EXPECT_EQ(view->state().sortKeyRaw, QStringLiteral("manual"));
    EXPECT_EQ(listedIDs(), moved);
}

TEST_F(LibraryViewCardsTest, NoKeptOrderOrNoPlanChangesNothing)
{
    const AppPreferences before = store->preferences();

    // A target among the carried cards plans nothing: the order on show comes back.
    sortByTitle();
    // C is both carried and the target. The unchanged order is returned, and the title sort
    // staying shows that such a move does not switch to manual.
    EXPECT_EQ(view->moveCards({b, c}, b, c), (QList<QUuid>{a, b, c, d, e}));
    EXPECT_EQ(view->state().sortKeyRaw, QStringLiteral("title"));

    for (const LibrarySection::Kind kind :
         {LibrarySection::Kind::favorites, LibrarySection::Kind::reminders,
          LibrarySection::Kind::recentlyEdited}) {
        view->selectSection(LibrarySection(kind));
        // In these sections the answer is an empty list, not the order on show as in the case
        // above.
        EXPECT_TRUE(view->moveCards({b}, b, d).isEmpty()) << int(kind);
    }
    EXPECT_EQ(view->state().sortKeyRaw, QStringLiteral("title"));
    EXPECT_EQ(store->preferences().folderNoteOrders, before.folderNoteOrders);
}

TEST_F(LibraryViewCardsTest, TheKeptOrderTakesTheShownOrderInTheSlotsOfShownNotes)
{
    // The id of no note in the store: it stands for a kept entry that is not among the shown
    // notes.
    const QUuid x = QUuid::createUuid();
    struct Case
    {
        const char *what;
        QList<QUuid> stored, shown, merged;
    };
    // Each place held by a shown note takes the next note of the shown order. For {a, x, b, c}
    // shown as {c, b, a}, the places of a, b and c take c, b and a around x. With {x, b} shown as
    // {a, b, c}, the place of b takes a, and b and c are appended. In {b, x, b, a} the second b
    // gives no place, so a and b fill the first and last.
    const Case cases[] = {
        {"nothing kept yet", {}, {c, a}, {c, a}},
        {"unseen entries stay", {a, x, b, c}, {c, b, a}, {c, x, b, a}},
        {"notes not listed yet follow", {x, b}, {a, b, c}, {x, a, b, c}},
        {"a repeat of a shown note goes", {b, x, b, a}, {a, b}, {a, x, b}},
        {"a repeat of an unseen one stays", {x, a, x}, {a}, {x, a, x}},
    };
    for (const Case &test : cases)
        EXPECT_EQ(LibraryViewState::manualOrderWithShownOrder(test.stored, test.shown), test.merged)
            << test.what;
}

TEST_F(LibraryViewCardsTest, CardsMayBeReorderedWhereAnOrderIsKeptAndNoSearchNarrows)
{
    const NoteFolder folder = addFolder(QStringLiteral("Work"));
    struct Case
    {
        LibrarySection section;
        QString search;
        bool canReorder;
    };
    // A search of blanks and a line break still counts as a search. This answer is separate from
    // moveCards, which does carry out a move among searched cards in the "kiwi" case above.
    const Case cases[] = {
        {LibrarySection(LibrarySection::Kind::all), {}, true},
        {LibrarySection(LibrarySection::Kind::unfiled), QStringLiteral(" \n "), false},
        {LibrarySection::folder(folder.id), {}, true},
        {LibrarySection::folder(folder.id), QStringLiteral("kiwi"), false},
        {LibrarySection(LibrarySection::Kind::favorites), {}, false},
        {LibrarySection(LibrarySection::Kind::reminders), {}, false},
        {LibrarySection(LibrarySection::Kind::recentlyEdited), {}, false},
        {LibrarySection(LibrarySection::Kind::stacks), {}, false},
    };
    for (const Case &test : cases) {
        view->selectSection(test.section);
        view->setSearch(test.search);
        EXPECT_EQ(view->canReorder(), test.canReorder)
            << int(test.section.kind()) << " '" << test.search.toStdString() << "'";
    }
}

TEST_F(LibraryViewCardsTest, FilingIntoASidebarSectionFilesUnfilesOrAsksForAStack)
{
    const NoteFolder work = addFolder(QStringLiteral("Work"));
    const NoteFolder home = addFolder(QStringLiteral("Home"));
    // Looks the note up afresh on each call, so it sees the latest folders. The id must belong to
    // a note in the store.
    const auto foldersOf = [&](const QUuid &id) {
        return store->noteByID(id)->folderIDs;
    };

    view->fileIntoFolder({a, b}, LibrarySection::folder(work.id));
    EXPECT_EQ(foldersOf(a), QSet<QUuid>{work.id});
    EXPECT_EQ(foldersOf(b), QSet<QUuid>{work.id});
    // Filing adds a folder and leaves the earlier ones: B ends up in both Work and Home.
    view->fileIntoFolder({b}, LibrarySection::folder(home.id));
    EXPECT_EQ(foldersOf(b), (QSet<QUuid>{work.id, home.id}));

    view->fileIntoFolder({b}, LibrarySection(LibrarySection::Kind::unfiled));
    EXPECT_TRUE(foldersOf(b).isEmpty()) << "out of every folder";
    EXPECT_EQ(foldersOf(a), QSet<QUuid>{work.id});

    view->fileIntoFolder({c}, LibrarySection(LibrarySection::Kind::stacks));
    EXPECT_TRUE(calls().isEmpty()) << "one note makes no stack";
    view->fileIntoFolder({c, d}, LibrarySection(LibrarySection::Kind::stacks));
    EXPECT_EQ(calls(), QStringList{call("createStack", {c, d})});

    // These sections neither file the notes nor ask the window manager for anything, so the stack
    // request above stays the only call.
    for (const LibrarySection::Kind kind :
         {LibrarySection::Kind::all, LibrarySection::Kind::favorites,
          LibrarySection::Kind::recentlyDeleted}) {
        view->fileIntoFolder({c, d}, LibrarySection(kind));
        EXPECT_TRUE(foldersOf(c).isEmpty()) << int(kind);
    }
    EXPECT_EQ(calls().size(), 1);
}

TEST_F(LibraryViewCardsTest, CardItemsCarryTheManagersPreviewsInTheListsOrder)
{
    NotePreview preview;
    preview.id = b;
    preview.bodyPreview = QStringLiteral("As the manager builds it");
    services->previews.insert(b, preview);
    view->setSearch(QStringLiteral("kiwi"));
    // The preview is in place before the window shows, and running the due tasks lets the view
    // pick it up.
    view->windowVisibilityChanged(true);
    scheduler.runDue();

    const QList<LibraryItem> cards = view->cardItems();
    QList<QUuid> cardIDs;
    for (const LibraryItem &item : cards)
        cardIDs.append(item.id);
    EXPECT_EQ(cardIDs, listedIDs());
    ASSERT_EQ(cardIDs, (QList<QUuid>{b, d}));
    EXPECT_EQ(cards.at(0).structuredBodyPreview, QStringLiteral("As the manager builds it"));
    // D was given no preview, so its card has no body rather than an empty one.
    EXPECT_EQ(cards.at(1).structuredBodyPreview, std::nullopt);
    EXPECT_EQ(listedItem(b).structuredBodyPreview, std::nullopt) << "the list builds none";
}

} // namespace
