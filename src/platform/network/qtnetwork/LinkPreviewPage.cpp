/*
 * Reads a page's title and icon addresses with regular expressions over its text, without building
 * a document tree. The bytes go through decodedText() first, and its result feeds both extractors.
 * The icon lists are meant to be joined in order of preference and passed to
 * uniqueIconCandidates(), which keeps the front of the list. The functions share no state beyond
 * their constant patterns.
 */
#include "platform/network/qtnetwork/LinkPreviewPage.h"

#include <QtCore/QRegularExpression>
#include <QtCore/QStringDecoder>
#include <algorithm>

namespace LinkPreviewPage {

QString decodedText(const QByteArray &bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // The decoder returns a lazy result, and storing it in a QString is what runs the decoding;
    // hasError() tells nothing about these bytes before that.
    QString text = utf8(bytes);
    if (!utf8.hasError())
        return text;
    // Latin 1 gives every byte a character, so this cannot fail: a lone byte 0xE9, invalid as
    // UTF-8, becomes "é".
    return QString::fromLatin1(bytes);
}

std::optional<QString> extractTitle(const QString &page)
{
    // The lazy group stops at the first closing tag, the dot also matches line breaks so a title
    // may span lines, and \b keeps longer tag names from matching.
    static const QRegularExpression title(QStringLiteral("<title\\b[^>]*>(.*?)</title>"),
                                          QRegularExpression::CaseInsensitiveOption |
                                              QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression whitespace(QStringLiteral("\\s+"));
    const QRegularExpressionMatch match = title.match(page);
    if (!match.hasMatch() || !match.hasCaptured(1))
        return std::nullopt;
    QString text = match.captured(1);
    text.replace(u'\n', u' ').replace(u'\t', u' ');
    // "&amp;" first: an escaped entity such as "&amp;lt;" ends as "<".
    text.replace(QLatin1StringView("&amp;"), QLatin1StringView("&"))
        .replace(QLatin1StringView("&quot;"), QLatin1StringView("\""))
        .replace(QLatin1StringView("&#39;"), QLatin1StringView("'"))
        .replace(QLatin1StringView("&lt;"), QLatin1StringView("<"))
        .replace(QLatin1StringView("&gt;"), QLatin1StringView(">"));
    // Runs after the entities are decoded and also takes carriage returns: "a", CR, LF, two
    // spaces, "b" ends as "a b".
    text.replace(whitespace, QStringLiteral(" "));
    text = text.trimmed();
    if (text.isEmpty())
        return std::nullopt;
    return text;
}

QList<QUrl> extractIconURLs(const QString &page, const QUrl &base)
{
    static const QRegularExpression tag(QStringLiteral("<link\\b[^>]*>"),
                                        QRegularExpression::CaseInsensitiveOption);
    // Both attribute patterns need a quoted, non-empty value; a link element without one for each
    // is skipped.
    static const QRegularExpression rel(QStringLiteral("rel\\s*=\\s*[\"']([^\"']+)[\"']"),
                                        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression href(QStringLiteral("href\\s*=\\s*[\"']([^\"']+)[\"']"),
                                         QRegularExpression::CaseInsensitiveOption);
    struct Scored
    {
        int score;
        QUrl url;
    };
    QList<Scored> scored;
    for (const QRegularExpressionMatch &link : tag.globalMatch(page)) {
        const QString element = link.captured(0);
        const QRegularExpressionMatch relMatch = rel.match(element);
        const QRegularExpressionMatch hrefMatch = href.match(element);
        if (!relMatch.hasMatch() || !hrefMatch.hasMatch())
            continue;
        const QString relation = relMatch.captured(1).toLower();
        // A substring test, so "shortcut icon" passes. "mask-icon" passes too and is left out by
        // the scoring below.
        if (!relation.contains(QLatin1StringView("icon")))
            continue;
        const QUrl url = base.resolved(QUrl(hrefMatch.captured(1)));
        if (!url.isValid() || url.isEmpty())
            continue;
        if (relation.contains(QLatin1StringView("apple-touch-icon")))
            scored.append({3, url});
        else if (!relation.contains(QLatin1StringView("mask-icon")))
            scored.append({2, url});
    }
    // Highest score first, and stable so that equal scores stay in page order: scores 2, 3, 2 give
    // the second link, then the first, then the third.
    std::ranges::stable_sort(scored, std::greater{}, &Scored::score);
    QList<QUrl> urls;
    urls.reserve(scored.size());
    for (const Scored &candidate : scored)
        urls.append(candidate.url);
    return urls;
}

QList<QUrl> fallbackIconURLs(const QUrl &base)
{
    if (base.scheme().isEmpty() || base.host().isEmpty())
        return {};
    QList<QUrl> urls;
    for (const char *path : {"/favicon-192x192.png", "/favicon-128x128.png", "/favicon.ico",
                             "/apple-touch-icon.png", "/apple-touch-icon-precomposed.png"}) {
        QUrl url;
        url.setScheme(base.scheme());
        url.setHost(base.host());
        // port() is -1 when the base names none, and setting -1 leaves the port unset here too.
        url.setPort(base.port());
        url.setPath(QLatin1StringView(path));
        if (url.isValid())
            urls.append(url);
    }
    return urls;
}

// The limit cuts from the end: nine distinct page icons followed by five other fallbacks keep just
// the first three fallbacks.
QList<QUrl> uniqueIconCandidates(const QList<QUrl> &candidates)
{
    QList<QUrl> unique;
    for (const QUrl &url : candidates) {
        if (unique.size() == maximumIconCandidates)
            break;
        if (!unique.contains(url))
            unique.append(url);
    }
    return unique;
}

} // namespace LinkPreviewPage
