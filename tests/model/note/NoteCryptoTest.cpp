/*
 * Exercises the sealing of locked notes, from the cipher up to the question put to the device
 * owner. Crypto supplies AES-GCM and SHA-256, NoteCrypto keeps a note's key in the keychain and a
 * cached copy in memory, and LockedNoteSealing seals and compares note bodies with them. A key
 * comes from lockingKey, which makes one if none is stored, or from retrieveKey, which may ask the
 * owner first. Sealing through the cache works just while the same key is cached, so forget ends
 * it and discards the remembered sealed bytes as well.
 */
#include "TestSupport.h"
#include "model/note/LockedNotePayload.h"
#include "model/note/LockedNoteSealing.h"
#include "model/note/NoteCrypto.h"
#include "model/note/record/NoteRecord.h"
#include "model/values/Identifier.h"
#include "platform/security/DeviceOwnerAuthentication.h"
#include "platform/security/Crypto.h"
#include "platform/security/InMemoryKeychain.h"

#include <QtConcurrent/QtConcurrentRun>
#include <QtCore/QSemaphore>
#include <gtest/gtest.h>

// Sealed bytes are nonce, cipher text and tag in a row, so they exceed the plaintext by a fixed
// size. Opening gives nullopt for a changed byte, a wrong key or input too short for nonce and
// tag. An empty plaintext is valid and opens to an empty array, which a caller must not mistake
// for a failure. Sealing refuses the 16-byte key because keyLength is another size.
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
    // Flips one bit in the first byte after the nonce, which belongs to the cipher text. GCM
    // authenticates that part, so the tag no longer fits.
    tampered[Crypto::nonceLength] = char(tampered[Crypto::nonceLength] ^ 1);
    EXPECT_EQ(Crypto::openAesGcm(tampered, key), std::nullopt);
    EXPECT_EQ(Crypto::openAesGcm(sealed, QByteArray(Crypto::keyLength, 'x')), std::nullopt);
    EXPECT_EQ(Crypto::openAesGcm(sealed.left(20), key), std::nullopt);
    EXPECT_EQ(Crypto::sealAesGcm(plain, QByteArray(16, 'k')), std::nullopt);
}

TEST(CryptoTest, Sha256)
{
    // The well-known test vector for the three bytes abc. toHex writes lower case, so the expected
    // text has to do the same.
    EXPECT_EQ(Crypto::sha256("abc").toHex(),
              QByteArray("ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"));
}

// storedKey just looks a key up, while lockingKey makes a missing one, stores it and caches it.
// forget removes the cached key alone, so storedKey still finds it in the keychain; after
// deleteKey it is gone from there too.
TEST(NoteCryptoTest, KeysLiveInTheKeychainAndTheCache)
{
    InMemoryKeychain keychain;
    NoteCrypto crypto(keychain);
    const QUuid note = Identifier::make();
    const QUuid copy = Identifier::make();

    EXPECT_EQ(crypto.storedKey(note).error(), NoteCryptoError::keyMissing);
    const QByteArray key = *crypto.lockingKey(note);
    EXPECT_EQ(key.size(), Crypto::keyLength);
    EXPECT_EQ(crypto.cachedKey(note), key);
    EXPECT_EQ(*keychain.read(NoteCrypto::keychainService, Identifier::text(note)), key);
    EXPECT_EQ(*crypto.lockingKey(note), key); // the stored key is reused

    crypto.forget(note);
    EXPECT_EQ(crypto.cachedKey(note), std::nullopt);
    EXPECT_EQ(crypto.storedKey(note), key);
    ASSERT_TRUE(crypto.copyKey(note, copy));
    EXPECT_EQ(crypto.storedKey(copy), key);

    ASSERT_TRUE(crypto.deleteKey(note));
    EXPECT_EQ(crypto.storedKey(note).error(), NoteCryptoError::keyMissing);
    EXPECT_TRUE(crypto.deleteKey(note)); // a missing key counts as removed

    // A keychain that can't be read is reported as a read failure and not as keyMissing. If
    // lockingKey took it for a missing key, it would make a new one for a note that may already be
    // sealed under another.
    keychain.setUnavailable(true);
    EXPECT_EQ(crypto.lockingKey(Identifier::make()).error(),
              NoteCryptoError::keychainReadFailed);
    EXPECT_EQ(crypto.copyKey(copy, note).error(), NoteCryptoError::keychainReadFailed);
}

