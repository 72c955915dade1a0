#include "model/richtext/CleanLinks.h"

#include "model/richtext/WebLinkDetector.h"
#include "model/values/text/TextCharacters.h"

#include <QtCore/QUrlQuery>
#include <algorithm>

namespace {

// A shortened display has 47 + 1 + 12 = 60 characters with the ellipsis. first() needs 47 to be
// present, so maximumDisplayCharacters cannot go below 46 unless this shrinks too.
constexpr qsizetype cleanLinksHeadCharacters = 47;
constexpr qsizetype cleanLinksTailCharacters = 12;

bool cleanLinksIsWebScheme(const QString &scheme)
{
    const QString lower = scheme.toLower();
    return lower == u"http" || lower == u"https";
}

// The host as the address writes it (QUrl lower-cases it): the authority without user
// information and port.
QStringView cleanLinksWrittenHost(QStringView written)
{
    const qsizetype schemeEnd = written.indexOf(u"://");
    QStringView authority = written.mid(schemeEnd < 0 ? 0 : schemeEnd + 3);
    // Cutting at the path, query or fragment comes first, so that an "@" or ":" further on is not
    // taken for user information or a port.
    for (qsizetype i = 0; i < authority.size(); ++i) {
        if (authority[i] == u'/' || authority[i] == u'?' || authority[i] == u'#') {
            authority.truncate(i);
            break;
        }
    }
    // Without an "@" the search gives -1 and the whole authority is kept.
    authority = authority.mid(authority.lastIndexOf(u'@') + 1);
    const qsizetype bracketEnd = authority.lastIndexOf(u']');
    // Colons within the brackets of an IPv6 host are not a port, so only one after the "]" counts.
    // With neither present both are -1 and nothing is cut.
    const qsizetype portColon = authority.lastIndexOf(u':');
    if (portColon > bracketEnd)
        authority.truncate(portColon);
    return authority;
}

// Turns "utm_source=x&id=7" into "?id=7". When only tracking parameters were there the result is
// empty, so no lone "?" is left behind.
QString cleanLinksQuery(const QUrl &url)
{
    if (!url.hasQuery())
        return {};
    QStringList kept;
    const QUrlQuery query(url);
    for (const auto &[name, value] : query.queryItems(QUrl::PrettyDecoded)) {
        if (CleanLinks::isTrackingParameter(name))
            continue;
        // An item with an empty value is written without its "=", so "a=" becomes "a".
        kept.append(value.isEmpty() ? name : QString(name + QLatin1Char('=') + value));
    }
    return kept.isEmpty() ? QString() : QString(QLatin1Char('?') + kept.join(QLatin1Char('&')));
}

} // namespace

namespace CleanLinks {

bool isTrackingParameter(QStringView name)
{
    static const QStringList tracking{
        QStringLiteral("utm_source"), QStringLiteral("utm_medium"),  QStringLiteral("utm_campaign"),
        QStringLiteral("utm_term"),   QStringLiteral("utm_content"), QStringLiteral("fbclid"),
        QStringLiteral("gclid"),      QStringLiteral("mc_cid"),      QStringLiteral("mc_eid"),
        QStringLiteral("igshid"),     QStringLiteral("msclkid"),     QStringLiteral("yclid"),
        QStringLiteral("_hsenc"),     QStringLiteral("_hsmi"),       QStringLiteral("vero_id"),
        QStringLiteral("vero_conv")};
    // The name must match as a whole but in any case: "UTM_Source" counts, a longer name that
    // merely starts with "utm_" does not.
    return tracking.contains(name.toString().toLower());
}

// Runs are taken by link value alone, so the range spans the whole link even where its other
// formatting changes. A value that is no string or no valid address counts as no link.
std::optional<Hyperlink> hyperlinkAtIndex(const AttributedText &text, qsizetype index)
{
    if (index < 0 || index >= text.length())
        return std::nullopt;
    for (const ValueRun &run : text.valueRuns(TextAttribute::Link)) {
        if (index < run.location || index >= run.location + run.length)
            continue;
        const QString *value = std::get_if<QString>(&run.value);
        if (!value)
            return std::nullopt;
        const QUrl url(*value, QUrl::StrictMode);
        if (!url.isValid() || url.isEmpty())
            return std::nullopt;
        return Hyperlink{url, TextRange{run.location, run.length}};
    }
    return std::nullopt;
}

bool containsWebLink(QStringView text)
{
    const QList<WebLinkDetector::Match> matches = WebLinkDetector::matches(text);
    // The detector's matches with other schemes are not enough.
    return std::ranges::any_of(matches, [](const WebLinkDetector::Match &match) {
        return cleanLinksIsWebScheme(match.url.scheme());
    });
}

QString cleanLinkDisplayText(const QString &written)
{
    const QUrl url(written, QUrl::StrictMode);
    if (!url.isValid() || !cleanLinksIsWebScheme(url.scheme()) || url.host().isEmpty())
        return written;
    QStringView host = cleanLinksWrittenHost(written);
    if (host.isEmpty())
        return written;
    if (host.startsWith(u"www.", Qt::CaseInsensitive))
        host = host.mid(4);
    QString display = host.toString() + url.path(QUrl::PrettyDecoded) + cleanLinksQuery(url);
    if (const QString fragment = url.fragment(QUrl::PrettyDecoded); !fragment.isEmpty())
        display += QLatin1Char('#') + fragment;
    return truncatedLinkDisplay(display);
}

QString truncatedLinkDisplay(const QString &display)
{
    // Counting and cutting by grapheme keeps combined characters whole. The pieces are views into
    // display, which must outlive them.
    const QList<QStringView> characters = TextCharacters::graphemes(display);
    if (characters.size() <= maximumDisplayCharacters)
        return display;
    QString shortened;
    for (const QStringView character : characters.first(cleanLinksHeadCharacters))
        shortened += character;
    shortened += QChar(0x2026);
    for (const QStringView character : characters.last(cleanLinksTailCharacters))
        shortened += character;
    return shortened;
}

AttributedText applyCleanLinks(const AttributedText &text)
{
    const QString plain = text.text();
    const QList<WebLinkDetector::Match> matches = WebLinkDetector::matches(plain);
    AttributedText cleaned = text;
    // From the last to the first: a replacement never moves an earlier match.
    for (auto match = matches.crbegin(); match != matches.crend(); ++match) {
        const TextRange range = match->range;
        if (!cleanLinksIsWebScheme(match->url.scheme()) || range.end() > cleaned.length())
            continue;
        // A link that leads somewhere else was set on this text already and keeps its wording and
        // target.
        if (const auto existing = hyperlinkAtIndex(cleaned, range.location);
            existing && existing->url != match->url)
            continue;
        const QString written = plain.mid(range.location, range.length);
        const QString display = cleanLinkDisplayText(written);
        if (display == written)
            continue;
        // The attributes of the address's first character are used for the whole new display.
        TextAttributes attributes = cleaned.attributesAt(range.location);
        // The link gets the detected address with nothing taken out; tracking parameters vanish
        // only from the display.
        attributes.set(TextAttribute::Link, match->url.toString(QUrl::FullyEncoded));
        attributes.set(TextAttribute::CleanLinksOriginalDisplay, written);
        cleaned.replace(range.location, range.length, AttributedText(display, attributes));
    }
    return cleaned;
}

} // namespace CleanLinks
