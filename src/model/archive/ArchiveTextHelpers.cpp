#include "model/archive/ArchiveTextHelpers.h"

#include "model/inline/InlineFootnote.h"
#include "model/note/record/NoteRecord.h"
#include "model/values/text/TextCharacters.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numeric>

namespace {

// Fixed notation with the given digits after the point, independent of the locale.
QString fixedText(double value, int decimals)
{
    char buffer[400];
    const auto [end, error] =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    if (error != std::errc())
        return QString::number(value);
    return QString::fromLatin1(buffer, end - buffer);
}

// The rounded whole value r as an integer text; "-0" never appears, and a value past the
// 64-bit range (or not finite) is the double with no decimals.
QString wholeText(double r)
{
    constexpr double int64Limit = 9223372036854775808.0; // 2^63
    if (r >= -int64Limit && r < int64Limit)
        return QString::number(qint64(r));
    return fixedText(r, 0);
}

} // namespace

QList<NoteRecord> notesOrderedByLastViewed(const QList<NoteRecord> &notes,
                                           const QHash<QUuid, Date> &lastViewed)
{
    QList<qsizetype> order(notes.size());
    std::iota(order.begin(), order.end(), 0);
    const auto dateOf = [&](qsizetype index) {
        return lastViewed.value(notes.at(index).id, Date::distantPast());
    };
    std::ranges::stable_sort(order, [&](qsizetype a, qsizetype b) { return dateOf(a) > dateOf(b); });
    QList<NoteRecord> ordered;
    ordered.reserve(notes.size());
    for (const qsizetype index : order)
        ordered.append(notes.at(index));
    return ordered;
}

QList<InlineFootnote> nonBlankFootnotes(const QList<InlineFootnote> &footnotes)
{
    QList<InlineFootnote> kept;
    for (const InlineFootnote &footnote : footnotes)
        if (!TextCharacters::isBlank(footnote.text))
            kept.append(footnote);
    return kept;
}

QString archiveNumberText(double value)
{
    const double r = std::round(value);
    if (std::abs(value - r) < 0.01)
        return wholeText(r);
    return fixedText(value, 1);
}

QString archiveRoundedText(double value)
{
    return wholeText(std::round(value));
}
