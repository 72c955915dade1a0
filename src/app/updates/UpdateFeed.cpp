/*
 * Turns the bytes of a feed answer into a release, or into the reason it was refused. read unwraps
 * the outer JSON, checks the signature over the decoded release bytes and only then parses those
 * same bytes as the inner JSON. isNewer is separate, so a valid release may still be older than
 * the running version.
 */
#include "app/updates/UpdateFeed.h"

#include "platform/security/Crypto.h"

#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtCore/QVersionNumber>

namespace UpdateFeed {

namespace {

std::optional<QJsonObject> jsonObject(const QByteArray &bytes)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    return document.object();
}

std::optional<QByteArray> base64Member(const QJsonObject &object, QLatin1StringView name)
{
    const QJsonValue value = object.value(name);
    if (!value.isString())
        return std::nullopt;
    // Decoding is strict: by default Qt skips characters outside the alphabet, and damaged text
    // would still yield bytes.
    const auto decoded = QByteArray::fromBase64Encoding(value.toString().toLatin1(),
                                                        QByteArray::AbortOnBase64DecodingErrors);
    return decoded ? std::optional(decoded.decoded) : std::nullopt;
}

} // namespace

std::expected<Release, Error> read(const QByteArray &document, const QByteArray &publicKey)
{
    // Tested before parsing, so an oversized answer costs no JSON work.
    if (document.size() > maxDocumentBytes)
        return std::unexpected(Error::Malformed);
    const std::optional<QJsonObject> envelope = jsonObject(document);
    const std::optional<QByteArray> signedRelease =
        envelope ? base64Member(*envelope, QLatin1StringView("release")) : std::nullopt;
    const std::optional<QByteArray> signature =
        envelope ? base64Member(*envelope, QLatin1StringView("signature")) : std::nullopt;
    if (!signedRelease || !signature)
        return std::unexpected(Error::Malformed);
    // Nothing of the release is read before its signature holds.
    if (!Crypto::verifyEd25519(*signedRelease, *signature, publicKey))
        return std::unexpected(Error::BadSignature);
    const std::optional<QJsonObject> release = jsonObject(*signedRelease);
    if (!release)
        return std::unexpected(Error::Malformed);
    const QJsonValue version = release->value(QLatin1StringView("version"));
    const QJsonValue page = release->value(QLatin1StringView("page"));
    if (!version.isString() || !page.isString())
        return std::unexpected(Error::Unusable);
    const QUrl url(page.toString(), QUrl::StrictMode);
    // fromString reads the leading numbers: "1.2.0-beta" passes as 1.2.0, while "beta" gives a
    // null version and is refused.
    if (QVersionNumber::fromString(version.toString()).isNull() || !url.isValid() ||
        url.scheme() != u"https" || url.host().isEmpty())
        return std::unexpected(Error::Unusable);
    return Release{version.toString(), url};
}

bool isNewer(const QString &version, const QString &running)
{
    // By number 1.10.0 comes after 1.9.0; compared as text it would come before.
    return QVersionNumber::fromString(version) > QVersionNumber::fromString(running);
}

} // namespace UpdateFeed
