/*
 * Gives each test a freshly started note store that leaves the user's own notes and settings
 * alone. SetUp() hands the store pointers to the fixture's members, so these have to outlive it.
 */
#pragma once

#include "model/note/NoteCrypto.h"
#include "platform/defaults/MemoryUserDefaults.h"
#include "platform/security/InMemoryKeychain.h"
#include "platform/time/ManualScheduler.h"
#include "store/NoteStore.h"
#include "store/StoreEnvironment.h"

#include <QtCore/QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

// A real store on a temporary folder with in-memory user defaults.
class PreviewStoreFixture : public ::testing::Test
{
protected:
    // A failed ASSERT here makes GoogleTest skip the test body, so no test runs without a store.
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        StoreEnvironment environment;
        environment.dataFolder = dir.filePath(QStringLiteral("Mirvo"));
        environment.userDefaults = &defaults;
        environment.scheduler = &scheduler;
        environment.crypto = &crypto;
        store = std::make_unique<NoteStore>(std::move(environment));
        store->start();
    }

    AppPreferences preferencesWith(DefaultListStyle style) const
    {
        AppPreferences preferences = store->preferences();
        preferences.defaultListStyle = style;
        return preferences;
    }

    // The order matters: members are destroyed in reverse, so the store goes first, while what it
    // points to still exists, and the crypto goes before its keychain.
    QTemporaryDir dir;
    MemoryUserDefaults defaults;
    ManualScheduler scheduler;
    InMemoryKeychain keychain;
    NoteCrypto crypto{keychain};
    std::unique_ptr<NoteStore> store;
};
