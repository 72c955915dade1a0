/*
 * Pins the text rules that calculation lines depend on: folding names to one spelling, taking off
 * list markers, accepting labels, ordering definitions and matching words. Folding comes in a
 * short path for ASCII and a full Unicode path, which have to agree. The remaining checks fix
 * where a rule stops, such as a minus sign that is no list marker or a word that goes on too long.
 */
#include "model/smartcalc/CalcCharacters.h"
#include "model/smartcalc/CalcText.h"

#include <gtest/gtest.h>

using namespace SmartCalc;

namespace {

DefinitionEntry entry(const char *name)
{
    // Both strings get the same name and the other values are fixed, so two entries differ by
    // their name alone.
    return {QString::fromUtf8(name), QString::fromUtf8(name), Value{1}, 0, 1};
}

} // namespace

// Names that look alike have to end up as one string, or a definition would not be found by its
// use. Runs of whitespace shrink to one space and vanish at the ends, so " Grand \t  Total\n"
// becomes "grand total".
TEST(SmartCalcText, NormalizeFoldsCaseWidthSpacesAndTypographicMarks)
{
    EXPECT_EQ(normalize(u""), QString());
    EXPECT_EQ(normalize(u"   "), QString());
    EXPECT_EQ(normalize(u"ＴＯＴＡＬ"), QStringLiteral("total"));
    EXPECT_EQ(normalize(u"Grand\u00A0Total"), QStringLiteral("grand total"));
    EXPECT_EQ(normalize(u" Grand \t  Total\n"), QStringLiteral("grand total"));
    EXPECT_EQ(normalize(u"Grand\u2013Total"), QStringLiteral("grand-total"));
    EXPECT_EQ(normalize(u"Mom\u2019s"), QStringLiteral("mom's"));
    EXPECT_EQ(normalize(u"Café"), QStringLiteral("café"));
    EXPECT_EQ(normalize(u"Cafe\u0301"), QStringLiteral("café")); // composed
    EXPECT_EQ(normalize(u"½"), QStringLiteral("½"));               // not a width form
}

// Walks all 128 ASCII units and takes the answers of QChar as the reference, so the short path
// cannot drift from the Unicode tables.
TEST(SmartCalcText, AsciiShortcutsAnswerAsTheUnicodeTables)
{
    for (char16_t unit = 0; unit < 0x80; ++unit) {
        const QChar c(unit);
        const Character character{0, 1, unit, true};
        EXPECT_EQ(isLetter(character), c.isLetter()) << int(unit);
        EXPECT_EQ(isNumeric(character), c.isNumber()) << int(unit);
        // A text with a character past ASCII takes the full Unicode path.
        const QString text = QStringLiteral("A") + c + QStringLiteral("b");
        // The leading é forces the full path and stays one unit when folded, so mid(1) removes
        // exactly that unit and leaves the part to compare. The letters around the tested unit
        // keep whitespace inside the text, where it is folded rather than trimmed.
        EXPECT_EQ(normalize(text), normalize(QString(u"\u00E9" + text)).mid(1)) << int(unit);
    }
}

// A hyphen counts as a marker only with a space after it. Without that rule "-5 + 3" would lose
// its sign and give 8 instead of -2.
TEST(SmartCalcText, StripListPrefixTakesOffMarkersOnly)
{
    EXPECT_EQ(stripListPrefix(QStringLiteral("   - x")), QStringLiteral("x"));
    EXPECT_EQ(stripListPrefix(QStringLiteral("* milk = 3")), QStringLiteral("milk = 3"));
    EXPECT_EQ(stripListPrefix(QStringLiteral("-x")), QStringLiteral("-x"));
    EXPECT_EQ(stripListPrefix(QStringLiteral("- ")), QString());
    EXPECT_EQ(stripListPrefix(QStringLiteral("-5 + 3")), QStringLiteral("-5 + 3"));
    EXPECT_EQ(stripListPrefix(QStringLiteral("12. rent = 5")), QStringLiteral("rent = 5"));
    EXPECT_EQ(stripListPrefix(QStringLiteral("\u2610 milk = 3")), QStringLiteral("milk = 3"));
    EXPECT_EQ(stripListPrefix(QStringLiteral("\u2022 milk = 3")), QStringLiteral("milk = 3"));
    EXPECT_EQ(stripListPrefix(QStringLiteral("rent = 5")), QStringLiteral("rent = 5"));
}

// Apostrophes, hyphens, slashes, full stops and emoji may stand in a label, but it may not start
// with a digit or end in a hyphen.
TEST(SmartCalcText, ValidLabels)
{
    const struct
    {
        const char *text;
        bool valid;
    } cases[] = {
        {"Mom's share", true}, {"students' fees", true}, {"item-2", true},   {"Dr. Smith", true},
        {"a/b", true},         {"Rent & bills", true},   {"🏠 rent", true},  {"_tmp", true},
        {"x2", true},          {"2024", false},          {"rent!", false},   {"coffee (large)", false},
        {"x-", false},         {"2x", false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(isValidLabel(QString::fromUtf8(c.text)), c.valid) << c.text;
    // The longest label is 256 units; one more is refused.
    EXPECT_FALSE(isValidLabel(QString(257, u'a')));
    EXPECT_TRUE(isValidLabel(QString(256, u'a')));
}

// With a reference list, the entry further down the list comes first. Without one the names
// decide, and "a" goes before "b". An entry does not come before itself, which a sort needs from
// its comparison.
TEST(SmartCalcText, DefinitionOrderPutsLaterDefinitionsFirst)
{
    const Definitions reference{entry("a"), entry("b"), entry("c")};
    EXPECT_TRUE(definitionOrder(entry("c"), entry("a"), reference));
    EXPECT_FALSE(definitionOrder(entry("a"), entry("c"), reference));
    EXPECT_TRUE(definitionOrder(entry("a"), entry("b"), {}));
    EXPECT_FALSE(definitionOrder(entry("a"), entry("a"), {}));
}

// The result is the index just past the word, 5 for "hours". "hourly" begins with both "hour" and
// "h", but a letter follows each of them, so neither counts. Case is ignored, as the last text
// shows.
TEST(SmartCalcText, WordMatchEndNeedsAWordEnd)
{
    const QStringList words{QStringLiteral("hours"), QStringLiteral("hour"), QStringLiteral("h")};
    const CharacterArray later(QStringLiteral("hours later"));
    EXPECT_EQ(wordMatchEnd(words, later, 0, later.size()), 5);
    const CharacterArray hourly(QStringLiteral("hourly"));
    EXPECT_EQ(wordMatchEnd(words, hourly, 0, hourly.size()), std::nullopt);
    const CharacterArray upper(QStringLiteral("Hours"));
    EXPECT_EQ(wordMatchEnd(words, upper, 0, upper.size()), 5);
}
