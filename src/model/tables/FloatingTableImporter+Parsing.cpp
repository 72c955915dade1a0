/*
 * Splits text into rows of fields and guesses which delimiter it uses. Guessing walks only the
 * first line with content and ignores what lies inside quotes. Parsing reads the whole text once:
 * characters gather in a FieldText, finished fields pass to a RowCollector, and the collector
 * stores the first rows while only measuring the rest. A field must be moved into the collector
 * before its row is ended, or it would count towards the next one.
 */
#include "model/tables/FloatingTableImporter.h"

#include <QtCore/QTextBoundaryFinder>
#include <algorithm>

namespace {

constexpr QChar quote(u'"');
constexpr QChar lineFeed(u'\n');

// Whether the code unit at `index` is a whole character. Below U+0300 nothing extends the
// character before it, so only text with marks or joiners needs a boundary finder.
bool isWholeCharacter(QStringView text, qsizetype index)
{
    const qsizetype next = index + 1;
    // Control characters such as tab and line feed never join with what follows, so a mark after
    // them changes nothing.
    if (next >= text.size() || text[next].unicode() < 0x0300 || text[index].unicode() < 0x0020)
        return true;
    // A character outside the 16-bit range takes two units; three are copied then, so the finder
    // sees the whole pair and not half of it.
    const qsizetype window = text[next].isHighSurrogate() && next + 1 < text.size() ? 3 : 2;
    const QString pair = text.sliced(index, window).toString();
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, pair);
    // Position 1 lies between the two characters. For a quote followed by U+0301 it is no
    // boundary, so that quote is plain text and not syntax.
    finder.setPosition(1);
    return finder.isAtBoundary();
}

bool isNewline(QChar c)
{
    const char16_t u = c.unicode();
    // The range takes in line feed, vertical tab, form feed and carriage return. Carriage returns
    // matter because the delimiter is guessed before splitRows replaces them.
    return (u >= 0x000A && u <= 0x000D) || u == 0x0085 || u == 0x2028 || u == 0x2029;
}

// Needs an index of at least 1. Joining surrogate pairs lets digits outside the 16-bit range count
// as numbers.
char32_t scalarBefore(QStringView text, qsizetype index)
{
    if (index >= 2 && text[index - 1].isLowSurrogate() && text[index - 2].isHighSurrogate())
        return QChar::surrogateToUcs4(text[index - 2], text[index - 1]);
    return text[index - 1].unicode();
}

char32_t scalarAt(QStringView text, qsizetype index)
{
    if (text[index].isHighSurrogate() && index + 1 < text.size() &&
        text[index + 1].isLowSurrogate())
        return QChar::surrogateToUcs4(text[index], text[index + 1]);
    return text[index].unicode();
}

// Walks the text up to the end of its first line with content, calling `visit` with the
// index of every whole character outside quotes that is no newline.
template<class Visit> void walkFirstLine(QStringView text, Visit visit)
{
    // A doubled quote switches this off and on again, so it needs no case of its own here.
    bool inQuotes = false;
    bool seenContent = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (isNewline(c) && !inQuotes) {
            if (seenContent)
                return;
            // Blank lines ahead of the content are skipped, so they can't hide the line that shows
            // the delimiter.
            continue;
        }
        if (!c.isSpace())
            seenContent = true;
        if (c == quote && isWholeCharacter(text, i))
            inQuotes = !inQuotes;
        else if (!inQuotes && !visit(i))
            return;
    }
}

// Collects the rows of a parse: the first `keptRows` in full, and of all of them the count,
// the widest and the trailing blank ones (rows without a field that holds text).
class RowCollector
{
public:
    RowCollector(qsizetype keptRows, bool dropsTrailingBlankRows)
        : m_keptRows(keptRows), m_dropsTrailingBlankRows(dropsTrailingBlankRows)
    {}

    // The count covers finished rows only, so during a row it is also that row's index.
    bool keepsCurrentRow() const { return m_parsed.rowCount < m_keptRows; }
    bool currentRowHasFields() const { return m_fieldCount > 0; }

    void addField(QString text, bool hasText)
    {
        if (keepsCurrentRow())
            m_row.append(std::move(text));
        ++m_fieldCount;
        m_rowHasText = m_rowHasText || hasText;
    }

