/*
 * Checks how stacks are listed: filtered by a search, sorted by a named order and split into
 * library and saved groups. The catalog knows notes only through the callbacks in the fixture,
 * which read a table each test fills before listing. Saved stacks pass through the callback for
 * existing notes, while library stacks keep their stored ids. The listed entries then go on to
 * grouping together with the saved records.
 */
#include "model/library/stacks/LibraryStackCatalog.h"

#include <gtest/gtest.h>

namespace {

using Entry = StackPersistenceFile::Entry;

Entry catalogEntry(const QString &idText, const QString &name, QList<QUuid> notes = {})
{
    Entry entry;
    entry.id = QUuid::fromString(idText);
    entry.name = name;
    entry.orderedNoteIDs = std::move(notes);
    return entry;
}

// An entry without a name appears as an empty text, so the list keeps one item per entry.
QList<QString> catalogNames(const QList<Entry> &entries)
{
    QList<QString> names;
    for (const Entry &entry : entries)
        names.append(entry.name.value_or(QString()));
    return names;
}

QDateTime catalogDay(int day)
{
    return QDateTime(QDate(2026, 1, day), QTime(12, 0), Qt::UTC);
}

} // namespace

class LibraryStackCatalogTest : public testing::Test
{
protected:
    QList<Entry> listed(const QList<Entry> &library, const QList<Entry> &saved,
                        const QString &search, const QString &sort = QStringLiteral("recent"))
    {
        return LibraryStackCatalog::listedEntries(library, saved, search, sort, sources);
    }

    // Declared before the callbacks that read it. They capture this and look notes up when called,
    // so notes inserted after construction are seen.
    QHash<QUuid, LibraryNoteTitleAndBody> notes;
    LibraryStackCatalogSources sources{
        .displayName = [](const Entry &entry) { return entry.name.value_or(QString()); },
        .existingNoteIDs =
            [this](const Entry &entry) {
                // Works on a copy and only removes ids without a note, so order and repeats
                // survive.
                QList<QUuid> existing = entry.orderedNoteIDs;
                existing.removeIf([this](const QUuid &id) { return !notes.contains(id); });
                return existing;
            },
        .member = [this](const QUuid &id) -> std::optional<LibraryNoteTitleAndBody> {
            // QHash::value would return an empty note for an unknown id, so absence has to be
            // reported separately.
            if (!notes.contains(id))
                return std::nullopt;
            return notes.value(id);
        },
    };
};

TEST_F(LibraryStackCatalogTest, ASearchFindsTitlesThenMemberTitlesAndBodies)
{
    const QUuid groceries = QUuid::createUuid(), plans = QUuid::createUuid();
    notes.insert(groceries, {QStringLiteral("Groceries"), QStringLiteral("Oat Mílk and bread")});
    notes.insert(plans, {QStringLiteral("Plans"), QString()});
    // Home can match through its one note. Café also holds a random id without a note, which the
    // search has to pass over.
    const QList<Entry> library{
        catalogEntry(QStringLiteral("{0A000000-0000-0000-0000-000000000000}"),
                     QStringLiteral("Home"), {groceries}),
        catalogEntry(QStringLiteral("{1B000000-0000-0000-0000-000000000000}"),
                     QStringLiteral("Café"), {plans, QUuid::createUuid()})};

    // A search of nothing but white space is trimmed away and filters nothing.
    EXPECT_EQ(listed(library, {}, QStringLiteral("  \n ")).size(), 2);
    // Matches "Mílk" in the body of a member: the search is trimmed, and accents and case are
    // ignored.
    EXPECT_EQ(catalogNames(listed(library, {}, QStringLiteral("  milk\n"))),
              QList<QString>{"Home"});
    EXPECT_EQ(catalogNames(listed(library, {}, QStringLiteral("cafe"))), QList<QString>{"Café"});
    // Found through the title of a member note, not through the name of the stack.
    EXPECT_EQ(catalogNames(listed(library, {}, QStringLiteral("PLANS"))), QList<QString>{"Café"});
    EXPECT_TRUE(listed(library, {}, QStringLiteral("butter")).isEmpty());
}

