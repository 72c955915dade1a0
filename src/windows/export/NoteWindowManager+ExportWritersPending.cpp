// Stand-ins for the writers that the PDF export, the PNG export and the shareable note export
// build; each logs and does nothing.
#include "windows/manager/NoteWindowManager.h"

#include "model/values/Logging.h"

void NoteWindowManager::exportNoteAsPDF(const QUuid &noteID, const QString &folder,
                                        std::function<void()> finished)
{
    qCWarning(lcExport) << "PDF export not built" << noteID << folder;
    finished();
}

void NoteWindowManager::exportNoteAsPNG(const QUuid &noteID, const QString &folder,
                                        std::function<void()> finished)
{
    qCWarning(lcExport) << "PNG export not built" << noteID << folder;
    finished();
}

void NoteWindowManager::exportShareableNote(const QUuid &noteID)
{
    qCWarning(lcExport) << "shareable note export not built" << noteID;
}
