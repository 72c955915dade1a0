#include "PrivateBus.h"
#include "TestSupport.h"
#include "platform/desktop/AccessibilitySettings.h"
#include "platform/desktop/AccessibilitySettingsPortal.h"

#include <QtDBus/QDBusConnection>
#include <QtDBus/QDBusContext>
#include <QtDBus/QDBusMessage>
#include <QtDBus/QDBusVariant>
#include <QtTest/QSignalSpy>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

const QString appearance = u"org.freedesktop.appearance"_s;

// A settings portal that answers like the desktop's, on a private bus of the test.
class StandInSettingsPortal : public QObject, protected QDBusContext
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Settings")

public:
    QHash<QString, uint> values;

public Q_SLOTS:
    // Like the portal's "Read": the value wrapped once more; unknown keys are an error.
    QDBusVariant Read(const QString &settingNamespace, const QString &key)
    {
        // Once an error reply has been sent, Qt ignores the slot's return value, so the empty
        // variant does not go out as an answer.
        if (settingNamespace != appearance || !values.contains(key)) {
            sendErrorReply(u"org.freedesktop.portal.Error.NotFound"_s,
                           u"Requested setting not found"_s);
            return {};
        }
        // The outer variant is the declared return type and the inner one its content, so a reader
        // has to unwrap twice. The change signal further down wraps its value once.
        return QDBusVariant(QVariant::fromValue(QDBusVariant(values.value(key))));
    }
};

class AccessibilitySettingsTest : public ::testing::Test
{
protected:
    // The flags are static and outlive a test, so one left on would leak into the next.
    void TearDown() override
    {
        AccessibilitySettings::setIncreaseContrast(false);
        AccessibilitySettings::setReduceMotion(false);
    }
};

TEST_F(AccessibilitySettingsTest, TakesThePortalsAppearanceSettings)
{
    struct Case
    {
        QString settingNamespace;
        QString key;
        QVariant value;
        bool increaseContrast;
        bool reduceMotion;
    };
    // A number counts whether it comes plain or wrapped in a variant. Text, an undefined number, a
    // foreign namespace or another key leaves both flags off.
    const Case cases[] = {
        {appearance, u"contrast"_s, 1u, true, false},
        {appearance, u"contrast"_s, 0u, false, false},
        {appearance, u"contrast"_s, 2u, false, false}, // not a value the portal defines
        {appearance, u"contrast"_s, QVariant::fromValue(QDBusVariant(1u)), true, false},
        {appearance, u"contrast"_s, u"high"_s, false, false},
        {appearance, u"reduced-motion"_s, 1u, false, true},
        {u"org.gnome.desktop.interface"_s, u"contrast"_s, 1u, false, false},
        {appearance, u"color-scheme"_s, 1u, false, false},
    };
    for (const Case &c : cases) {
        // Each row starts with both flags off, so a true from the row before cannot pass for this
        // row's result. Both flags are checked each time to catch a setting that changes the wrong
        // one.
        AccessibilitySettings::setIncreaseContrast(false);
        AccessibilitySettings::setReduceMotion(false);
        AccessibilitySettingsPortal::apply(c.settingNamespace, c.key, c.value);
        EXPECT_EQ(AccessibilitySettings::increaseContrast(), c.increaseContrast)
            << qPrintable(c.key) << " " << qPrintable(c.value.toString());
        EXPECT_EQ(AccessibilitySettings::reduceMotion(), c.reduceMotion) << qPrintable(c.key);
    }
}

TEST_F(AccessibilitySettingsTest, WithoutABusEverythingStaysOff)
{
    // Qt gives a disconnected connection for a name it does not know; the portal must cope with
    // that and leave the flags alone.
    AccessibilitySettingsPortal portal(QDBusConnection(u"no such bus"_s));
    QCoreApplication::processEvents();
    EXPECT_FALSE(AccessibilitySettings::increaseContrast());
    EXPECT_FALSE(AccessibilitySettings::reduceMotion());
}

TEST_F(AccessibilitySettingsTest, ReadsThePortalAndFollowsItsChanges)
{
    PrivateBus bus;
    if (!bus.isRunning())
        GTEST_SKIP() << "no dbus-daemon";
    QDBusConnection &portalBus = bus.server();
    QDBusConnection &readerBus = bus.client();
    StandInSettingsPortal standIn;
    standIn.values.insert(u"contrast"_s, 1);
    // The object and the service name must be in place before the portal is built, or its first
    // read would find nobody to answer.
    ASSERT_TRUE(portalBus.registerObject(QString::fromLatin1(AccessibilitySettingsPortal::path),
                                         &standIn, QDBusConnection::ExportAllSlots));
    ASSERT_TRUE(
        portalBus.registerService(QString::fromLatin1(AccessibilitySettingsPortal::service)));

    AccessibilitySettingsPortal portal(readerBus);
    // The spy can be attached after construction because the replies come in later, when events
    // are processed. It therefore also sees the change made by the first read.
    QSignalSpy changed(&portal, &AccessibilitySettingsPortal::changed);
    ASSERT_TRUE(processEventsUntil([] { return AccessibilitySettings::increaseContrast(); }));
    // The portal does not know "reduced-motion" here: it stays off.
    EXPECT_FALSE(AccessibilitySettings::reduceMotion());

    // Path and interface must be those the portal listens to, and the signal leaves from the
    // connection that owns the service.
    QDBusMessage signal = QDBusMessage::createSignal(
        QString::fromLatin1(AccessibilitySettingsPortal::path),
        QString::fromLatin1(AccessibilitySettingsPortal::interface), u"SettingChanged"_s);
    signal << appearance << u"contrast"_s << QVariant::fromValue(QDBusVariant(0u));
    ASSERT_TRUE(portalBus.send(signal));
    ASSERT_TRUE(processEventsUntil([] { return !AccessibilitySettings::increaseContrast(); }));
    // One change for contrast going on at the first read and one for the signal turning it off.
    // The refused read of the other key adds none.
    EXPECT_EQ(changed.count(), 2);
}

} // namespace

#include "AccessibilitySettingsTest.moc"
