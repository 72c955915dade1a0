/*
 * Keeps link records consistent with the text they belong to. Links are gathered from the runs of
 * an attributed text, passed through one filter that drops those that do not fit, and read from or
 * written to JSON through a shared field list.
 */
#include "model/richtext/TextHyperlink.h"

#include "model/richtext/AttributedText.h"
#include "model/values/JsonFields.h"
#include "model/values/ValueEquality.h"
#include "model/values/text/TextCharacters.h"

#include <QtCore/QSet>
#include <QtCore/QUrl>

bool TextHyperlink::operator==(const TextHyperlink &other) const
{
    return sameFields(std::tie(location, length, destination),
                      std::tie(other.location, other.length, other.destination));
}

// A bare host name parses as a valid relative URL, so validity alone is not enough and the scheme
// is checked too.
static bool hasSchemedUrl(const QString &destination)
{
    const QUrl url(destination, QUrl::StrictMode);
    return url.isValid() && !url.scheme().isEmpty();
}

std::optional<QList<TextHyperlink>>
TextHyperlink::sanitized(const std::optional<QList<TextHyperlink>> &links, const QString &text)
{
    if (!links)
        return std::nullopt;
    QList<TextHyperlink> sorted = *links;
    // Overlaps are settled in this order. The sort is stable, so of two links at the same location
    // the one listed first is considered first.
    std::stable_sort(
        sorted.begin(), sorted.end(),
        [](const TextHyperlink &a, const TextHyperlink &b) { return a.location < b.location; });
    // Holds 0 and the end of each grapheme. For an "e" with a combining accent followed by "x"
    // that is 0, 2 and 3, so a link starting at 1 is dropped. The offsets are pointer differences,
    // so the views must point into this text's own buffer.
    QSet<qint64> boundaries{0};
    for (const QStringView character : TextCharacters::graphemes(text))
        boundaries.insert(character.data() - text.data() + character.size());
    const auto onBoundary = [&](qint64 position) {
        return boundaries.contains(position);
    };
    QList<TextHyperlink> kept;
    qint64 previousEnd = 0;
    for (const TextHyperlink &link : std::as_const(sorted)) {
        const qint64 size = text.size();
        // Comparing the length with the space left avoids a sum that could overflow. In a text of
        // 10, a link at 8 may be at most 2 long.
        const bool inside = link.location >= 0 && link.location <= size && link.length > 0 &&
                            link.length <= size - link.location;
        // Links may touch: after one ending at 5, another can start at 5. Dropped links do not
        // move previousEnd, so they block nothing.
        if (!inside || link.location < previousEnd)
            continue;
        if (!onBoundary(link.location) || !onBoundary(link.location + link.length))
            continue;
        if (!hasSchemedUrl(link.destination))
            continue;
        kept.append(link);
        previousEnd = link.location + link.length;
    }
    if (kept.isEmpty())
        return std::nullopt;
    return kept;
}

// Accepts a URL without a scheme; sanitized removes it later in collected.
void TextHyperlink::appendLinkRun(const std::optional<QString> &linkValue, qint64 location,
                                  qint64 length, QList<TextHyperlink> &links)
{
    if (!linkValue || !QUrl(*linkValue, QUrl::StrictMode).isValid())
        return;
    // The target is kept as written: a rewritten form would change the record on every save.
    links.append({location, length, *linkValue});
}

std::optional<QList<TextHyperlink>> TextHyperlink::collected(const AttributedText &text)
{
    QList<TextHyperlink> links;
    for (const ValueRun &run : text.valueRuns(TextAttribute::Link)) {
        // A run whose value is not a string is passed on as having no value, and so adds no link.
        const QString *value = std::get_if<QString>(&run.value);
        appendLinkRun(value ? std::optional(*value) : std::nullopt, run.location, run.length,
                      links);
    }
    return sanitized(links, text.text());
}

namespace {

// Reading and writing share this list, so the keys cannot drift apart.
constexpr auto hyperlinkFields =
    std::tuple{JsonFields::required("location", &TextHyperlink::location),
               JsonFields::required("length", &TextHyperlink::length),
               JsonFields::required("destination", &TextHyperlink::destination)};

} // namespace

// Checks the record alone; whether its range fits a text is decided in sanitized.
JsonResult<TextHyperlink> Json<TextHyperlink>::read(const QJsonValue &value)
{
    return JsonFields::read<TextHyperlink>(value, hyperlinkFields);
}

QJsonValue Json<TextHyperlink>::write(const TextHyperlink &value)
{
    return JsonFields::write(value, hyperlinkFields);
}
