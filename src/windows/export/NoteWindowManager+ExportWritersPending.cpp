// Stand-ins for the writers that the PDF export, the PNG export, the Markdown export and the
// Markdown copy build; each logs and does nothing.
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

void NoteWindowManager::exportNoteAsMarkdown(const QUuid &noteID, const QString &folder)
{
    qCWarning(lcExport) << "Markdown export not built" << noteID << folder;
}

std::expected<QString, NoteCopyFailure> NoteWindowManager::markdownTextForCopy(const QUuid &noteID)
{
    qCWarning(lcExport) << "Markdown copy not built" << noteID;
    return QString();
}
