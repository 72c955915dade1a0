#pragma once

#include <QtCore/QByteArray>
#include <optional>

// Symmetric sealing and signature checks through OpenSSL, in the crypto module loaded on first
// use (CryptoFunctions); digests through Qt.
namespace Crypto {

inline constexpr qsizetype keyLength = 32;   // AES-256
inline constexpr qsizetype nonceLength = 12; // GCM's standard nonce
inline constexpr qsizetype tagLength = 16;

// Random bytes from the system's cryptographic generator; nothing when it fails.
std::optional<QByteArray> randomBytes(qsizetype count);

// AES-256-GCM with a fresh random nonce. The result is the combined form: nonce, cipher text,
// tag. Nothing when the key is not 32 bytes or sealing fails.
std::optional<QByteArray> sealAesGcm(const QByteArray &plain, const QByteArray &key);
// Opens the combined form; nothing when the key is wrong or the bytes were changed.
std::optional<QByteArray> openAesGcm(const QByteArray &sealed, const QByteArray &key);

inline constexpr qsizetype ed25519PublicKeyLength = 32;
// Whether the signature is the holder of the raw Ed25519 public key's over the message; false
// for a key or signature of the wrong length, and without the module.
bool verifyEd25519(const QByteArray &message, const QByteArray &signature,
                   const QByteArray &publicKey);

QByteArray sha256(const QByteArray &data);

} // namespace Crypto
