#include "model/keywords/KeywordIndex.h"

#include "model/keywords/KeywordCharacters.h"
#include "model/keywords/KeywordTokenScan.h"
#include "model/values/text/TextCharacters.h"
#include "model/values/text/TextFolding.h"

#include <QtCore/QLocale>
#include <algorithm>
#include <vector>

namespace {

bool isSeparator(char32_t c)
{
    return KeywordCharacters::isWhiteSpace(c) || KeywordCharacters::isLineBreak(c);
}

bool isHorizontalSpace(char32_t c)
{
    return KeywordCharacters::isWhiteSpace(c) && !KeywordCharacters::isLineBreak(c);
}

// White space and line breaks are all in the Basic Multilingual Plane: trimming by unit is
// trimming by scalar.
template<class Predicate> QStringView trimmed(QStringView text, Predicate inClass)
{
    while (!text.isEmpty() && inClass(text.front().unicode()))
        text = text.sliced(1);
    while (!text.isEmpty() && inClass(text.back().unicode()))
        text.chop(1);
    return text;
}

bool isBlank(QStringView text)
{
    return trimmed(text, isSeparator).isEmpty();
}

qsizetype tokenCount(QStringView text)
{
    qsizetype count = 0;
    KeywordTokenScan::forEachToken(KeywordTokenScan::folded(text),
                                   [&count](QStringView) { ++count; });
    return count;
}

// A line of the text: its content and where its terminator ends (a CR LF pair is one).
struct Line
{
    QStringView content;
    qsizetype end = 0;
};

Line lineAt(QStringView text, qsizetype start)
{
    // Raw units: every paragraph of every note is walked, once per pill too.
    const QChar *units = text.data();
    const qsizetype size = text.size();
    qsizetype index = start;
    // Most units are printable ASCII, which no line break is.
    while (index < size && ((units[index].unicode() > 0x0D && units[index].unicode() < 0x80) ||
                            !KeywordCharacters::isLineBreak(units[index].unicode())))
        ++index;
    qsizetype end = index;
    if (end < size)
        end += units[end] == u'\r' && end + 1 < size && units[end + 1] == u'\n' ? 2 : 1;
    return {text.sliced(start, index - start), end};
}

// UTF-16 units ordered as their scalars are: surrogates sort above U+E000 to U+FFFF.
int scalarOrderOfUnit(char16_t unit)
{
    if (unit >= 0xE000)
        return unit - 0x800;
    if (unit >= 0xD800)
        return unit + 0x2000;
    return unit;
}

// Below U+0300 no character decomposes or combines: such text is already in NFC.
bool isSurelyNFC(QStringView text)
{
    return std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() < 0x300; });
}

bool precedesByScalar(QStringView a, QStringView b)
{
    const qsizetype common = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < common; ++i) {
        if (a[i] != b[i])
            return scalarOrderOfUnit(a[i].unicode()) < scalarOrderOfUnit(b[i].unicode());
    }
    return a.size() < b.size();
}

} // namespace

QString KeywordTokenScan::folded(QStringView text)
{
    // Plain ASCII folds to its lower case, as TextFolding would make it, without the round
    // through the locale: the build folds every paragraph of every note.
    if (std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() < 0x80; })) {
        QString lower(text.size(), Qt::Uninitialized);
        std::transform(text.cbegin(), text.cend(), lower.begin(), [](QChar c) {
            return c >= u'A' && c <= u'Z' ? QChar(c.unicode() + 0x20) : c;
        });
        return lower;
    }
    QString folded = TextFolding::foldedCaseAndDiacritics(text, QLocale::c());
    folded.replace(QChar(0x2019), QLatin1Char('\''));
    return folded;
}