TEST(NoteCryptoTest, RememberedSealingNeedsTheSameDigestAndTheCachedKey)
{
    InMemoryKeychain keychain;
    NoteCrypto crypto(keychain);
    const QUuid note = Identifier::make();
    const QByteArray key(Crypto::keyLength, 'a');
    int seals = 0;
    // The counter numbers the real seals, so the returned text shows whether the sealer ran. Two
    // calls with the same digest both give "sealed 1", the second from memory.
    const NoteCrypto::Sealer sealer = [&]() -> std::expected<QByteArray, NoteCryptoError> {
        return QByteArray("sealed ") + QByteArray::number(++seals);
    };
    const NoteCrypto::Sealer failing = [] {
        return std::expected<QByteArray, NoteCryptoError>(
            std::unexpected(NoteCryptoError::encryptionFailed));
    };

    EXPECT_EQ(crypto.sealWithCachedKey(note, key, "digest", sealer).error(),
              NoteCryptoError::keyMissing);
    crypto.cacheKey(note, key);
    EXPECT_EQ(crypto.sealWithCachedKey(note, key, "digest", sealer), QByteArray("sealed 1"));
    EXPECT_EQ(crypto.sealWithCachedKey(note, key, "digest", sealer), QByteArray("sealed 1"));
    // A key other than the cached one is treated like no key at all, even though the digest
    // matches. Otherwise a save with an outdated key could write bytes that the current key
    // doesn't open.
    EXPECT_EQ(crypto.sealWithCachedKey(note, QByteArray(Crypto::keyLength, 'b'), "digest", sealer)
                  .error(),
              NoteCryptoError::keyMissing);
    EXPECT_EQ(crypto.sealWithCachedKey(note, key, "other", failing).error(),
              NoteCryptoError::encryptionFailed);
    EXPECT_EQ(crypto.sealWithCachedKey(note, key, "digest", sealer), QByteArray("sealed 1"))
        << "a failed seal changes nothing";
    EXPECT_EQ(crypto.sealWithCachedKey(note, key, "other", sealer), QByteArray("sealed 2"));
    EXPECT_EQ(seals, 2);

    // A new key makes what the old one sealed no answer.
    const QByteArray newKey(Crypto::keyLength, 'n');
    crypto.cacheKey(note, newKey);
    // This digest was answered with "sealed 2" just before, but under the old key, so a third seal
    // has to run.
    EXPECT_EQ(crypto.sealWithCachedKey(note, newKey, "other", sealer), QByteArray("sealed 3"));
    crypto.forget(note);
    EXPECT_EQ(crypto.sealWithCachedKey(note, newKey, "other", sealer).error(),
              NoteCryptoError::keyMissing);
}

TEST(NoteCryptoTest, ASealInFlightFinishesBeforeTheKeyIsForgotten)
{
    InMemoryKeychain keychain;
    NoteCrypto crypto(keychain);
    const QUuid note = Identifier::make();
    const QByteArray key(Crypto::keyLength, 'k');
    crypto.cacheKey(note, key);
    // sealing tells the main thread that the sealer is running, and release holds the sealer
    // there. The threads use both by reference, so the test has to wait for them before it
    // returns.
    QSemaphore sealing;
    QSemaphore release;
    auto saveThread = QtConcurrent::run([&] {
        return crypto.sealWithCachedKey(note, key, "digest", [&] {
            sealing.release();
            release.acquire();
            return std::expected<QByteArray, NoteCryptoError>(QByteArray("sealed"));
        });
    });
    sealing.acquire();
    // A relock forgets the note while the save thread still seals it.
    auto relock = QtConcurrent::run([&] { crypto.forget(note); });
    // The sealer is let go without waiting for the relock: if forget blocks until the running seal
    // is done, waiting for it here first would deadlock. Whether forget starts before or after
    // this line is left to the scheduler, and the outcome must be the same.
    release.release();
    saveThread.waitForFinished();
    relock.waitForFinished();
    EXPECT_EQ(saveThread.result(), QByteArray("sealed"));

    // The sealing went with the key: nothing of it answers for the key cached again.
    crypto.cacheKey(note, key);
    bool sealedAgain = false;
    // Note, key and digest are the same as before, so remembered bytes would be returned without
    // this lambda running. A seal that stored its result after forget had cleared the note would
    // show up here.
    crypto.sealWithCachedKey(note, key, "digest", [&] {
        sealedAgain = true;
        return std::expected<QByteArray, NoteCryptoError>(QByteArray("new"));
    });
    EXPECT_TRUE(sealedAgain);
}

