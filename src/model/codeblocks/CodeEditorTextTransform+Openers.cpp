/*
 * Decides whether the text before the caret opens an indented block. lineOpensBlock picks a test
 * by language; most tests first blank out strings and drop the comment, so that quoted or
 * commented words cannot match, then try a pattern or keyword list on the trimmed rest. The
 * patterns are compiled on first use and kept, and they run through a length limit.
 */
#include "model/codeblocks/CodeEditorTextTransform.h"

#include <QtCore/QRegularExpression>
#include <array>

// Which lines open an indented block, per language.
namespace CodeEditorTextTransform {

namespace {

using Pattern = QRegularExpression::PatternOption;

QRegularExpression compiled(const char *pattern, bool caseInsensitive)
{
    QRegularExpression::PatternOptions options = Pattern::UseUnicodePropertiesOption;
    if (caseInsensitive)
        options |= Pattern::CaseInsensitiveOption;
    QRegularExpression expression(QString::fromUtf8(pattern), options);
    expression.optimize();
    return expression;
}

// The colon must end the line: `async def f():` opens a block, `if x: return` does not.
const QRegularExpression &pythonBlock()
{
    static const QRegularExpression e = compiled(
        R"(^(?:async\s+)?(?:def|class|if|elif|else|for|while|try|except|finally|with|match|case)\b.*:\s*(?:#.*)?$)",
        false);
    return e;
}

const QRegularExpression &shellBlock()
{
    static const QRegularExpression e = compiled(
        R"(^(?:if\b.*(?:;\s*)?then|(?:for|while|until|select)\b.*(?:;\s*)?do|case\b.*\bin)\s*$)",
        true);
    return e;
}

// Takes a key with nothing after its colon, or only a block scalar sign: `- key:` and `text: |2-`
// match, `a: b` does not.
const QRegularExpression &yamlBlock()
{
    static const QRegularExpression e =
        compiled(R"(^(?:-\s+)?[^:]+:\s*(?:[|>](?:[+-]?[1-9]?|[1-9]?[+-]?))?\s*$)", false);
    return e;
}

// Covers the colon forms, such as `foreach ($a as $b):`. A line ending in a brace is caught by
// newlineInsertion instead.
const QRegularExpression &phpBlock()
{
    static const QRegularExpression e =
        compiled(R"(^(?:if|elseif|else|for|foreach|while|switch|declare)\b.*:\s*$)", true);
    return e;
}

const QRegularExpression &rubyDoBlock()
{
    static const QRegularExpression e = compiled(R"(\bdo(?:\s*\|[^|]*\|)?\s*$)", true);
    return e;
}

// Not tied to the line's start, so `<p>text<b>` matches at `<b>`. A name must start with a letter,
// which keeps out `</b>`; group 1 holds it for the void element check.
const QRegularExpression &markupOpeningTag()
{
    static const QRegularExpression e =
        compiled(R"(<([A-Za-z][A-Za-z0-9:._-]*)(?:\s[^<>]*)?>\s*$)", false);
    return e;
}

// Every pattern sees at most maxOpenerLineLength units: past that a line opens nothing.
QRegularExpressionMatch boundedMatch(const QRegularExpression &pattern, const QString &line)
{
    if (line.size() > maxOpenerLineLength)
        return {};
    return pattern.match(line);
}

bool matches(const QRegularExpression &pattern, const QString &line)
{
    return boundedMatch(pattern, line).hasMatch();
}

bool startsStringAt(QChar c, bool withBacktick)
{
    return c == u'"' || c == u'\'' || (withBacktick && c == u'`');
}

// One pass serves both modes. Masking writes a space for each unit of a string, quotes included;
// stripping copies strings as they are. Either way the scan ends at a marker outside a string: `x
// = "a#b" # c` is cut at the second `#`. An unclosed string runs to the end of the line and hides
// any marker in it.
QString scanStrings(QStringView line, QStringView marker, bool mask)
{
    QString result;
    result.reserve(line.size());
    QChar quote; // null outside a string
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line[i];
        if (quote.isNull()) {
            // Every text starts with an empty marker, so without the first check such a marker
            // would end the scan at once.
            if (!marker.isEmpty() && line.sliced(i).startsWith(marker))
                break;
            // The mode also decides about backticks: they open a string when masking, but not when
            // stripping.
            if (startsStringAt(c, mask)) {
                quote = c;
                result.append(mask ? QChar(u' ') : c);
            } else {
                result.append(c);
            }
            continue;
        }
        // A backslash and the unit after it go together, so an escaped quote does not close the
        // string. A backslash at the very end has no partner and is handled below.
        if (c == u'\\' && i + 1 < line.size()) {
            result.append(mask ? QStringView(u"  ") : line.sliced(i, 2));
            ++i;
            continue;
        }
        if (c == quote)
            quote = QChar();
        result.append(mask ? QChar(u' ') : c);
    }
    return result;
}

QString maskedAndTrimmed(QStringView line, QStringView marker)
{
    return maskStringsAndComment(line, marker).trimmed();
}

bool pythonLineOpensBlock(QStringView line)
{
    const QString masked = maskedAndTrimmed(line, u"#");
    return !masked.isEmpty() && matches(pythonBlock(), masked);
}

bool shellLineOpensBlock(QStringView line)
{
    const QString masked = maskedAndTrimmed(line, u"#");
    if (masked.isEmpty())
        return false;
    // A trailing backslash continues the command on the next line, so it indents whatever the line
    // starts with.
    return masked.endsWith(u'\\') || matches(shellBlock(), masked);
}

bool yamlLineOpensBlock(QStringView line)
{
    // Strings are kept here, as masking would mislead the pattern: `"a b":` would shrink to a bare
    // colon and fail, and `key: "v"` would pass as `key:`.
    const QString stripped = stripComment(line, u"#").trimmed();
    return !stripped.isEmpty() && matches(yamlBlock(), stripped);
}

bool phpLineOpensBlock(QStringView line)
{
    const QString masked = maskedAndTrimmed(line, u"//");
    return !masked.isEmpty() && matches(phpBlock(), masked);
}

bool isVoidElement(const QString &tag)
{
    static const std::array<QStringView, 14> voids = {
        u"area", u"base", u"br", u"col", u"embed", u"hr", u"img",
        u"input", u"link", u"meta", u"param", u"source", u"track", u"wbr"};
    return std::find(voids.begin(), voids.end(), QStringView(tag)) != voids.end();
}

} // namespace

