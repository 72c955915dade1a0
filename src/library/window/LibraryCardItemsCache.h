#pragma once

#include "model/library/LibraryItem.h"
#include "model/library/LibraryItemComparator.h"
#include "model/library/LibrarySection.h"

#include <QtCore/QList>
#include <QtCore/QSet>
#include <functional>
#include <optional>

// The card grid's items as last built, with what they were built from: they are built again
// only when the notes (the data model's revision), their kept previews or the view's choices
// changed, never for a change of the selection alone.
class LibraryCardItemsCache
{
public:
    struct Source
    {
        quint64 revision = 0;
        quint64 previewRevision = 0;
        LibrarySection section;
        QString search;
        QString sortKeyRaw;
        LibraryItemSortOrder tableSort;
        // The note New Note made heads the items while it is selected.
        std::optional<QUuid> justCreatedNoteID;
        bool justCreatedIsSelected = false;
        bool isDark = false;
        // The conflict-copy narrowing, which stops once the notices are gone.
        std::optional<QSet<QUuid>> conflictFocusIDs;
        bool conflictNoticesEmpty = true;
        // While a desktop drag holds the items, they are the frozen ones.
        bool itemsFrozen = false;

        bool operator==(const Source &) const = default;
    };

    // The items for `source`: those kept, or made by `build` when they were made for another.
    const QList<LibraryItem> &items(const Source &source,
                                    const std::function<QList<LibraryItem>()> &build);

private:
    std::optional<Source> m_source;
    QList<LibraryItem> m_items;
};
