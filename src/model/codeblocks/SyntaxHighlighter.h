#pragma once

#include "model/codeblocks/HighlightLanguage.h"

#include <QtCore/QList>
#include <QtCore/QSet>
#include <QtCore/QString>
#include <string>
#include <utility>

enum class SyntaxToken { plain, keyword, type, string, number, comment, function, attribute };

// What the scanner knows of one language: its keywords and its comment, string and attribute
// markers. Markers are kept as Unicode scalars, as the scanner walks them.
struct LanguageVocab
{
    QSet<QString> keywords;
    std::u32string lineComment; // empty: none
    std::optional<std::pair<std::u32string, std::u32string>> blockCommentDelims;
    std::u32string stringDelims;
    QList<std::u32string> multilineStringDelims; // tried in order
    bool supportsAttribute = false;

    static LanguageVocab forLanguage(HighlightLanguage language);
};

// One token: a range of the text in UTF-16 units and its kind.
struct SyntaxSpan
{
    qsizetype location = 0;
    qsizetype length = 0;
    SyntaxToken token = SyntaxToken::plain;

    bool operator==(const SyntaxSpan &) const = default;
};

// A single pass over the text's scalars that splits it into comments, strings, numbers,
// attributes, identifiers and plain runs.
namespace SyntaxHighlighter {

// Gapless tokens in text order, covering every unit once; none for an empty text.
QList<SyntaxSpan> tokenize(QStringView text, HighlightLanguage language);
// Whether the scalars from `position` on start with the marker (never past the end).
bool matches(const std::u32string &scalars, qsizetype position, const std::u32string &marker);

} // namespace SyntaxHighlighter