    void endRow()
    {
        // Must run before the count goes up, or the last row to be kept would be lost.
        if (keepsCurrentRow())
            m_parsed.rows.append(std::exchange(m_row, {}));
        ++m_parsed.rowCount;
        if (m_rowHasText) {
            // A blank run turns out to be inside the data once a row with text follows, so its
            // width counts now. Widths of 2, blank 5 and 3 give 5.
            m_widest = std::max({m_widest, m_blankRunWidest, m_fieldCount});
            m_blankRunWidest = 0;
            m_blankRunLength = 0;
        } else {
            // Held apart until it is known whether the run is trailing. For a width of 2 followed
            // by a blank 5 at the end, dropping the run leaves one row and a width of 2.
            m_blankRunWidest = std::max(m_blankRunWidest, m_fieldCount);
            ++m_blankRunLength;
        }
        m_fieldCount = 0;
        m_rowHasText = false;
    }

    FloatingTableImporter::ParsedRows finish()
    {
        if (m_dropsTrailingBlankRows) {
            m_parsed.rowCount -= m_blankRunLength;
            // Fewer rows may be stored than counted, so the list is shortened only when dropped
            // rows are among those stored.
            if (m_parsed.rows.size() > m_parsed.rowCount)
                m_parsed.rows.resize(m_parsed.rowCount);
            m_parsed.widestRow = m_widest;
        } else {
            m_parsed.widestRow = std::max(m_widest, m_blankRunWidest);
        }
        // Moves the result out, so the collector is used up after this call.
        return std::move(m_parsed);
    }

private:
    qsizetype m_keptRows;
    bool m_dropsTrailingBlankRows;
    FloatingTableImporter::ParsedRows m_parsed;
    QStringList m_row;
    qsizetype m_fieldCount = 0;
    bool m_rowHasText = false;
    qsizetype m_widest = 0;
    qsizetype m_blankRunWidest = 0;
    qsizetype m_blankRunLength = 0;
};

// The text of the field being read; past the kept rows only its length counts.
class FieldText
{
public:
    explicit FieldText(bool keeps) : m_keeps(keeps) {}

    bool isEmpty() const { return m_length == 0; }
    void append(QStringView part)
    {
        if (m_keeps)
            m_text.append(part);
        m_length += part.size();
    }
    void moveInto(RowCollector &rows)
    {
        // The length decides whether the field has text, as an unkept field has a length but no
        // stored characters. The exchange leaves the object empty for the next field.
        rows.addField(std::exchange(m_text, {}), m_length > 0);
        m_length = 0;
        m_keeps = rows.keepsCurrentRow();
    }

private:
    QString m_text;
    qsizetype m_length = 0;
    bool m_keeps;
};

void parseInto(QStringView text, QChar delimiter, RowCollector &rows)
{
    FieldText field(rows.keepsCurrentRow());
    bool inQuotes = false;
    bool rowHasContent = false;
    const qsizetype size = text.size();
    qsizetype i = 0;
    while (i < size) {
        const QChar c = text[i];
        const bool special = (c == quote || c == delimiter || c == lineFeed);
        // A quote, delimiter or line feed that carries a combining mark is text and starts a run
        // like any other character.
        if (!special || !isWholeCharacter(text, i)) {
            // A run of ordinary characters goes into the field at once.
            qsizetype end = i + 1;
            // Inside quotes only another quote can matter, so delimiters and line feeds are
            // swallowed with the run.
            if (inQuotes) {
                while (end < size && text[end] != quote)
                    ++end;
            } else {
                while (end < size && text[end] != quote && text[end] != delimiter &&
                       text[end] != lineFeed)
                    ++end;
            }
            field.append(text.sliced(i, end - i));
            rowHasContent = rowHasContent || !inQuotes;
            i = end;
            continue;
        }
        if (inQuotes) {
            if (c != quote) {
                field.append(text.sliced(i, 1));
            } else if (i + 1 < size && text[i + 1] == quote && isWholeCharacter(text, i + 1)) {
                field.append(QStringView(&quote, 1));
                // Skips the second quote of the pair, and the step at the end of the loop skips
                // the first: "a""b" in quotes reads as a"b.
                ++i;
            } else {
                // Text after the closing quote still joins the field, up to the next delimiter or
                // line feed.
                inQuotes = false;
            }
        } else if (c == quote && field.isEmpty()) {
            inQuotes = true;
            // Marks the row at once, so a last row made of nothing but an empty quoted field is
            // not lost.
            rowHasContent = true;
        } else if (c == delimiter) {
            field.moveInto(rows);
        } else if (c == lineFeed) {
            field.moveInto(rows);
            rows.endRow();
            rowHasContent = false;
        } else {
            field.append(text.sliced(i, 1));
            rowHasContent = true;
        }
        ++i;
    }
    // Ends a last row that has no line feed. A lone delimiter gives two empty fields through the
    // second test, while text that ends in a line feed adds no extra row. A quote left open takes
    // the rest of the text into its field.
    if (rowHasContent || rows.currentRowHasFields()) {
        field.moveInto(rows);
        rows.endRow();
    }
}

