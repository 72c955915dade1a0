/*
 * Passes random bytes, sealing, opening and signature checks on to a function table from a module
 * loaded at run time. Without the module each of these reports failure instead of crashing, while
 * digests come from Qt and keep working.
 */
#include "platform/security/Crypto.h"

#include "platform/modules/ModuleLibrary.h"
#include "platform/security/CryptoFunctions.h"

#include <QtCore/QCryptographicHash>

namespace Crypto {

namespace {

// Null without the module: then nothing can be sealed or opened.
const CryptoFunctions *module()
{
    // The static is set once, even with several threads calling, and a null is kept too: a failed
    // load is not tried again.
    static const CryptoFunctions *const functions = ModuleLibrary::table<CryptoFunctions>(
        QLatin1StringView("libmirvo_crypto.so"), "mirvoCryptoFunctions");
    return functions;
}

} // namespace

std::optional<QByteArray> randomBytes(qsizetype count)
{
    const CryptoFunctions *functions = module();
    return functions ? functions->randomBytes(count) : std::nullopt;
}

std::optional<QByteArray> sealAesGcm(const QByteArray &plain, const QByteArray &key)
{
    const CryptoFunctions *functions = module();
    return functions ? functions->sealAesGcm(plain, key) : std::nullopt;
}

std::optional<QByteArray> openAesGcm(const QByteArray &sealed, const QByteArray &key)
{
    const CryptoFunctions *functions = module();
    return functions ? functions->openAesGcm(sealed, key) : std::nullopt;
}

bool verifyEd25519(const QByteArray &message, const QByteArray &signature,
                   const QByteArray &publicKey)
{
    const CryptoFunctions *functions = module();
    // A missing module gives the same answer as a bad signature, so callers refuse in both cases.
    return functions && functions->verifyEd25519(message, signature, publicKey);
}

QByteArray sha256(const QByteArray &data)
{
    return QCryptographicHash::hash(data, QCryptographicHash::Sha256);
}

} // namespace Crypto
