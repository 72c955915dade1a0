/*
 * Checks two steps that work on top of the tokenizer: cutting a label such as "tip of dinner bill"
 * into a percentage of something, and collecting the names a formula refers to. The split depends
 * on which names the environment defines, so the same text is tried with and without them.
 */
#include "SmartCalcTestSupport.h"

using namespace SmartCalc;

namespace {

// The text must be one the tokenizer accepts, since its result is used unchecked. The
// default-built locale is the one the test has pinned.
Tokens prepared(const char *text, const Environment &environment)
{
    const QLocale locale;
    return splitPercentOfLabels(*tokenize(QString::fromUtf8(text), locale, environment), environment,
                                locale);
}

Token label(const char *text) { return Token::identifier(QString::fromUtf8(text)); }

} // namespace

TEST(SmartCalcTokenPasses, PercentOfLabelsSplitAtADefinedName)
{
    const PinnedLocale locale("en_US");
    // Percentages are stored as fractions, so 0.1 with the flag set means 10%.
    const Environment tip{{QStringLiteral("tip"), Value{0.1, std::nullopt, true}},
                          {QStringLiteral("x"), Value{1}}};
    // After an operand the tokenizer reads the label whole; the pass splits it.
    EXPECT_EQ(prepared("1 * tip of dinner bill", tip),
              (Tokens{Token::numberToken({1}), Token::operatorToken(Operator::multiply), label("tip"),
                      Token::operatorToken(Operator::percentOf), label("dinner bill")}));
    // With tip undefined there is no reason to cut, and the label stays one token.
    EXPECT_EQ(prepared("1 * tip of dinner bill", {{QStringLiteral("x"), Value{1}}}).last(),
              label("tip of dinner bill"));
    // Both sides of "of" must be usable: here the right side is empty, the left side is empty, or
    // the right side is no readable name.
    for (const char *unsplit : {"tip of", "of tip bill", "tip of what?"})
        EXPECT_EQ(splitPercentOfLabels({label(unsplit)}, tip, QLocale()), Tokens{label(unsplit)})
            << unsplit;

    const Environment ab{{QStringLiteral("a"), Value{0.5, std::nullopt, true}},
                         {QStringLiteral("b"), Value{0.5, std::nullopt, true}}};
    // The rest after a cut is examined again, so a and b both split off. The final part c needs no
    // definition.
    const Tokens nested = splitPercentOfLabels({label("a of b of c")}, ab, QLocale());
    EXPECT_EQ(nested, (Tokens{label("a"), Token::operatorToken(Operator::percentOf), label("b"),
                              Token::operatorToken(Operator::percentOf), label("c")}));
    const Environment withDinner{{QStringLiteral("tip"), Value{0.1, std::nullopt, true}},
                                 {QStringLiteral("dinner"), Value{80}}};
    // The split decides the value: 2 * (10% of 80) is 16.
    EXPECT_NEAR(evaluated(QStringLiteral("2 * tip of dinner"), withDinner).value().amount, 16, 1e-9);
}

TEST(SmartCalcTokenPasses, ReferencedNames)
{
    const PinnedLocale locale("en_US");
    // Names come back in lower case, so "Tax" is found as "tax". A text that cannot be tokenised
    // yields an empty set.
    EXPECT_EQ(referencedNames(QStringLiteral("2 * rent + Tax"), {}),
              (QSet<QString>{QStringLiteral("rent"), QStringLiteral("tax")}));
    EXPECT_TRUE(referencedNames(QStringLiteral("what?"), {}).isEmpty());
}
