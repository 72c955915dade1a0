/*
 * Compares the tokens read from short texts with token lists written out by hand, for names,
 * numbers, durations and amounts of money. An empty optional means the whole text was refused,
 * which differs from an empty list. Separators and currency marks mean different things from one
 * locale to the next, so each test pins its locale before it reads anything.
 */
#include "SmartCalcTestSupport.h"

using namespace SmartCalc;

namespace {

Token number(double amount) { return Token::numberToken({amount}); }
Token op(Operator o) { return Token::operatorToken(o); }
Token name(const char *text) { return Token::identifier(QString::fromUtf8(text)); }
const Token lparen = Token::punctuation(Token::Kind::lparen);
const Token rparen = Token::punctuation(Token::Kind::rparen);
const Token comma = Token::punctuation(Token::Kind::comma);

// No locale is handed over, so the text is read in the pinned current one.
std::optional<Tokens> tokens(const char *text, const Environment &environment = {})
{
    return tokenize(QString::fromUtf8(text), std::nullopt, environment);
}

// The amount of a text that reads as one number token; none otherwise.
std::optional<double> singleNumber(const char *text)
{
    const auto read = tokens(text);
    if (!read || read->size() != 1 || read->at(0).kind != Token::Kind::number)
        return std::nullopt;
    return read->at(0).number.amount;
}

} // namespace

TEST(SmartCalcTokenizer, Shapes)
{
    const PinnedLocale locale("en_US");
    EXPECT_EQ(tokens(""), Tokens{});
    EXPECT_EQ(tokens("   "), Tokens{});
    // Such a run of digits is refused and not read as infinity. The temporary string lives until
    // the call has returned, so its pointer stays valid.
    EXPECT_FALSE(tokens(std::string(2001, '1').c_str()));
    const Tokens product{number(3), op(Operator::multiply), number(4)};
    EXPECT_EQ(tokens("3 × 4"), product);
    EXPECT_EQ(tokens("3 ＊ 4"), product);
    // Between two operands x multiplies; at the start of a text, as in the next check, it is a
    // name.
    EXPECT_EQ(tokens("3 x 4"), product);
    EXPECT_EQ(tokens("x 4"), (Tokens{name("x"), number(4)}));
    EXPECT_EQ(tokens("sqrt (16)"), (Tokens{name("sqrt"), lparen, number(16), rparen}));
    EXPECT_EQ(tokens("foo(16)"), (Tokens{name("foo"), lparen, number(16), rparen}));
    EXPECT_EQ(tokens("max(1;2)"), (Tokens{name("max"), lparen, number(1), comma, number(2), rparen}));
    // In English the comma both groups thousands and separates arguments. "1,23" has no group of
    // three and becomes two arguments, while "1,234" is a single number.
    EXPECT_EQ(tokens("max(1,23)"), (Tokens{name("max"), lparen, number(1), comma, number(23), rparen}));
    EXPECT_EQ(tokens("max(1,234)"), (Tokens{name("max"), lparen, number(1234), rparen}));
    // After a number "of" is an operator; with nothing before it, it is just part of a label.
    EXPECT_EQ(tokens("10 of rent"), (Tokens{number(10), op(Operator::percentOf), name("rent")}));
    EXPECT_EQ(tokens("of 10"), (Tokens{name("of 10")}));
    EXPECT_EQ(tokens("🍕 2"), (Tokens{name("🍕 2")}));
    // One text without meaning refuses the whole: a lone mark, an "=" inside, punctuation, quotes,
    // or a decimal point without digits after it.
    for (const char *refused : {"$", "5 = 3", "what?", "say \"hi\"", "5."})
        EXPECT_FALSE(tokens(refused)) << refused;
}

TEST(SmartCalcTokenizer, DefinedNamesOfSeveralWords)
{
    const PinnedLocale locale("en_US");
    const Environment defined{{QStringLiteral("rent share"), Value{5}}};
    EXPECT_EQ(tokens("rent share + 10", defined), (Tokens{name("rent share"), op(Operator::add), number(10)}));
    EXPECT_EQ(tokens("rent share + 10"), (Tokens{name("rent share"), op(Operator::add), number(10)}));
    // The 10 is attached to the word, so the defined "rent share" must not be cut out of the
    // longer name.
    EXPECT_EQ(tokens("rent share10 + 1", defined), (Tokens{name("rent share10"), op(Operator::add), number(1)}));
}

