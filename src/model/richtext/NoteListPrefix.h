#pragma once

#include <QtCore/QList>
#include <QtCore/QString>
#include <optional>

// The list prefixes of note lines: tabs for the depth, then a checkbox ("◯", "◉", "☐", "☑"),
// a bullet ("•") or a number ("12. " in any decimal numbering system), then the content.
// Pure functions over strings; lengths and offsets count UTF-16 units.
namespace NoteListPrefix {

inline constexpr char16_t uncheckedCircle = 0x25EF;
inline constexpr char16_t checkedCircle = 0x25C9;
inline constexpr char16_t uncheckedBox = 0x2610;
inline constexpr char16_t checkedBox = 0x2611;
inline constexpr char16_t bullet = 0x2022;
inline constexpr char16_t noBreakSpace = 0x00A0;

struct RowKind
{
    enum class Type : quint8 { Checklist, Bullet, Numbered };

    Type type = Type::Bullet;
    bool checked = false; // checklist rows only

    static RowKind checklist(bool checked) { return {Type::Checklist, checked}; }
    static RowKind bullet() { return {Type::Bullet, false}; }
    static RowKind numbered() { return {Type::Numbered, false}; }
    bool isChecklist() const { return type == Type::Checklist; }
    bool operator==(const RowKind &) const = default;
};

// One parsed line: the line is `depth` tabs, then `marker`, then `content`.
struct Row
{
    int depth = 0;
    RowKind kind;
    QString marker; // as written, with its trailing space or no-break space when it has one
    QString content;
    std::optional<qint64> number;                 // numbered rows
    std::optional<char32_t> digitZeroScalarValue; // numbered rows: the zero of their digits

    qsizetype prefixLength() const { return depth + marker.size(); }
    bool operator==(const Row &) const = default;
};

struct NumberMarker
{
    qint64 number = 0;
    QString marker;
    char32_t digitZeroScalarValue = U'0';
};

// The ten marker strings: the four checkboxes with a no-break space, the four with a space,
// then the bullet with a no-break space and with a space.
const QList<QString> &markers();
// The first characters of markers(): the five marker glyphs.
bool isMarkerCharacter(QChar c);

std::optional<Row> parseRow(QStringView line);
// The tabs at the start of the line; its length is the depth.
QStringView leadingIndent(QStringView line);
// On the text after the indentation.
bool isBulletLine(QStringView text);
qsizetype bulletMarkerLength(QStringView text);
std::optional<NumberMarker> parseNumberMarker(QStringView text);
// The decimal text of a non-negative number in the digits of the numbering system whose zero
// is given; the ASCII text when a digit would not be a valid scalar there.
QString numberText(qint64 number, char32_t digitZeroScalarValue = U'0');

// The line as a note title shows it: indented rows lose their tabs and their marker (a
// numbered row keeps its number); an unindented line starting with a marker glyph loses it
// and one following space or no-break space; every other line is unchanged.
QString strippingPrefix(const QString &line);
// The last line that holds more than tabs and spaces, untrimmed; nothing when there is none.
std::optional<QString> lastNonBlankLine(const QString &text);
// The text's lines written as continuations of the reference line's list; nothing when the
// reference line is no list row that can be continued.
std::optional<QString> continuingList(const QString &referenceLine, const QString &text);

} // namespace NoteListPrefix
