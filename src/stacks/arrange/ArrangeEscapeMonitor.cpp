/*
 * Passes the application's key presses, shortcut checks and left clicks to a handler until
 * retired. Two things last between events: the retired flag, which stops the handler calls, and
 * the held key, whose press is swallowed. leaveWhenRetired lets the monitor go only when both
 * allow it, so it is called wherever either may have changed.
 */
#include "stacks/arrange/ArrangeEscapeMonitor.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>

ArrangeEscapeMonitor::ArrangeEscapeMonitor(Handler handler, QObject *parent)
    : QObject(parent), m_handler(std::move(handler))
{
    if (QCoreApplication *app = QCoreApplication::instance())
        app->installEventFilter(this);
}

ArrangeEscapeMonitor::~ArrangeEscapeMonitor()
{
    if (QCoreApplication *app = QCoreApplication::instance())
        app->removeEventFilter(this);
}

void ArrangeEscapeMonitor::retire()
{
    m_retired = true;
    // Inside the handler the event still decides whether a key press is held back.
    if (!m_handling)
        leaveWhenRetired();
}

void ArrangeEscapeMonitor::leaveWhenRetired()
{
    if (!m_retired || m_heldKey)
        return;
    if (QCoreApplication *app = QCoreApplication::instance())
        app->removeEventFilter(this);
    // Deferred because the call can come from inside filter, which still reads members afterwards.
    deleteLater();
}

bool ArrangeEscapeMonitor::eventFilter(QObject *, QEvent *event)
{
    return event && filter(*event);
}

bool ArrangeEscapeMonitor::filter(QEvent &event)
{
    const QEvent::Type type = event.type();
    if (type == QEvent::KeyPress && m_heldKey) {
        const bool held = static_cast<const QKeyEvent &>(event).key() == *m_heldKey;
        // Cleared by any key press, matching or not, so a press that never comes cannot keep a
        // retired monitor alive past the next key.
        m_heldKey.reset();
        leaveWhenRetired();
        if (held)
            return true;
    }
    const bool watched =
        type == QEvent::KeyPress || type == QEvent::ShortcutOverride ||
        (type == QEvent::MouseButtonPress &&
         static_cast<const QMouseEvent &>(event).button() == Qt::LeftButton);
    if (m_retired || !watched || !m_handler)
        return false;
    m_handling = true;
    const bool consumed = m_handler(event);
    m_handling = false;
    if (consumed && type == QEvent::ShortcutOverride) {
        // Accepted, the check keeps the key from the shortcuts; its press then comes here.
        event.accept();
        m_heldKey = static_cast<const QKeyEvent &>(event).key();
    }
    leaveWhenRetired();
    return consumed;
}
