#include "model/codeblocks/SyntaxHighlighter.h"

#include <gtest/gtest.h>

using T = SyntaxToken;
using L = HighlightLanguage;

namespace {

struct Piece
{
    const char16_t *text;
    T token;
};

// The tokens as (text, kind) pairs, and a check that they cover the text without a gap.
std::vector<std::pair<QString, T>> pieces(QStringView text, L language)
{
    std::vector<std::pair<QString, T>> out;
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

void expectPieces(QStringView text, L language, std::initializer_list<Piece> expected)
{
    SCOPED_TRACE(text.toString().toStdString());
    std::vector<std::pair<QString, T>> want;
    for (const Piece &piece : expected)
        want.emplace_back(QString::fromUtf16(piece.text), piece.token);
    EXPECT_EQ(pieces(text, language), want);
}

} // namespace

TEST(SyntaxHighlighterTest, SwiftLineGivesTheExactRanges)
{
    const QList<SyntaxSpan> spans =
        SyntaxHighlighter::tokenize(uR"(let x = "a\"b" // c)", L::swift);
    const QList<SyntaxSpan> expected = {{0, 3, T::keyword}, {3, 1, T::plain},
                                        {4, 1, T::plain},   {5, 3, T::plain},
                                        {8, 6, T::string},  {14, 1, T::plain},
                                        {15, 4, T::comment}};
    EXPECT_EQ(spans, expected);
    EXPECT_TRUE(SyntaxHighlighter::tokenize(u"", L::swift).isEmpty());
    expectPieces(u"   ", L::swift, {{u"   ", T::plain}});
}

TEST(SyntaxHighlighterTest, CommentsAndStrings)
{
    expectPieces(u"a /* open\nstill", L::swift,
                 {{u"a", T::plain}, {u" ", T::plain}, {u"/* open\nstill", T::comment}});
    expectPieces(u"'''doc''' ''", L::python,
                 {{u"'''doc'''", T::string}, {u" ", T::plain}, {u"''", T::string}});
    expectPieces(u"\"ab\ncd\"", L::javascript,
                 {{u"\"ab", T::string}, {u"\n", T::plain}, {u"cd", T::plain}, {u"\"", T::string}});
    expectPieces(u"`a\nb`", L::javascript, {{u"`a\nb`", T::string}});
    expectPieces(u"x -- y\nz", L::sql,
                 {{u"x", T::plain}, {u" ", T::plain}, {u"-- y", T::comment}, {u"\n", T::plain},
                  {u"z", T::plain}});
    expectPieces(u"a / b", L::swift,
                 {{u"a", T::plain}, {u" ", T::plain}, {u"/", T::plain}, {u" ", T::plain},
                  {u"b", T::plain}});
}

TEST(SyntaxHighlighterTest, NumbersAreOneTokenEach)
{
    for (const char16_t *literal : {u"0x1F_FF", u"0b1010", u"0o755", u"1_000.5e-3", u"42"})
        expectPieces(literal, L::swift, {{literal, T::number}});
    expectPieces(u"0x", L::swift, {{u"0", T::number}, {u"x", T::plain}});
    expectPieces(u"1e", L::swift, {{u"1", T::number}, {u"e", T::plain}});
    expectPieces(u"1.x", L::swift, {{u"1", T::number}, {u".", T::plain}, {u"x", T::plain}});
}

TEST(SyntaxHighlighterTest, IdentifiersAttributesAndKinds)
{
    expectPieces(u"SELECT Name FROM t", L::sql,
                 {{u"SELECT", T::keyword}, {u" ", T::plain}, {u"Name", T::type},
                  {u" ", T::plain}, {u"FROM", T::keyword}, {u" ", T::plain}, {u"t", T::plain}});
    expectPieces(u"f (x)\ng\n(", L::python,
                 {{u"f", T::function}, {u" (", T::plain}, {u"x", T::plain}, {u")\n", T::plain},
                  {u"g", T::plain}, {u"\n(", T::plain}});
    expectPieces(u"Foo(if(", L::swift,
                 {{u"Foo", T::type}, {u"(", T::plain}, {u"if", T::keyword}, {u"(", T::plain}});
    expectPieces(u"@main x", L::swift, {{u"@main", T::attribute}, {u" ", T::plain}, {u"x", T::plain}});
    expectPieces(u"@x", L::shell, {{u"@", T::plain}, {u"x", T::plain}});
}

// Ranges are UTF-16 units: a scalar beyond the BMP counts two.
TEST(SyntaxHighlighterTest, RangesCountUtf16Units)
{
    const QString text = QStringLiteral("\"\U0001F600\" x");
    const QList<SyntaxSpan> spans = SyntaxHighlighter::tokenize(text, L::swift);
    const QList<SyntaxSpan> expected = {{0, 4, T::string}, {4, 1, T::plain}, {5, 1, T::plain}};
    EXPECT_EQ(spans, expected);
    // A lone surrogate is one unit of its own and never ends up split or skipped.
    const QString lone = QString(QChar(0xD800)) + QStringLiteral("x");
    pieces(lone, L::swift);
}
