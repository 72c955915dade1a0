/*
 * Checks that the tokenizer splits code into spans that follow one another without a gap and cover
 * the whole text. Most tests go through expectPieces, which calls pieces to verify that coverage
 * and then compares each span's text and kind. Two tests compare raw offsets instead, since those
 * are counted in UTF-16 units.
 */
#include "model/codeblocks/SyntaxHighlighter.h"

#include <gtest/gtest.h>

namespace {

using Tok = SyntaxToken;
using Lang = HighlightLanguage;

struct Piece
{
    // Must be null-terminated, as it is converted without a length.
    const char16_t *text;
    Tok token;
};

// The tokens as (text, kind) pairs, and a check that they cover the text without a gap.
std::vector<std::pair<QString, Tok>> pieces(QStringView text, Lang language)
{
    std::vector<std::pair<QString, Tok>> out;
    // The offset where the next span has to begin. Comparing it with each start catches gaps and
    // overlaps, and comparing it with the text size afterwards catches a missing tail.
    qsizetype next = 0;
    for (const SyntaxSpan &span : SyntaxHighlighter::tokenize(text, language)) {
        EXPECT_EQ(span.location, next) << "gapless";
        EXPECT_GT(span.length, 0);
        out.emplace_back(text.mid(span.location, span.length).toString(), span.token);
        next = span.location + span.length;
    }
    EXPECT_EQ(next, text.size()) << "covers the whole text";
    return out;
}

void expectPieces(QStringView text, Lang language, std::initializer_list<Piece> expected)
{
    SCOPED_TRACE(text.toString().toStdString());
    std::vector<std::pair<QString, Tok>> want;
    for (const Piece &piece : expected)
        want.emplace_back(QString::fromUtf16(piece.text), piece.token);
    EXPECT_EQ(pieces(text, language), want);
}

} // namespace

TEST(SyntaxHighlighterTest, SwiftLineGivesTheExactRanges)
{
    const QList<SyntaxSpan> spans =
        SyntaxHighlighter::tokenize(uR"(let x = "a\"b" // c)", Lang::swift);
    // An identifier stays a span of its own even when it is plain, so x is not merged with the
    // blanks around it. The string is six units long because the escaped quote does not end it.
    const QList<SyntaxSpan> expected = {{0, 3, Tok::keyword}, {3, 1, Tok::plain},
                                        {4, 1, Tok::plain},   {5, 3, Tok::plain},
                                        {8, 6, Tok::string},  {14, 1, Tok::plain},
                                        {15, 4, Tok::comment}};
    EXPECT_EQ(spans, expected);
    EXPECT_TRUE(SyntaxHighlighter::tokenize(u"", Lang::swift).isEmpty());
    expectPieces(u"   ", Lang::swift, {{u"   ", Tok::plain}});
}

TEST(SyntaxHighlighterTest, CommentsAndStrings)
{
    // An unclosed block comment runs on to the end of the text, across line breaks.
    expectPieces(u"a /* open\nstill", Lang::swift,
                 {{u"a", Tok::plain}, {u" ", Tok::plain}, {u"/* open\nstill", Tok::comment}});
    expectPieces(u"'''doc''' ''", Lang::python,
                 {{u"'''doc'''", Tok::string}, {u" ", Tok::plain}, {u"''", Tok::string}});
    // A double-quoted string stops at the line break, so the closing quote on the next line starts
    // another unclosed string. The backtick literal below may span lines.
    expectPieces(u"\"ab\ncd\"", Lang::javascript,
                 {{u"\"ab", Tok::string}, {u"\n", Tok::plain}, {u"cd", Tok::plain}, {u"\"", Tok::string}});
    expectPieces(u"`a\nb`", Lang::javascript, {{u"`a\nb`", Tok::string}});
    // The line break is not part of the comment.
    expectPieces(u"x -- y\nz", Lang::sql,
                 {{u"x", Tok::plain}, {u" ", Tok::plain}, {u"-- y", Tok::comment}, {u"\n", Tok::plain},
                  {u"z", Tok::plain}});
    expectPieces(u"a / b", Lang::swift,
                 {{u"a", Tok::plain}, {u" ", Tok::plain}, {u"/", Tok::plain}, {u" ", Tok::plain},
                  {u"b", Tok::plain}});
}

TEST(SyntaxHighlighterTest, NumbersAreOneTokenEach)
{
    for (const char16_t *literal : {u"0x1F_FF", u"0b1010", u"0o755", u"1_000.5e-3", u"42"})
        expectPieces(literal, Lang::swift, {{literal, Tok::number}});
    // A prefix, exponent or decimal point belongs to the number only when a digit follows;
    // otherwise the number ends before it and the rest is read afresh.
    expectPieces(u"0x", Lang::swift, {{u"0", Tok::number}, {u"x", Tok::plain}});
    expectPieces(u"1e", Lang::swift, {{u"1", Tok::number}, {u"e", Tok::plain}});
    expectPieces(u"1.x", Lang::swift, {{u"1", Tok::number}, {u".", Tok::plain}, {u"x", Tok::plain}});
}

TEST(SyntaxHighlighterTest, IdentifiersAttributesAndKinds)
{
    expectPieces(u"SELECT Name FROM t", Lang::sql,
                 {{u"SELECT", Tok::keyword}, {u" ", Tok::plain}, {u"Name", Tok::type},
                  {u" ", Tok::plain}, {u"FROM", Tok::keyword}, {u" ", Tok::plain}, {u"t", Tok::plain}});
    // Spaces may stand between a function name and its parenthesis, but a line break may not, so f
    // is a function and g is plain.
    expectPieces(u"f (x)\ng\n(", Lang::python,
                 {{u"f", Tok::function}, {u" (", Tok::plain}, {u"x", Tok::plain}, {u")\n", Tok::plain},
                  {u"g", Tok::plain}, {u"\n(", Tok::plain}});
    // Type and keyword take precedence over function: both names are followed by a parenthesis,
    // yet neither is marked as a call.
    expectPieces(u"Foo(if(", Lang::swift,
                 {{u"Foo", Tok::type}, {u"(", Tok::plain}, {u"if", Tok::keyword}, {u"(", Tok::plain}});
    expectPieces(u"@main x", Lang::swift, {{u"@main", Tok::attribute}, {u" ", Tok::plain}, {u"x", Tok::plain}});
    expectPieces(u"@x", Lang::shell, {{u"@", Tok::plain}, {u"x", Tok::plain}});
}

// Ranges are UTF-16 units: a scalar beyond the BMP counts two.
TEST(SyntaxHighlighterTest, RangesCountUtf16Units)
{
    const QString text = QStringLiteral("\"\U0001F600\" x");
    // The emoji takes two units, so the string with its two quotes has length 4.
    const QList<SyntaxSpan> spans = SyntaxHighlighter::tokenize(text, Lang::swift);
    const QList<SyntaxSpan> expected = {{0, 4, Tok::string}, {4, 1, Tok::plain}, {5, 1, Tok::plain}};
    EXPECT_EQ(spans, expected);
    // A lone surrogate is one unit of its own and never ends up split or skipped.
    const QString lone = QString(QChar(0xD800)) + QStringLiteral("x");
    // The result is not needed; the coverage checks inside the helper are the test.
    pieces(lone, Lang::swift);
}
