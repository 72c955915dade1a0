#include "windows/manager/NoteWindowManager.h"

#include "platform/desktop/ScreenSpace.h"
#include "windows/window/NoteWindow.h"

#include <QtCore/QPointer>

void NoteWindowManager::showNoteTitleBandMenu(const QUuid &noteID, const Point &point)
{
    NoteWindow *noteWindow = window(noteID);
    if (!noteWindow)
        return;
    const QPointF global = ScreenSpace::toQt(point);
    // The old value is put back afterwards, not cleared, so a hold already in place outlasts the
    // menu. The guarded pointer covers a window destroyed while the menu was up.
    const bool wasSuppressed = std::exchange(noteWindow->suppressOrderFront, true);
    const QPointer<NoteWindow> guard(noteWindow);
    noteWindow->showTitleMenuAt(global.toPoint());
    if (guard)
        guard->suppressOrderFront = wasSuppressed;
}
