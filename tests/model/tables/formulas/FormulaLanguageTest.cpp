/*
 * Parses formula sources and compares the resulting trees, rejections and cache behaviour with
 * fixed expectations. Most checks go through parsedShape, which fetches the parsed source and has
 * describeTree print it recursively as an s-expression, or names the kind of error. Precedence,
 * nesting and name resolution can thus be read off one string. Cell addresses and the cache are
 * checked directly.
 */
#include "model/tables/formulas/FormulaParseCache.h"
#include "model/tables/formulas/FormulaParser.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

using Kind = FormulaNode::Kind;

// The tree as a compact s-expression: (mul (ref Price) (ref Qty)), (SUM A1:C3), (call IF …).
QString describeTree(const FormulaTree &tree, FormulaNode::Index index)
{
    const FormulaNode &node = tree.node(index);
    // These three arrays are indexed by node.op, whose meaning depends on the node's kind. Their
    // order has to follow the operator numbering of the parser, or the printed names would be
    // wrong for a correct tree.
    static const char *arithmetic[] = {"add", "sub", "mul", "div"};
    static const char *comparison[] = {"eq", "neq", "lt", "gt", "le", "ge"};
    static const char *aggregate[] = {"SUM", "AVG", "MIN", "MAX", "COUNT"};
    auto range = [](const FormulaCellRange &r) {
        return QStringLiteral("%1,%2:%3,%4")
            .arg(r.startColumn)
            .arg(r.startRow)
            .arg(r.endColumn)
            .arg(r.endRow);
    };
    switch (node.kind) {
    case Kind::number:
        return QString::number(node.number);
    case Kind::stringLit:
        return u'\'' + node.text + u'\'';
    case Kind::boolLit:
        return node.boolean ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
    case Kind::columnRef:
        return QStringLiteral("(ref %1)").arg(node.text);
    case Kind::cellRange:
        return QStringLiteral("(range %1)").arg(range(node.range));
    case Kind::unaryMinus:
        return QStringLiteral("(neg %1)").arg(describeTree(tree, node.left));
    case Kind::binary:
    case Kind::concat:
    case Kind::comparison: {
        const QString op = node.kind == Kind::concat   ? QStringLiteral("cat")
                           : node.kind == Kind::binary ? QString::fromLatin1(arithmetic[node.op])
                                                       : QString::fromLatin1(comparison[node.op]);
        return QStringLiteral("(%1 %2 %3)")
            .arg(op, describeTree(tree, node.left), describeTree(tree, node.right));
    }
    case Kind::aggregateOverColumn:
        return QStringLiteral("(%1 col %2)")
            .arg(QString::fromLatin1(aggregate[node.op]), node.text);
    case Kind::aggregateOverRange:
        return QStringLiteral("(%1 %2)").arg(QString::fromLatin1(aggregate[node.op]),
                                             range(node.range));
    case Kind::function: {
        QString text = QStringLiteral("(call ") + node.text;
        // A function node uses left and right differently from a binary one: left is the position
        // of its first entry in tree.arguments and right is the number of entries. With left 4 and
        // right 3, the children are arguments 4, 5 and 6; with right 0, only the name is printed.
        for (int i = 0; i < node.right; ++i)
            text += u' ' + describeTree(tree, tree.arguments[size_t(node.left + i)]);
        return text + u')';
    }
    }
    return {};
}

// The parsed source as an s-expression, or "syntax" / "value".
QString parsedShape(const QString &source)
{
    // Held in a local because the tree read below belongs to this result.
    const auto result = parsedFormula(source);
    if (!result->tree)
        return result->tree.error() == FormulaErrorKind::syntax ? QStringLiteral("syntax")
                                                                : QStringLiteral("value");
    return describeTree(*result->tree, result->tree->root);
}

TEST(FormulaLanguage, ParsesTheLanguage)
{
    // Ranges print as zero-based column,row pairs with the corners put in order, so c3:a1 and
    // A1:C3 both give 0,0:2,2. A lone A1 is a column name, not a cell, and names may contain
    // spaces, so A1 B1 is one reference. Operators of equal rank group to the left, and a sign
    // binds tighter than multiplication. A comma separates arguments and is no decimal mark, hence
    // 2,5 fails.
    const std::pair<const char *, const char *> cases[] = {
        {"Price × Qty", "(mul (ref Price) (ref Qty))"},
        {"A1 + B1", "(add (ref A1) (ref B1))"},
        {"A1 B1", "(ref A1 B1)"},
        {"Unit Price × Qty", "(mul (ref Unit Price) (ref Qty))"},
        {"3×4÷2", "(div (mul 3 4) 2)"},
        {"1<>2", "(neq 1 2)"},
        {"1<2<3", "(lt (lt 1 2) 3)"},
        {"1+2&3", "(cat (add 1 2) 3)"},
        {"-2*3", "(mul (neg 2) 3)"},
        {"- -2", "(neg (neg 2))"},
        {"-(1)", "(neg 1)"},
        {"+'a'", "'a'"},
        {"$5 + £2", "(add 5 2)"},
        {"$1_000.50", "1000.5"},
        {"5. + .5", "(add 5 0.5)"},
        {"1e3", "syntax"}, // the number 1, then the name e3
        {"true & False", "(cat TRUE FALSE)"},
        {"IF(A1>5;\"big\";'small')", "(call IF (gt (ref A1) 5) 'big' 'small')"},
        {"if(x,'a \"q\" b')", "(call if (ref x) 'a \"q\" b')"},
        {"SUM(A1:C3)", "(SUM 0,0:2,2)"},
        {"sum(c3:a1)", "(SUM 0,0:2,2)"},
        {"SUM(A1)", "(SUM col A1)"},
        {"mean(Price)", "(AVG col Price)"},
        {"SUM(1;2)", "(call SUM 1 2)"},
        {"SUM(A1+1)", "(call SUM (add (ref A1) 1))"},
        {"AVERAGE(A1:A3)", "(call AVERAGE (range 0,0:0,2))"},
        {"A1:B2", "(range 0,0:1,1)"},
        {"CONCAT()", "(call CONCAT)"},
        {"2,5", "syntax"},
    };
    for (const auto &[source, expected] : cases)
        EXPECT_EQ(parsedShape(QString::fromUtf8(source)), QString::fromUtf8(expected)) << source;
}

