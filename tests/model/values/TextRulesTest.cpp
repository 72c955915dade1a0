/*
 * Pins down the character rules for note text: canonical equality, trimming, counting and cutting
 * by grapheme cluster, stripping list markers, and telling control, whitespace and non-ASCII
 * characters apart. The longer tests walk tables of inputs with expected results and print the
 * text that failed. Many characters are written as escapes because they are invisible or look like
 * others.
 */
#include "model/richtext/NoteListPrefix.h"
#include "model/values/text/TextCharacters.h"
#include "model/values/text/TextEquality.h"

#include <gtest/gtest.h>

TEST(TextEqualityTest, CanonicalEquivalence)
{
    // The first form has 4 UTF-16 units and the second 5, so comparing unit by unit would call
    // them different.
    const QString precomposed = QStringLiteral("caf\u00E9");
    const QString decomposed = QStringLiteral("cafe\u0301");
    EXPECT_TRUE(textEquals(precomposed, decomposed));
    EXPECT_TRUE(textEquals(QStringLiteral("\u00C5"), QStringLiteral("\u212B"))); // Angstrom sign
    EXPECT_FALSE(textEquals(QStringLiteral("cafe"), precomposed));
    EXPECT_FALSE(textEquals(QStringLiteral("a"), QStringLiteral("A")));
    // A missing text and a present but null one differ: presence counts before content does.
    EXPECT_FALSE(textEquals(std::optional<QString>(), std::optional<QString>(QString())));
    EXPECT_TRUE(textEquals(std::optional<QString>(precomposed), std::optional(decomposed)));
}

TEST(TextCharactersTest, TrimmingClasses)
{
    // Line breaks and blanks are mixed at both ends, with U+0085 and the ideographic space U+3000
    // among them, and all of them have to go.
    const QString text = QStringLiteral("\u2028\t\u00A0 word \u3000\r\n\u0085");
    EXPECT_EQ(TextCharacters::trimmedWhitespaceAndNewlines(text), QStringLiteral("word"));
    // Whitespace alone leaves the line breaks in place.
    EXPECT_EQ(TextCharacters::trimmedWhitespace(QStringLiteral(" \tword\n ")),
              QStringLiteral("word\n"));
    EXPECT_TRUE(TextCharacters::isBlank(QStringLiteral(" \n\t\u2029")));
    // U+FFFC, the object replacement character, counts as content, so a text with an embedded
    // object is not blank.
    EXPECT_FALSE(TextCharacters::isBlank(QStringLiteral(" \uFFFC ")));
}

TEST(TextCharactersTest, GraphemeClustersStayWhole)
{
    // Three emoji held together by two zero-width joiners form one cluster of 8 UTF-16 units.
    const QString family = QStringLiteral("\U0001F468\u200D\U0001F469\u200D\U0001F467");
    const QString flag = QStringLiteral("\U0001F1EB\U0001F1F7");
    const QString text = family + flag + QStringLiteral("e\u0301x");
    // The 15 UTF-16 units make 4 clusters: the family (8), the flag (4), the accented e (2) and x
    // (1).
    EXPECT_EQ(TextCharacters::graphemeCount(text), 4);
    EXPECT_EQ(TextCharacters::leadingGraphemes(text, 1), family);
    EXPECT_EQ(TextCharacters::leadingGraphemes(text, 3), family + flag + QStringLiteral("e\u0301"));
    // Asking for more clusters than there are gives the whole text.
    EXPECT_EQ(TextCharacters::leadingGraphemes(text, 10), text);
    EXPECT_EQ(TextCharacters::graphemeCount(QStringLiteral("\r\n")), 1);
    // A plain Latin head is cut directly; a mark just past the cut still joins its letter.
    EXPECT_EQ(TextCharacters::leadingGraphemes(QStringLiteral("abcdef"), 3), QStringLiteral("abc"));
    EXPECT_EQ(TextCharacters::leadingGraphemes(QStringLiteral("abce\u0301x"), 4),
              QStringLiteral("abce\u0301"));
    // CR LF is a single cluster, so three clusters cover four units here: a, b and the pair.
    EXPECT_EQ(TextCharacters::leadingGraphemes(QStringLiteral("ab\r\ncd"), 3),
              QStringLiteral("ab\r\n"));
}

