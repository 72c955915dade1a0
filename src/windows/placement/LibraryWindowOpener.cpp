/*
 * Brings the library window forward on request, and puts it and the preferences back on a screen
 * after a display change. An existing library is moved if hidden, restored and activated at once;
 * a new one is made by the caller's function and placed in a posted step. Both ways, like the
 * recovery, end in moveWindowOntoScreen, which turns a wanted outer frame into a content size and
 * a position. No window pointer is kept between calls: the library is looked up by its object name
 * each time.
 */
#include "windows/placement/LibraryWindowOpener.h"

#include "model/library/LibraryWindowIdentity.h"
#include "model/placement/NotePlacement.h"
#include "platform/desktop/ScreenSpace.h"
#include "platform/desktop/VirtualDesktops.h"
#include "platform/time/Scheduler.h"
#include "windows/manager/NoteActivation.h"
#include "windows/manager/rooms/NoteWindowRegistry.h"
#include "windows/manager/rooms/NoteWindowRoomContext.h"
#include "windows/manager/rooms/shell/ShellConnections.h"
#include "windows/placement/AuxiliaryWindowPlacement.h"
#include "windows/placement/CurrentScreens.h"
#include "windows/services/preferences/NotesForPreferences.h"
#include "windows/window/NoteWindow.h"

#include <QtGui/QWindow>
#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>

namespace {

// How much of a window must be on the screens for the recovery to leave it where it is.
constexpr double auxiliaryShownWidth = 80;
constexpr double auxiliaryShownHeight = 40;

// Hidden windows are found too, so a library that was closed but not destroyed is shown again
// instead of being made a second time.
QWidget *libraryWindow()
{
    const QList<QWidget *> windows = QApplication::topLevelWidgets();
    for (QWidget *window : windows) {
        if (window->objectName() == QLatin1String(LibraryWindowIdentity::objectName))
            return window;
    }
    return nullptr;
}

// The outer frame, decoration included, converted so that it can be compared with the frames in a
// screen layout.
Rect frameOf(const QWidget &window)
{
    return ScreenSpace::fromQt(QRectF(window.frameGeometry()));
}

// A sheet (a window-modal dialog hung on one of these) moves with its owner.
bool isAuxiliaryWindow(const QWidget &window)
{
    const bool isSheet = window.parentWidget() && window.windowModality() == Qt::WindowModal;
    return window.isVisible() && !isSheet && !qobject_cast<const NoteWindow *>(&window) &&
           (window.objectName() == QLatin1String(LibraryWindowIdentity::objectName) ||
            NotesForPreferences::isPreferencesWindow(window));
}

} // namespace

LibraryWindowOpener::LibraryWindowOpener(const NoteWindowRoomContext &context)
    : m_windows(context.windows), m_scheduler(context.scheduler), m_shell(context.shell)
{}

void LibraryWindowOpener::showLibraryWindow(const std::function<void()> &openWindow)
{
    if (m_shell.connections.scheduleUserBoundarySync)
        m_shell.connections.scheduleUserBoundarySync();
    // The screen is chosen before anything opens, so a pointer that moves meanwhile does not
    // change where the library goes.
    const ScreenLayout layout = m_windows.screens();
    const std::optional<ScreenInfo> target =
        layout.screens.isEmpty() ? std::nullopt : layout.screenUnderPointer();

    QWidget *library = libraryWindow();
    if (!library) {
        if (!m_windows.room<NoteActivation>().isApplicationActive())
            m_windows.activateApplication();
        if (openWindow)
            openWindow();
        // The screen is copied into the posted step, as target is gone when it runs. With no
        // screen there is nothing to place on, and the window stays where it opened.
        if (target)
            m_scheduler.post(this,
                             [this, screen = *target] { placeLibraryWindowAfterOpening(screen); });
        return;
    }
    // A library the user sees stays where it is, on whichever display.
    if (!library->isVisible() && target)
        moveWindowOntoScreen(*library, *target);
    // There is no handle until the native window has been created, and then no desktop to move it
    // from. A window already on all desktops is left so, as moving it would tie it to one.
    if (QWindow *handle = library->windowHandle()) {
        VirtualDesktops &desktops = VirtualDesktops::system();
        if (!desktops.isOnAllDesktops(*handle))
            desktops.moveToActiveDesktop(*handle);
    }
    // A window left at a lower opacity would otherwise come up faint or not be seen at all.
    library->setWindowOpacity(1.0);
    // show() alone leaves a minimised window minimised, so that state is cleared first.
    if (library->isMinimized())
        library->showNormal();
    library->show();
    library->raise();
    library->activateWindow();
    if (!m_windows.room<NoteActivation>().isApplicationActive())
        m_windows.activateApplication();
}