void linesInto(QStringView text, RowCollector &rows)
{
    // A final line feed yields one more empty line, which the collector drops as a trailing blank
    // row.
    for (QStringView line : text.tokenize(lineFeed)) {
        rows.addField(rows.keepsCurrentRow() ? line.toString() : QString(), !line.isEmpty());
        rows.endRow();
    }
}

} // namespace

namespace FloatingTableImporter {

qsizetype countDelimiter(QStringView text, QChar delimiter)
{
    qsizetype count = 0;
    walkFirstLine(text, [&](qsizetype i) {
        if (text[i] == delimiter && isWholeCharacter(text, i))
            ++count;
        // Never stops early, since the count needs the whole line.
        return true;
    });
    return count;
}

bool usesDecimalCommas(QStringView text)
{
    bool sawComma = false;
    // Starts true, so a line without commas must be ruled out by `sawComma`.
    bool allDecimal = true;
    walkFirstLine(text, [&](qsizetype i) {
        if (text[i] != u',' || !isWholeCharacter(text, i))
            return true;
        sawComma = true;
        // "1,5;2,5" passes, while the comma of "a,b;c" fails and ends the walk. The bounds are
        // tested first because both scalar helpers need a character to read.
        allDecimal = i > 0 && i + 1 < text.size() && QChar::isNumber(scalarBefore(text, i)) &&
                     QChar::isNumber(scalarAt(text, i + 1));
        return allDecimal;
    });
    return sawComma && allDecimal;
}

Delimiter detectDelimiter(QStringView text, const QList<QChar> &candidates)
{
    QList<qsizetype> counts;
    for (QChar candidate : candidates)
        counts.append(countDelimiter(text, candidate));
    const qsizetype semicolon = candidates.indexOf(QChar(u';'));
    // In "1,5;2,5" commas lead by 2 to 1, yet they belong to the numbers, so the semicolon is
    // taken before the counts are compared.
    if (semicolon >= 0 && candidates.contains(QChar(u',')) && counts[semicolon] > 0 &&
        usesDecimalCommas(text))
        return QChar(u';');
    // max_element returns the first of equal counts, so a tie goes to the candidate listed
    // earlier.
    const auto best = std::max_element(counts.begin(), counts.end(),
                                       [](qsizetype a, qsizetype b) { return a < b; });
    if (best == counts.end() || *best <= 0)
        return std::nullopt;
    // The counts were added in candidate order, so both lists share an index.
    return candidates[best - counts.begin()];
}

// Only line feeds end a row here, so other line endings have to be replaced beforehand. Trailing
// blank rows are kept.
ParsedRows parseDelimited(QStringView text, QChar delimiter, qsizetype keptRows)
{
    RowCollector rows(keptRows, false);
    parseInto(text, delimiter, rows);
    return rows.finish();
}

ParsedRows splitRows(QString text, Delimiter delimiter, qsizetype keptRows)
{
    // Pairs go first: replacing lone carriage returns before them would make two line feeds of
    // each pair and put a blank row after every row.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', lineFeed);
    const bool tab = delimiter == QChar(u'\t');
    // Trailing blank rows are dropped for tabbed text and plain lines, but kept for commas and
    // semicolons.
    RowCollector rows(keptRows, !delimiter || tab);
    if (delimiter)
        parseInto(text, *delimiter, rows);
    else
        linesInto(text, rows);
    return rows.finish();
}

} // namespace FloatingTableImporter
