/*
 * Anchors alerts at the centre of the full picture panel when there is one, otherwise at the mouse
 * cursor, and passes alert requests on as a signal.
 */
#include "windows/manager/NoteWindowManager.h"

#include "windows/fullpicture/FullPictureHost.h"
#include "windows/services/FullPictureOverview.h"

#include <QtGui/QCursor>

QPoint NoteWindowManager::alertAnchor() const
{
    if (const FullPictureOverview *overview = room<FullPictureHost>().fullPictureController())
        return overview->panelGeometry().center();
    return QCursor::pos();
}

void NoteWindowManager::postAlert(const AlertRequest &alert)
{
    Q_EMIT alertRequested(alert);
}