// The library is looked up again because the caller's function may not have made one, or it may be
// gone by now. One that already stands on the chosen display is not touched.
void LibraryWindowOpener::placeLibraryWindowAfterOpening(const ScreenInfo &screen)
{
    QWidget *library = libraryWindow();
    if (!library)
        return;
    const ScreenLayout layout = m_windows.screens();
    const std::optional<qsizetype> current =
        NotePlacement::screenIndexForFrame(layout.frames(), {}, frameOf(*library));
    if (current) {
        const ScreenInfo &on = layout.screens.at(*current);
        if (on == screen)
            return;
        // The two screens come from layouts read at different times, so they can differ in some
        // value and still be the same display. The number settles that. It must be present, or two
        // displays without a number would pass for the same one.
        const std::optional<quint32> onNumber = displayNumberOf(on);
        if (onNumber && onNumber == displayNumberOf(screen))
            return;
    }
    moveWindowOntoScreen(*library, screen);
}

void LibraryWindowOpener::moveWindowOntoScreen(QWidget &window, const ScreenInfo &screen)
{
    // An empty result means there is nothing to change, and the window keeps its place and size.
    const std::optional<Rect> moved =
        AuxiliaryWindowPlacement::frameOnScreen(frameOf(window), screen);
    if (!moved)
        return;
    // Read before resizing, to learn the size of the decoration. With an outer size of 816 by 639
    // around a content of 800 by 600, an outer target of 700 by 500 leaves 684 by 461 for the
    // content.
    const QRect outer = window.frameGeometry();
    const QRect target = ScreenSpace::toQt(*moved).toRect();
    // The decoration keeps its size; the content takes what is left.
    const QSize content(target.width() - (outer.width() - window.width()),
                        target.height() - (outer.height() - window.height()));
    // A window held at a fixed size (the preferences) is held at the new one.
    if (window.minimumSize() == window.maximumSize())
        window.setFixedSize(content);
    else
        window.resize(content);
    // For a top-level window move() sets the corner of the outer frame, so the target's corner
    // needs no correction for the decoration.
    window.move(target.topLeft());
}

// Only windows that fail the threshold are moved, so a display change leaves one that can still be
// reached in its place.
void LibraryWindowOpener::recoverAuxiliaryWindows()
{
    const ScreenLayout layout = m_windows.screens();
    if (layout.screens.isEmpty())
        return;
    const QList<Rect> frames = layout.visibleFrames();
    const QList<QWidget *> windows = QApplication::topLevelWidgets();
    for (QWidget *window : windows) {
        if (!isAuxiliaryWindow(*window))
            continue;
        const Rect frame = frameOf(*window);
        if (NotePlacement::frameIsOnScreens(frames, frame, auxiliaryShownWidth,
                                            auxiliaryShownHeight))
            continue;
        // Nearness is measured from the middle of the lost window, so it lands close to where it
        // was and not where the pointer is.
        const std::optional<qsizetype> nearest = AuxiliaryWindowPlacement::nearestScreenIndex(
            layout.screens, Point{frame.midX(), frame.midY()});
        if (nearest)
            moveWindowOntoScreen(*window, layout.screens.at(*nearest));
    }
}
