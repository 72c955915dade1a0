/*
 * Runs Ed25519 verification over a table of messages, signatures and keys, of which two sets are
 * valid and five are spoiled. Each spoiled set differs from the second vector in one part only, so
 * a failure points at the part that was not checked.
 */
#include "platform/security/Crypto.h"

#include <gtest/gtest.h>

namespace {

QByteArray hex(const char *text)
{
    // QByteArray::fromHex skips characters that are not hex digits, so a slip in a vector shortens
    // the bytes without any error.
    return QByteArray::fromHex(text);
}

} // namespace

// The test vectors of RFC 8032, section 7.1, and the same ones with one bit changed.
TEST(CryptoSignatureTest, Ed25519SignaturesAreCheckedAgainstTheRfcVectors)
{
    const QByteArray key1 = hex("d75a980182b10ab7d54bfed3c964073a0ee172f3daa62325af021a68f707511a");
    const QByteArray signature1 =
        hex("e5564300c360ac729086e2cc806e828a84877f1eb8e5d974d873e065224901555fb8821590a33bacc61e39"
            "701cf9b46bd25bf5f0595bbe24655141438e7a100b");
    const QByteArray key2 = hex("3d4017c3e843895a92b70aa74d1b7ebc9c982ccf2ec4968cc0cd55f12af4660c");
    const QByteArray signature2 =
        hex("92a009a9f0d4cab8720e820b5f642540a2b27b5416503f8fb3762223ebdb69da085ac1e43e15996e458f36"
            "13d0f11d8c387b2eaeb4302aeeb00d291612bb0c00");
    QByteArray flipped = signature2;
    // Flips the lowest bit of one byte in a copy, which leaves signature2 intact for the other
    // cases.
    flipped[10] = char(flipped[10] ^ 1);
    struct Case
    {
        const char *name;
        QByteArray message, signature, key;
        bool valid;
    };
    // The message of the first vector is empty, and that is valid input. A signature has 64 bytes
    // and a key 32, so the last two cases are one byte short and must give false.
    const Case cases[] = {
        {"vector 1", {}, signature1, key1, true},
        {"vector 2", hex("72"), signature2, key2, true},
        {"another message", hex("73"), signature2, key2, false},
        {"another key", hex("72"), signature2, key1, false},
        {"a changed signature", hex("72"), flipped, key2, false},
        {"a short signature", hex("72"), signature2.left(63), key2, false},
        {"a short key", hex("72"), signature2, key2.left(31), false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Crypto::verifyEd25519(c.message, c.signature, c.key), c.valid) << c.name;
}
