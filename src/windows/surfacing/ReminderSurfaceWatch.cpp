/*
 * Maps surfaced notes to their windows and calls m_end when the user returns to one of them or
 * presses elsewhere. It does not drop entries itself: the owner's callback is expected to call
 * remove(). The application filter and the press monitor run exactly while follow(true) is in
 * force, which add() and remove() arrange.
 */
#include "windows/surfacing/ReminderSurfaceWatch.h"

#include "model/values/AssignIfChanged.h"
#include "platform/input/GlobalPressMonitor.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QEvent>
#include <QtWidgets/QWidget>

ReminderSurfaceWatch::ReminderSurfaceWatch(GlobalPressMonitor *presses, End end, QObject *parent)
    : QObject(parent), m_presses(presses), m_end(std::move(end))
{
    if (m_presses)
        connect(m_presses, &GlobalPressMonitor::pressedElsewhere, this, [this] {
            // noteIDs() returns a copy of the keys, so m_end may remove entries during the loop.
            for (const QUuid &noteID : noteIDs())
                m_end(noteID);
        });
}

ReminderSurfaceWatch::~ReminderSurfaceWatch()
{
    // Balances the monitor's start() if notes are still surfaced.
    follow(false);
}

void ReminderSurfaceWatch::add(const QUuid &noteID, QWidget *window)
{
    // Adding a note again replaces its window.
    m_windows.insert(noteID, window);
    follow(true);
}

void ReminderSurfaceWatch::remove(const QUuid &noteID)
{
    m_windows.remove(noteID);
    if (m_windows.isEmpty())
        follow(false);
}

void ReminderSurfaceWatch::follow(bool following)
{
    // Goes on only when the state changes, so several notes share one filter and one start().
    if (!assignIfChanged(m_following, following))
        return;
    if (following) {
        qApp->installEventFilter(this);
        if (m_presses)
            m_presses->start();
    } else {
        qApp->removeEventFilter(this);
        if (m_presses)
            m_presses->stop();
    }
}

bool ReminderSurfaceWatch::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::KeyPress:
    case QEvent::Wheel:
        break;
    default:
        return false;
    }
    // Qt also delivers input to the native window object, which is not a widget; that pass is
    // ignored.
    auto *widget = qobject_cast<QWidget *>(watched);
    if (!widget)
        return false;
    const QWidget *window = widget->window();
    for (auto it = m_windows.cbegin(); it != m_windows.cend(); ++it)
        if (it.value() == window) {
            // Copied, since m_end may remove the entry that holds the key. The loop then breaks
            // because the iterator may no longer be valid.
            const QUuid noteID = it.key();
            m_end(noteID);
            break;
        }
    return false;
}
