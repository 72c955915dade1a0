/*
 * Recognises the list prefix of a line: leading tabs, then a symbol or a number with its full
 * stop. parseRow() counts the tabs and lets readMarker() measure the marker, then splits off the
 * content. strippingPrefix() relies on parseRow() for lines that start with a tab, but applies a
 * looser rule of its own to the others.
 */
#include "model/NoteListPrefix.h"

namespace NoteListPrefix {

namespace {

constexpr char16_t noBreakSpace = 0x00A0;
constexpr char16_t bulletCharacter = 0x2022;

bool isSpace(QChar c)
{
    return c == u' ' || c == QChar(noBreakSpace);
}

std::optional<Marker> symbolMarker(QChar c)
{
    switch (c.unicode()) {
    case 0x25EF: return Marker::openCircle;
    case 0x25C9: return Marker::filledCircle;
    case 0x2610: return Marker::uncheckedBox;
    case 0x2611: return Marker::checkedBox;
    case bulletCharacter: return Marker::bullet;
    default: return std::nullopt;
    }
}

// The marker's length at the start of `text` (tabs already removed), or nothing.
std::optional<std::pair<Marker, qsizetype>> readMarker(QStringView text)
{
    if (text.isEmpty())
        return std::nullopt;
    if (const auto symbol = symbolMarker(text[0])) {
        const bool spaced = text.size() > 1 && isSpace(text[1]);
        if (*symbol == Marker::bullet) {
            if (spaced)
                return std::pair(Marker::bullet, qsizetype(2));
            // A bullet needs no space after it, but a doubled one is no marker: "•x" has length 1
            // and "••" gives nothing.
            if (text.size() == 1 || text[1] != QChar(bulletCharacter))
                return std::pair(Marker::bullet, qsizetype(1));
            return std::nullopt;
        }
        if (spaced)
            return std::pair(*symbol, qsizetype(2));
        // Circles and boxes count only with a space or no-break space after them.
        return std::nullopt;
    }
    qsizetype digits = 0;
    while (digits < text.size() && text[digits] >= u'0' && text[digits] <= u'9')
        ++digits;
    // The length check keeps both lookups in range. "12. Milk" has two digits and a marker length
    // of 4, leaving "Milk"; "12." alone is no marker.
    if (digits > 0 && digits + 1 < text.size() && text[digits] == u'.' &&
        isSpace(text[digits + 1]))
        return std::pair(Marker::number, digits + 2);
    return std::nullopt;
}

} // namespace

std::optional<Row> parseRow(QStringView line)
{
    qsizetype tabs = 0;
    while (tabs < line.size() && line[tabs] == u'\t')
        ++tabs;
    const QStringView rest = line.sliced(tabs);
    const auto marker = readMarker(rest);
    if (!marker)
        return std::nullopt;
    return Row{int(tabs), marker->first, marker->second,
               rest.sliced(marker->second).toString()};
}

QString strippingPrefix(const QString &line)
{
    if (line.startsWith(u'\t')) {
        const auto row = parseRow(line);
        if (!row)
            return line;
        const QStringView afterTabs = QStringView(line).sliced(row->indent);
        // A numbered row loses only its tabs: "\t1. Milk" becomes "1. Milk", while "\t• Milk"
        // becomes "Milk".
        return row->marker == Marker::number ? afterTabs.toString() : row->content;
    }
    if (line.isEmpty() || !symbolMarker(line[0]))
        return line;
    // Here a symbol goes even without a space, so "☐Milk" gives "Milk" although parseRow() finds
    // no row in it.
    const qsizetype cut = line.size() > 1 && isSpace(line[1]) ? 2 : 1;
    return line.sliced(cut);
}

} // namespace NoteListPrefix
