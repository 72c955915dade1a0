/*
 * Checks the add-only rule of Keychain: a write adds a secret, accepts the same bytes again,
 * refuses different ones until the item is removed, and succeeds only if the secret reads back.
 * One test body runs against both the in-memory keychain and the Secret Service, the latter with a
 * private keyring. Two plain tests cover a store that keeps nothing and a keychain that is
 * unavailable.
 */
#include "PrivateKeyring.h"
#include "platform/security/InMemoryKeychain.h"
#include "platform/security/SecretServiceKeychain.h"

#include <QtCore/QUuid>
#include <QtTest/QTest>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

const QString service = u"com.mirvo.test"_s;

// Says it stored the secret and keeps nothing, as a keyring whose collection is locked may.
class ForgetfulKeychain final : public Keychain
{
public:
    std::expected<std::optional<QByteArray>, KeychainError> read(const QString &,
                                                                 const QString &) override
    {
        // The read succeeds with no value inside, which is how a missing item differs from an
        // error.
        return std::optional<QByteArray>();
    }
    std::expected<void, KeychainError> remove(const QString &, const QString &) override
    {
        return {};
    }

private:
    // The inherited write reaches this override although it is private. Claiming success here
    // leaves only the read afterwards to reveal the loss.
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
    // One keyring serves the whole suite, so the tests in it must not rely on finding it empty.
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
        // Skipping in SetUp also keeps the test body from running, which would otherwise use a
        // null keychain.
        if (!s_keyring->isRunning())
            GTEST_SKIP() << "gnome-keyring-daemon does not run here";
        keychain = std::make_unique<SecretServiceKeychain>();
    }

    static inline PrivateKeyring *s_keyring = nullptr;
    std::unique_ptr<Keychain> keychain;
    // A fresh account for each test keeps its items apart in the shared keyring, so its first
    // write really adds.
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
    // The call to value opens the expected result and would throw on an error; the empty optional
    // inside it is the missing item.
    EXPECT_FALSE(keychain->read(service, account).value());
    EXPECT_TRUE(keychain->remove(service, account)) << "a missing item counts as removed";
    EXPECT_TRUE(keychain->write(service, account, other)) << "after removal a new key may come";
    EXPECT_EQ(keychain->read(service, account).value(), other);
    ASSERT_TRUE(keychain->remove(service, account));
}

INSTANTIATE_TEST_SUITE_P(Keychains, KeychainAddOnlyTest,
                         ::testing::Values(Kind::InMemory, Kind::SecretService),
                         [](const auto &info) {
                             // Names each run after its keychain instead of its index. GoogleTest
                             // allows only letters, digits and underscores in such names.
                             return info.param == Kind::InMemory ? "InMemory" : "SecretService";
                         });

TEST(KeychainTest, AnAddThatDoesNotReadBackFails)
{
    ForgetfulKeychain keychain;
    const auto written = keychain.write(service, u"note"_s, QByteArray(32, '\x03'));
    ASSERT_FALSE(written);
    // The store itself reported success, so the error has to come from reading the secret back.
    EXPECT_EQ(written.error().message, u"the secret did not read back"_s);
}

TEST(KeychainTest, AnUnavailableKeychainRefusesTheWrite)
{
    InMemoryKeychain keychain;
    keychain.setUnavailable(true);
    EXPECT_FALSE(keychain.write(service, u"note"_s, QByteArray(32, '\x04')));
    keychain.setUnavailable(false);
    // The keychain is available again before the count, and zero shows that the refused write left
    // nothing behind.
    EXPECT_EQ(keychain.count(), 0);
}
