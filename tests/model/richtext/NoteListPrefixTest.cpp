#include "model/richtext/NoteListPrefix.h"

#include <gtest/gtest.h>

using namespace NoteListPrefix;

namespace {

QString u16(const char16_t *text)
{
    return QString::fromUtf16(text);
}

} // namespace

TEST(NoteListPrefixTest, ParsesRows)
{
    const struct
    {
        const char16_t *line;
        std::optional<Row> row;
    } cases[] = {
        {u"", std::nullopt},
        {u"plain words", std::nullopt},
        {u" \u2022 spaced", std::nullopt},
        {u"\t\t\u2022 word", Row{2, RowKind::bullet(), u16(u"\u2022 "), u16(u"word"), {}, {}}},
        {u"\u2022", Row{0, RowKind::bullet(), u16(u"\u2022"), QString(), {}, {}}},
        {u"\u2022word", Row{0, RowKind::bullet(), u16(u"\u2022"), u16(u"word"), {}, {}}},
        {u"\u2022\u2022 x", std::nullopt},
        {u"\u25C9\u00A0word",
         Row{0, RowKind::checklist(true), u16(u"\u25C9\u00A0"), u16(u"word"), {}, {}}},
        {u"\u2610 ", Row{0, RowKind::checklist(false), u16(u"\u2610 "), QString(), {}, {}}},
        {u"\u2611x", std::nullopt},
        {u"\u25EF", std::nullopt},
        {u"7. ", Row{0, RowKind::numbered(), u16(u"7. "), QString(), 7, U'0'}},
        {u"007.\u00A0seven",
         Row{0, RowKind::numbered(), u16(u"007.\u00A0"), u16(u"seven"), 7, U'0'}},
        {u"7.", std::nullopt},
        {u"123", std::nullopt},
        {u"7.x", std::nullopt},
        {u"7) x", std::nullopt},
        {u"\u0661\u0662. x",
         Row{0, RowKind::numbered(), u16(u"\u0661\u0662. "), u16(u"x"), 12, 0x0660}},
        {u"1\u0662. x", std::nullopt},
        {u"99999999999999999999. x", std::nullopt},
    };
    for (const auto &c : cases)
        EXPECT_EQ(parseRow(u16(c.line)), c.row) << u16(c.line).toStdString();
}

TEST(NoteListPrefixTest, MarkerTablesAndNumberText)
{
    ASSERT_EQ(markers().size(), 10);
    EXPECT_EQ(markers().first(), u16(u"\u25EF\u00A0"));
    EXPECT_EQ(markers().last(), u16(u"\u2022 "));
    EXPECT_TRUE(isMarkerCharacter(QChar(0x2611)));
    EXPECT_FALSE(isMarkerCharacter(QLatin1Char('-')));

    EXPECT_EQ(numberText(7), QStringLiteral("7"));
    EXPECT_EQ(numberText(12, 0x0660), u16(u"\u0661\u0662"));
    EXPECT_EQ(numberText(3, 0x1D7CE),
              QString::fromUcs4(U"\U0001D7D1", 1)); // mathematical bold digits
    EXPECT_EQ(numberText(19, 0x10FFF8), QStringLiteral("19"));
}

TEST(NoteListPrefixTest, StripsPrefixesForTitles)
{
    EXPECT_EQ(strippingPrefix(u16(u"\t3. word")), QStringLiteral("3. word"));
    EXPECT_EQ(strippingPrefix(u16(u"\t\u2610 word")), QStringLiteral("word"));
    EXPECT_EQ(strippingPrefix(u16(u"3. word")), QStringLiteral("3. word"));
    EXPECT_EQ(strippingPrefix(u16(u"\u2610word")), QStringLiteral("word"));
}

TEST(NoteListPrefixTest, LastNonBlankLine)
{
    EXPECT_EQ(lastNonBlankLine(u16(u"first\n words \n  \u00A0\t\n")), QStringLiteral(" words "));
    EXPECT_EQ(lastNonBlankLine(QStringLiteral(" \n\t\n")), std::nullopt);
}

TEST(NoteListPrefixTest, ContinuesLists)
{
    const QString text = u16(u"alpha\n- beta\n\n\u2610 task");
    EXPECT_EQ(continuingList(u16(u"\t3. word"), text),
              u16(u"\t4. alpha\n\t5. beta\n\n\u2610 task"));
    EXPECT_EQ(continuingList(u16(u"\u25C9 done"), text),
              u16(u"\u25EF\u00A0alpha\n\u25EF\u00A0beta\n\n\u2610 task"));
    EXPECT_EQ(continuingList(u16(u"\u2022 x"), QStringLiteral("* star")), u16(u"\u2022\u00A0star"));
    EXPECT_EQ(continuingList(u16(u"1234. long"), text), std::nullopt);
    EXPECT_EQ(continuingList(QStringLiteral("plain"), text), std::nullopt);
    EXPECT_EQ(continuingList(u16(u"\u0661. x"), QStringLiteral("y")), u16(u"\u0662. y"));
}
