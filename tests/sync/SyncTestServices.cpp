/*
 * Builds the shared services in one gtest environment before the first test and hands them out by
 * reference. The references hold from its SetUp to its TearDown, so static initialisers must not
 * ask for them.
 */
#include "SyncTestServices.h"

#include "PrivateKeyring.h"
#include "SyncServer.h"
#include "platform/security/SecretServiceKeychain.h"

#include <gtest/gtest.h>

namespace {

class SyncTestEnvironment final : public ::testing::Environment
{
public:
    void SetUp() override
    {
        keyring = std::make_unique<PrivateKeyring>();
        keychain = std::make_unique<SecretServiceKeychain>(std::chrono::seconds(10));
        server = std::make_unique<SyncServer>();
    }
    void TearDown() override
    {
        // Reverse order of creation: the keychain is a client of the keyring and has to go before
        // it.
        server.reset();
        keychain.reset();
        keyring.reset();
    }

    std::unique_ptr<PrivateKeyring> keyring;
    std::unique_ptr<SecretServiceKeychain> keychain;
    std::unique_ptr<SyncServer> server;
};

SyncTestEnvironment *const environment = static_cast<SyncTestEnvironment *>(
    ::testing::AddGlobalTestEnvironment(new SyncTestEnvironment));

} // namespace

SyncServer &SyncTestServices::server()
{
    return *environment->server;
}

PrivateKeyring &SyncTestServices::keyring()
{
    return *environment->keyring;
}

Keychain &SyncTestServices::keychain()
{
    return *environment->keychain;
}
