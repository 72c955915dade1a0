/*
 * Works out the edits behind typing and clean-up as plain values, with no state kept between
 * calls. Shifting, tab conversion and trimming collect replacements at positions in the old text
 * and hand them to applyReplacements, which rewrites the text and carries the selection over
 * through mapLocation. newlineInsertion returns only the text to insert and the caret's place in
 * it, and toggleLineComments builds its new text directly, without a selection.
 */
#include "model/codeblocks/CodeEditorTextTransform.h"

#include "model/codeblocks/CodeTextLineMetrics.h"

#include <algorithm>

namespace CodeEditorTextTransform {

namespace {

using CodeTextLineMetrics::logicalLines;

bool isHorizontalSpace(QChar c)
{
    return c == u' ' || c == u'\t';
}

qsizetype leadingSpaceLength(QStringView line)
{
    qsizetype n = 0;
    while (n < line.size() && isHorizontalSpace(line[n]))
        ++n;
    return n;
}

// The lower bound matters beyond looks: convertSpacesToTabs divides by this number.
int clampedTabSize(int tabSize)
{
    return std::clamp(tabSize, 1, 16);
}

bool isQuote(QChar c)
{
    return c == u'"' || c == u'\'';
}

// Brackets only: Return between two quotes does not make a line of its own for the caret.
bool formsSplitPair(QChar before, QChar after)
{
    return (before == u'{' && after == u'}') || (before == u'(' && after == u')')
        || (before == u'[' && after == u']');
}

} // namespace

std::optional<QChar> closingCharacter(QChar opening)
{
    switch (opening.unicode()) {
    case u'(': return QChar(u')');
    case u'[': return QChar(u']');
    case u'{': return QChar(u'}');
    case u'"': return QChar(u'"');
    case u'\'': return QChar(u'\'');
    default: return std::nullopt;
    }
}

bool isWordCharacter(qsizetype index, QStringView text)
{
    if (index < 0 || index >= text.size())
        return false;
    const QChar c = text[index];
    // Half of a surrogate pair cannot be classified alone, so characters stored as pairs do not
    // count as word characters.
    if (c.isSurrogate())
        return false;
    return c == u'_' || c.isLetterOrNumber() || c.isMark();
}

// The quote is passed in and only the text before the index is read, so the index may equal the
// text's size. An odd run of backslashes escapes: in `\"` the quote is escaped, in `\\"` the two
// backslashes pair up and it is not.
bool isEscapedQuote(QChar quote, QStringView text, qsizetype index)
{
    if (!isQuote(quote) || index <= 0 || index > text.size())
        return false;
    qsizetype backslashes = 0;
    for (qsizetype i = index - 1; i >= 0 && text[i] == u'\\'; --i)
        ++backslashes;
    return backslashes % 2 == 1;
}

// True for a caret as in `(|)` or `"|"`. It needs a unit on both sides, so either end of the text
// gives false, and an escaped quote before the caret does not count as an opener.
bool isBetweenAutoPair(QStringView text, qsizetype caret)
{
    if (caret <= 0 || caret >= text.size())
        return false;
    const QChar before = text[caret - 1];
    const QChar at = text[caret];
    if (before.isSurrogate() || at.isSurrogate() || isEscapedQuote(before, text, caret - 1))
        return false;
    const std::optional<QChar> closing = closingCharacter(before);
    return closing && *closing == at;
}

Insertion newlineInsertion(QStringView text, TextRange selection, int tabSize,
                           const std::optional<QString> &language)
{
    // A negative location, notFound included, means the end of the text.
    const qsizetype caret = selection.location < 0
                                ? text.size()
                                : std::min<qsizetype>(text.size(), selection.location);
    const qsizetype lineStart = CodeTextLineMetrics::lineAt(text, caret).contentRange.location;
    const QStringView beforeCaret = text.sliced(lineStart, caret - lineStart);
    // The indent is taken only from the text before the caret: with the caret after two of four
    // leading spaces, the new line gets two.
    const QString indent = beforeCaret.first(leadingSpaceLength(beforeCaret)).toString();

    std::optional<QChar> last;
    for (qsizetype i = beforeCaret.size() - 1; i >= 0 && !last; --i) {
        if (!isHorizontalSpace(beforeCaret[i]))
            last = beforeCaret[i];
    }
    // Looks past the selection, so `{abc}` with `abc` selected still counts as a split pair. A
    // negative length counts as zero.
    const qsizetype afterPosition =
        std::min<qsizetype>(text.size(), caret + std::max<qsizetype>(0, selection.length));
    const std::optional<QChar> after =
        afterPosition < text.size() ? std::optional(text[afterPosition]) : std::nullopt;
    const QString unit(std::max(1, tabSize), u' ');

    // Both brackets must touch the caret or selection. For `{|}` without indent and a tab size of
    // 4, the insertion is a line break, four spaces and another line break, with the caret at
    // offset 5; the closing bracket lands on its own line at the old indent.
    if (caret > 0 && after && formsSplitPair(text[caret - 1], *after)) {
        const QString middle = u'\n' + indent + unit;
        return {middle + u'\n' + indent, middle.size()};
    }
    // An opening bracket as the last non-blank unit indents in every language, even where
    // lineOpensBlock says no.
    const bool opens = lineOpensBlock(beforeCaret, language)
                    || (last && (*last == u'(' || *last == u'[' || *last == u'{'));
    const QString inserted = u'\n' + indent + (opens ? unit : QString());
    return {inserted, inserted.size()};
}

Edit shiftLines(QStringView lines, int tabSize, Shift direction, TextRange selection)
{
    const int n = clampedTabSize(tabSize);
    const QString unit(n, u' ');
    QList<Replacement> replacements;
    for (const auto &line : logicalLines(lines)) {
        const QStringView content =
            lines.sliced(line.contentRange.location, line.contentRange.length);
        // Empty lines are skipped, so indenting does not leave spaces on them.
        if (content.isEmpty())
            continue;
        const qsizetype start = line.contentRange.location;
        if (direction == Shift::Indent) {
            replacements.append({{start, 0}, unit});
        } else if (content.front() == u'\t') {
            replacements.append({{start, 1}, QString()});
        } else {
            // Takes away at most one unit: with a size of 4, six leading spaces lose four and
            // three lose all three. A line that starts with neither a space nor a tab yields no
            // replacement.
            qsizetype spaces = 0;
            while (spaces < std::min<qsizetype>(n, content.size()) && content[spaces] == u' ')
                ++spaces;
            if (spaces > 0)
                replacements.append({{start, spaces}, QString()});
        }
    }
    return applyReplacements(replacements, lines, selection);
}

// Gives none for a language outside these lists, rather than falling back to some marker.
std::optional<QString> lineCommentPrefix(const std::optional<QString> &language)
{
    if (!language)
        return std::nullopt;
    static const QStringList slashes = {u"swift"_qs, u"javascript"_qs, u"js"_qs,
                                        u"typescript"_qs, u"ts"_qs, u"c"_qs, u"c++"_qs,
                                        u"c#"_qs, u"objective-c"_qs, u"java"_qs, u"kotlin"_qs,
                                        u"go"_qs, u"rust"_qs, u"php"_qs};
    static const QStringList hashes = {u"python"_qs, u"py"_qs, u"bash"_qs, u"shell"_qs,
                                       u"sh"_qs, u"zsh"_qs, u"ruby"_qs, u"yaml"_qs};
    const QString name = language->toLower();
    if (slashes.contains(name))
        return u"//"_qs;
    if (hashes.contains(name))
        return u"#"_qs;
    if (name == u"sql")
        return u"--"_qs;
    return std::nullopt;
}

bool lineStartsWithMarker(QStringView line, QStringView marker)
{
    return line.sliced(leadingSpaceLength(line)).startsWith(marker);
}

QString toggleLineComments(QStringView lines, QStringView marker)
{
    // Every line starts with an empty marker, so each would otherwise pass as commented already.
    if (marker.isEmpty())
        return lines.toString();
    const auto parts = logicalLines(lines);
    auto contentOf = [&](const CodeTextLineMetrics::LogicalLine &line) {
        return lines.sliced(line.contentRange.location, line.contentRange.length);
    };
    auto terminatorOf = [&](const CodeTextLineMetrics::LogicalLine &line) {
        return lines.sliced(line.terminatorRange.location, line.terminatorRange.length);
    };
    auto isBlank = [&](QStringView content) { return leadingSpaceLength(content) == content.size(); };

    const bool anyNonBlank = std::any_of(parts.begin(), parts.end(), [&](const auto &line) {
        return !isBlank(contentOf(line));
    });
    // A single blank line gets the marker after its white space, ready for typing; several blank
    // lines stay as they are.
    if (!anyNonBlank) {
        if (parts.size() != 1)
            return lines.toString();
        return contentOf(parts[0]) + marker + u' ' + terminatorOf(parts[0]);
    }
    // Uncomments only when every non-blank line has the marker. A mix is commented throughout: `//
    // a` and `b` become `// // a` and `// b`, so a second toggle brings both back.
    const bool uncomment = std::all_of(parts.begin(), parts.end(), [&](const auto &line) {
        const QStringView content = contentOf(line);
        return isBlank(content) || lineStartsWithMarker(content, marker);
    });

    QString result;
    result.reserve(lines.size() + parts.size() * (marker.size() + 1));
    for (const auto &line : parts) {
        const QStringView content = contentOf(line);
        if (isBlank(content)) {
            result += content;
        } else {
            const qsizetype lead = leadingSpaceLength(content);
            QStringView rest = content.sliced(lead);
            result += content.first(lead);
            if (uncomment) {
                rest = rest.sliced(marker.size());
                // Drops just the one space that commenting adds, so any further spacing after the
                // marker stays; `//a` without a space works too.
                if (rest.startsWith(u' '))
                    rest = rest.sliced(1);
                result += rest;
            } else {
                result += marker + u' ' + rest;
            }
        }
        // Each line gets back its own terminator, so mixed line endings survive.
        result += terminatorOf(line);
    }
    return result;
}

namespace {

// The clean-ups visit the lines of a non-empty text; an empty text has nothing to change.
template<typename PerLine>
QList<Replacement> lineReplacements(QStringView text, PerLine perLine)
{
    QList<Replacement> replacements;
    if (text.isEmpty())
        return replacements;
    for (const auto &line : logicalLines(text))
        perLine(line.contentRange, text.sliced(line.contentRange.location,
                                               line.contentRange.length), replacements);
    return replacements;
}

} // namespace

Edit convertTabsToSpaces(QStringView text, int tabSize, TextRange selection)
{
    const QString unit(clampedTabSize(tabSize), u' ');
    QList<Replacement> replacements;
    // Replaces tabs anywhere in the text, not just leading ones. Each becomes a full unit whatever
    // its column: with a size of 4, a tab after one letter still gives four spaces.
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'\t')
            replacements.append({{i, 1}, unit});
    }
    return applyReplacements(replacements, text, selection);
}

