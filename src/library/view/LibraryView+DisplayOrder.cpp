#include "library/view/LibraryView.h"

#include "model/library/LibraryItem.h"
#include "model/library/LibrarySelection.h"
#include "store/deleted/DeletedNoteEntry.h"

#include <QtCore/QSet>

QList<QUuid> LibraryView::orderedForDisplay(const QList<QUuid> &ids) const
{
    const QSet<QUuid> wanted(ids.cbegin(), ids.cend());
    QList<QUuid> ordered;
    for (const LibraryItem &item : sectionItems()) {
        if (wanted.contains(item.id))
            ordered.append(item.id);
    }
    return ordered;
}

QList<QUuid> LibraryView::selectedIDsInDisplayOrder() const
{
    if (m_state.section.kind() != LibrarySection::Kind::recentlyDeleted)
        return orderedForDisplay(m_selection.selection().values());
    QList<QUuid> ordered;
    for (const DeletedNoteEntry &entry : visibleDeletedEntries()) {
        if (m_selection.contains(entry.id))
            ordered.append(entry.id);
    }
    return ordered;
}

void LibraryView::shownIDsDidChange(const QList<QUuid> &ids)
{
    // Display order and sorted order agree whenever the held order changes, so the ids on
    // show serve both. A new held order orders what is already shown: nothing to report.
    m_state.updateHeldOrder(ids);
    m_selection.prune(ids);
}

void LibraryView::seedHeldOrder(const QList<QUuid> &ids)
{
    m_state.seedHeldOrder(ids);
}

void LibraryView::selectionDidChange()
{
    // Once the user selects something else, the new note takes its sorted place.
    if (m_state.justCreatedNoteID && !m_selection.contains(*m_state.justCreatedNoteID)) {
        m_state.justCreatedNoteID.reset();
        Q_EMIT changed();
    }
}
