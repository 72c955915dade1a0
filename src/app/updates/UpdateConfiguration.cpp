/*
 * Checks an update feed address and its public key, and reports the first problem found. The feed
 * is examined before the key, so a key problem shows only once the feed has passed. The built-in
 * values come from build settings, with empty ones turned into none.
 */
#include "app/updates/UpdateConfiguration.h"

#include "UpdateBuildSettings.h"

#include <QtCore/QByteArray>
#include <QtCore/QUrl>

namespace UpdateConfiguration {

namespace {

std::optional<QString> nonEmpty(const char *value)
{
    const QString text = QString::fromUtf8(value);
    return text.isEmpty() ? std::nullopt : std::optional(text);
}

} // namespace

Result validate(const std::optional<QString> &feed, const std::optional<QString> &publicKey)
{
    const QString feedText = feed.value_or(QString()).trimmed();
    if (feedText.isEmpty())
        return Result::FeedMissing;
    const QUrl url(feedText, QUrl::StrictMode);
    // Strict parsing refuses malformed text instead of repairing it. An address without a host, or
    // with a user name or password in it, is invalid too.
    if (!url.isValid() || url.scheme().isEmpty() || url.host().isEmpty() ||
        !url.userName().isEmpty() || !url.password().isEmpty())
        return Result::FeedInvalid;
    // A well-formed http address ends here, with a result of its own.
    if (url.scheme().toLower() != u"https")
        return Result::FeedNotSecure;

    const QString keyText = publicKey.value_or(QString()).trimmed();
    if (keyText.isEmpty())
        return Result::KeyMissing;
    // Decoding stops at a bad character instead of skipping it, and the length is checked on the
    // decoded bytes.
    const auto key =
        QByteArray::fromBase64Encoding(keyText.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!key || key.decoded.size() != publicKeyBytes)
        return Result::KeyInvalid;
    return Result::Configured;
}

std::optional<QString> builtFeed()
{
    return nonEmpty(MIRVO_UPDATE_FEED_URL);
}

std::optional<QString> builtPublicKey()
{
    return nonEmpty(MIRVO_UPDATE_PUBLIC_KEY);
}

} // namespace UpdateConfiguration