Edit convertSpacesToTabs(QStringView text, int tabSize, TextRange selection)
{
    const int n = clampedTabSize(tabSize);
    const auto replacements =
        lineReplacements(text, [n](TextRange range, QStringView content, auto &out) {
            qsizetype spaces = 0;
            while (spaces < content.size() && content[spaces] == u' ')
                ++spaces;
            // Only whole units of leading spaces turn into tabs: with a size of 4, ten spaces
            // become two tabs and two spaces. A line that starts with a tab is left alone.
            const qsizetype tabs = spaces / n;
            if (tabs > 0)
                out.append({{range.location, tabs * n}, QString(tabs, u'\t')});
        });
    return applyReplacements(replacements, text, selection);
}

Edit trimTrailingWhitespace(QStringView text, TextRange selection)
{
    const auto replacements =
        lineReplacements(text, [](TextRange range, QStringView content, auto &out) {
            // For a line of spaces and tabs alone this reaches 0, and the line becomes empty.
            qsizetype keep = content.size();
            while (keep > 0 && isHorizontalSpace(content[keep - 1]))
                --keep;
            if (keep < content.size())
                out.append({{range.location + keep, content.size() - keep}, QString()});
        });
    return applyReplacements(replacements, text, selection);
}

// Translates a position in the old text to the new one by adding up the size changes of the
// replacements before it. The early stop relies on their ascending order.
qsizetype mapLocation(qsizetype location, const QList<Replacement> &replacements,
                      qsizetype oldLength)
{
    // Must come before the clamp, which would turn -1 into 0, a real position.
    if (location == notFound)
        return notFound;
    location = std::clamp<qsizetype>(location, 0, oldLength);
    qsizetype shift = 0;
    for (const Replacement &r : replacements) {
        if (r.range.location > location)
            break;
        // Inside a replaced range the offset is kept, but held to the new text's length: when four
        // spaces at 0 become one tab, location 3 maps to 1.
        if (location < r.range.end())
            return shift + r.range.location
                 + std::min<qsizetype>(r.text.size(), location - r.range.location);
        // An insertion has an empty range, so a location exactly at it comes here and moves behind
        // the new text: four spaces inserted at 0 take location 0 to 4.
        shift += r.text.size() - r.range.length;
    }
    return location + shift;
}

