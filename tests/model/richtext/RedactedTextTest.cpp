/*
 * Checks how blacked-out text is hidden in three ways: collapsed to a space in plain text, masked
 * character by character, and judged from stored bytes. The two helpers each build a
 * single-attribute set, and the tests append pieces with them so that neighbouring runs differ
 * only in what decides whether they count as hidden.
 */
#include "model/richtext/AttributedText.h"
#include "model/richtext/RedactedText.h"
#include "model/richtext/StoredRichText.h"

#include <gtest/gtest.h>

namespace {

TextAttributes blackout(qint64 value)
{
    TextAttributes attributes;
    attributes.set(TextAttribute::Blackout, value);
    return attributes;
}

TextAttributes background(const Rgb &colour)
{
    TextAttributes attributes;
    attributes.set(TextAttribute::BackgroundColor, colour);
    return attributes;
}

TEST(RedactedText, TouchingRunsMergeIntoOneSpace)
{
    AttributedText text;
    // The values 1 and 2 differ so that the touching pieces stay two runs, yet "abcd" as a whole
    // must give one space, not two.
    text.append(u"ab", blackout(1));
    text.append(u"cd", blackout(2));
    text.append(u"ef", {});
    ASSERT_EQ(text.runs().size(), 3);
    EXPECT_EQ(RedactedText::plainText(text), " ef");
}

TEST(RedactedText, BlackBackgroundsCountAndOtherBackgroundsDoNot)
{
    AttributedText text;
    // Nearly black at alpha 0.9 is hidden, while grey, or black at alpha 0.4, stays readable.
    text.append(u"secret", background({0.01, 0.01, 0.01, 0.9}));
    text.append(u" shown ", background({0.5, 0.5, 0.5, 1}));
    text.append(u"faint", background({0, 0, 0, 0.4}));
    text.append(u" end", blackout(1));
    EXPECT_EQ(RedactedText::plainText(text), "  shown faint ");
}

TEST(RedactedText, MaskingKeepsTheLengthAndTheRuns)
{
    TextAttributes bold;
    bold.set(TextAttribute::FontWeight, qint64(700));
    AttributedText text;
    text.append(u"pin ", bold);
    text.append(u"12", blackout(1));
    text.append(u"34", background({0, 0, 0, 1}));
    text.append(u" ok", {});
    const AttributedText masked = RedactedText::maskedRedactedText(text, u"█");
    EXPECT_EQ(masked.text(), QString::fromUtf8("pin ████ ok"));
    EXPECT_EQ(masked.runs(), text.runs()) << "each masked piece keeps its attributes";

    AttributedText clear(u"nothing hidden");
    EXPECT_EQ(RedactedText::maskedRedactedText(clear, u"█"), clear);
    EXPECT_EQ(RedactedText::maskedRedactedText(AttributedText(), u"█"), AttributedText());
}

TEST(RedactedText, BodyOverrideForStoredBytes)
{
    AttributedText redacted;
    redacted.append(u"pin ", {});
    redacted.append(u"1234", blackout(1));
    AttributedText plain(u"nothing hidden");

    // No override (nullopt) differs from an empty override: the first leaves the body alone, the
    // second blanks it. Hidden "1234" becomes one space after "pin ".
    EXPECT_EQ(RedactedText::bodyOverride(std::nullopt), std::nullopt);
    EXPECT_EQ(RedactedText::bodyOverride(QByteArray("rtfd not a package")), QString())
        << "undecodable rich text shows nothing";
    EXPECT_EQ(RedactedText::bodyOverride(StoredRichText::richTextDataV2(plain)), std::nullopt);
    EXPECT_EQ(RedactedText::bodyOverride(StoredRichText::richTextDataV2(redacted)), "pin  ");
    EXPECT_EQ(RedactedText::bodyOverride(QByteArray("{\\rtf1\\ansi plain}")), std::nullopt)
        << "bytes starting with {\\ are read as RTF";
}

} // namespace
