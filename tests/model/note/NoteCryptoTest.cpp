#include "model/note/NoteCrypto.h"
#include "model/values/Identifier.h"
#include "platform/security/Crypto.h"
#include "platform/security/InMemoryKeychain.h"

#include <QtConcurrent/QtConcurrentRun>
#include <gtest/gtest.h>

TEST(CryptoTest, SealAndOpen)
{
    const QByteArray key(Crypto::keyLength, 'k');
    const QByteArray plain("the body of a locked note");
    const QByteArray sealed = *Crypto::sealAesGcm(plain, key);
    EXPECT_EQ(sealed.size(), Crypto::nonceLength + plain.size() + Crypto::tagLength);
    EXPECT_FALSE(sealed.contains(plain));
    EXPECT_EQ(Crypto::openAesGcm(sealed, key), plain);
    // A fresh nonce every time.
    EXPECT_NE(*Crypto::sealAesGcm(plain, key), sealed);
    EXPECT_EQ(Crypto::openAesGcm(*Crypto::sealAesGcm({}, key), key), QByteArray());

    QByteArray tampered = sealed;
    tampered[Crypto::nonceLength] = char(tampered[Crypto::nonceLength] ^ 1);
    EXPECT_EQ(Crypto::openAesGcm(tampered, key), std::nullopt);
    EXPECT_EQ(Crypto::openAesGcm(sealed, QByteArray(Crypto::keyLength, 'x')), std::nullopt);
    EXPECT_EQ(Crypto::openAesGcm(sealed.left(20), key), std::nullopt);
    EXPECT_EQ(Crypto::sealAesGcm(plain, QByteArray(16, 'k')), std::nullopt);
}

TEST(CryptoTest, Sha256)
{
    EXPECT_EQ(Crypto::sha256("abc").toHex(),
              QByteArray("ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"));
}

TEST(NoteCryptoTest, KeysLiveInTheKeychainAndTheCache)
{
    InMemoryKeychain keychain;
    NoteCrypto crypto(keychain);
    const QUuid note = Identifier::make();
    const QUuid copy = Identifier::make();

    EXPECT_EQ(crypto.storedKey(note).error(), NoteCryptoError::keyMissing);
    const QByteArray key = *crypto.keyForLocking(note);
    EXPECT_EQ(key.size(), Crypto::keyLength);
    EXPECT_EQ(crypto.cachedKey(note), key);
    EXPECT_EQ(*keychain.read(NoteCrypto::keychainService, Identifier::text(note)), key);
    EXPECT_EQ(*crypto.keyForLocking(note), key); // the stored key is reused

    crypto.forget(note);
    EXPECT_EQ(crypto.cachedKey(note), std::nullopt);
    EXPECT_EQ(crypto.storedKey(note), key);
    ASSERT_TRUE(crypto.copyKey(note, copy));
    EXPECT_EQ(crypto.storedKey(copy), key);

    ASSERT_TRUE(crypto.deleteKey(note));
    EXPECT_EQ(crypto.storedKey(note).error(), NoteCryptoError::keyMissing);
    EXPECT_TRUE(crypto.deleteKey(note)); // a missing key counts as removed

    keychain.setUnavailable(true);
    EXPECT_EQ(crypto.keyForLocking(Identifier::make()).error(),
              NoteCryptoError::keychainReadFailed);
    EXPECT_EQ(crypto.copyKey(copy, note).error(), NoteCryptoError::keychainReadFailed);
}

TEST(NoteCryptoTest, RememberedSealingNeedsTheSameDigestAndKey)
{
    InMemoryKeychain keychain;
    NoteCrypto crypto(keychain);
    const QUuid note = Identifier::make();
    const QByteArray key(Crypto::keyLength, 'a');
    crypto.rememberSealing(note, "digest", key, "sealed");
    EXPECT_EQ(crypto.rememberedSealing(note, "digest", key), QByteArray("sealed"));
    EXPECT_EQ(crypto.rememberedSealing(note, "other", key), std::nullopt);
    EXPECT_EQ(crypto.rememberedSealing(note, "digest", QByteArray(Crypto::keyLength, 'b')),
              std::nullopt);
    crypto.forget(note);
    EXPECT_EQ(crypto.rememberedSealing(note, "digest", key), std::nullopt);
}

TEST(NoteCryptoTest, CacheIsSafeToReadFromAnotherThread)
{
    InMemoryKeychain keychain;
    NoteCrypto crypto(keychain);
    QList<QUuid> notes;
    for (int i = 0; i < 200; ++i)
        notes.append(Identifier::make());
    auto reader = QtConcurrent::run([&] {
        int found = 0;
        for (int round = 0; round < 50; ++round)
            for (const QUuid &note : notes)
                found += crypto.cachedKey(note).has_value();
        return found;
    });
    for (const QUuid &note : notes) {
        crypto.cacheKey(note, QByteArray(Crypto::keyLength, 'k'));
        crypto.forget(note);
    }
    reader.waitForFinished();
    for (const QUuid &note : notes)
        EXPECT_EQ(crypto.cachedKey(note), std::nullopt);
}
