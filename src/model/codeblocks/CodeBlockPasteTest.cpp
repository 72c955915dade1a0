/*
 * Scores pasted text for signs of code. looksLikeCode trims it, splits it into lines and adds
 * points for indentation, brackets and semicolons, keywords and a shebang; more than 2 points are
 * needed. Text wrapped in braces or square brackets gets extra credit for a colon.
 */
#include "model/codeblocks/CodeBlockLanguages.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

bool isSpaceOrTab(QChar c)
{
    return c == u' ' || c == u'\t';
}

QStringView strippedOfSpacesAndTabs(QStringView line)
{
    while (!line.isEmpty() && isSpaceOrTab(line.front()))
        line = line.sliced(1);
    while (!line.isEmpty() && isSpaceOrTab(line.back()))
        line.chop(1);
    return line;
}

// Counts distinct keywords and stops at 2, so words alone never reach the 3 points needed. The
// keywords are lower case, and so must the text be.
int keywordScore(const QString &lower)
{
    static const QLatin1StringView keywords[] = {
        "func "_L1,   "function "_L1, "def "_L1,     "class "_L1,  "import "_L1,
        "return "_L1, "const "_L1,    "let "_L1,     "var "_L1,    "public "_L1,
        "private "_L1, "struct "_L1,  "if ("_L1,     "for ("_L1,   "while ("_L1,
        "else {"_L1,  "=>"_L1,        "->"_L1,       "::"_L1,
    };
    int found = 0;
    for (const QLatin1StringView keyword : keywords)
        if (lower.contains(keyword) && ++found == 2)
            break;
    return found;
}

} // namespace

namespace CodeBlockLanguages {

bool isIndentedCodeLine(const QString &line, const QString &bulletCharacters)
{
    const QStringView stripped = strippedOfSpacesAndTabs(line);
    // A size difference may come from trailing white space alone, so the first character is
    // checked too.
    if (stripped.isEmpty() || stripped.size() == line.size() || !isSpaceOrTab(line.front()))
        return false;
    if (bulletCharacters.contains(stripped.front()))
        return false;
    if (stripped.front().isNumber() && stripped.size() > 1 &&
        (stripped[1] == u'.' || stripped[1] == u')'))
        return false;
    return true;
}

bool looksLikeCode(const QString &text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return false;
    const QStringList lines = splitCodeLines(trimmed);
    if (lines.size() < 3)
        return false;
    static const QString bullets = u"-*•◦"_s;
    const qsizetype indented = std::ranges::count_if(
        lines, [](const QString &line) { return isIndentedCodeLine(line, bullets); });
    const double ratio = double(indented) / double(lines.size());
    // Over half the lines indented gives 2 points, over a quarter 1: 2 of 4 lines is exactly 0.5
    // and gives 1.
    const int indentation = ratio > 0.5 ? 2 : ratio > 0.25 ? 1 : 0;
    const qsizetype symbols = std::ranges::count_if(
        trimmed, [](QChar c) { return u"{}[];"_s.contains(c); });
    const bool shebang = trimmed.startsWith("#!"_L1);
    const int score = indentation + (symbols >= 4 ? 2 : 0) + keywordScore(trimmed.toLower()) +
                      (shebang ? 3 : 0);
    const bool bracketed = (trimmed.startsWith(u'{') && trimmed.endsWith(u'}')) ||
                           (trimmed.startsWith(u'[') && trimmed.endsWith(u']'));
    if (bracketed) {
        // The three lines {, an indented "a": 1 and } score 1 for one indented line in three, and
        // the colon lifts that to 3, which passes.
        const bool colon = trimmed.contains(u':');
        if (!(symbols > 3 || shebang || colon || ratio > 0.25))
            return false;
        return score + (colon ? 2 : 0) > 2;
    }
    if (!(symbols > 3 || shebang || ratio > 0.25))
        return false;
    return score > 2;
}

} // namespace CodeBlockLanguages
