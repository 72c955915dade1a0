/*
 * Joins two sources of user activity, the monitor's pointer signal and an application-wide event
 * filter, into one deferred callback. Both end in noticed(), which queues a single report. The
 * constructor starts the pointer feed and the destructor stops it.
 */
#include "windows/surfacing/ReminderPulseActivityWatch.h"

#include "platform/input/GlobalPressMonitor.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QEvent>
#include <QtCore/QMetaObject>

ReminderPulseActivityWatch::ReminderPulseActivityWatch(GlobalPressMonitor *monitor,
                                                       std::function<void()> seen,
                                                       QObject *parent)
    : QObject(parent), m_monitor(monitor), m_seen(std::move(seen))
{
    if (m_monitor && m_monitor->hasPointerActivity()) {
        connect(m_monitor, &GlobalPressMonitor::pointerActivity, this,
                &ReminderPulseActivityWatch::noticed);
        m_monitor->startPointerActivity();
    }
    QCoreApplication::instance()->installEventFilter(this);
}

ReminderPulseActivityWatch::~ReminderPulseActivityWatch()
{
    // The application object may already be gone during shutdown.
    if (QCoreApplication *application = QCoreApplication::instance())
        application->removeEventFilter(this);
    if (m_monitor && m_monitor->hasPointerActivity())
        m_monitor->stopPointerActivity();
}

bool ReminderPulseActivityWatch::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::KeyPress:
        noticed();
        break;
    default:
        break;
    }
    // Events are observed and passed on, so the widgets still receive them.
    return QObject::eventFilter(watched, event);
}

void ReminderPulseActivityWatch::noticed()
{
    // Ten mouse moves before the queued call runs give one report.
    if (m_reportPending)
        return;
    m_reportPending = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Cleared before the callback, so activity during it can be reported again and no
            // member is touched after it, even if the callback deletes this object. Queued on
            // this, the call is dropped if the object goes first.
            m_reportPending = false;
            m_seen();
        },
        Qt::QueuedConnection);
}
