// Stand-ins for the writers that the Markdown export and the
// Markdown copy build; each logs and does nothing.
#include "windows/manager/NoteWindowManager.h"

#include "model/values/Logging.h"

void NoteWindowManager::exportNoteAsMarkdown(const QUuid &noteID, const QString &folder)
{
    qCWarning(lcExport) << "Markdown export not built" << noteID << folder;
}

std::expected<QString, NoteCopyFailure> NoteWindowManager::markdownTextForCopy(const QUuid &noteID)
{
    qCWarning(lcExport) << "Markdown copy not built" << noteID;
    return QString();
}