TEST(SmartCalcNumbers, SeparatorsGroupsAndExponents)
{
    const PinnedLocale locale("en_US");
    EXPECT_EQ(singleNumber("1,234.5"), 1234.5);
    // Groups of two are accepted as long as the last one has three digits, as in Indian grouping.
    EXPECT_EQ(singleNumber("12,34,567"), 1234567);
    EXPECT_EQ(tokens("1,23"), (Tokens{number(1), comma, number(23)}));
    // After a valid "1,000" the two digits left fit neither a group nor a new argument, so the
    // text is refused.
    EXPECT_FALSE(tokens("1,000,00"));
    EXPECT_EQ(tokens("1,2345"), (Tokens{number(1), comma, number(2345)}));
    // Digits, points, exponent letters and minus signs from other scripts or in full width count
    // like their ASCII forms, here and in the checks below.
    EXPECT_EQ(singleNumber("١٢٣"), 123);
    EXPECT_EQ(singleNumber(".5"), 0.5);
    EXPECT_EQ(singleNumber("．5"), 0.5);
    EXPECT_EQ(singleNumber("1e5"), 1e5);
    EXPECT_EQ(singleNumber("1E+5"), 1e5);
    EXPECT_EQ(singleNumber("2ｅ3"), 2e3);
    EXPECT_EQ(singleNumber("1e\u22125"), 1e-5);
    // Without digits behind it, e is no exponent and becomes a name.
    EXPECT_EQ(tokens("5e"), (Tokens{number(5), name("e")}));
    // Too small for a double, this would silently turn into 0 and is refused. The real zeros below
    // are accepted.
    EXPECT_FALSE(tokens("1e-400"));
    EXPECT_EQ(singleNumber("0e5"), 0);
    EXPECT_EQ(singleNumber("0.000"), 0);
    const auto percent = tokens("5 %");
    ASSERT_TRUE(percent);
    EXPECT_TRUE(percent->at(0).number.isPercent);
    // The percent sign divides by 100, whichever side it stands on, and a currency mark beside it
    // is dropped.
    EXPECT_DOUBLE_EQ(percent->at(0).number.amount, 0.05);
    EXPECT_EQ(tokens("%5"), tokens("5%"));
    EXPECT_EQ(tokens("$5%"), tokens("5%"));
}

TEST(SmartCalcNumbers, OtherLocales)
{
    {
        const PinnedLocale locale("de_DE");
        EXPECT_EQ(singleNumber("1.234,5"), 1234.5);
        // The German point only groups thousands, and a single digit is no group.
        EXPECT_FALSE(tokens("1.5"));
        EXPECT_EQ(tokens("2,5"), (Tokens{number(2.5)}));
        // The space makes the comma a separator; without it "2,5" is one number.
        EXPECT_EQ(tokens("2, 5"), (Tokens{number(2), comma, number(5)}));
    }
    {
        const PinnedLocale locale("fr_FR");
        // French groups with a narrow no-break space, and a plain space does as well, provided
        // exactly three digits follow: "1 0000" falls into two numbers.
        EXPECT_EQ(singleNumber("1\u202F000"), 1000);
        EXPECT_EQ(singleNumber("1 000"), 1000);
        EXPECT_EQ(tokens("1 0000"), (Tokens{number(1), number(0)}));
    }
    const PinnedLocale locale("de_CH");
    EXPECT_EQ(singleNumber("1'000"), 1000);
    EXPECT_EQ(singleNumber("1’000"), 1000);
}

TEST(SmartCalcNumbers, Durations)
{
    const PinnedLocale locale("en_US");
    // Amounts are minutes: 12:05 is 12 * 60 + 5 = 725, and 1.5h is 90.
    const struct
    {
        const char *text;
        double minutes;
    } durations[] = {{"1:30", 90},    {"12:05", 725},   {"2h", 120},       {"2hrs", 120},
                     {"2 hours", 120}, {"2h30", 150},   {"2h30m", 150},    {"2h 30m", 150},
                     {"2h 30 min", 150}, {"1h5", 65},   {"90m", 90},       {"90min", 90},
                     {"90 min", 90},  {"1.5h", 90},     {"2h 30.5m", 150.5}};
    for (const auto &d : durations) {
        const auto read = tokens(d.text);
        ASSERT_TRUE(read && read->size() == 1) << d.text;
        EXPECT_TRUE(read->at(0).number.isDuration) << d.text;
        EXPECT_DOUBLE_EQ(read->at(0).number.amount, d.minutes) << d.text;
    }
    // Minutes after a colon must stay below 60.
    EXPECT_FALSE(tokens("1:75"));
    // A space before a number without a unit ends the duration; written together, "2h30" is 150
    // minutes.
    const auto twoThirty = tokens("2h 30");
    ASSERT_TRUE(twoThirty && twoThirty->size() == 2);
    EXPECT_EQ(twoThirty->at(0).number.amount, 120);
    EXPECT_EQ(twoThirty->at(1), number(30));
    // "2 hours" is a duration alone but not with minutes behind it, and a single h must touch its
    // number.
    const auto spoken = tokens("2 hours 30 min");
    ASSERT_TRUE(spoken);
    EXPECT_FALSE(spoken->at(0).number.isDuration);
    const auto loneH = tokens("2 h");
    ASSERT_TRUE(loneH);
    EXPECT_FALSE(loneH->at(0).number.isDuration);
}

