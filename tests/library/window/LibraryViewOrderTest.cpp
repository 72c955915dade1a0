/*
 * Checks the order in which the library lists its notes, from pure list arithmetic up to a whole
 * view over a store. The first tests feed one-letter ids to the reorder functions and to a bare
 * LibraryViewState, so expected orders read as short strings. The later ones insert notes with
 * chosen edit times into the fixture's store, drive the view, and read back listedIDs(), the view
 * state and the stored manual order. Two orders compete throughout: the fresh sort, and an order
 * held or stored earlier that must survive a new sort. The held order depends on the section, the
 * sort key and the set of ids shown, so tests change one of these at a time.
 */
#include "LibraryViewFixture.h"
#include "library/cards/CardReorderPlan.h"
#include "model/preferences/AppPreferences.h"

namespace {

// The letter's character code becomes the last two hex digits, so 'a' (0x61) gives an id ending in
// 61. The same letter gives an equal id on every call, which lets separately built lists be
// compared.
QUuid orderTestID(char letter)
{
    return QUuid::fromString(QStringLiteral("00000000-0000-0000-0000-0000000000%1")
                                 .arg(int(letter), 2, 16, QLatin1Char('0')));
}

// Makes one id per character, in order, up to the terminating null. An empty string gives an empty
// list, which the "nothing moves" case relies on.
QList<QUuid> orderTestIDs(const char *letters)
{
    QList<QUuid> ids;
    for (const char *letter = letters; *letter; ++letter)
        ids.append(orderTestID(*letter));
    return ids;
}

} // namespace

TEST(LibraryReorderedIDs, MovesTheBlockBesideTheTargetOrRefuses)
{
    // Letters stand for ids in the list "abcd". A result of nullopt means the reorder is refused,
    // which is different from an order that comes back unchanged.
    struct Case
    {
        const char *moved;
        char dragged;
        char target;
        std::optional<const char *> result;
    };
    // In the first row "ac" leaves "bd" behind. The dragged a stood before d, so the block lands
    // after d: b, d, a, c. In the second row c stood after b, so the block goes before b: a, c, b,
    // d.
    const Case cases[] = {
        {"ac", 'a', 'd', "bdac"}, // dragged forward: after the target
        {"ac", 'c', 'b', "acbd"}, // dragged back: before it
        {"b", 'b', 'a', "bacd"},        {"", 'a', 'b', std::nullopt}, // nothing moves
        {"ab", 'c', 'd', std::nullopt}, // the dragged card does not move
        {"ab", 'a', 'b', std::nullopt}, // the target moves
        {"a", 'a', 'x', std::nullopt},  // the target is not listed
        {"x", 'x', 'a', std::nullopt},  // the dragged card is not listed
    };
    for (const Case &test : cases) {
        const std::optional<QList<QUuid>> reordered =
            libraryReorderedIDs(orderTestIDs("abcd"), orderTestIDs(test.moved),
                                orderTestID(test.dragged), orderTestID(test.target));
        // Comparing an optional with a plain list also fails when the optional is empty, so no
        // separate check for a result is needed.
        if (test.result)
            EXPECT_EQ(reordered, orderTestIDs(*test.result)) << test.moved << test.dragged;
        else
            EXPECT_FALSE(reordered) << test.moved << test.dragged;
    }
}

// Here there is no dragged card, so direction plays no part: the block goes before the given id,
// or to the end when there is none to use.
TEST(LibraryListReorderedIDs, PutsTheBlockBeforeTheTargetOrAtTheEnd)
{
    struct Case
    {
        const char *moved;
        std::optional<char> before;
        std::optional<const char *> result;
    };
    // In the first row the block is named as "db" but lands as b, d: it keeps the order of the
    // list, not the order in which the ids were passed. An unusable target still gives a result,
    // while a block with no listed id gives none.
    const Case cases[] = {
        {"db", 'a', "bdac"},       {"a", std::nullopt, "bcda"},
        {"ab", 'b', "cdab"}, // the target moves itself: the end
        {"a", 'x', "bcda"},  // a target not listed: the end
        {"xy", 'a', std::nullopt},
    };
    for (const Case &test : cases) {
        const std::optional<QUuid> before =
            test.before ? std::optional<QUuid>(orderTestID(*test.before)) : std::nullopt;
        const std::optional<QList<QUuid>> reordered = LibraryViewState::listReorderedIDs(
            orderTestIDs("abcd"), orderTestIDs(test.moved), before);
        if (test.result)
            EXPECT_EQ(reordered, orderTestIDs(*test.result)) << test.moved;
        else
            EXPECT_FALSE(reordered) << test.moved;
    }
}

