#include "PrivateBus.h"
#include "TestSupport.h"
#include "platform/security/InMemoryKeychain.h"
#include "platform/security/SecretServiceKeychain.h"

#include <QtCore/QTemporaryDir>
#include <QtCore/QUuid>
#include <QtDBus/QDBusConnectionInterface>
#include <QtTest/QTest>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

const QString service = u"com.mirvo.test"_s;

// gnome-keyring on a bus of its own, with an unlocked login keyring in a temporary home; the
// test process's keyring calls go to it.
class PrivateKeyring
{
public:
    PrivateKeyring()
    {
        if (!m_bus.isRunning() || !m_home.isValid())
            return;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(u"DBUS_SESSION_BUS_ADDRESS"_s, m_bus.address());
        environment.insert(u"HOME"_s, m_home.path());
        environment.insert(u"XDG_DATA_HOME"_s, m_home.filePath(u"data"_s));
        environment.insert(u"XDG_RUNTIME_DIR"_s, m_home.path());
        m_daemon.setProcessEnvironment(environment);
        m_daemon.start(u"gnome-keyring-daemon"_s,
                       {u"--foreground"_s, u"--unlock"_s, u"--components=secrets"_s});
        if (!m_daemon.waitForStarted(5000))
            return;
        m_daemon.write("test-password");
        m_daemon.closeWriteChannel();
        m_running = processEventsUntil([this] {
            return m_bus.client()
                .interface()
                ->isServiceRegistered(u"org.freedesktop.secrets"_s)
                .value();
        });
        if (m_running)
            qputenv("DBUS_SESSION_BUS_ADDRESS", m_bus.address().toUtf8());
    }
    ~PrivateKeyring()
    {
        m_daemon.kill();
        m_daemon.waitForFinished(5000);
    }

    bool isRunning() const { return m_running; }

private:
    PrivateBus m_bus;
    QTemporaryDir m_home;
    QProcess m_daemon;
    bool m_running = false;
};

// Says it stored the secret and keeps nothing, as a keyring whose collection is locked may.
class ForgetfulKeychain final : public Keychain
{
public:
    std::expected<std::optional<QByteArray>, KeychainError> read(const QString &,
                                                                 const QString &) override
    {
        return std::optional<QByteArray>();
    }
    std::expected<void, KeychainError> remove(const QString &, const QString &) override
    {
        return {};
    }

private:
    std::expected<void, KeychainError> store(const QString &, const QString &,
                                             const QByteArray &) override
    {
        return {};
    }
};

enum class Kind { InMemory, SecretService };

class KeychainAddOnlyTest : public ::testing::TestWithParam<Kind>
{
protected:
    static void SetUpTestSuite() { s_keyring = new PrivateKeyring; }
    static void TearDownTestSuite()
    {
        delete s_keyring;
        s_keyring = nullptr;
    }

    void SetUp() override
    {
        if (GetParam() == Kind::InMemory) {
            keychain = std::make_unique<InMemoryKeychain>();
            return;
        }
        if (!s_keyring->isRunning())
            GTEST_SKIP() << "gnome-keyring-daemon does not run here";
        keychain = std::make_unique<SecretServiceKeychain>();
    }

    static inline PrivateKeyring *s_keyring = nullptr;
    std::unique_ptr<Keychain> keychain;
    const QString account = QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
};

} // namespace

TEST_P(KeychainAddOnlyTest, AddsOnceAndNeverReplacesADifferentSecret)
{
    const QByteArray first(32, '\x01');
    const QByteArray other(32, '\x02');

    ASSERT_TRUE(keychain->write(service, account, first)) << "a new item is added";
    EXPECT_EQ(keychain->read(service, account).value(), first);
    EXPECT_TRUE(keychain->write(service, account, first)) << "the same bytes again pass";

    EXPECT_FALSE(keychain->write(service, account, other));
    EXPECT_EQ(keychain->read(service, account).value(), first) << "the item is unchanged";

    ASSERT_TRUE(keychain->remove(service, account));
    EXPECT_FALSE(keychain->read(service, account).value());
    EXPECT_TRUE(keychain->remove(service, account)) << "a missing item counts as removed";
    EXPECT_TRUE(keychain->write(service, account, other)) << "after removal a new key may come";
    EXPECT_EQ(keychain->read(service, account).value(), other);
    ASSERT_TRUE(keychain->remove(service, account));
}

INSTANTIATE_TEST_SUITE_P(Keychains, KeychainAddOnlyTest,
                         ::testing::Values(Kind::InMemory, Kind::SecretService),
                         [](const auto &info) {
                             return info.param == Kind::InMemory ? "InMemory" : "SecretService";
                         });

TEST(KeychainTest, AnAddThatDoesNotReadBackFails)
{
    ForgetfulKeychain keychain;
    const auto written = keychain.write(service, u"note"_s, QByteArray(32, '\x03'));
    ASSERT_FALSE(written);
    EXPECT_EQ(written.error().message, u"the secret did not read back"_s);
}

TEST(KeychainTest, AnUnavailableKeychainRefusesTheWrite)
{
    InMemoryKeychain keychain;
    keychain.setUnavailable(true);
    EXPECT_FALSE(keychain.write(service, u"note"_s, QByteArray(32, '\x04')));
    keychain.setUnavailable(false);
    EXPECT_EQ(keychain.count(), 0);
}
