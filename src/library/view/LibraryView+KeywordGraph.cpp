/*
 * Switches the library into the keyword graph and back out to notes, and works out which notes
 * belong to the graph's scope. The scope follows the section alone; search text plays no part in
 * it.
 */
#include "library/view/LibraryView.h"

#include "model/library/LibraryNotes.h"
#include "model/library/LibraryViewMode.h"
#include "model/note/record/NoteRecord.h"
#include "platform/time/Scheduler.h"
#include "store/LibraryStoreFeed.h"
#include "windows/services/LibraryServices.h"

void LibraryView::openGraphNote(const QUuid &id)
{
    openNotes({id});
}

void LibraryView::showAllNotesFromGraph()
{
    selectSection(LibrarySection::Kind::all);
    setSearch(QString());
}

void LibraryView::showKeywordGraph()
{
    setViewModeRaw(LibraryViewModes::rawValue(LibraryViewMode::graph));
    // The stored mode need not be the one in effect. If the current section does not yield the
    // graph, all notes with an empty search are shown instead.
    if (m_state.effectiveViewMode() != LibraryViewMode::graph)
        showAllNotesFromGraph();
}

std::optional<QSet<QUuid>> LibraryView::graphScopeNoteIDs() const
{
    // No set at all stands for every note; an empty set means a section that holds none.
    if (m_state.section.kind() == LibrarySection::Kind::all)
        return std::nullopt;
    const LibraryNoteSource source = LibraryStoreFeed::noteSource(m_services.libraryStore());
    QSet<QUuid> ids;
    for (const NoteRecord &note : libraryNotes(m_state.section, source,
                                               m_services.libraryScheduler().clock().now(),
                                               m_recents))
        ids.insert(note.id);
    return ids;
}
