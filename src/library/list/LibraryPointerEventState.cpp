#include "library/list/LibraryPointerEventState.h"

#include "model/library/LibraryWindowIdentity.h"
#include "widgets/input/ApplicationEventMonitor.h"

#include <QtGui/QGuiApplication>
#include <QtGui/QMouseEvent>
#include <QtGui/QStyleHints>
#include <QtWidgets/QWidget>

namespace {

// How long after a press its keys still count for the click it starts, past the double-click
// interval.
constexpr double pointerEventStateGraceSeconds = 0.25;

} // namespace

LibraryPointerEventState::LibraryPointerEventState(const Clock &clock) : m_clock(clock) {}

LibraryPointerEventState::~LibraryPointerEventState()
{
    if (m_monitor)
        ApplicationEventMonitor::shared().remove(*m_monitor);
}

LibraryPointerEventState &LibraryPointerEventState::shared()
{
    // Lives as long as the program, and its monitor with it.
    static auto *state = new LibraryPointerEventState(Clock::system());
    return *state;
}

void LibraryPointerEventState::installMonitor()
{
    if (m_monitor)
        return;
    m_monitor = ApplicationEventMonitor::shared().add(
        // A quick second press arrives as a double-click.
        {QEvent::MouseButtonPress, QEvent::MouseButtonDblClick},
        [this](QEvent &event, QObject *receiver) {
            const auto &press = static_cast<const QMouseEvent &>(event);
            if (press.button() != Qt::LeftButton)
                return false;
            const QWidget *window = ApplicationEventMonitor::windowOf(receiver);
            if (!window || window->objectName() != QLatin1String(LibraryWindowIdentity::objectName))
                return false;
            // The monotonic clock, not the event's stamp: that is the display server's time.
            m_lastModifiers = libraryClickModifiers(press.modifiers());
            m_lastMouseDown = m_clock.monotonicNow();
            return false;
        });
}

LibraryClickModifiers LibraryPointerEventState::resolvedClickModifiers() const
{
    if (m_lastMouseDown) {
        const Clock::Duration elapsed = m_clock.monotonicNow() - *m_lastMouseDown;
        const Clock::Duration window =
            std::chrono::milliseconds(QGuiApplication::styleHints()->mouseDoubleClickInterval()) +
            Clock::seconds(pointerEventStateGraceSeconds);
        if (elapsed >= Clock::Duration::zero() && elapsed <= window)
            return m_lastModifiers;
    }
    return libraryClickModifiers(QGuiApplication::queryKeyboardModifiers());
}
