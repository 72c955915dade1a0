#pragma once

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QUrl>
#include <optional>

class QByteArray;

// What a link preview reads from a fetched page: its title and the icons it names. Pure; any
// thread.
namespace LinkPreviewPage {

inline constexpr qsizetype maximumIconCandidates = 12;

// The page's bytes as text: UTF-8, else ISO Latin 1.
QString decodedText(const QByteArray &bytes);

// The first title element on one line: line feeds and tabs as spaces, the five entities
// &amp; (first), &quot;, &#39;, &lt; and &gt; decoded, white space runs as one space,
// trimmed; none when empty.
std::optional<QString> extractTitle(const QString &page);

// The icons the page's link elements name, resolved against `base`: apple-touch icons first,
// then the others in page order; mask icons never.
QList<QUrl> extractIconURLs(const QString &page, const QUrl &base);

// The five conventional icon addresses of the site of `base`.
QList<QUrl> fallbackIconURLs(const QUrl &base);

// Each address once, in order, at most twelve.
QList<QUrl> uniqueIconCandidates(const QList<QUrl> &candidates);

} // namespace LinkPreviewPage
