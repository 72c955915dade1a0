// Stand-ins for commands built alongside on other branches; the merge replaces this file
// with their definitions.
#include "windows/NoteWindowManager.h"

#include "model/values/Logging.h"
#include "windows/NoteWindow.h"

void NoteWindowManager::minimizeNote(const QUuid &noteID)
{
    if (NoteWindow *noteWindow = window(noteID))
        noteWindow->showMinimized();
}

void NoteWindowManager::toggleCollapse(const QUuid &noteID)
{
    qCInfo(lcWindows).noquote() << QStringLiteral("toggleCollapse: not built yet for %1")
                                       .arg(noteID.toString(QUuid::WithoutBraces));
}
