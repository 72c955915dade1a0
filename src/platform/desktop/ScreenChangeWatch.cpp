/*
 * Funnels Qt's screen signals into one pending report. Screens present at construction and those
 * added later get the same connections through watchScreen, and the signals end in noteChange,
 * which keeps at most one task posted to the scheduler; that task emits screensChanged.
 */
#include "platform/desktop/ScreenChangeWatch.h"

#include "platform/time/Scheduler.h"

#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>

ScreenChangeWatch::ScreenChangeWatch(Scheduler &scheduler, QObject *parent)
    : QObject(parent), m_scheduler(scheduler)
{
    // Without a QGuiApplication nothing is connected, so the object stays silent; it has to be
    // built after the application.
    auto *application = qobject_cast<QGuiApplication *>(QCoreApplication::instance());
    if (!application)
        return;
    for (QScreen *screen : QGuiApplication::screens())
        watchScreen(screen);
    connect(application, &QGuiApplication::screenAdded, this, [this](QScreen *screen) {
        watchScreen(screen);
        noteChange();
    });
    connect(application, &QGuiApplication::screenRemoved, this, &ScreenChangeWatch::noteChange);
    connect(application, &QGuiApplication::primaryScreenChanged, this,
            &ScreenChangeWatch::noteChange);
}

ScreenChangeWatch::~ScreenChangeWatch()
{
    m_report.cancel();
}

void ScreenChangeWatch::watchScreen(QScreen *screen)
{
    connect(screen, &QScreen::geometryChanged, this, &ScreenChangeWatch::noteChange);
    connect(screen, &QScreen::availableGeometryChanged, this, &ScreenChangeWatch::noteChange);
}

void ScreenChangeWatch::noteChange()
{
    // Later changes ride on the pending report: three signals in one turn give one screensChanged.
    if (m_report.isPending())
        return;
    m_report = m_scheduler.post(this, [this] { Q_EMIT screensChanged(); });
}
