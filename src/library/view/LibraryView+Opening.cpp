#include "library/view/LibraryView.h"

#include "library/attachments/GridAudioPlaybackController.h"
#include "model/note/record/NoteRecord.h"
#include "platform/time/Scheduler.h"
#include "store/NoteStore.h"
#include "windows/services/LibraryServices.h"

#include <QtWidgets/QWidget>

namespace {

// Long enough for a window just opened to be mapped before it is raised.
constexpr double libraryOpeningFrontDelaySeconds = 0.12;
constexpr qsizetype libraryOpeningManyNotes = 3;

} // namespace

void LibraryView::setLibraryWindow(QWidget *window)
{
    m_libraryWindow = window;
}

void LibraryView::openNotes(const QList<QUuid> &ids)
{
    // The notes come up without a card's audio playing on behind them.
    GridAudioPlaybackController::shared().stop();
    QList<QUuid> remaining;
    for (const QUuid &id : ids) {
        if (m_services.libraryNoteIsStacked(id))
            m_services.libraryOpenNoteWithStack(id);
        else
            remaining.append(id);
    }
    // One note asked for, stacked or not, is offered its unlock; notes opened together are not.
    if (ids.size() == 1) {
        const QUuid &id = ids.first();
        const std::optional<NoteRecord> note = m_services.libraryStore().noteByID(id);
        if (note && note->isLocked && !m_services.libraryNoteIsUnlocked(id))
            m_services.libraryUnlockNote(id, tr("Unlock to open this note"));
    }
    if (remaining.isEmpty())
        return;
    if (remaining.size() < libraryOpeningManyNotes) {
        for (const QUuid &id : std::as_const(remaining))
            m_services.libraryOpenNoteWindow(id, m_libraryWindow.data());
    } else {
        m_services.libraryOpenManyNotes(remaining);
    }
    // Tied to the view: once the library is gone, so are the services it reached.
    m_services.libraryScheduler().schedule(
        Clock::seconds(libraryOpeningFrontDelaySeconds), this,
        [this, remaining] { bringNoteWindowsToFront(remaining); });
}

void LibraryView::bringNoteWindowsToFront(const QList<QUuid> &ids)
{
    // In the order opened, so the last one ends up key; a window closed meanwhile is skipped.
    for (const QUuid &id : ids)
        m_services.libraryBringNoteWindowToFront(id);
}