TEST(SmartCalcCurrency, MarksBeforeAndAfterAmounts)
{
    const PinnedLocale locale("en_US");
    // The symbol keeps its typed case while the identity is in capitals. Letters behind an amount
    // count as spaced even if typed without a gap, as in "5EUR". A minus sign directly before the
    // digits goes into the amount, even after a mark.
    const struct
    {
        const char *text;
        const char *symbol;
        bool suffix;
        bool spaced;
        const char *identity;
        double amount;
    } cases[] = {
        {"$5", "$", false, false, "USD", 5},   {"$ 5", "$", false, true, "USD", 5},
        {"5$", "$", true, false, "USD", 5},    {"5 $", "$", true, true, "USD", 5},
        {"5EUR", "EUR", true, true, "EUR", 5}, {"5 EUR", "EUR", true, true, "EUR", 5},
        {"EUR 5", "EUR", false, true, "EUR", 5}, {"eur5", "eur", false, false, "EUR", 5},
        {"R$ 10", "R$", false, true, "BRL", 10}, {"€-5", "€", false, false, "EUR", -5},
        {"$-5", "$", false, false, "USD", -5}, {"$ -5", "$", false, true, "USD", -5},
        {"twelve EUR", "EUR", true, true, "EUR", 12}, {"top 3", "top", false, true, "TOP", 3},
        {"10 kr", "kr", true, true, "KR", 10},
    };
    for (const auto &c : cases) {
        const auto read = tokens(c.text);
        ASSERT_TRUE(read && read->size() == 1 && read->at(0).number.currency) << c.text;
        const Value &value = read->at(0).number;
        EXPECT_EQ(*value.currency, (CurrencyStyle{QString::fromUtf8(c.symbol), c.suffix, c.spaced,
                                                  QString::fromUtf8(c.identity)}))
            << c.text;
        EXPECT_EQ(value.amount, c.amount) << c.text;
    }
    // A mark needs an amount, a free-standing minus breaks the link between them, and a percentage
    // takes no currency symbol.
    for (const char *refused : {"R$", "€ - 5", "5% €"})
        EXPECT_FALSE(tokens(refused)) << refused;
    // A minus before the mark stays a token of its own. A mark between two numbers joins just one
    // of them, which also leaves two tokens.
    EXPECT_EQ(tokens("-$5")->size(), 2);
    EXPECT_EQ(tokens("5 EUR5")->size(), 2);
    EXPECT_EQ(tokens("5$5")->size(), 2);
    EXPECT_EQ(tokens("EUR"), (Tokens{name("EUR")}));
    const auto percentWord = tokens("5% EUR");
    ASSERT_TRUE(percentWord && percentWord->size() == 2);
    EXPECT_TRUE(percentWord->at(0).number.isPercent);
}

TEST(SmartCalcCurrency, IdentitiesFollowTheLocale)
{
    {
        const PinnedLocale locale("en_CA");
        // A mark shared by several currencies takes the one of the locale: "$" is CAD here and USD
        // in en_US. Likewise "kr" becomes SEK in Sweden but stays "KR" in en_US.
        EXPECT_EQ(tokens("$5")->at(0).number.currency->identity, QStringLiteral("CAD"));
    }
    {
        const PinnedLocale locale("sv_SE");
        EXPECT_EQ(tokens("10 kr")->at(0).number.currency->identity, QStringLiteral("SEK"));
    }
    const PinnedLocale locale("de_AT");
    // Whatever the separators of amounts of money, a locale currency point takes its currency.
    EXPECT_EQ(tokens("€ 5")->at(0).number.currency->identity, QStringLiteral("EUR"));
}
