/*
 * Opens a note's title band menu, or passes a right click on to the band, while the window is kept
 * from coming forward. Both requests convert the point to Qt's coordinates and run inside one
 * helper that sets the hold and puts the earlier value back.
 */
#include "windows/services/stacks/NoteWindowsForStacks.h"

#include "platform/desktop/ScreenSpace.h"
#include "windows/manager/rooms/NoteWindowRegistry.h"
#include "windows/window/reach/NoteWindowPresence.h"
#include "windows/window/reach/NoteWindowTitleBand.h"
#include "windows/window/reach/NoteWindowWidget.h"

#include <QtCore/QPointer>
#include <QtWidgets/QWidget>
#include <functional>

namespace {

// Runs `act` with the window kept from coming forward, then gives it back its own hold.
void withOrderFrontHeld(NoteWindow &noteWindow, const std::function<void(NoteWindow &)> &act)
{
    // The earlier value is kept so that holds can nest: a window already held before the call is
    // still held after it.
    const bool wasSuppressed = noteWindowSuppressesOrderFront(noteWindow);
    setNoteWindowSuppressesOrderFront(noteWindow, true);
    // The action may end with the window destroyed. The guard then turns null and the restore is
    // skipped, as the reference would no longer be valid.
    const QPointer<QWidget> guard(asWidget(&noteWindow));
    act(noteWindow);
    if (guard)
        setNoteWindowSuppressesOrderFront(noteWindow, wasSuppressed);
}

} // namespace

void NoteWindowsForStacks::showNoteTitleBandMenu(const QUuid &noteID, const Point &point)
{
    NoteWindow *noteWindow = m_windows.window(noteID);
    if (!noteWindow)
        return;
    // The menu call takes whole pixels, while the right click below keeps the fractional position.
    const QPoint global = ScreenSpace::toQt(point).toPoint();
    withOrderFrontHeld(*noteWindow,
                       [global](NoteWindow &held) { showNoteWindowTitleMenuAt(held, global); });
}

void NoteWindowsForStacks::forwardTitleBandRightClick(const QUuid &noteID, const Point &point)
{
    NoteWindow *noteWindow = m_windows.window(noteID);
    if (!noteWindow)
        return;
    const QPointF global = ScreenSpace::toQt(point);
    withOrderFrontHeld(*noteWindow, [global](NoteWindow &held) {
        handleNoteWindowTitleBandRightClick(held, global);
    });
}