Edit applyReplacements(const QList<Replacement> &replacements, QStringView text,
                       TextRange selection)
{
    // Even an unchanged text returns a selection held within its bounds; notFound becomes a caret
    // at the end.
    if (replacements.isEmpty()) {
        if (selection.location == notFound)
            return {text.toString(), {text.size(), 0}};
        const qsizetype start = std::clamp<qsizetype>(selection.location, 0, text.size());
        return {text.toString(),
                {start, std::clamp<qsizetype>(selection.length, 0, text.size() - start)}};
    }
    QString result = text.toString();
    // Ranges refer to the old text. Going backwards, each change leaves the positions of those
    // still to come untouched.
    for (auto r = replacements.crbegin(); r != replacements.crend(); ++r)
        result.replace(r->range.location, r->range.length, r->text);

    const qsizetype start = mapLocation(selection.location, replacements, text.size());
    if (start == notFound)
        return {result, {result.size(), 0}};
    // Start and end are mapped apart, so the selection grows or shrinks with the text inside it.
    // Indenting two one-letter lines by 4 turns a selection of {0, 3} into {4, 7}: the start moves
    // by 4, the end from 3 to 11.
    const qsizetype oldEnd =
        std::min<qsizetype>(text.size(), selection.location + std::max<qsizetype>(0, selection.length));
    const qsizetype end = mapLocation(oldEnd, replacements, text.size());
    const qsizetype newStart = std::clamp<qsizetype>(start, 0, result.size());
    const qsizetype length = std::min(std::max<qsizetype>(0, end - newStart), result.size() - newStart);
    return {result, {newStart, length}};
}

} // namespace CodeEditorTextTransform