TEST(LibraryHeldOrder, ADateSortHoldsWhileTheSameNotesAreShown)
{
    // The sort key and the section are left at their defaults, which behave as a date sort in this
    // test. The items carry only ids, since holding an order needs nothing else from them.
    LibraryViewState state;
    QList<LibraryItem> items;
    for (const QUuid &id : orderTestIDs("abc")) {
        LibraryItem item;
        item.id = id;
        items.append(item);
    }
    // The return value tells whether the held order was replaced. The first call has nothing to
    // keep and returns true; the next brings the same three ids in another order and returns
    // false.
    EXPECT_TRUE(state.updateHeldOrder(orderTestIDs("abc")));
    // "c" was edited and sorts first now: it keeps its place.
    EXPECT_FALSE(state.updateHeldOrder(orderTestIDs("cab")));
    // The fresh sort as c, a, b. displayItems has to turn it back into the held a, b, c.
    const QList<LibraryItem> resorted{items[2], items[0], items[1]};
    QList<QUuid> shown;
    for (const LibraryItem &item : state.displayItems(resorted))
        shown.append(item.id);
    EXPECT_EQ(shown, orderTestIDs("abc"));

    // One note fewer: the fresh sort.
    EXPECT_TRUE(state.updateHeldOrder(orderTestIDs("ca")));
    EXPECT_EQ(state.heldOrder, orderTestIDs("ca"));
    EXPECT_EQ(state.displayItems(resorted).size(), 3) << "a set it does not hold passes as it is";

    // A sort by title is never held.
    state.sortKeyRaw = QStringLiteral("title");
    // The ids are the same two as in the held "ca", so a date sort would have kept that order.
    // With the title key the new order replaces it.
    EXPECT_TRUE(state.updateHeldOrder(orderTestIDs("ac")));
    EXPECT_EQ(state.heldOrder, orderTestIDs("ac"));
    EXPECT_EQ(state.displayItems(resorted).first().id, orderTestID('c'));

    // Another section takes its ids as they come.
    state.sortKeyRaw = QStringLiteral("recent");
    // The held order still belongs to the section shown before, so it is not applied here. The
    // next update records the new section along with its ids.
    state.section = LibrarySection(LibrarySection::Kind::unfiled);
    EXPECT_EQ(state.displayItems(resorted).first().id, orderTestID('c'));
    EXPECT_TRUE(state.updateHeldOrder(orderTestIDs("b")));
    EXPECT_EQ(state.heldSection, state.section);

    // The reset comes first so that what is held afterwards can come only from the seed. The
    // second reset does the same for the size sort, where an empty order shows that the seed was
    // ignored.
    state.resetHeldOrder();
    state.seedHeldOrder(orderTestIDs("ab"));
    EXPECT_EQ(state.heldOrder, orderTestIDs("ab"));
    state.sortKeyRaw = QStringLiteral("size");
    state.resetHeldOrder();
    state.seedHeldOrder(orderTestIDs("ab"));
    EXPECT_TRUE(state.heldOrder.isEmpty()) << "a size sort seeds nothing";
}

