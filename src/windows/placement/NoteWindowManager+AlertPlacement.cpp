#include "windows/manager/NoteWindowManager.h"

#include <QtGui/QCursor>

QPoint NoteWindowManager::alertAnchor() const
{
    if (m_shell.fullPicturePanelGeometry) {
        if (const std::optional<QRect> panel = m_shell.fullPicturePanelGeometry())
            return panel->center();
    }
    return QCursor::pos();
}
