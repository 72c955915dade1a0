#include "windows/manager/NoteWindowManager.h"

#include "model/values/Logging.h"

#include <QtGui/QAccessible>

void NoteWindowManager::announce(const QString &text)
{
    // Only fixed program texts come here, never note content.
    if (QAccessible::isActive())
        qCInfo(lcWindows).noquote() << QStringLiteral("announce: %1").arg(text);
}
