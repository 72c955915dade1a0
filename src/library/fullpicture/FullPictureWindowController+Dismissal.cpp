/*
 * Decides when something outside the shown panel closes it. Presses arrive by two routes, the
 * event filter for the program's own windows and GlobalPressMonitor or a change of application
 * state for other programs, and both pass the same three guards before `hide` is called. A change
 * of desktop has its own route, and changes of screens reposition the panel instead of closing it.
 * Installing and removing are paired through `m_clickMonitorsInstalled`, `m_pressMonitorStarted`
 * and `m_systemObservers`, so installing again does not double a connection.
 */
#include "library/fullpicture/FullPictureWindowController.h"

#include "library/fullpicture/FullPicturePanel.h"
#include "platform/desktop/ScreenSpace.h"
#include "platform/desktop/WorkspaceMonitor.h"
#include "platform/input/GlobalPointer.h"
#include "platform/input/GlobalPressMonitor.h"
#include "platform/time/Scheduler.h"
#include "windows/services/SharedFilePreview.h"

#include <QtCore/QLatin1StringView>
#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>
#include <QtGui/QWindow>
#include <QtWidgets/QApplication>
#include <algorithm>

namespace {

// The program's popovers name their content so: the note's context popover, a footnote's
// balloon, a checklist's progress.
bool dismissalNamesPopover(const QObject &object)
{
    // The meta-object gives the runtime class, so a widget held as a plain QWidget is still
    // matched. Only the end of the name counts: `ChecklistPopover` matches, `PopoverButton` does
    // not.
    const QLatin1StringView name(object.metaObject()->className());
    return name.endsWith(QLatin1StringView("Popover")) ||
           name.endsWith(QLatin1StringView("PopoverView")) ||
           name.endsWith(QLatin1StringView("PopoverWindow"));
}

bool dismissalIsPopoverWindow(const QWidget &window)
{
    if (window.windowType() == Qt::Popup || dismissalNamesPopover(window))
        return true;
    // The search goes through descendants at every depth, so a plain window that merely hosts a
    // popover view counts too, but only while that view is visible.
    const QList<QWidget *> children = window.findChildren<QWidget *>();
    return std::ranges::any_of(children, [](const QWidget *child) {
        return child->isVisible() && dismissalNamesPopover(*child);
    });
}

} // namespace

void FullPictureWindowController::installDismissalTriggers()
{
    // The flag keeps a repeated `show` from connecting the press handler twice, which would run it
    // twice for one press. The system observers below are installed even when outside clicks do
    // not dismiss.
    if (m_dismissOnClickOutside && !m_clickMonitorsInstalled) {
        m_clickMonitorsInstalled = true;
        qApp->installEventFilter(this);
        // Presses in other programs; without a way to hear them, the program losing the front
        // while a button is down is the press.
        if (m_services.presses.isAvailable()) {
            m_pressMonitorStarted = true;
            m_services.presses.start();
            connect(&m_services.presses, &GlobalPressMonitor::pressedElsewhere, this,
                    [this] { handleGlobalClick(); });
        } else {
            connect(qApp, &QGuiApplication::applicationStateChanged, this,
                    [this](Qt::ApplicationState state) {
                        if (state != Qt::ApplicationActive &&
                            m_services.pointer.primaryButtonPressed())
                            handleGlobalClick();
                    });
        }
    }
    installSystemObservers();
}

void FullPictureWindowController::installSystemObservers()
{
    // Starting from an empty list makes a second install replace the first.
    removeSystemObservers();
    // Each acts on a later turn, once the desktop has settled.
    const auto later = [this](void (FullPictureWindowController::*act)()) {
        return [this, act] {
            m_services.scheduler.post(this, [this, act] { (this->*act)(); });
        };
    };
    m_systemObservers.push_back(connect(&m_services.workspace,
                                        &WorkspaceMonitor::currentDesktopChanged, this,
                                        later(&FullPictureWindowController::handleSpaceChange)));
    const auto screensChanged = later(&FullPictureWindowController::repositionForScreenChange);
    // Connections made for screens that appear later go into the same list, so
    // `removeSystemObservers` drops them as well.
    const auto watchScreen = [this, screensChanged](QScreen *screen) {
        m_systemObservers.push_back(
            connect(screen, &QScreen::availableGeometryChanged, this, screensChanged));
    };
    for (QScreen *screen : QGuiApplication::screens())
        watchScreen(screen);
    m_systemObservers.push_back(connect(qApp, &QGuiApplication::screenAdded, this,
                                        [watchScreen, screensChanged](QScreen *screen) {
                                            watchScreen(screen);
                                            screensChanged();
                                        }));
    m_systemObservers.push_back(
        connect(qApp, &QGuiApplication::screenRemoved, this, screensChanged));
}

