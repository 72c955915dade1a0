#include "windows/manager/NoteWindowManager.h"

#include "windows/services/FullPictureOverview.h"

#include <QtGui/QCursor>

QPoint NoteWindowManager::alertAnchor() const
{
    if (m_fullPictureController)
        return m_fullPictureController->panelGeometry().center();
    return QCursor::pos();
}

void NoteWindowManager::postAlert(const AlertRequest &alert)
{
    Q_EMIT alertRequested(alert);
}
