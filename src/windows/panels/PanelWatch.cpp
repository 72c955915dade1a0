/*
 * Installs an application-wide event filter and joins the press monitor on construction, and
 * undoes both in detach(), which stop() and the destructor share.
 */
#include "windows/panels/PanelWatch.h"

#include "platform/input/GlobalPressMonitor.h"

#include <QtWidgets/QApplication>
#include <utility>

PanelWatch::PanelWatch(QObject &owner, GlobalPressMonitor *pressMonitor)
    : QObject(&owner), m_pressMonitor(pressMonitor)
{
    qApp->installEventFilter(this);
    if (m_pressMonitor && m_pressMonitor->isAvailable()) {
        m_pressMonitor->start();
        connect(m_pressMonitor, &GlobalPressMonitor::pressedElsewhere, this,
                [this] { pressedElsewhere(); });
    }
}

PanelWatch::~PanelWatch()
{
    detach();
}

void PanelWatch::stop()
{
    if (detach())
        deleteLater();
}

bool PanelWatch::detach()
{
    // The flag is set before anything is released, so a repeated or nested call returns false and
    // the monitor's stop() runs at most once.
    if (std::exchange(m_stopped, true))
        return false;
    if (qApp)
        qApp->removeEventFilter(this);
    detached();
    if (m_pressMonitor) {
        disconnect(m_pressMonitor, nullptr, this, nullptr);
        if (m_pressMonitor->isAvailable())
            m_pressMonitor->stop();
    }
    return true;
}
