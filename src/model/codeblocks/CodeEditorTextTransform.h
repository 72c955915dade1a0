#pragma once

#include "model/values/text/TextRange.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <optional>

// The pure text operations behind code-aware typing: what Return inserts, shifting whole
// lines, the helpers of automatic pairs, line comments, tabs and spaces, trailing white space.
// Positions and lengths are UTF-16 units; line terminators are never touched.
namespace CodeEditorTextTransform {

// A selection location that stands for "no position".
inline constexpr qsizetype notFound = -1;

struct Replacement
{
    TextRange range; // in the text before the edit
    QString text;
    bool operator==(const Replacement &) const = default;
};

struct Edit
{
    QString text;
    TextRange selection;
    bool operator==(const Edit &) const = default;
};

struct Insertion
{
    QString text;
    qsizetype caretOffset = 0; // within `text`
    bool operator==(const Insertion &) const = default;
};

enum class Shift { Indent, Outdent };

// Lines longer than this, once trimmed, never count as block openers: the opener patterns
// backtrack, and a huge line must not stall a key press.
inline constexpr qsizetype maxOpenerLineLength = 4096;

// Pairing helpers.
std::optional<QChar> closingCharacter(QChar opening);
bool isWordCharacter(qsizetype index, QStringView text);
bool isEscapedQuote(QChar quote, QStringView text, qsizetype index);
bool isBetweenAutoPair(QStringView text, qsizetype caret);

Insertion newlineInsertion(QStringView text, TextRange selection, int tabSize,
                           const std::optional<QString> &language);
bool lineOpensBlock(QStringView linePrefix, const std::optional<QString> &language);

Edit shiftLines(QStringView lines, int tabSize, Shift direction, TextRange selection);

std::optional<QString> lineCommentPrefix(const std::optional<QString> &language);
QString toggleLineComments(QStringView lines, QStringView marker);

Edit convertTabsToSpaces(QStringView text, int tabSize, TextRange selection);
Edit convertSpacesToTabs(QStringView text, int tabSize, TextRange selection);
Edit trimTrailingWhitespace(QStringView text, TextRange selection);

// Replacements ascend and do not overlap; they are applied last to first.
Edit applyReplacements(const QList<Replacement> &replacements, QStringView text,
                       TextRange selection);
qsizetype mapLocation(qsizetype location, const QList<Replacement> &replacements,
                      qsizetype oldLength);

// Helpers of lineOpensBlock and the comment toggle.
QString maskStringsAndComment(QStringView line, QStringView marker);
QString stripComment(QStringView line, QStringView marker);
bool rubyLineOpensBlock(QStringView line);
bool markupLineOpensBlock(QStringView line, bool html);
bool lineStartsWithMarker(QStringView line, QStringView marker);

} // namespace CodeEditorTextTransform