TEST_F(LibraryStackCatalogTest, SavedStacksFollowTheLibraryStacksWithOnlyTheirExistingNotes)
{
    const QUuid kept = QUuid::createUuid(), gone = QUuid::createUuid();
    notes.insert(kept, {QStringLiteral("Kept"), QString()});
    // Its identifier text is the largest of the three, so coming first cannot be due to the
    // identifier. It stores gone twice and kept once, which counts as three.
    const Entry library = catalogEntry(QStringLiteral("{FF000000-0000-0000-0000-000000000000}"),
                                       QStringLiteral("Library"), {gone, kept, gone});
    const Entry saved = catalogEntry(QStringLiteral("{00000000-0000-0000-0000-000000000001}"),
                                     QStringLiteral("Saved"), {gone, kept});
    const Entry empty = catalogEntry(QStringLiteral("{00000000-0000-0000-0000-000000000002}"),
                                     QStringLiteral("Empty"), {gone});

    const QList<Entry> all = listed({library}, {saved, empty}, QString(), QStringLiteral("count"));
    // The library stack counts its stored three; the saved ones only what exists.
    EXPECT_EQ(catalogNames(all), (QList<QString>{"Library", "Saved", "Empty"}));
    // The id without a note is dropped, so the stack counts one instead of two.
    EXPECT_EQ(all[1].orderedNoteIDs, QList<QUuid>{kept});
    EXPECT_TRUE(all[2].orderedNoteIDs.isEmpty()) << "still listed without notes";

    // The listed saved entries no longer equal their records, because missing ids were removed,
    // yet they must still be recognised as saved.
    const QList<LibraryStackGroup> groups = LibraryStackCatalog::groups(all, {saved, empty});
    ASSERT_EQ(groups.size(), 2);
    EXPECT_FALSE(groups[0].isSaved);
    EXPECT_EQ(catalogNames(groups[1].entries), (QList<QString>{"Saved", "Empty"}));
    // A group left without records is left out.
    const QList<LibraryStackGroup> savedOnly =
        LibraryStackCatalog::groups(listed({library}, {saved}, QStringLiteral("saved")), {saved});
    ASSERT_EQ(savedOnly.size(), 1);
    EXPECT_TRUE(savedOnly[0].isSaved);
    // Groups are built from the listed entries, so a saved record alone makes none.
    EXPECT_TRUE(LibraryStackCatalog::groups({}, {saved}).isEmpty());
}

TEST_F(LibraryStackCatalogTest, EveryOrderIsTotalWithTheIdentifierTextLast)
{
    const QString id0A = QStringLiteral("{0A000000-0000-0000-0000-000000000000}");
    const QString id1B = QStringLiteral("{1B000000-0000-0000-0000-000000000000}");
    const QString id2C = QStringLiteral("{2C000000-0000-0000-0000-000000000000}");
    Entry tripA = catalogEntry(id0A, QStringLiteral("Trip"));
    Entry tripB = catalogEntry(id1B, QStringLiteral("Trip"));
    Entry ten = catalogEntry(id2C, QStringLiteral("Stack 10"));
    Entry two = catalogEntry(QStringLiteral("{3D000000-0000-0000-0000-000000000000}"),
                             QStringLiteral("Stack 2"));
    // Numbers in names compare as numbers; two stacks named alike keep the smaller id first.
    const QList<Entry> byName =
        listed({tripB, ten, tripA, two}, {}, QString(), QStringLiteral("name"));
    EXPECT_EQ(catalogNames(byName), (QList<QString>{"Stack 2", "Stack 10", "Trip", "Trip"}));
    // tripB was passed in first, so the order comes from the identifier and not from the input.
    EXPECT_EQ(byName[2].id, tripA.id);

    // Undated stacks come after dated ones, newest first, ties by identifier text.
    tripA.lastUsedAt = catalogDay(2);
    ten.lastUsedAt = catalogDay(5);
    ten.createdAt = catalogDay(1);
    two.createdAt = catalogDay(9);
    // An unknown or missing sort name behaves like "recent". By last use the order is Stack 10 on
    // day 5 and tripA on day 2; tripB and Stack 2 have no such date, and 1B sorts before 3D. The
    // creation date of Stack 2 does not help it here.
    for (const QString &sort : {QStringLiteral("recent"), QStringLiteral("bogus"), QString()}) {
        const QList<Entry> recent = listed({two, tripB, tripA, ten}, {}, QString(), sort);
        EXPECT_EQ(catalogNames(recent), (QList<QString>{"Stack 10", "Trip", "Trip", "Stack 2"}))
            << sort.toStdString();
        EXPECT_EQ(recent[1].id, tripA.id) << sort.toStdString();
    }
    // Here only creation dates count: day 9, then day 1, then the two undated trips.
    EXPECT_EQ(
        catalogNames(listed({tripB, tripA, ten, two}, {}, QString(), QStringLiteral("created"))),
        (QList<QString>{"Stack 2", "Stack 10", "Trip", "Trip"}));
}
