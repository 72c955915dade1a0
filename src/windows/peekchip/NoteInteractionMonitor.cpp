/*
 * Filters the application's events and calls a callback for those that count as an interaction and
 * land on a widget of one window.
 */
#include "windows/peekchip/NoteInteractionMonitor.h"

#include <QtGui/QMouseEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>

namespace {

bool isInteraction(const QEvent &event)
{
    switch (event.type()) {
    case QEvent::MouseButtonPress:
        return static_cast<const QMouseEvent &>(event).button() == Qt::LeftButton;
    case QEvent::KeyPress:
    case QEvent::Wheel:
        return true;
    default:
        return false;
    }
}

} // namespace

NoteInteractionMonitor::NoteInteractionMonitor(QWidget &window, std::function<void()> interacted,
                                               QObject *parent)
    : QObject(parent), m_window(&window), m_interacted(std::move(interacted))
{
    qApp->installEventFilter(this);
}

NoteInteractionMonitor::~NoteInteractionMonitor()
{
    qApp->removeEventFilter(this);
}

bool NoteInteractionMonitor::eventFilter(QObject *watched, QEvent *event)
{
    // An event that a view passes up to its parents comes by again; reporting twice is harmless.
    const auto *widget = qobject_cast<const QWidget *>(watched);
    // The application filter also sees QWindow and other non-widget objects, for which the cast
    // gives null. A dialog or popup is its own window(), so input there does not count even if the
    // note window is its parent.
    if (m_window && widget && widget->window() == m_window && isInteraction(*event))
        m_interacted();
    return QObject::eventFilter(watched, event);
}
