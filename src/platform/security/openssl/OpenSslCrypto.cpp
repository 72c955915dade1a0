/*
 * Encrypts and decrypts with AES-256-GCM, checks Ed25519 signatures and supplies random bytes, all
 * reached through one table of functions. Sealing writes nonce, ciphertext and tag into a single
 * array, and opening takes that same layout apart, so the two must change together. Failures come
 * back as an empty optional or false.
 */
#include "platform/security/Crypto.h"
#include "platform/security/CryptoFunctions.h"

#include <limits>
#include <memory>
#include <openssl/evp.h>
#include <openssl/rand.h>

// Crypto's sealing and random bytes over OpenSSL, in the crypto module: libcrypto is loaded with
// the first note locked or opened, not with the program.
namespace {

using Crypto::keyLength;
using Crypto::nonceLength;
using Crypto::tagLength;

struct CipherContextDeleter
{
    void operator()(EVP_CIPHER_CTX *context) const { EVP_CIPHER_CTX_free(context); }
};
using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, CipherContextDeleter>;

// The non-const data() detaches the array, so writing through this pointer leaves other copies
// alone; the const overload makes no copy.
unsigned char *bytes(QByteArray &array)
{
    return reinterpret_cast<unsigned char *>(array.data());
}

const unsigned char *bytes(const QByteArray &array)
{
    return reinterpret_cast<const unsigned char *>(array.constData());
}

// EVP takes lengths as int, so sizes are checked before the casts; the largest accepted is
// 2147483583.
bool fitsInt(qsizetype size)
{
    return size <= std::numeric_limits<int>::max() - 64;
}

std::optional<QByteArray> randomBytes(qsizetype count)
{
    QByteArray result(count, Qt::Uninitialized);
    // A count of zero skips the generator and gives an empty array. The buffer starts
    // uninitialised, so it is dropped on failure.
    if (count > 0 && RAND_bytes(bytes(result), int(count)) != 1)
        return std::nullopt;
    return result;
}

std::optional<QByteArray> sealAesGcm(const QByteArray &plain, const QByteArray &key)
{
    if (key.size() != keyLength || !fitsInt(plain.size()))
        return std::nullopt;
    // Every seal draws a fresh nonce: GCM loses its protection when a nonce repeats under one key.
    const auto nonce = randomBytes(nonceLength);
    if (!nonce)
        return std::nullopt;
    CipherContext context(EVP_CIPHER_CTX_new());
    // The cipher is chosen first, then the nonce length, and only then are key and nonce given,
    // since the length must be known before the nonce is read.
    if (!context ||
        EVP_EncryptInit_ex(context.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) != 1 ||
        EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_IVLEN, int(nonceLength), nullptr) !=
            1 ||
        EVP_EncryptInit_ex(context.get(), nullptr, nullptr, bytes(key), bytes(*nonce)) != 1)
        return std::nullopt;

    // Resizing keeps the nonce at the front. For 10 bytes of text, the ciphertext starts at
    // nonceLength and the tag at nonceLength + 10.
    QByteArray sealed = *nonce;
    sealed.resize(nonceLength + plain.size() + tagLength);
    unsigned char *out = bytes(sealed) + nonceLength;
    int written = 0;
    if (!plain.isEmpty() &&
        EVP_EncryptUpdate(context.get(), out, &written, bytes(plain), int(plain.size())) != 1)
        return std::nullopt;
    // GCM adds no bytes at the end, but this call completes the tag, so the tag can be fetched
    // only afterwards.
    int finalWritten = 0;
    if (EVP_EncryptFinal_ex(context.get(), out + written, &finalWritten) != 1)
        return std::nullopt;
    if (written + finalWritten != plain.size())
        return std::nullopt;
    if (EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_GET_TAG, int(tagLength),
                            out + plain.size()) != 1)
        return std::nullopt;
    return sealed;
}

std::optional<QByteArray> openAesGcm(const QByteArray &sealed, const QByteArray &key)
{
    // The shortest valid input is a nonce and a tag, which is what sealing an empty text produces.
    if (key.size() != keyLength || sealed.size() < nonceLength + tagLength ||
        !fitsInt(sealed.size()))
        return std::nullopt;
    const qsizetype cipherLength = sealed.size() - nonceLength - tagLength;
    CipherContext context(EVP_CIPHER_CTX_new());
    if (!context ||
        EVP_DecryptInit_ex(context.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) != 1 ||
        EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_IVLEN, int(nonceLength), nullptr) !=
            1 ||
        EVP_DecryptInit_ex(context.get(), nullptr, nullptr, bytes(key), bytes(sealed)) != 1)
        return std::nullopt;

    QByteArray plain(cipherLength, Qt::Uninitialized);
    int written = 0;
    // The bytes decrypted here are not yet authenticated and must not leave this function before
    // the final call succeeds.
    if (cipherLength > 0 && EVP_DecryptUpdate(context.get(), bytes(plain), &written,
                                              bytes(sealed) + nonceLength, int(cipherLength)) != 1)
        return std::nullopt;
    // The tag is only read here; OpenSSL's interface takes a non-const pointer.
    QByteArray tag = sealed.right(tagLength);
    if (EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_TAG, int(tagLength), bytes(tag)) != 1)
        return std::nullopt;
    int finalWritten = 0;
    // This compares the tag set above with the computed one; a wrong key or altered data fails
    // here and the text is discarded.
    if (EVP_DecryptFinal_ex(context.get(), bytes(plain) + written, &finalWritten) != 1)
        return std::nullopt;
    plain.resize(written + finalWritten);
    return plain;
}

// Wrong lengths are refused before OpenSSL sees them. Its result must equal 1, because errors may
// also be reported as negative values, which would pass as true.
bool verifyEd25519(const QByteArray &message, const QByteArray &signature,
                   const QByteArray &publicKey)
{
    constexpr qsizetype signatureLength = 64;
    if (publicKey.size() != Crypto::ed25519PublicKeyLength || signature.size() != signatureLength)
        return false;
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(
        EVP_PKEY_new_raw_public_key(EVP_PKEY_ED25519, nullptr, bytes(publicKey),
                                    size_t(publicKey.size())),
        EVP_PKEY_free);
    const std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(),
                                                                          EVP_MD_CTX_free);
    // Ed25519 signs the message itself, without a separate digest.
    return key && context &&
           EVP_DigestVerifyInit(context.get(), nullptr, nullptr, nullptr, key.get()) == 1 &&
           EVP_DigestVerify(context.get(), bytes(signature), size_t(signature.size()),
                            bytes(message), size_t(message.size())) == 1;
}

} // namespace

// The module's entry point (Crypto.cpp).
extern "C" const CryptoFunctions *mirvoCryptoFunctions()
{
    // The entries are positional and must keep the order of the table's members.
    static const CryptoFunctions functions{randomBytes, sealAesGcm, openAesGcm, verifyEd25519};
    return &functions;
}
