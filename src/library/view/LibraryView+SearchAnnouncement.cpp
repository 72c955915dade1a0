/*
 * Speaks the number of notes a search finds, once typing pauses. setSearch() starts the wait, and
 * the count is taken only when the wait ends, so it fits the search and section of that moment.
 */
#include "library/view/LibraryView.h"

#include "model/library/LibraryItem.h"
#include "platform/time/Scheduler.h"
#include "store/deleted/DeletedNoteEntry.h"
#include "windows/services/LibraryServices.h"

#include <QtWidgets/QWidget>

void LibraryView::scheduleSearchAnnouncement()
{
    // Each keystroke starts the wait again: only the count after a pause is spoken.
    m_searchAnnounceWork.cancel();
    if (!m_services.libraryScreenReaderActive())
        return;
    m_searchAnnounceWork = m_services.libraryScheduler().schedule(
        Clock::seconds(searchAnnouncementDelaySeconds), this, [this] { announceSearchResults(); });
}

void LibraryView::announceSearchResults()
{
    // selectSection() empties the search without cancelling the wait, so the work can arrive here
    // with nothing left to announce.
    if (m_state.search.trimmed().isEmpty())
        return;
    // Recently Deleted lists entries, not items, so its count comes from there.
    const qsizetype count = m_state.section.kind() == LibrarySection::Kind::recentlyDeleted
                                ? visibleDeletedEntries().size()
                                : sectionItems().size();
    const QString text = count == 0   ? tr("No notes found")
                         : count == 1 ? tr("1 note")
                                      : tr("%n notes", nullptr, int(count));
    m_services.libraryAnnounce(text, m_libraryWindow.data());
}
