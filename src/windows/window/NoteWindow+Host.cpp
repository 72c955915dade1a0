/*
 * Gives others the window's services, takes a new title band height, passes on right clicks given
 * in global coordinates, and turns the resize and drag signals into one callback.
 */
#include "windows/window/NoteWindow.h"

#include "windows/manager/NoteWindowManager.h"

NoteWindowServices *NoteWindow::services() const
{
    return windowManager.data();
}

void NoteWindow::setTitleBandHeight(std::optional<double> height)
{
    // Stored first, so that the collapsed height is reconciled with the new band.
    currentTitleBandHeight = height;
    reconcileCollapsedHeight();
}

void NoteWindow::handleRightClick(const QPoint &globalPosition)
{
    handleTitleBandRightClick(mapFromGlobal(globalPosition), globalPosition);
}

void NoteWindow::followGestures(QObject *context, std::function<void(Gesture, bool)> changed)
{
    // The connections end with the context object or the window, whichever goes first.
    connect(this, &NoteWindow::liveResizeDidBegin, context,
            [changed] { changed(Gesture::LiveResize, true); });
    connect(this, &NoteWindow::liveResizeDidEnd, context,
            [changed] { changed(Gesture::LiveResize, false); });
    connect(this, &NoteWindow::dragDidBegin, context, [changed] { changed(Gesture::Drag, true); });
    connect(this, &NoteWindow::dragDidEnd, context, [changed] { changed(Gesture::Drag, false); });
}
