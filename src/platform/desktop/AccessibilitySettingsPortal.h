#pragma once

#include <QtCore/QObject>
#include <QtDBus/QDBusConnection>

class QDBusVariant;

// Reads Increase Contrast and Reduce Motion from the desktop's settings portal
// (org.freedesktop.portal.Settings, "org.freedesktop.appearance") into AccessibilitySettings
// and follows their changes. A desktop without the portal, or without these keys, leaves both
// off.
class AccessibilitySettingsPortal : public QObject
{
    Q_OBJECT

public:
    static constexpr const char *service = "org.freedesktop.portal.Desktop";
    static constexpr const char *path = "/org/freedesktop/portal/desktop";
    static constexpr const char *interface = "org.freedesktop.portal.Settings";
    static constexpr const char *appearanceNamespace = "org.freedesktop.appearance";

    explicit AccessibilitySettingsPortal(const QDBusConnection &bus, QObject *parent = nullptr);

    // Takes one setting as the portal gives it (values may come wrapped in variants); keys that
    // are not ours are ignored. Returns whether a setting changed.
    static bool apply(const QString &settingNamespace, const QString &key, const QVariant &value);

Q_SIGNALS:
    void changed();

private Q_SLOTS:
    void settingChanged(const QString &settingNamespace, const QString &key,
                        const QDBusVariant &value);

private:
    void read(const QString &key);

    QDBusConnection m_bus;
};
