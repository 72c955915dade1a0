#include "platform/desktop/AccessibilitySettings.h"

#include "platform/desktop/AccessibilitySettingsPortal.h"

#include <QtCore/QCoreApplication>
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
    if (!application || QThread::currentThread() != application->thread())
        return;
    static bool following = false; // main thread only
    if (following)
        return;
    following = true;
    new AccessibilitySettingsPortal(QDBusConnection::sessionBus(), application);
}

bool AccessibilitySettings::reduceMotion()
{
    followDesktop();
    return g_reduceMotion;
}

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
