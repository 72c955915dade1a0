/*
 * Turns the raw Qt events of one widget and its native window into signals for moves, exposure
 * changes and activation. The object is a child of the widget and filters both: the widget's
 * events give moves, activation and the moments at which its native window may have changed, while
 * the native window gives exposure. The native window is looked up at construction and again at
 * those moments, so the filter follows the current one.
 */
#include "stacks/monitoring/MemberWindowEvents.h"

#include "platform/desktop/windows/WindowServerPosition.h"

#include <QtGui/QWindow>
#include <QtWidgets/QWidget>

MemberWindowEvents &MemberWindowEvents::of(QWidget &window)
{
    if (auto *events =
            window.findChild<MemberWindowEvents *>(QString(), Qt::FindDirectChildrenOnly))
        return *events;
    // The constructor makes the window its parent, so the window deletes this object and the next
    // call finds it.
    return *new MemberWindowEvents(window);
}

MemberWindowEvents::MemberWindowEvents(QWidget &window) : QObject(&window)
{
    window.installEventFilter(this);
    watchNativeWindow();
}

QWidget &MemberWindowEvents::window() const
{
    return *static_cast<QWidget *>(parent());
}

// Exposure reaches the native window, not the widget; a window made native later is watched
// from then on.
void MemberWindowEvents::watchNativeWindow()
{
    QWindow *native = window().windowHandle();
    if (!native || native == m_native)
        return;
    if (m_native)
        m_native->removeEventFilter(this);
    m_native = native;
    // Taken as the starting state without a signal; only a later flip from it is reported.
    m_exposed = native->isExposed();
    native->installEventFilter(this);
}

bool MemberWindowEvents::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_native.data()) {
        if (event->type() == QEvent::Expose && m_native->isExposed() != m_exposed) {
            m_exposed = m_native->isExposed();
            Q_EMIT occlusionChanged();
        }
        return false;
    }
    switch (event->type()) {
    case QEvent::Move:
        if (!m_native || !WindowServerPosition::isBeingMapped(*m_native))
            Q_EMIT moved();
        break;
    case QEvent::WindowActivate:
        Q_EMIT becameKey();
        break;
    case QEvent::WinIdChange:
    case QEvent::Show:
        watchNativeWindow();
        break;
    default:
        break;
    }
    return false;
}
