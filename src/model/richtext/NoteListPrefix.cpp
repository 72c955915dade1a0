/*
 * Parses the list prefix of a note line and writes new prefixes for lines that continue a list.
 * parseRow is the centre: it cuts off the leading tabs, then tries the checkbox markers, the
 * bullet and the number in that order, and the first match sets the kind. strippingPrefix and
 * continuingList build on its result; the latter uses numberText to write its counter in the
 * digits of the reference line. The one shared state is the constant list from markers(), whose
 * order parseRow relies on.
 */
#include "model/richtext/NoteListPrefix.h"

#include "model/values/text/TextCharacters.h"

#include <limits>

namespace NoteListPrefix {

namespace {

bool isMarkerSpace(QChar c)
{
    return c == u' ' || c == QChar(noBreakSpace);
}

bool isChecked(QChar glyph)
{
    return glyph == QChar(checkedCircle) || glyph == QChar(checkedBox);
}

// A decimal digit of some numbering system at the start of text: its value and its zero.
struct Digit
{
    int value;
    char32_t zero;
    qsizetype length;
};

// Joins a surrogate pair into one scalar before testing it, since some numbering systems have
// their digits outside the basic plane. The zero is the scalar minus its value: U+0665 has the
// value 5, so its zero is U+0660. The index must lie inside the text.
std::optional<Digit> digitAt(QStringView text, qsizetype index)
{
    const QChar first = text[index];
    if (first.isLowSurrogate())
        return std::nullopt;
    char32_t scalar = first.unicode();
    qsizetype length = 1;
    if (first.isHighSurrogate()) {
        if (index + 1 >= text.size() || !text[index + 1].isLowSurrogate())
            return std::nullopt;
        scalar = QChar::surrogateToUcs4(first, text[index + 1]);
        length = 2;
    }
    if (QChar::category(scalar) != QChar::Number_DecimalDigit)
        return std::nullopt;
    const int value = QChar::digitValue(scalar);
    if (value < 0 || value > 9)
        return std::nullopt;
    return Digit{value, scalar - char32_t(value), length};
}

bool isBlank(QStringView line)
{
    for (const char32_t c : line.toUcs4()) {
        if (!TextCharacters::isWhitespace(c))
            return false;
    }
    return true;
}

QString indentation(int depth)
{
    return QString(std::max(depth, 0), QLatin1Char('\t'));
}

} // namespace

const QList<QString> &markers()
{
    // The eight checkbox markers must stay in front: parseRow tries the first eight entries and
    // takes a match for a checkbox.
    static const QList<QString> all = [] {
        QList<QString> list;
        for (const QChar space : {QChar(noBreakSpace), QChar(u' ')}) {
            for (const char16_t glyph : {uncheckedCircle, checkedCircle, uncheckedBox, checkedBox})
                list.append(QString(QChar(glyph)) + space);
        }
        list.append(QString(QChar(bullet)) + QChar(noBreakSpace));
        list.append(QString(QChar(bullet)) + QLatin1Char(' '));
        return list;
    }();
    return all;
}

bool isMarkerCharacter(QChar c)
{
    switch (c.unicode()) {
    case uncheckedCircle:
    case checkedCircle:
    case uncheckedBox:
    case checkedBox:
    case bullet:
        return true;
    default:
        return false;
    }
}

QStringView leadingIndent(QStringView line)
{
    qsizetype tabs = 0;
    while (tabs < line.size() && line[tabs] == u'\t')
        ++tabs;
    return line.first(tabs);
}

bool isBulletLine(QStringView text)
{
    return bulletMarkerLength(text) > 0;
}

// Zero means no bullet marker. The space is optional here, unlike after a checkbox or a number: "•
// milk" gives 2, "•milk" gives 1.
qsizetype bulletMarkerLength(QStringView text)
{
    if (text.isEmpty() || text[0] != QChar(bullet))
        return 0;
    if (text.size() == 1)
        return 1;
    if (isMarkerSpace(text[1]))
        return 2;
    // Two bullets in a row are text, not a marker.
    return text[1] == QChar(bullet) ? 0 : 1;
}

std::optional<NumberMarker> parseNumberMarker(QStringView text)
{
    qint64 value = 0;
    std::optional<char32_t> zero;
    qsizetype index = 0;
    while (index < text.size()) {
        const auto digit = digitAt(text, index);
        if (!digit)
            break;
        // Digits of two numbering systems in one number make it plain text.
        if (zero && *zero != digit->zero)
            return std::nullopt;
        zero = digit->zero;
        // Tested before the multiplication, so that value * 10 plus the digit stays within qint64;
        // a larger number is no marker.
        if (value > (std::numeric_limits<qint64>::max() - digit->value) / 10)
            return std::nullopt;
        value = value * 10 + digit->value;
        index += digit->length;
    }
    // The full stop and the space after it are both required: in "12. milk" the index stops at 2
    // and the marker is the first four units, while "12." alone gives nothing.
    if (!zero || index + 1 >= text.size() || text[index] != u'.' || !isMarkerSpace(text[index + 1]))
        return std::nullopt;
    return NumberMarker{value, text.first(index + 2).toString(), *zero};
}

std::optional<Row> parseRow(QStringView line)
{
    const qsizetype depth = leadingIndent(line).size();
    const QStringView rest = line.sliced(depth);
    Row row;
    row.depth = int(depth);
    bool matched = false;
    for (qsizetype i = 0; i < 8 && !matched; ++i) {
        if (rest.startsWith(markers().at(i))) {
            row.kind = RowKind::checklist(isChecked(rest[0]));
            row.marker = markers().at(i);
            matched = true;
        }
    }
    if (!matched) {
        if (const qsizetype length = bulletMarkerLength(rest)) {
            row.kind = RowKind::bullet();
            row.marker = rest.first(length).toString();
        } else if (const auto number = parseNumberMarker(rest)) {
            row.kind = RowKind::numbered();
            row.marker = number->marker;
            row.number = number->number;
            row.digitZeroScalarValue = number->digitZeroScalarValue;
        } else {
            return std::nullopt;
        }
    }
    // The marker is kept as written, so its size is where the content starts, and tabs, marker and
    // content joined give the line again.
    row.content = rest.sliced(row.marker.size()).toString();
    return row;
}

QString numberText(qint64 number, char32_t digitZeroScalarValue)
{
    const QString ascii = QString::number(number);
    if (digitZeroScalarValue == U'0')
        return ascii;
    QString shifted;
    for (const QChar c : ascii) {
        // Computed in 64 bits so that a large zero can't wrap round before the range check. With
        // the zero U+0660, the digit 5 becomes U+0665.
        const qint64 scalar = qint64(digitZeroScalarValue) + (c.unicode() - u'0');
        if (scalar > 0x10FFFF || (scalar >= 0xD800 && scalar <= 0xDFFF))
            return ascii;
        const char32_t value = char32_t(scalar);
        shifted += QString::fromUcs4(&value, 1);
    }
    return shifted;
}

QString strippingPrefix(const QString &line)
{
    // An unindented row goes on to the glyph test below, so "12. milk" stays as it is, while an
    // indented one loses its tabs.
    if (const auto row = parseRow(line); row && row->depth > 0) {
        if (row->kind.type == RowKind::Type::Numbered)
            return row->marker + row->content;
        return row->content;
    }
    if (line.isEmpty() || !isMarkerCharacter(line[0]))
        return line;
    const qsizetype cut = line.size() > 1 && isMarkerSpace(line[1]) ? 2 : 1;
    return line.sliced(cut);
}

std::optional<QString> lastNonBlankLine(const QString &text)
{
    const QList<QStringView> lines = QStringView(text).split(QLatin1Char('\n'));
    // Goes from the end, past the empty piece that a final line break leaves.
    for (auto it = lines.crbegin(); it != lines.crend(); ++it) {
        if (!isBlank(*it))
            return it->toString();
    }
    return std::nullopt;
}

std::optional<QString> continuingList(const QString &referenceLine, const QString &text)
{
    const auto reference = parseRow(referenceLine);
    if (!reference)
        return std::nullopt;
    const bool numbered = reference->kind.type == RowKind::Type::Numbered;
    // The size includes the full stop and the space, so 3 to 5 units mean one to three digits of
    // one unit each; "1000. " has 6 and isn't continued.
    if (numbered && (reference->marker.size() < 3 || reference->marker.size() > 5))
        return std::nullopt;
    const QString indent = indentation(reference->depth);
    qint64 counter = reference->number.value_or(0);
    const char32_t zero = reference->digitZeroScalarValue.value_or(U'0');

    QStringList pieces;
    for (QStringView piece : QStringView(text).split(QLatin1Char('\n'))) {
        // Blank lines and lines that are list rows already pass unchanged and don't advance the
        // counter: after "3. ", the lines "a", "" and "b" become "4. a", "" and "5. b". The last
        // condition keeps ++counter from overflowing.
        if (isBlank(piece) || parseRow(piece) ||
            (numbered && counter == std::numeric_limits<qint64>::max())) {
            pieces.append(piece.toString());
            continue;
        }
        if (piece.startsWith(u"- ") || piece.startsWith(u"* "))
            piece = piece.sliced(2);
        QString marker;
        switch (reference->kind.type) {
        case RowKind::Type::Bullet:
            marker = QString(QChar(bullet)) + QChar(noBreakSpace);
            break;
        case RowKind::Type::Checklist:
            // New checklist rows start unchecked, even after a checked reference line.
            marker = QString(QChar(uncheckedCircle)) + QChar(noBreakSpace);
            break;
        case RowKind::Type::Numbered:
            ++counter;
            marker = numberText(counter, zero) + QStringLiteral(". ");
            break;
        }
        pieces.append(indent + marker + piece);
    }
    return pieces.join(QLatin1Char('\n'));
}

} // namespace NoteListPrefix