QString KeywordIndex::collapsedTerm(QStringView text)
{
    QString collapsed;
    collapsed.reserve(text.size());
    bool pendingSpace = false;
    KeywordCharacters::forEachScalar(text, [&](char32_t c, qsizetype offset) {
        if (isSeparator(c)) {
            pendingSpace = !collapsed.isEmpty();
            return;
        }
        if (pendingSpace)
            collapsed.append(u' ');
        pendingSpace = false;
        collapsed.append(text.sliced(offset, c > 0xFFFF ? 2 : 1));
    });
    return collapsed;
}

QString KeywordIndex::keywordID(QStringView term)
{
    return TextFolding::foldedCaseAndDiacritics(collapsedTerm(term), QLocale::c());
}

bool KeywordIndex::isAcceptableTermSize(QStringView text)
{
    const QString collapsed = collapsedTerm(text);
    return TextCharacters::graphemeCount(collapsed) <= maximumTermCharacters &&
           tokenCount(collapsed) <= maximumTermTokens;
}

std::optional<QString> KeywordIndex::normalizedTerm(QStringView text)
{
    const QString collapsed = collapsedTerm(text);
    if (collapsed.isEmpty() || !isAcceptableTermSize(collapsed))
        return std::nullopt;
    bool refused = false;
    bool hasLetterOrNumber = false;
    KeywordCharacters::forEachScalar(collapsed, [&](char32_t c, qsizetype) {
        refused = refused || KeywordCharacters::isControlOrFormat(c);
        hasLetterOrNumber = hasLetterOrNumber || KeywordCharacters::isLetterOrNumber(c);
    });
    if (refused || !hasLetterOrNumber)
        return std::nullopt;
    return collapsed;
}

QStringList KeywordIndex::tokens(QStringView text)
{
    QStringList found;
    KeywordTokenScan::forEachToken(KeywordTokenScan::folded(text),
                                   [&found](QStringView token) { found.append(token.toString()); });
    return found;
}

QStringList KeywordIndex::paragraphs(QStringView text, const std::stop_token &stop)
{
    QStringList found;
    for (qsizetype start = 0; start < text.size() && !stop.stop_requested();) {
        const Line line = lineAt(text, start);
        const QStringView content = trimmed(line.content, isHorizontalSpace);
        if (!content.isEmpty())
            found.append(content.toString());
        start = line.end;
    }
    return found;
}

std::optional<qsizetype> KeywordIndex::paragraphIndex(qsizetype location, QStringView text)
{
    return paragraphIndexes({location}, text).front();
}

QList<std::optional<qsizetype>> KeywordIndex::paragraphIndexes(const QList<qsizetype> &locations,
                                                               QStringView text,
                                                               const std::stop_token &stop)
{
    if (locations.isEmpty())
        return {};
    // One walk over the lines: where each ends, and its paragraph when it is not blank.
    std::vector<qsizetype> ends;
    std::vector<std::optional<qsizetype>> paragraphOfLine;
    qsizetype counted = 0;
    for (qsizetype start = 0; start < text.size();) {
        if (stop.stop_requested())
            return QList<std::optional<qsizetype>>(locations.size());
        const Line line = lineAt(text, start);
        ends.push_back(line.end);
        paragraphOfLine.push_back(isBlank(line.content) ? std::nullopt : std::optional(counted++));
        start = line.end;
    }
    QList<std::optional<qsizetype>> found;
    found.reserve(locations.size());
    for (const qsizetype location : locations) {
        if (ends.empty() || location < 0 || location > text.size()) {
            found.append(std::nullopt);
            continue;
        }
        // The first line ending after the offset; the text's end belongs to the last line.
        const auto line = std::ranges::upper_bound(ends, location);
        const size_t at = line == ends.end() ? ends.size() - 1 : size_t(line - ends.begin());
        found.append(paragraphOfLine[at]);
    }
    return found;
}

bool KeywordIndex::precedesInStringOrder(QStringView a, QStringView b)
{
    if (isSurelyNFC(a) && isSurelyNFC(b))
        return precedesByScalar(a, b);
    return precedesByScalar(a.toString().normalized(QString::NormalizationForm_C),
                            b.toString().normalized(QString::NormalizationForm_C));
}
