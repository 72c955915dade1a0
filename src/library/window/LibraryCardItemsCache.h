#pragma once

#include "model/library/LibraryItem.h"
#include "model/library/LibraryItemComparator.h"
#include "model/library/LibrarySection.h"

#include <QtCore/QList>
#include <functional>
#include <optional>

// The card grid's items as last built, with what they were built from. Their previews cost the
// most of a render: the items are built again only when the notes (the data model's revision) or
// the view's choices changed, never for a change of the selection alone.
class LibraryCardItemsCache
{
public:
    struct Source
    {
        quint64 revision = 0;
        LibrarySection section;
        QString search;
        QString sortKeyRaw;
        LibraryItemSortOrder tableSort;
        // The note New Note made heads the items while it is selected.
        std::optional<QUuid> justCreatedNoteID;
        bool justCreatedIsSelected = false;
        bool isDark = false;

        bool operator==(const Source &) const = default;
    };

    // The items for `source`: those kept, or made by `build` when they were made for another.
    const QList<LibraryItem> &items(const Source &source,
                                    const std::function<QList<LibraryItem>()> &build);
    // The next items() builds again, whatever it is asked for: a note changed in a way the
    // data model does not count.
    void forget() { m_source.reset(); }

private:
    std::optional<Source> m_source;
    QList<LibraryItem> m_items;
};
