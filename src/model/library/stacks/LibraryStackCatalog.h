#pragma once

#include "model/library/LibraryNoteTitleAndBody.h"
#include "model/stacks/saved/StackPersistenceFile.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QUuid>
#include <functional>
#include <optional>

// One group of the Stacks pane's cards: the saved stacks or the library's other stacks.
struct LibraryStackGroup
{
    bool isSaved = false;
    QList<StackPersistenceFile::Entry> entries; // in catalogue order

    bool operator==(const LibraryStackGroup &) const = default;
};

// What the catalogue reads beyond the records themselves.
struct LibraryStackCatalogSources
{
    std::function<QString(const StackPersistenceFile::Entry &)> displayName;
    // The record's notes the store still has, without repeats, in order.
    std::function<QList<QUuid>(const StackPersistenceFile::Entry &)> existingNoteIDs;
    // None for a note the store does not have.
    std::function<std::optional<LibraryNoteTitleAndBody>(const QUuid &noteID)> member;
};

// The stacks the library's Stacks pane lists: the library stacks followed by the saved stacks
// (the latter reduced to the notes that still exist), kept when the search is blank or found in
// the title or in a member's title or body, then ordered by the chosen sort.
namespace LibraryStackCatalog {

inline constexpr QLatin1StringView sortDefaultsKey{"libraryStacksSort"};
inline constexpr QLatin1StringView defaultSort{"recent"};

QList<StackPersistenceFile::Entry>
listedEntries(const QList<StackPersistenceFile::Entry> &libraryStacks,
              const QList<StackPersistenceFile::Entry> &savedStacks, QStringView search,
              QStringView sort, const LibraryStackCatalogSources &sources);

// Orders in place by "name" (numeric-aware, case-insensitive), "count" (most notes first),
// "created" or "recent" (latest first, undated last; any other value counts as "recent"). Ties
// fall to the upper-case id text, so the order is total.
void sortEntries(QList<StackPersistenceFile::Entry> &entries, QStringView sort,
                 const std::function<QString(const StackPersistenceFile::Entry &)> &displayName);

// The listed entries split into the library stacks' group and the saved stacks' group, in that
// order; an empty group is left out.
QList<LibraryStackGroup> groups(const QList<StackPersistenceFile::Entry> &listed,
                                const QList<StackPersistenceFile::Entry> &savedStacks);

} // namespace LibraryStackCatalog
