/*
 * Answers the rail's questions about pointer, buttons, screens and window stack through the
 * platform layer and Qt, and carries out its requests to attach, order and hide the panel. Most
 * queries pass straight through; the window stack is the one answer kept between calls, filled by
 * the first query of an event loop turn and dropped by a queued call. Attaching and ordering both
 * end in one restack helper, which needs native windows on both sides, so each checks the note's
 * handle first.
 */
#include "windows/titlecontrols/SystemTitleRailEnvironment.h"

#include "platform/desktop/AccessibilitySettings.h"
#include "platform/desktop/ScreenSpace.h"
#include "platform/desktop/VirtualDesktops.h"
#include "platform/desktop/WorkspaceMonitor.h"
#include "platform/desktop/windows/WindowStackProbe.h"
#include "platform/desktop/windows/WindowStacking.h"
#include "platform/input/GlobalPointer.h"
#include "platform/input/GlobalPressMonitor.h"
#include "widgets/chips/StackPeekActionsPanel.h"
#include "windows/placement/CurrentScreens.h"

#include <QtCore/QLoggingCategory>
#include <QtGui/QCursor>
#include <QtGui/QGuiApplication>
#include <QtGui/QWindow>
#include <QtWidgets/QApplication>
#include <algorithm>

Q_DECLARE_LOGGING_CATEGORY(titleRailLog)

namespace {

// Both widgets must already have a native window, because their handles are dereferenced here.
bool restackTitleRail(WindowStacking &stacking, QWidget &panel, QWidget &note, bool above)
{
    if (stacking.restack(*panel.windowHandle(), *note.windowHandle(), above))
        return true;
    qCWarning(titleRailLog) << "The window system refused to stack the title rail";
    return false;
}

QWidget *topLevelWidgetWithId(quint64 id)
{
    const QWidgetList topLevels = QApplication::topLevelWidgets();
    const auto found = std::find_if(topLevels.cbegin(), topLevels.cend(), [id](QWidget *widget) {
        // internalWinId() is zero until a widget has a native window and, unlike winId(), does not
        // create one. The zero test keeps such widgets from matching an id of 0.
        return widget->internalWinId() && quint64(widget->internalWinId()) == id;
    });
    return found == topLevels.cend() ? nullptr : *found;
}

} // namespace

SystemTitleRailEnvironment::SystemTitleRailEnvironment(GlobalPointer &pointer,
                                                       WindowStackProbe &stackProbe,
                                                       WindowStacking &stacking,
                                                       WorkspaceMonitor &workspace)
    : m_pointer(pointer), m_stackProbe(stackProbe), m_stacking(stacking), m_workspace(workspace)
{}

Point SystemTitleRailEnvironment::pointerLocation() const
{
    const std::optional<Point> location = m_pointer.location();
    // Without a global position Qt's cursor is used, converted so that both branches answer in the
    // same coordinates.
    return location ? *location : ScreenSpace::fromQt(QPointF(QCursor::pos()));
}

bool SystemTitleRailEnvironment::leftButtonPressed() const
{
    return m_pointer.primaryButtonPressed();
}

bool SystemTitleRailEnvironment::anyButtonPressed() const
{
    // The global pointer is asked about the primary button only; Qt's state adds the other
    // buttons, as far as this application's own events have shown them.
    return leftButtonPressed() || QGuiApplication::mouseButtons() != Qt::NoButton;
}

bool SystemTitleRailEnvironment::applicationIsActive() const
{
    return QGuiApplication::applicationState() == Qt::ApplicationActive;
}

GlobalPressMonitor &SystemTitleRailEnvironment::pointerMoves() const
{
    return GlobalPressMonitor::system();
}

bool SystemTitleRailEnvironment::reduceMotion() const
{
    return AccessibilitySettings::reduceMotion();
}

ScreenLayout SystemTitleRailEnvironment::screens() const
{
    return currentScreenLayout();
}

const std::optional<WindowStack> &SystemTitleRailEnvironment::currentStack() const
{
    // The outer optional says whether the stack was read this turn, the inner one whether that
    // read gave a stack. A failed read is kept too, so it is not repeated within the turn.
    if (!m_stackThisTurn) {
        m_stackThisTurn = m_stackProbe.read();
        // The queued call runs once control is back in the event loop. The reference returned
        // below must therefore not be held beyond the current turn.
        QMetaObject::invokeMethod(
            &m_turnContext, [this] { m_stackThisTurn.reset(); }, Qt::QueuedConnection);
    }
    return *m_stackThisTurn;
}

std::optional<QList<TitleRailEnvironment::StackedWindow>>
SystemTitleRailEnvironment::windowsAt(Point point, int limit) const
{
    const std::optional<WindowStack> &stack = currentStack();
    // No value means the stack could not be read, which callers can tell apart from an empty list,
    // where nothing was found at the point.
    if (!stack)
        return std::nullopt;
    QList<StackedWindow> windows;
    for (const ::StackedWindow &window : stack->windowsAt(point, limit)) {
        switch (window.kind) {
        case ::StackedWindow::Kind::Desktop:
            windows.append({nullptr, true});
            break;
        case ::StackedWindow::Kind::Foreign:
            windows.append({nullptr, false});
            break;
        case ::StackedWindow::Kind::Own:
        case ::StackedWindow::Kind::Ignored: {
            QWidget *ours = topLevelWidgetWithId(window.id);
            // A window of ours without a widget covers the point only if it takes input.
            if (ours || window.kind == ::StackedWindow::Kind::Own)
                windows.append({ours, false});
            break;
        }
        }
    }
    return windows;
}

bool SystemTitleRailEnvironment::attachPanel(StackPeekActionsPanel &panel, QWidget &note,
                                             bool above)
{
    // False here makes attachRail order the panel by itself and schedule another attempt.
    if (!note.windowHandle() || !panel.attachTo(&note))
        return false;
    VirtualDesktops &desktops = VirtualDesktops::system();
    // The panel takes over the note's all-desktops state at each attach, so that both show on the
    // same desktops.
    if (desktops.isAvailable())
        desktops.setOnAllDesktops(*panel.windowHandle(),
                                  desktops.isOnAllDesktops(*note.windowHandle()));
    // A hidden panel counts as attached without being stacked; orderPanel stacks it after showing
    // it.
    return !panel.isVisible() || restackTitleRail(m_stacking, panel, note, above);
}

bool SystemTitleRailEnvironment::detachPanel(StackPeekActionsPanel &panel)
{
    panel.detach();
    return true;
}

bool SystemTitleRailEnvironment::orderPanel(QWidget &panel, QWidget &note, bool above)
{
    if (!note.windowHandle())
        return false;
    // Showing comes first because it creates the native window whose handle the restack
    // dereferences.
    panel.show();
    return restackTitleRail(m_stacking, panel, note, above);
}

void SystemTitleRailEnvironment::orderOutPanel(QWidget &panel)
{
    panel.hide();
}

TitleRailEnvironment &TitleRailEnvironment::system()
{
    static SystemTitleRailEnvironment environment(
        GlobalPointer::system(), WindowStackProbe::system(), WindowStacking::system(),
        WorkspaceMonitor::system());
    return environment;
}
