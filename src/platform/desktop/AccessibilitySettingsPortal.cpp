/*
 * Feeds two desktop appearance settings into AccessibilitySettings over D-Bus. The constructor
 * subscribes to change signals, then asks for each key once without blocking. Signals and replies
 * both pass through apply, which stores the value and tells whether it differs from the one
 * before, so that changed is emitted only then.
 */
#include "platform/desktop/AccessibilitySettingsPortal.h"

#include "platform/desktop/AccessibilitySettings.h"

#include <QtDBus/QDBusMessage>
#include <QtDBus/QDBusPendingCallWatcher>
#include <QtDBus/QDBusPendingReply>
#include <QtDBus/QDBusVariant>

namespace {

constexpr QLatin1StringView contrastKey("contrast");
constexpr QLatin1StringView reducedMotionKey("reduced-motion");

// Both keys are enumerations: 0 no preference, 1 the stronger setting. Anything else is off.
bool isOn(QVariant value)
{
    // Peels off however many variant layers there are, so a signal's value and a reply wrapped
    // once more both end as the bare number.
    while (value.canConvert<QDBusVariant>() && value.userType() == qMetaTypeId<QDBusVariant>())
        value = qvariant_cast<QDBusVariant>(value).variant();
    bool ok = false;
    const uint number = value.toUInt(&ok);
    return ok && number == 1;
}

} // namespace

AccessibilitySettingsPortal::AccessibilitySettingsPortal(const QDBusConnection &bus,
                                                         QObject *parent)
    : QObject(parent), m_bus(bus)
{
    if (!m_bus.isConnected())
        return;
    // Subscribed before the reads, so a change made while they are under way is still reported.
    // The slot is found by its signature text, which must match the declaration of settingChanged.
    m_bus.connect(QString::fromLatin1(service), QString::fromLatin1(path),
                  QString::fromLatin1(interface), QStringLiteral("SettingChanged"), this,
                  SLOT(settingChanged(QString, QString, QDBusVariant)));
    read(contrastKey);
    read(reducedMotionKey);
}

bool AccessibilitySettingsPortal::apply(const QString &settingNamespace, const QString &key,
                                        const QVariant &value)
{
    if (settingNamespace != QLatin1StringView(appearanceNamespace))
        return false;
    const bool on = isOn(value);
    if (key == contrastKey) {
        // Compared before the setter overwrites the old value: from off, a 1 returns true and a
        // second 1 returns false.
        const bool changed = AccessibilitySettings::increaseContrast() != on;
        AccessibilitySettings::setIncreaseContrast(on);
        return changed;
    }
    if (key == reducedMotionKey) {
        const bool changed = AccessibilitySettings::reduceMotion() != on;
        AccessibilitySettings::setReduceMotion(on);
        return changed;
    }
    return false;
}

void AccessibilitySettingsPortal::settingChanged(const QString &settingNamespace,
                                                 const QString &key, const QDBusVariant &value)
{
    if (apply(settingNamespace, key, value.variant()))
        Q_EMIT changed();
}

void AccessibilitySettingsPortal::read(const QString &key)
{
    // "Read" answers on every version of the portal ("ReadOne" is newer); its value comes
    // wrapped once more.
    QDBusMessage call =
        QDBusMessage::createMethodCall(QString::fromLatin1(service), QString::fromLatin1(path),
                                       QString::fromLatin1(interface), QStringLiteral("Read"));
    call << QString::fromLatin1(appearanceNamespace) << key;
    // The watcher is a child of this object and goes with it, so a late reply cannot reach a
    // destroyed portal.
    auto *watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this, key](QDBusPendingCallWatcher *finished) {
                // Deferred, since the watcher is still emitting the signal that runs this handler,
                // and placed first so the error return does not skip it.
                finished->deleteLater();
                const QDBusPendingReply<QVariant> reply = *finished;
                // No portal, or a key it does not know: the setting stays off.
                if (reply.isError())
                    return;
                if (apply(QString::fromLatin1(appearanceNamespace), key, reply.value()))
                    Q_EMIT changed();
            });
}