// One thread looks up 200 keys in 50 rounds while the other caches and forgets them. How many it
// finds depends on timing, so the count isn't checked. What matters is that lookups and changes
// overlap, and that no key is left at the end.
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

// Nonce and tag take 28 bytes together. With 27 the split is refused; with 28 it succeeds and
// leaves an empty cipher text. The split looks at lengths alone, so opening the same 28 bytes
// still fails, this time because the tag doesn't fit the key and nonce.
TEST(NoteCryptoTest, SealedBoxesNeedANonceAndATag)
{
    EXPECT_EQ(NoteCrypto::sealedBox(QByteArray(27, 'x')).error(), NoteCryptoError::decryptionFailed);
    const auto box = NoteCrypto::sealedBox(QByteArray(28, 'x'));
    ASSERT_TRUE(box);
    EXPECT_EQ(box->nonce.size(), Crypto::nonceLength);
    EXPECT_TRUE(box->cipherText.isEmpty());
    EXPECT_EQ(box->tag.size(), Crypto::tagLength);
    EXPECT_EQ(NoteCrypto::open(QByteArray(28, 'x'), QByteArray(Crypto::keyLength, 'k')).error(),
              NoteCryptoError::decryptionFailed);
}

// Each new seal draws a fresh nonce and so gives different bytes even for the same body. Equal
// bytes therefore show that the earlier sealed payload was handed back. The first call passes an
// empty array, as there is nothing to compare with yet.
TEST(NoteCryptoTest, AnUnchangedPayloadKeepsItsSealedBytes)
{
    InMemoryKeychain keychain;
    NoteCrypto crypto(keychain);
    const QUuid note = Identifier::make();
    const QByteArray key = *crypto.lockingKey(note);
    LockedNotePayload payload;
    payload.text = QStringLiteral("my pin 4321");
    const QByteArray first = *LockedNoteSealing::sealPayloadIfChanged(crypto, payload, {}, key, note);
    EXPECT_EQ(*LockedNoteSealing::sealPayloadIfChanged(crypto, payload, first, key, note), first);
    LockedNotePayload changed = payload;
    changed.text = QStringLiteral("my pin 4322");
    const QByteArray second =
        *LockedNoteSealing::sealPayloadIfChanged(crypto, changed, first, key, note);
    EXPECT_NE(second, first);
    EXPECT_EQ(*LockedNoteSealing::sealPayloadIfChanged(crypto, changed, second, key, note), second);

    // Only the note's cached key seals.
    crypto.forget(note);
    // The payload is unchanged and the key is right, so the old bytes would still be valid, but
    // the missing cached key decides.
    EXPECT_EQ(LockedNoteSealing::sealPayloadIfChanged(crypto, changed, second, key, note).error(),
              NoteCryptoError::keyMissing)
        << "the right key, not cached";
    crypto.cacheKey(note, QByteArray(Crypto::keyLength, 'o'));
    EXPECT_EQ(LockedNoteSealing::sealPayloadIfChanged(crypto, changed, second, key, note).error(),
              NoteCryptoError::keyMissing)
        << "another key cached";
}

