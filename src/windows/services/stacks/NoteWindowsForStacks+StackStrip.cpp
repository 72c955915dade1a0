#include "windows/services/stacks/NoteWindowsForStacks.h"

#include "platform/desktop/ScreenSpace.h"
#include "windows/manager/rooms/NoteWindowRegistry.h"
#include "windows/window/NoteWindow.h"

#include <QtCore/QPointer>
#include <functional>

namespace {

// Runs `act` with the window kept from coming forward, then gives it back its own hold.
void withOrderFrontHeld(NoteWindow &noteWindow, const std::function<void(NoteWindow &)> &act)
{
    const bool wasSuppressed = std::exchange(noteWindow.suppressOrderFront, true);
    const QPointer<NoteWindow> guard(&noteWindow);
    act(noteWindow);
    if (guard)
        guard->suppressOrderFront = wasSuppressed;
}

} // namespace

void NoteWindowsForStacks::showNoteTitleBandMenu(const QUuid &noteID, const Point &point)
{
    NoteWindow *noteWindow = m_windows.window(noteID);
    if (!noteWindow)
        return;
    const QPoint global = ScreenSpace::toQt(point).toPoint();
    withOrderFrontHeld(*noteWindow, [global](NoteWindow &held) { held.showTitleMenuAt(global); });
}

void NoteWindowsForStacks::forwardTitleBandRightClick(const QUuid &noteID, const Point &point)
{
    NoteWindow *noteWindow = m_windows.window(noteID);
    if (!noteWindow)
        return;
    const QPointF global = ScreenSpace::toQt(point);
    withOrderFrontHeld(*noteWindow, [global](NoteWindow &held) {
        held.handleTitleBandRightClick(held.mapFromGlobal(global), global.toPoint());
    });
}
