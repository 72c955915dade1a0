#include "model/richtext/AttributedText.h"

#include <cmath>
#include <type_traits>
#include <gtest/gtest.h>

namespace {

TextAttributes with(TextAttribute key, AttributeValue value)
{
    TextAttributes attributes;
    attributes.set(key, std::move(value));
    return attributes;
}

// Runs must cover the text exactly, none empty, no two neighbours equal.
void expectWellFormed(const AttributedText &text)
{
    qsizetype next = 0;
    for (qsizetype i = 0; i < text.runs().size(); ++i) {
        const AttributeRun &run = text.runs()[i];
        EXPECT_EQ(run.location, next);
        EXPECT_GT(run.length, 0);
        if (i > 0) {
            EXPECT_NE(text.runs()[i - 1].attributes, run.attributes);
        }
        next = run.end();
    }
    EXPECT_EQ(next, text.length());
    for (const PlacedAttachment &placed : text.attachments())
        EXPECT_EQ(text.text().at(placed.position), AttributedText::attachmentCharacter);
}

TEST(TextAttributeRegistry, NamesTypesAndSlotsAreConsistent)
{
    for (const AttributeSpec &spec : TextAttributeRegistry::all()) {
        EXPECT_EQ(TextAttributeRegistry::byName(QString(spec.name)), spec.key) << spec.name.data();
        EXPECT_EQ(TextAttributeRegistry::byRtfWord(spec.rtfWord), spec.key) << spec.name.data();
        EXPECT_LT(spec.userPropertySlot, TextAttributeRegistry::userPropertySlotCount);
        EXPECT_LE(spec.rtfWord.size(), 32) << "RTF control words are at most 32 letters";
    }
    const auto &keyword = TextAttributeRegistry::spec(TextAttribute::Keyword);
    EXPECT_EQ(keyword.name, QLatin1StringView("mirvoKeyword"));
    EXPECT_TRUE(keyword.has(StrippedFromTyping));
    EXPECT_TRUE(TextAttributeRegistry::spec(TextAttribute::TallyId).has(InlineObjectId));
    EXPECT_TRUE(TextAttributeRegistry::spec(TextAttribute::LiveCalc).has(StrippedWhenLeaving));
    EXPECT_FALSE(TextAttributeRegistry::spec(TextAttribute::PreviewFontScale).has(Stored));
    EXPECT_EQ(TextAttributeRegistry::byName(u"mirvo.cleanLinks.originalDisplay"),
              TextAttribute::CleanLinksOriginalDisplay);
    EXPECT_FALSE(TextAttributeRegistry::byName(u"mirvoUnknown"));
}

TEST(TextAttributes, RefusesValuesOfTheWrongTypeOrNotFinite)
{
    TextAttributes attributes;
    EXPECT_FALSE(attributes.set(TextAttribute::HeadingLevel, QStringLiteral("2")));
    EXPECT_FALSE(attributes.set(TextAttribute::FontSize, std::nan("")));
    EXPECT_FALSE(attributes.set(TextAttribute::ForegroundColor, Rgb{INFINITY, 0, 0, 1}));
    EXPECT_TRUE(attributes.isEmpty());
    EXPECT_TRUE(attributes.set(TextAttribute::HeadingLevel, qint64(2)));
    EXPECT_TRUE(attributes.set(TextAttribute::Blackout, qint64(1)));
    EXPECT_EQ(attributes.get<qint64>(TextAttribute::HeadingLevel), 2);
    // Kept in registry order whatever the order of setting.
    EXPECT_EQ(attributes.entries().first().key, TextAttribute::HeadingLevel);
}

TEST(AttributedText, AppendMergesEqualNeighbours)
{
    AttributedText text;
    const TextAttributes bold = with(TextAttribute::FontWeight, qint64(700));
    text.append(u"ab", bold);
    text.append(u"cd", bold);
    text.append(u"ef", {});
    ASSERT_EQ(text.runs().size(), 2);
    EXPECT_EQ(text.runs()[0], (AttributeRun{0, 4, bold}));
    expectWellFormed(text);
}

TEST(AttributedText, SettingAndRemovingSplitsAndMergesRuns)
{
    AttributedText text(u"hello world");
    ASSERT_TRUE(text.setAttribute(TextAttribute::Italic, true, 2, 5));
    ASSERT_EQ(text.runs().size(), 3);
    EXPECT_EQ(text.runs()[1].location, 2);
    EXPECT_EQ(text.runs()[1].length, 5);
    expectWellFormed(text);

    ASSERT_TRUE(text.removeAttribute(TextAttribute::Italic, 0, text.length()));
    EXPECT_EQ(text, AttributedText(u"hello world"));

    // Invalid ranges change nothing, even ones whose end overflows.
    EXPECT_FALSE(text.setAttribute(TextAttribute::Italic, true, 5, 7));
    EXPECT_FALSE(
        text.setAttribute(TextAttribute::Italic, true, 1, std::numeric_limits<qsizetype>::max()));
    EXPECT_FALSE(text.setAttribute(TextAttribute::Italic, true, -1, 1));
    EXPECT_EQ(text.runs().size(), 1);
}

TEST(AttributedText, ValueRunsJoinNeighboursWithEqualValues)
{
    AttributedText text(u"abcdef");
    text.setAttribute(TextAttribute::Keyword, QStringLiteral("K"), 0, 4);
    text.setAttribute(TextAttribute::Italic, true, 1, 2); // splits the keyword's runs
    text.setAttribute(TextAttribute::Keyword, QStringLiteral("L"), 4, 1);
    const QList<ValueRun> runs = text.valueRuns(TextAttribute::Keyword);
    ASSERT_EQ(runs.size(), 2);
    EXPECT_EQ(runs[0], (ValueRun{0, 4, QStringLiteral("K")}));
    EXPECT_EQ(runs[1], (ValueRun{4, 1, QStringLiteral("L")}));
}

TEST(AttributedText, ReplaceAndMidKeepAttachmentsAtTheirCharacters)
{
    AttributedText text(u"ab");
    TextAttachment image{AttachmentKind::Image, QStringLiteral("a.png"), QByteArray("png"),
                         Rect(0, 0, 10, 20)};
    text.appendAttachment(image, {});
    text.append(u"cd", with(TextAttribute::Italic, true));

    ASSERT_TRUE(text.replace(0, 1, AttributedText(u"XYZ")));
    EXPECT_EQ(text.text(), QStringLiteral(u"XYZb\uFFFCcd"));
    ASSERT_NE(text.attachmentAt(4), nullptr);
    EXPECT_EQ(*text.attachmentAt(4), image);
    expectWellFormed(text);

    const AttributedText tail = text.mid(4, 2);
    EXPECT_EQ(tail.attachments(), (QList<PlacedAttachment>{{0, image}}));
    expectWellFormed(tail);

    EXPECT_FALSE(text.setAttachment(0, image)); // not a U+FFFC
    text.removeAttachment(4);
    EXPECT_EQ(text.attachmentAt(4), nullptr);
}

TEST(AttributedText, FixingParagraphsTakesEachParagraphsFirstCharacter)
{
    AttributedText text(u"one\ntwo\nthree");
    text.setAttribute(TextAttribute::Alignment, TextAlignment::Center, 1, 6); // "ne\ntwo"
    text.setAttribute(TextAttribute::Italic, true, 0, 2);
    const AttributedText fixed = text.withParagraphAttributesFixed();

    EXPECT_FALSE(fixed.attributesAt(0).contains(TextAttribute::Alignment));
    EXPECT_FALSE(fixed.attributesAt(3).contains(TextAttribute::Alignment));
    for (qsizetype i = 4; i < 8; ++i)
        EXPECT_EQ(fixed.attributesAt(i).get<TextAlignment>(TextAttribute::Alignment),
                  TextAlignment::Center);
    EXPECT_FALSE(fixed.attributesAt(8).contains(TextAttribute::Alignment));
    EXPECT_EQ(fixed.attributesAt(1).get<bool>(TextAttribute::Italic), true);
    expectWellFormed(fixed);
    EXPECT_EQ(fixed.withParagraphAttributesFixed(), fixed);
}

// A loop over the runs of a text made in its header reads a list that lives to the loop's end.
TEST(AttributedText, ATemporaryHandsOverItsPartsByValue)
{
    static_assert(std::is_same_v<decltype(AttributedText().runs()), QList<AttributeRun>>);
    static_assert(std::is_same_v<decltype(AttributedText().text()), QString>);
    static_assert(std::is_same_v<decltype(AttributedText().attachments()), QList<PlacedAttachment>>);
    const auto made = [] {
        AttributedText text(u"ab");
        text.append(u"cd", with(TextAttribute::Italic, true));
        return text;
    };
    QList<qsizetype> lengths;
    for (const AttributeRun &run : made().runs())
        lengths.append(run.length);
    EXPECT_EQ(lengths, (QList<qsizetype>{2, 2}));
    EXPECT_EQ(made().text(), QStringLiteral("abcd"));
}

} // namespace