// Two locked notes are compared by their bodies, whether sealed or open at the moment. Equal
// sealed bytes match even without a key. Otherwise the bytes are opened, so a second seal of the
// same body matches despite its new nonce.
TEST(NoteCryptoTest, LockedContentMatchesOpensBothSides)
{
    InMemoryKeychain keychain;
    NoteCrypto crypto(keychain);
    NoteRecord sealed;
    sealed.id = Identifier::make();
    sealed.isLocked = true;
    const QByteArray key = *crypto.lockingKey(sealed.id);
    LockedNotePayload payload;
    payload.text = QStringLiteral("my pin 4321");
    sealed.encryptedPayload = *NoteCrypto::seal(LockedNoteSealing::encodedPayload(payload), key);
    ASSERT_FALSE(sealed.bodyHoldsPlaintext());
    NoteRecord resealed = sealed;
    resealed.encryptedPayload =
        *NoteCrypto::seal(LockedNoteSealing::encodedPayload(payload), key);
    NoteRecord open = sealed;
    open.restoreBody(payload);
    NoteRecord openUndecodable = open;
    // 40 bytes are enough for nonce, cipher text and tag, so this fails at the tag and not at the
    // length. The open body still equals the sealed one, yet the notes must not match while the
    // stored bytes can't be opened.
    openUndecodable.encryptedPayload = QByteArray(40, 'x');
    NoteRecord edited = open;
    edited.text = QStringLiteral("my pin 4322");

    struct Case
    {
        const char *name;
        const NoteRecord &other;
        bool matches;
    };
    // The cases refer to the notes above instead of copying them. Each is compared in both
    // directions, as the answer must not depend on which note comes first.
    for (const Case &c : {Case{"the same bytes", sealed, true},
                          Case{"sealed again, same body", resealed, true},
                          Case{"open with the same body", open, true},
                          Case{"open, its sealed bytes do not open", openUndecodable, false},
                          Case{"open and edited", edited, false}}) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(LockedNoteSealing::lockedContentMatches(crypto, sealed, c.other), c.matches);
        EXPECT_EQ(LockedNoteSealing::lockedContentMatches(crypto, c.other, sealed), c.matches);
    }
    // With the key forgotten, equal bytes are all that can prove a match, so the resealed note
    // counts as different although its body is the same. Passing the key as an argument makes the
    // bodies comparable again.
    crypto.forget(sealed.id);
    EXPECT_TRUE(LockedNoteSealing::lockedContentMatches(crypto, sealed, sealed));
    EXPECT_FALSE(LockedNoteSealing::lockedContentMatches(crypto, sealed, resealed))
        << "different bytes without a key";
    EXPECT_TRUE(LockedNoteSealing::lockedContentMatches(crypto, sealed, resealed, key));
}

// Writing over a key would make whatever was sealed under it impossible to open. copyKey onto a
// note with another key therefore fails and leaves that key in place, while storing identical
// bytes again succeeds, so a store can be repeated.
TEST(NoteCryptoTest, KeyItemsAreOnlyEverAdded)
{
    InMemoryKeychain keychain;
    NoteCrypto crypto(keychain);
    const QUuid source = Identifier::make();
    const QUuid target = Identifier::make();
    const QByteArray targetKey = *crypto.lockingKey(target);
    ASSERT_TRUE(crypto.lockingKey(source));

    EXPECT_EQ(crypto.copyKey(source, target).error(), NoteCryptoError::keychainStoreFailed);
    EXPECT_EQ(*keychain.read(NoteCrypto::keychainService, Identifier::text(target)), targetKey);
    EXPECT_TRUE(crypto.storeKey(target, targetKey)) << "the same bytes again pass";
    EXPECT_EQ(crypto.storeKey(target, QByteArray(Crypto::keyLength, 'o')).error(),
              NoteCryptoError::keychainStoreFailed);
    EXPECT_EQ(*keychain.read(NoteCrypto::keychainService, Identifier::text(target)), targetKey);

    // An item that is no key is not replaced by a new one either.
    const QUuid damaged = Identifier::make();
    // Five bytes are too short for a key, so lockingKey can't use the item, and it fails rather
    // than write over it.
    ASSERT_TRUE(keychain.write(NoteCrypto::keychainService, Identifier::text(damaged), "short"));
    EXPECT_EQ(crypto.lockingKey(damaged).error(), NoteCryptoError::keychainStoreFailed);
}