class LibraryViewOrderTest : public LibraryViewFixture
{
protected:
    // Inserts a note last edited the given number of seconds before the fixture's clock, so a
    // larger number means an older note. Both edit dates are set alike, so sorting by either gives
    // the same order.
    QUuid addNoteEdited(const QString &title, double secondsAgo, qsizetype codeLength = 1)
    {
        NoteRecord record = libraryTestNote(title, nowSeconds);
        FloatingCodeBlock block;
        block.id = Identifier::make();
        block.code = QString(codeLength, u'x'); // what the note's size counts
        record.floatingCodeBlocks.append(block);
        record.contentEditedAt = Date(nowSeconds - secondsAgo);
        record.modifiedAt = record.contentEditedAt;
        store->insertNote(record);
        return record.id;
    }

    // Preferences are read, changed and written back whole, so the other settings stay as they
    // were. An order already stored under the key is replaced.
    void storeOrder(const QString &key, const QList<QUuid> &order)
    {
        AppPreferences preferences = store->preferences();
        preferences.folderNoteOrders.insert(key, order);
        store->setPreferences(std::move(preferences));
    }

    // A key without an order gives an empty list, so a caller cannot tell it from a stored empty
    // order.
    QList<QUuid> storedOrder(const QString &key) const
    {
        return store->preferences().folderNoteOrders.value(key);
    }
};

TEST_F(LibraryViewOrderTest, AStoredManualSortAppliesOnlyWhereAnOrderIsKept)
{
    // The manual order is the reverse of the date order, so the list shows which of the two is in
    // use. Pinning both notes makes them appear under favorites as well.
    const QUuid older = addNoteEdited(QStringLiteral("Older"), 300);
    const QUuid newer = addNoteEdited(QStringLiteral("Newer"), 100);
    store->setPinned({older, newer}, true);
    storeOrder(QStringLiteral("__all__"), {older, newer});
    view->setSortKeyRaw(QStringLiteral("manual"));

    EXPECT_EQ(listedIDs(), (QList<QUuid>{older, newer}));
    view->selectSection(LibrarySection(LibrarySection::Kind::favorites));
    EXPECT_EQ(view->state().effectiveSortKey(), LibrarySortKey::recent);
    EXPECT_EQ(listedIDs(), (QList<QUuid>{newer, older}));
}

TEST_F(LibraryViewOrderTest, AColumnClickStoresTheKeyItNamesInTheKeysOwnDirection)
{
    const QUuid small = addNoteEdited(QStringLiteral("Small"), 100, 10);
    const QUuid large = addNoteEdited(QStringLiteral("Large"), 200, 50000);
    view->setViewMode(LibraryViewMode::list);
    using Field = LibraryItemComparator::Field;

    // The click asks for ascending, yet the large note comes first: a newly chosen key starts in
    // its own direction, and for size that is largest first.
    view->setTableSort({{Field::totalStorageBytes, Qt::AscendingOrder}});
    EXPECT_EQ(view->state().sortKeyRaw, QStringLiteral("size"));
    EXPECT_EQ(view->state().tableSort, LibraryViewState::tableSortFor(LibrarySortKey::size));
    EXPECT_EQ(listedIDs(), (QList<QUuid>{large, small}));

    // The second click on the same column reverses the list and keeps the key.
    view->setSortKeyRaw(QStringLiteral("size"));
    // The argument is the same as for the first click but the list comes out reversed. Size is
    // already the stored key, so the direction asked for is now followed.
    view->setTableSort({{Field::totalStorageBytes, Qt::AscendingOrder}});
    EXPECT_EQ(view->state().sortKeyRaw, QStringLiteral("size"));
    EXPECT_EQ(listedIDs(), (QList<QUuid>{small, large}));

    view->setTableSort({{Field::modified, Qt::AscendingOrder}});
    EXPECT_EQ(view->state().sortKeyRaw, QStringLiteral("modified"));
    view->setTableSort({});
    EXPECT_EQ(view->state().sortKeyRaw, QStringLiteral("modified"))
        << "an empty sort stores nothing";
}

