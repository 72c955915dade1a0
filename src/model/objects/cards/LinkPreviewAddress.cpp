/*
 * Turns typed text into a web URL, and a URL into the short text a card shows;
 * displayDomainAndPath builds on displayDomain, so both shorten the host alike.
 */
#include "model/objects/cards/LinkPreviewAddress.h"

#include "model/values/text/TextCharacters.h"

namespace LinkPreviewAddress {

std::optional<QUrl> normalizedURL(QStringView typed)
{
    QString text = TextCharacters::trimmedWhitespaceAndNewlines(typed);
    if (!text.contains(QLatin1StringView("://")))
        text.prepend(QLatin1StringView("https://"));
    const QUrl url(text, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    const bool web = scheme == QLatin1StringView("http") || scheme == QLatin1StringView("https");
    if (!url.isValid() || !web || url.host().isEmpty())
        return std::nullopt;
    return url;
}

QString displayDomain(const QUrl &url)
{
    QString domain = url.host().isEmpty() ? url.toString() : url.host();
    domain = domain.toLower();
    if (domain.startsWith(QLatin1StringView("www.")))
        domain.remove(0, 4);
    return domain;
}

QString displayDomainAndPath(const QUrl &url)
{
    QString path = url.path(QUrl::FullyDecoded);
    // Loops, since a path can have several slashes at either end: "//docs/a/" becomes "docs/a".
    while (path.startsWith(u'/'))
        path.remove(0, 1);
    while (path.endsWith(u'/'))
        path.chop(1);
    const QString domain = displayDomain(url);
    return path.isEmpty() ? domain : domain + u'/' + path;
}

} // namespace LinkPreviewAddress