namespace {

// Answers every question at once, as told, and counts them.
class CountingOwner final : public DeviceOwnerAuthentication
{
public:
    explicit CountingOwner(Outcome outcome) : m_outcome(outcome) {}
    // done runs inside this call, so the answer is already given when authenticate returns.
    void authenticate(const QString &reason, std::function<void(Outcome)> done) override
    {
        reasons.append(reason);
        done(m_outcome);
    }
    QStringList reasons;

private:
    Outcome m_outcome;
};

// The key retrieveKey answered, once it answered.
std::optional<NoteCrypto::KeyResult> retrieved(NoteCrypto &crypto, const QUuid &note,
                                               DeviceOwnerAuthentication &owner)
{
    // The answer comes through a callback, so the event loop has to run until result is filled.
    // The callback writes to this local by reference, and context has to live through the wait or
    // the answer would be dropped. The optional tells whether an answer came, and the KeyResult
    // inside it whether that is a key or an error.
    std::optional<NoteCrypto::KeyResult> result;
    QObject context;
    crypto.retrieveKey(note, QStringLiteral("Unlock note"), owner, &context,
                       [&result](const NoteCrypto::KeyResult &key) { result = key; });
    EXPECT_TRUE(processEventsUntil([&] { return result.has_value(); }));
    return result;
}

} // namespace

// A cached key is answered without a question. Otherwise the keychain is read, and the owner is
// asked just when a key was found there. The key is cached after approval alone, so a refusal
// leaves the cache empty.
TEST(NoteCryptoTest, RetrievingAKeyAsksOnlyWhenAKeyIsThereAndNotCached)
{
    InMemoryKeychain keychain;
    NoteCrypto crypto(keychain);
    const QUuid note = Identifier::make();
    CountingOwner refusing(DeviceOwnerAuthentication::Outcome::Refused);
    EXPECT_EQ(retrieved(crypto, note, refusing)->error(), NoteCryptoError::keyMissing);
    EXPECT_TRUE(refusing.reasons.isEmpty()) << "no question without a key";

    const QByteArray key = *crypto.lockingKey(note);
    crypto.forget(note);
    EXPECT_EQ(retrieved(crypto, note, refusing)->error(), NoteCryptoError::authenticationCancelled);
    EXPECT_EQ(refusing.reasons, QStringList{QStringLiteral("Unlock note")});
    EXPECT_EQ(crypto.cachedKey(note), std::nullopt);

    CountingOwner approving(DeviceOwnerAuthentication::Outcome::Authenticated);
    // The first star takes the answer out of the optional, the second takes the key out of the
    // KeyResult.
    EXPECT_EQ(**retrieved(crypto, note, approving), key);
    EXPECT_EQ(crypto.cachedKey(note), key);
    EXPECT_EQ(**retrieved(crypto, note, approving), key);
    EXPECT_EQ(approving.reasons.size(), 1) << "a cached key asks nothing";

    // A keyring that refuses to be read (its own prompt dismissed) is no missing key.
    crypto.forget(note);
    keychain.setUnavailable(true);
    EXPECT_EQ(retrieved(crypto, note, approving)->error(), NoteCryptoError::keychainReadFailed);
    EXPECT_EQ(approving.reasons.size(), 1);
}

TEST(NoteCryptoTest, AnAnswerForAContextThatIsGoneIsDropped)
{
    InMemoryKeychain keychain;
    NoteCrypto crypto(keychain);
    const QUuid note = Identifier::make();
    ASSERT_TRUE(crypto.lockingKey(note));
    crypto.forget(note);
    CountingOwner approving(DeviceOwnerAuthentication::Outcome::Authenticated);
    bool answered = false;
    // Held by pointer so that the context can be destroyed after the request is made and before
    // the event loop delivers an answer.
    auto context = std::make_unique<QObject>();
    crypto.retrieveKey(note, QStringLiteral("Unlock note"), approving, context.get(),
                       [&answered](const NoteCrypto::KeyResult &) { answered = true; });
    context.reset();
    // Reads are answered in order: once a later one is, the first was dropped.
    ASSERT_TRUE(retrieved(crypto, note, approving));
    EXPECT_FALSE(answered);
    // The two retrievals lead to one question in total, so the dropped one costs the owner no
    // extra prompt.
    EXPECT_EQ(approving.reasons.size(), 1);
}
