/*
 * Holds three process-wide flags and starts following the desktop once, at the first main-thread
 * read of reduce motion or increase contrast. A worker joins the session bus; its result comes
 * back to the application's thread, where the portal object is created, which then writes its
 * settings through the setters here.
 */
#include "platform/desktop/AccessibilitySettings.h"

#include "platform/desktop/AccessibilitySettingsPortal.h"

#include <QtConcurrent/QtConcurrentRun>
#include <QtCore/QCoreApplication>
#include <QtCore/QFutureWatcher>
#include <QtCore/QThread>
#include <QtDBus/QDBusConnection>
#include <atomic>

namespace {
std::atomic<bool> g_reduceMotion = false;
std::atomic<bool> g_reduceTransparency = false;
std::atomic<bool> g_increaseContrast = false;
} // namespace

void AccessibilitySettings::followDesktop()
{
    QCoreApplication *application = QCoreApplication::instance();
    // Returning before the flag below is set lets a later read on the main thread still start the
    // portal.
    if (!application || QThread::currentThread() != application->thread())
        return;
    static bool following = false; // main thread only
    if (following)
        return;
    // Set before the portal exists, because its apply reads these settings and so comes back into
    // this function.
    following = true;
    // Joining the session bus may block, so it is done on a worker; the settings stay off until
    // the portal answers, as they would on a desktop without one.
    auto *joined = new QFutureWatcher<QDBusConnection>(application);
    QObject::connect(joined, &QFutureWatcher<QDBusConnection>::finished, application,
                     [application, joined] {
                         new AccessibilitySettingsPortal(joined->result(), application);
                         joined->deleteLater();
                     });
    joined->setFuture(QtConcurrent::run([] { return QDBusConnection::sessionBus(); }));
}

bool AccessibilitySettings::reduceMotion()
{
    followDesktop();
    return g_reduceMotion;
}

// Does not start the portal, which handles no key for this setting.
bool AccessibilitySettings::reduceTransparency()
{
    return g_reduceTransparency;
}

bool AccessibilitySettings::increaseContrast()
{
    followDesktop();
    return g_increaseContrast;
}

void AccessibilitySettings::setReduceMotion(bool on)
{
    g_reduceMotion = on;
}

void AccessibilitySettings::setReduceTransparency(bool on)
{
    g_reduceTransparency = on;
}

void AccessibilitySettings::setIncreaseContrast(bool on)
{
    g_increaseContrast = on;
}