TEST_F(LibraryViewOrderTest, AListDropKeepsUnseenNotesInPlaceAndSortsManually)
{
    const QUuid a = addNoteEdited(QStringLiteral("A"), 100);
    const QUuid b = addNoteEdited(QStringLiteral("B"), 200);
    const QUuid c = addNoteEdited(QStringLiteral("C"), 300);
    // An id in the stored order with no note in the store. It must keep its slot though the list
    // cannot show it.
    const QUuid gone = Identifier::make();
    storeOrder(QStringLiteral("__all__"), {gone, b});

    view->reorderListNotes({Identifier::make()}, a);
    EXPECT_EQ(view->state().sortKeyRaw, QStringLiteral("recent")) << "unknown notes move nothing";
    EXPECT_EQ(storedOrder(QStringLiteral("__all__")), (QList<QUuid>{gone, b}));

    // The list shows a, b, c by date, so moving c before a gives c, a, b. The unseen id stays in
    // front of them in the stored order, and a, which had no stored place, gains one.
    view->reorderListNotes({c}, a);
    EXPECT_EQ(view->state().sortKeyRaw, QStringLiteral("manual"));
    EXPECT_EQ(storedOrder(QStringLiteral("__all__")), (QList<QUuid>{gone, c, a, b}));
    EXPECT_EQ(listedIDs(), (QList<QUuid>{c, a, b}));

    view->selectSection(LibrarySection(LibrarySection::Kind::favorites));
    // Favorites keeps no manual order, so the drop leaves the order stored for all notes alone.
    view->reorderListNotes({c}, b);
    EXPECT_EQ(storedOrder(QStringLiteral("__all__")), (QList<QUuid>{gone, c, a, b}));
}

TEST_F(LibraryViewOrderTest, AnEditedNoteKeepsItsPlaceUntilTheShownNotesChange)
{
    const QUuid a = addNoteEdited(QStringLiteral("A"), 100);
    const QUuid b = addNoteEdited(QStringLiteral("B"), 200);
    const QUuid c = addNoteEdited(QStringLiteral("C"), 300);
    // Reports the list before the edit, so that a, b, c is the order to be held.
    view->shownIDsDidChange(listedIDs());
    // The edit makes c the newest note, so a fresh sort would put it first.
    store->updateNote(c, [](NoteRecord &note) { note.text += u'!'; });
    EXPECT_EQ(listedIDs(), (QList<QUuid>{a, b, c}));

    // Setting and clearing the search ends with the same three notes, so the new order comes from
    // the search change and not from a different set.
    view->setSearch(QStringLiteral("x"));
    view->setSearch(QString());
    EXPECT_EQ(listedIDs(), (QList<QUuid>{c, a, b})) << "a search change sorts afresh";
}

TEST_F(LibraryViewOrderTest, SelectionFollowsWhatIsShown)
{
    const auto [alpha, bravo, charlie] = addAlphaBravoCharlie();
    // The anchor is bravo, which the next report leaves out. The anchor must then move to a note
    // that is still shown, here alpha, while the selection stays.
    selection.setState({{alpha, charlie}, bravo});
    view->shownIDsDidChange({alpha, charlie});
    EXPECT_EQ(selection.state(), (LibrarySelectionState{{alpha, charlie}, alpha}));

    view->setSearch(QStringLiteral("a"));
    EXPECT_TRUE(selection.selection().isEmpty()) << "typing clears the selection";
}

TEST_F(LibraryViewOrderTest, SelectingAnotherNoteForgetsTheJustCreatedOne)
{
    const auto [alpha, bravo, charlie] = addAlphaBravoCharlie();
    (void)bravo;
    const QUuid made = addNote(QStringLiteral("Made"));
    services->nextCreated = store->noteByID(made);
    view->createNoteInLibrary();
    // Copied out because the selection below clears it in the state. The assertion stops the test
    // before an empty optional is dereferenced.
    const std::optional<QUuid> created = view->state().justCreatedNoteID;
    ASSERT_TRUE(created);
    EXPECT_EQ(listedIDs().first(), *created);
    select({charlie});
    EXPECT_FALSE(view->state().justCreatedNoteID);
    EXPECT_EQ(listedIDs().first(), alpha);
}
