/*
 * Checks the language and region data behind the calculator: number separators, currency codes,
 * unit words, and the lexicons that turn words into numbers, operators and functions. The first
 * tests look into the tables directly, while later ones pin a locale and evaluate text or look up
 * names, so the same words can be seen to work in one language and fail in another.
 */
#include "SmartCalcTestSupport.h"

#include "model/smartcalc/CalcText.h"
#include "model/smartcalc/LanguageLexicon.h"
#include "model/smartcalc/LocaleCurrency.h"
#include "model/smartcalc/LocaleProfile.h"
#include "model/smartcalc/TokenScan.h"
#include "model/smartcalc/WordTables.h"

using namespace SmartCalc;

TEST(SmartCalcLocaleProfile, SeparatorsComeFromTheLocale)
{
    const TokenizationLocaleProfile us(QLocale(QStringLiteral("en_US")));
    EXPECT_EQ(us.decimalSeparator, U'.');
    EXPECT_EQ(us.groupingSeparators, QSet<char32_t>{U','});
    EXPECT_FALSE(us.groupingIsApostrophe);
    EXPECT_FALSE(us.groupingIsSpace);

    const TokenizationLocaleProfile german(QLocale(QStringLiteral("de_DE")));
    EXPECT_EQ(german.decimalSeparator, U',');
    EXPECT_EQ(german.groupingSeparators, QSet<char32_t>{U'.'});

    EXPECT_TRUE(TokenizationLocaleProfile(QLocale(QStringLiteral("fr_FR"))).groupingIsSpace);
    EXPECT_TRUE(TokenizationLocaleProfile(QLocale(QStringLiteral("de_CH"))).groupingIsApostrophe);
    // The currency decimal separator is never a grouping separator.
    const TokenizationLocaleProfile austria(QLocale(QStringLiteral("de_AT")));
    for (char32_t separator : austria.groupingSeparators) {
        EXPECT_NE(separator, austria.decimalSeparator);
        // Wrapping the separator in an optional lets the comparison hold when the locale has no
        // currency separator at all.
        EXPECT_NE(std::optional(separator), austria.currencyDecimalSeparator);
    }
}

TEST(SmartCalcLocaleProfile, WordTables)
{
    EXPECT_EQ(functionNames().size(), 21);
    EXPECT_TRUE(isoCurrencyCodes().contains(QStringLiteral("eur")));
    // The set is keyed in lower case and includes codes that are also everyday words, such as top,
    // so membership alone does not prove that a currency was meant.
    EXPECT_TRUE(isoCurrencyCodes().contains(QStringLiteral("top")));
    // The word check skips the set for any other length.
    for (const QString &code : isoCurrencyCodes())
        EXPECT_EQ(code.size(), 3) << code.toStdString();
    EXPECT_TRUE(isIsoCurrencyCode(QStringLiteral("chf")));
    EXPECT_FALSE(isIsoCurrencyCode(QStringLiteral("note")));
    const QStringList minutes = minuteWordsLongestFirst();
    ASSERT_GE(minutes.size(), 5);
    // Longer words come first so that a scan trying them in turn does not stop at min inside
    // minutes. The first three all have 7 letters, and their order is fixed too.
    EXPECT_EQ(minutes.mid(0, 3),
              (QStringList{QStringLiteral("minutes"), QStringLiteral("minuten"), QStringLiteral("minutos")}));
    EXPECT_EQ(minutes.mid(minutes.size() - 2), (QStringList{QStringLiteral("mins"), QStringLiteral("min")}));
    EXPECT_EQ(hourWordsLongestFirst().first().size(), 7);
    EXPECT_EQ(hourWordsLongestFirst().last(), QStringLiteral("hr"));
    // Every code of the engine's own symbol table is one ICU knows.
    for (const QString &code : currencySymbolIdentities())
        EXPECT_TRUE(isoCurrencyCodes().contains(code.toLower())) << code.toStdString();
}