void FullPictureWindowController::removeSystemObservers()
{
    for (const QMetaObject::Connection &observer : std::exchange(m_systemObservers, {}))
        disconnect(observer);
}

void FullPictureWindowController::removeDismissalTriggers()
{
    if (m_clickMonitorsInstalled) {
        m_clickMonitorsInstalled = false;
        qApp->removeEventFilter(this);
        // With no slot named, this drops whatever connects that signal to this controller, and
        // does nothing for the route that was not chosen at install.
        disconnect(&m_services.presses, &GlobalPressMonitor::pressedElsewhere, this, nullptr);
        disconnect(qApp, &QGuiApplication::applicationStateChanged, this, nullptr);
        // Stops the monitor only when this controller started it, and only once per start.
        if (std::exchange(m_pressMonitorStarted, false))
            m_services.presses.stop();
    }
    removeSystemObservers();
}

void FullPictureWindowController::handleLocalClick(QObject *watched, const QPointF &globalPosition)
{
    // Presses in the overview itself never dismiss it.
    if (watched == m_panel->windowHandle())
        return;
    if (isFilePreviewVisible() || isPopoverWindowVisible() || isSheetAttached())
        return;
    if (isClickOnPanelDisplay(globalPosition))
        hide(ownDismissSeconds, {});
}

void FullPictureWindowController::handleGlobalClick()
{
    if (isSheetAttached() || isPopoverWindowVisible() || isFilePreviewVisible())
        return;
    if (isClickOnPanelDisplay(std::nullopt))
        hide(ownDismissSeconds, {});
}

void FullPictureWindowController::handleSpaceChange()
{
    // The switch that brought the panel up, or the one it follows on to.
    if (m_lastShowAt && m_services.scheduler.clock().monotonicNow() - *m_lastShowAt <
                            Clock::seconds(spaceChangeGraceSeconds))
        return;
    const QWindow *native = m_panel->windowHandle();
    // Without a native window there is nothing to look up on the desktop. A panel that shows on
    // the new desktop as well stays open.
    if (m_isHiding || !native || m_services.workspace.showsOnCurrentDesktop(*native))
        return;
    hide(ownDismissSeconds, {});
}

bool FullPictureWindowController::isClickOnPanelDisplay(
    const std::optional<QPointF> &globalPosition) const
{
    // A panel on no display is on the one pressed.
    const std::optional<ScreenInfo> panelDisplay = panelScreen();
    if (!panelDisplay)
        return true;
    // A press in another program is where the pointer is.
    std::optional<QPointF> at = globalPosition;
    // Only `handleGlobalClick` passes no position; the pointer's own is then converted to Qt's
    // coordinates, which `screenAt` expects.
    if (!at) {
        if (const std::optional<Point> pointer = m_services.pointer.location())
            at = ScreenSpace::toQt(*pointer);
    }
    const QScreen *pressed = at ? QGuiApplication::screenAt(at->toPoint()) : nullptr;
    // A point on no screen, or an unknown pointer position, is not taken for a press beside the
    // panel.
    if (!pressed)
        return false;
    return pressed->name() == panelDisplay->name;
}

bool FullPictureWindowController::isPopoverWindowVisible() const
{
    // Qt's own popups are answered here; the scan below finds popovers that are ordinary windows.
    // The panel is left out of it, so popover views inside the overview do not block dismissal.
    if (QApplication::activePopupWidget())
        return true;
    const QList<QWidget *> windows = QApplication::topLevelWidgets();
    return std::ranges::any_of(windows, [this](const QWidget *window) {
        return window != m_panel.get() && window->isVisible() && dismissalIsPopoverWindow(*window);
    });
}

bool FullPictureWindowController::isSheetAttached() const
{
    // Asks for a modal widget anywhere in the application, not only one that belongs to the panel.
    return QApplication::activeModalWidget() != nullptr;
}

bool FullPictureWindowController::isFilePreviewVisible() const
{
    return SharedFilePreview::isVisible();
}