TEST(NoteListPrefixTest, StrippingPrefix)
{
    // An unindented marker goes together with one space or no-break space after it. Leading tabs
    // go with the marker of a nested row, and go alone before a numbered one. Tabs before plain
    // text and spaces before a marker leave the line as it is.
    const struct
    {
        const char16_t *line;
        const char16_t *stripped;
    } cases[] = {
        {u"\u2610 buy milk", u"buy milk"},
        {u"\u2611\u00A0done", u"done"},
        {u"\u2022 item", u"item"},
        {u"\u2022item", u"item"},
        {u"\u2022", u""},
        {u"\u2022\u2022x", u"\u2022x"}, // unindented: only the first marker goes
        {u"\u25EFx", u"x"},             // no space: the character alone goes
        {u"\t\t\u25C9 nested", u"nested"},
        {u"\t\u2022\u2022x", u"\t\u2022\u2022x"}, // indented, but no row
        {u"\t3. third", u"3. third"},             // numbered rows keep their number
        {u"3. third", u"3. third"},
        {u"\tplain", u"\tplain"},
        {u"  \u2610 spaced", u"  \u2610 spaced"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(NoteListPrefix::strippingPrefix(QString::fromUtf16(c.line)),
                  QString::fromUtf16(c.stripped))
            << QString::fromUtf16(c.line).toStdString();
}

TEST(TextCharactersTest, NonASCIIAlphanumerics)
{
    // True means that some character is not an ASCII letter or digit, so the dot in "tar.gz" and
    // the space in "a b" count just as é does. Empty text gives false.
    const struct
    {
        QString text;
        bool expected;
    } cases[] = {
        {QString(), false},
        {QStringLiteral("png"), false},
        {QStringLiteral("Mp4"), false},
        {QStringLiteral("tar.gz"), true},
        {QStringLiteral("a b"), true},
        {QStringLiteral("caf\u00E9"), true},
        {QStringLiteral("\U0001F600"), true},
    };
    for (const auto &c : cases)
        EXPECT_EQ(TextCharacters::containsNonASCIIAlphanumeric(c.text), c.expected)
            << c.text.toStdString();
}

TEST(TextCharactersTest, ControlAndWhitespaceScalars)
{
    // Whatever counts as control also sets the second flag, while spaces, U+2028 and U+2029 set
    // the second alone. Format characters such as the soft hyphen and the zero-width joiner count
    // as control, but the variation selector U+FE0F and combining marks do not.
    const struct
    {
        QString text;
        bool control;
        bool whitespaceOrControl;
    } cases[] = {
        {QString(), false, false},
        {QStringLiteral("a-b.9"), false, false},
        {QStringLiteral("a b"), false, true},
        {QStringLiteral("a\u00A0b"), false, true},
        {QStringLiteral("a\u3000b"), false, true},
        {QStringLiteral("a\u2028b"), false, true},
        {QStringLiteral("a\u2029b"), false, true},
        {QStringLiteral("a\tb"), true, true},
        {QStringLiteral("a\nb"), true, true},
        {QStringLiteral("a\u0085b"), true, true},
        {QString(QChar(0)) + u'a', true, true},
        {QStringLiteral("a\u007F"), true, true},
        {QStringLiteral("soft\u00ADhyphen"), true, true},
        {QStringLiteral("ab\uFEFF"), true, true},
        {QStringLiteral("\U0001F468\u200D\U0001F469"), true, true},
        {QStringLiteral("\u2764\uFE0F"), false, false},
        {QStringLiteral("e\u0301"), false, false},
        {QString(QChar(0xD800)) + u'a', false, false}, // an unpaired surrogate reads as U+FFFD
        // Outside the Basic Multilingual Plane: each pair is read as its own scalar.
        {QStringLiteral("tag󠀁"), true, true},       // language tag, a format character
        {QStringLiteral("𝅳beam"), true, true},      // musical format character
        {QStringLiteral("😀👍"), false, false}, // emoji
        {QStringLiteral("𠀀𪛖"), false, false}, // CJK extension B
        {QStringLiteral("𐌰𓀀"), false, false}, // Gothic, hieroglyphs
        {QStringLiteral("𝟎🄀"), false, false}, // mathematical digit, digit comma
    };
    for (const auto &c : cases) {
        EXPECT_EQ(TextCharacters::containsControlCharacters(c.text), c.control)
            << c.text.toStdString();
        EXPECT_EQ(TextCharacters::containsWhitespaceOrControlCharacters(c.text),
                  c.whitespaceOrControl)
            << c.text.toStdString();
    }
}

TEST(TextCharactersTest, NewlinesBecomeSpaces)
{
    EXPECT_EQ(TextCharacters::newlinesAsSpaces(u"a\nb"), QStringLiteral("a b"));
    // Neighbouring line breaks are not merged: two give two spaces.
    EXPECT_EQ(TextCharacters::newlinesAsSpaces(u"a\n\nb"), QStringLiteral("a  b"));
    // CR LF gives one space, not two, and the lone CR, U+2028, U+0085 and vertical tab give one
    // each.
    EXPECT_EQ(TextCharacters::newlinesAsSpaces(u"a\r\nb\rc\u2028d\u0085e\vf"),
              QStringLiteral("a b c d e f"));
    EXPECT_EQ(TextCharacters::newlinesAsSpaces(u" a "), QStringLiteral(" a "));
}