TEST(SmartCalcLexicon, LanguagesShareOneLexiconPerLanguage)
{
    // Compares the returned handles and not their contents: both German-speaking regions must get
    // the same lexicon object.
    EXPECT_EQ(lexicon(QLocale(QStringLiteral("de_CH"))), lexicon(QLocale(QStringLiteral("de_DE"))));
    EXPECT_EQ(languageCode(QLocale::c()), QStringLiteral("en"));
    const auto german = lexicon(QLocale(QStringLiteral("de_DE")));
    // Keys are stored in normalized form, so a word with special letters must go through normalize
    // before it is looked up.
    EXPECT_EQ(german->numbers.value(normalize(u"dreißig")), 30);
    EXPECT_EQ(german->numbers.value(QStringLiteral("twenty")), 20); // English stays
    // Collapsed keywords have their hyphens and spaces removed, which lets one entry stand for
    // "sous-total" however it is joined.
    EXPECT_TRUE(lexicon(QLocale(QStringLiteral("fr_FR")))->collapsedTotalKeywords.contains(QStringLiteral("soustotal")));
    EXPECT_FALSE(lexicon(QLocale::c())->operators.contains(QStringLiteral("mal")));
}

TEST(SmartCalcLexicon, WordOperatorsAndFollowers)
{
    // An amount of nullopt means the text must not evaluate. A hyphen joins a tens word and a
    // unit, so twenty-five is 25, but five-six and twenty-ten are refused; with spaces it
    // subtracts, and twenty - 5 gives 15.
    const struct
    {
        const char *locale;
        const char *text;
        std::optional<double> amount;
    } cases[] = {
        {"fr_FR", "10 divisé par 2", 5}, {"fr_FR", "10 sur 2", 5},     {"fr_FR", "vingt-cinq", 25},
        {"es_ES", "3 por 4", 12},       {"es_ES", "12 dividido por 4", 3},
        {"de_DE", "12 geteilt durch 4", 3}, {"de_DE", "12 durch 4", 3},
        {"en_US", "10 divisé par 2", std::nullopt}, {"en_US", "twenty-five", 25},
        {"en_US", "five-six", std::nullopt}, {"en_US", "twenty-ten", std::nullopt},
        {"en_US", "twenty - 5", 15},     {"de_DE", "wurzel(16)", 4},   {"de_DE", "summe(1; 2)", 3},
        {"en_US", "wurzel(16)", std::nullopt},
    };
    for (const auto &c : cases) {
        // Pinned inside the loop so that each case is evaluated under its own language.
        const PinnedLocale locale(c.locale);
        const auto value = evaluated(QString::fromUtf8(c.text));
        EXPECT_EQ(value ? std::optional(value->amount) : std::nullopt, c.amount)
            << c.locale << " " << c.text;
    }
}

TEST(SmartCalcLexicon, TotalLinesAndPreviousResults)
{
    {
        const PinnedLocale locale("en_US");
        // Case, the hyphen and a trailing equals sign are ignored, but the whole line must be a
        // total keyword: "Totals" and "total:" do not pass.
        EXPECT_TRUE(isTotalLine(QStringLiteral("Grand-Total = ")));
        EXPECT_TRUE(isTotalLine(QStringLiteral("total time")));
        EXPECT_FALSE(isTotalLine(QStringLiteral("Totals")));
        EXPECT_FALSE(isTotalLine(QStringLiteral("total:")));
        const QLocale english;
        // The word result has a value only after an earlier one exists, here 7, and a name the
        // note defines itself takes precedence, which gives 2.
        EXPECT_EQ(lookupValue(QStringLiteral("result"), {}, english), std::nullopt);
        const Environment previous{{previousResultKey(), Value{7}}};
        EXPECT_EQ(lookupValue(QStringLiteral("result"), previous, english)->amount, 7);
        Environment defined = previous;
        defined.insert(QStringLiteral("result"), Value{2});
        EXPECT_EQ(lookupValue(QStringLiteral("result"), defined, english)->amount, 2);
    }
    // The English pin sits in the inner block above, so the two pins are never alive together.
    const PinnedLocale locale("fr_FR");
    EXPECT_TRUE(isTotalLine(QStringLiteral("Sous-total ")));
    EXPECT_TRUE(isTotalLine(QStringLiteral("temps total")));
}