QString maskStringsAndComment(QStringView line, QStringView marker)
{
    return scanStrings(line, marker, true);
}

QString stripComment(QStringView line, QStringView marker)
{
    return scanStrings(line, marker, false);
}

bool rubyLineOpensBlock(QStringView line)
{
    static const std::array<QStringView, 15> keywords = {
        u"def", u"class", u"module", u"if", u"unless", u"case", u"while", u"until",
        u"for", u"begin", u"else", u"elsif", u"when", u"rescue", u"ensure"};
    const QString masked = maskedAndTrimmed(line, u"#");
    if (masked.isEmpty())
        return false;
    // A keyword counts only as a whole word: `if x` and `if(x)` open a block, `iffy` does not. The
    // size check comes first because the unit after the keyword is read next.
    for (QStringView keyword : keywords) {
        if (!masked.startsWith(keyword, Qt::CaseInsensitive))
            continue;
        if (masked.size() == keyword.size())
            return true;
        const QChar next = masked[keyword.size()];
        if (next.isSpace() || next == u'(')
            return true;
    }
    // Catches blocks opened at the end of a line, such as `items.each do |x|`.
    return matches(rubyDoBlock(), masked);
}

bool markupLineOpensBlock(QStringView line, bool html)
{
    const QString trimmed = line.trimmed().toString();
    if (trimmed.isEmpty() || trimmed.endsWith(u"/>"))
        return false;
    const QRegularExpressionMatch match = boundedMatch(markupOpeningTag(), trimmed);
    if (!match.hasMatch() || match.capturedLength(1) == 0)
        return false;
    const QStringView matched = match.capturedView(0);
    if (matched.startsWith(u"</") || matched.startsWith(u"<!") || matched.startsWith(u"<?"))
        return false;
    // Void elements hold no content, so `<br>` opens nothing in HTML; in XML the same tag is an
    // ordinary opener.
    return !html || !isVoidElement(match.captured(1).toLower());
}

bool lineOpensBlock(QStringView linePrefix, const std::optional<QString> &language)
{
    // Without a language any of these tests may answer. YAML is left out: its pattern would take a
    // prose line such as `Note:` for an opener.
    if (!language) {
        return pythonLineOpensBlock(linePrefix) || rubyLineOpensBlock(linePrefix)
            || shellLineOpensBlock(linePrefix) || markupLineOpensBlock(linePrefix, true)
            || phpLineOpensBlock(linePrefix);
    }
    const QString name = language->trimmed().toLower();
    if (name == u"python" || name == u"py")
        return pythonLineOpensBlock(linePrefix);
    if (name == u"ruby")
        return rubyLineOpensBlock(linePrefix);
    if (name == u"bash" || name == u"shell" || name == u"sh" || name == u"zsh")
        return shellLineOpensBlock(linePrefix);
    if (name == u"yaml" || name == u"yml")
        return yamlLineOpensBlock(linePrefix);
    if (name == u"html")
        return markupLineOpensBlock(linePrefix, true);
    if (name == u"xml")
        return markupLineOpensBlock(linePrefix, false);
    if (name == u"php")
        return phpLineOpensBlock(linePrefix);
    // For other languages newlineInsertion still indents after an opening bracket.
    return false;
}

} // namespace CodeEditorTextTransform