TEST(FormulaLanguage, RejectsWhatIsNotOneExpression)
{
    for (const char *source :
         {"2^3", "A1%", "!A1", "1!=2", "1==1", "$A$1", "A1:5", "(1", "1)", "F(1,)", "'open", "1 2",
          "A1:B2:C3", "", "1+", "“a”", "1..2", "٣", "a:b"})
        EXPECT_EQ(parsedShape(QString::fromUtf8(source)), u"syntax") << source;
}

TEST(FormulaLanguage, NestsAtMost128Primaries)
{
    // Puts the number 1 inside the given count of opening characters; an empty close suits prefix
    // signs, which have no partner.
    auto wrapped = [](int levels, QChar open, const QString &close) -> QString {
        return QString(levels, open) + u'1' + close.repeated(levels);
    };
    // The number is a primary as well: 127 brackets plus the 1 make 128, and one more bracket goes
    // over.
    EXPECT_EQ(parsedShape(wrapped(127, u'(', u")"_s)), u"1");
    EXPECT_EQ(parsedShape(wrapped(128, u'(', u")"_s)), u"syntax");
    EXPECT_NE(parsedShape(wrapped(127, u'-', {})), u"syntax");
    EXPECT_EQ(parsedShape(wrapped(128, u'-', {})), u"syntax");
}

TEST(FormulaLanguage, MoreThan2048TokensAreAValueError)
{
    const QString at = u"1"_s + u"+1"_s.repeated(1023); // 2,047 tokens
    EXPECT_NE(parsedShape(at), u"value");
    // Two more tokens make 2,049, the first size past the limit that this pattern of sums can
    // reach.
    EXPECT_EQ(parsedShape(at + u"+1"_s), u"value");
    // A syntax error anywhere is still a syntax error.
    EXPECT_EQ(parsedShape(at + u"+1+!"_s), u"syntax");
}

TEST(FormulaLanguage, ReadsCellAddressesIn64Bits)
{
    using Address = std::optional<FormulaCellAddress>;
    // Addresses are column then row, both counted from zero, so b3 becomes column 1, row 2.
    EXPECT_EQ(parseCellAddress(u"A1"), Address({0, 0}));
    EXPECT_EQ(parseCellAddress(u"b3"), Address({1, 2}));
    // One- and two-letter names take 26 + 676 = 702 columns, so AAA is index 702.
    EXPECT_EQ(parseCellAddress(u"AAA1"), Address({702, 0}));
    // Seven letters and the largest signed 64-bit row are the upper ends. Both lose one when
    // turned into zero-based indexes, so the row still fits.
    EXPECT_EQ(parseCellAddress(u"ZZZZZZZ9223372036854775807"),
              Address({8353082582 - 1, 9223372036854775806}));
    // Covers letters after the row, an eighth column letter, row zero, a missing part, an inner
    // space, letters and digits outside ASCII, and rows one past and far past the signed 64-bit
    // maximum.
    for (const char16_t *name : {u"A1B", u"ABCDEFGH1", u"A0", u"A", u"1", u"A 1", u"É1", u"A١",
                                 u"A9223372036854775808", u"A99999999999999999999"})
        EXPECT_EQ(parseCellAddress(name), std::nullopt) << QString::fromUtf16(name).toStdString();
}

TEST(FormulaLanguage, KeepsABoundedCacheOfParsedSources)
{
    const auto first = parsedFormula(u"1+1+cached");
    // Compares the returned handles and not the trees, so equality means the second call was
    // served from the cache.
    EXPECT_EQ(parsedFormula(u"1+1+cached"), first);
    // Each number is a distinct source, enough of them to push the first entry out.
    for (int i = 0; i < 20'000; ++i)
        parsedFormula(QString::number(i));
    // Pushed out by newer sources, it is parsed again to an equal tree.
    const auto again = parsedFormula(u"1+1+cached");
    // The first result is still held and is read again below, so it has to outlive its removal
    // from the cache.
    EXPECT_NE(again, first);
    EXPECT_EQ(again->source, first->source);
}

} // namespace
