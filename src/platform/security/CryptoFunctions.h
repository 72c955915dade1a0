#pragma once

#include <QtCore/QByteArray>
#include <optional>

// What the crypto module (libmirvo_crypto, over OpenSSL) hands the program: Crypto's sealing,
// random bytes and signature checks, as plain functions.
struct CryptoFunctions
{
    std::optional<QByteArray> (*randomBytes)(qsizetype count);
    std::optional<QByteArray> (*sealAesGcm)(const QByteArray &plain, const QByteArray &key);
    std::optional<QByteArray> (*openAesGcm)(const QByteArray &sealed, const QByteArray &key);
    bool (*verifyEd25519)(const QByteArray &message, const QByteArray &signature,
                          const QByteArray &publicKey);
};
