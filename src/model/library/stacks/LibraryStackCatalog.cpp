/*
 * Builds the list of stack cards: merges library and saved stacks, filters them by the search
 * text, sorts them, and can then split the result into groups. Names, surviving notes and note
 * texts come through the callbacks in the sources, so no store is read directly here. Grouping
 * works on a list that is already filtered and sorted, and keeps its order.
 */
#include "model/library/stacks/LibraryStackCatalog.h"

#include "model/stacks/actions/StackMemberOrder.h"
#include "model/values/Identifier.h"
#include "model/values/text/TextCharacters.h"
#include "model/values/text/TextFolding.h"

#include <QtCore/QCollator>
#include <QtCore/QSet>
#include <algorithm>

namespace {

using Entry = StackPersistenceFile::Entry;

bool stackCatalogMatches(const Entry &entry, QStringView query,
                         const LibraryStackCatalogSources &sources)
{
    // The title costs no note lookups, so it goes first; members stop at the first match.
    if (TextFolding::localizedStandardContains(sources.displayName(entry), query))
        return true;
    // A member the store no longer has yields no text and so cannot match.
    return std::ranges::any_of(entry.orderedNoteIDs, [&](const QUuid &noteID) {
        const std::optional<LibraryNoteTitleAndBody> member = sources.member(noteID);
        return member && (TextFolding::localizedStandardContains(member->title, query) ||
                          TextFolding::localizedStandardContains(member->body, query));
    });
}

// A missing date sorts as the distant past.
int stackCatalogCompareDates(const std::optional<QDateTime> &a, const std::optional<QDateTime> &b)
{
    // Bools subtract as 0 and 1: a dated against an undated b gives 1, two undated give 0 and are
    // left to the tie-break.
    if (!a || !b)
        return int(a.has_value()) - int(b.has_value());
    return *a < *b ? -1 : (*b < *a ? 1 : 0);
}

} // namespace

namespace LibraryStackCatalog {

QList<Entry> listedEntries(const QList<Entry> &libraryStacks, const QList<Entry> &savedStacks,
                           QStringView search, QStringView sort,
                           const LibraryStackCatalogSources &sources)
{
    QList<Entry> all = libraryStacks;
    // Taken by value because the member list is replaced, and the caller's saved stacks must stay
    // as they are. The search and the "count" sort therefore see only the surviving notes of a
    // saved stack.
    for (Entry saved : savedStacks) {
        saved.orderedNoteIDs = sources.existingNoteIDs(saved);
        all.append(std::move(saved));
    }
    const QString query = TextCharacters::trimmedWhitespaceAndNewlines(search);
    if (!query.isEmpty())
        all.removeIf(
            [&](const Entry &entry) { return !stackCatalogMatches(entry, query, sources); });
    sortEntries(all, sort, sources.displayName);
    return all;
}

void sortEntries(QList<Entry> &entries, QStringView sort,
                 const std::function<QString(const Entry &)> &displayName)
{
    // The id text and name are worked out once per entry, not in each comparison of the sort.
    struct Keyed
    {
        Entry entry;
        QString idText;
        QString name;
    };
    const bool byName = sort == u"name";
    QList<Keyed> keyed;
    keyed.reserve(entries.size());
    for (Entry &entry : entries) {
        // Both texts must be read before the entry is moved from below.
        QString idText = Identifier::text(entry.id);
        QString name = byName ? displayName(entry) : QString();
        keyed.append({std::move(entry), std::move(idText), std::move(name)});
    }

    const QCollator collator = StackMemberOrder::titleCollator();
    // Negative when a comes first under the chosen key alone.
    const auto compareKeys = [&](const Keyed &a, const Keyed &b) -> int {
        if (byName)
            return collator.compare(a.name, b.name);
        // The operands are swapped for descending order: with 5 notes in a and 2 in b, 2 - 5 is
        // -3, so a comes first.
        if (sort == u"count")
            return int(b.entry.orderedNoteIDs.size() - a.entry.orderedNoteIDs.size());
        if (sort == u"created")
            return stackCatalogCompareDates(b.entry.createdAt, a.entry.createdAt);
        // Swapping a and b puts the latest first and also sends undated entries last.
        return stackCatalogCompareDates(b.entry.lastUsedAt, a.entry.lastUsedAt);
    };
    std::ranges::stable_sort(keyed, [&](const Keyed &a, const Keyed &b) {
        const int order = compareKeys(a, b);
        return order != 0 ? order < 0 : a.idText < b.idText;
    });

    entries.clear();
    for (Keyed &item : keyed)
        entries.append(std::move(item.entry));
}

QList<LibraryStackGroup> groups(const QList<Entry> &listed, const QList<Entry> &savedStacks)
{
    QSet<QUuid> savedIDs;
    for (const Entry &saved : savedStacks)
        savedIDs.insert(saved.id);
    LibraryStackGroup library{false, {}};
    LibraryStackGroup saved{true, {}};
    // Membership is decided by id alone, so an entry whose id occurs in both lists goes to the
    // saved group.
    for (const Entry &entry : listed)
        (savedIDs.contains(entry.id) ? saved : library).entries.append(entry);
    QList<LibraryStackGroup> result;
    for (LibraryStackGroup *group : {&library, &saved}) {
        if (!group->entries.isEmpty())
            result.append(std::move(*group));
    }
    return result;
}

} // namespace LibraryStackCatalog
