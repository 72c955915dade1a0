/*
 * Checks how card text survives being stored as RTF bytes and read back. Encoding turns a preview
 * font scale into a point size, so decoded sizes are compared with a 13.5 point body. RTF written
 * without the encoder passes through the same decoder and is fitted to the same range of sizes.
 * Either direction can yield nothing: encoding for empty text, decoding for bytes that are not
 * RTF.
 */
#include "model/previews/StoredPreviewRtf.h"
#include "model/richtext/AttributedText.h"
#include "model/richtext/rtf/RtfWriter.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TextAttributes atSize(double points)
{
    TextAttributes attributes;
    attributes.set(TextAttribute::FontSize, points);
    return attributes;
}

// The position must fall in a run that carries a font size, because value() needs one to be
// present.
double decodedSize(const AttributedText &text, qsizetype at)
{
    return text.attributesAt(at).get<double>(TextAttribute::FontSize).value();
}

// RTF as another program would have written it: sizes only.
QByteArray foreignRtf(const QList<double> &sizes)
{
    AttributedText text;
    for (double size : sizes)
        text.append(u"ab"_s, atSize(size));
    return RtfWriter::write(text);
}

} // namespace

TEST(StoredPreviewRtf, ScaledRunsRoundTripAndCarryTheMarker)
{
    TextAttributes big;
    big.set(TextAttribute::PreviewFontScale, 1.9);
    big.set(TextAttribute::FontWeight, qint64(700));
    big.set(TextAttribute::Italic, true);
    AttributedText text(u"Big"_s, big);
    text.append(u" body"_s, {});

    const auto rtf = StoredPreviewRtf::encode(text, false);
    ASSERT_TRUE(rtf);
    EXPECT_TRUE(StoredPreviewRtf::isCurrent(*rtf));
    EXPECT_FALSE(StoredPreviewRtf::isPlain(*rtf));
    const auto decoded = StoredPreviewRtf::decode(*rtf);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->text(), u"Big body"_s);
    // The scale comes back as points: 13.5 * 1.9 = 25.65.
    EXPECT_DOUBLE_EQ(decodedSize(*decoded, 0), 25.65);
    EXPECT_EQ(decoded->attributesAt(0).get<qint64>(TextAttribute::FontWeight), 700);
    EXPECT_EQ(decoded->attributesAt(0).get<bool>(TextAttribute::Italic), true);
    // Index 4 is the "b" of "body", past the three scaled letters and the space, so it reads the
    // unscaled size.
    EXPECT_DOUBLE_EQ(decodedSize(*decoded, 4), 13.5);
}

TEST(StoredPreviewRtf, PlainAndEmptyTexts)
{
    const auto plain = StoredPreviewRtf::encode(AttributedText(u"Body"_s), true);
    ASSERT_TRUE(plain);
    EXPECT_TRUE(StoredPreviewRtf::isCurrent(*plain));
    EXPECT_TRUE(StoredPreviewRtf::isPlain(*plain));
    // Empty text yields no value rather than an RTF document with nothing in it.
    EXPECT_FALSE(StoredPreviewRtf::encode(AttributedText(), true));
    EXPECT_FALSE(StoredPreviewRtf::decode("not rtf at all"));
}

TEST(StoredPreviewRtf, ForeignSizesDecodeWithinTheScaleRange)
{
    struct Case
    {
        QList<double> sizes;
        QList<double> decoded;
    };
    // One shared foreign size means an unscaled preview; mixed sizes are kept within range.
    for (const Case &c : {Case{{12, 12}, {13.5, 13.5}}, Case{{12, 24}, {12, 24}},
                          Case{{6, 40}, {10.125, 25.65}}}) {
        // The limits are 0.75 and 1.9 times 13.5, so 6 rises to 10.125 and 40 drops to 25.65,
        // while 12 and 24 lie between them and stay.
        const auto decoded = StoredPreviewRtf::decode(foreignRtf(c.sizes));
        ASSERT_TRUE(decoded);
        // foreignRtf writes two letters per size, so run i starts at i * 2.
        for (qsizetype i = 0; i < c.decoded.size(); ++i)
            EXPECT_DOUBLE_EQ(decodedSize(*decoded, i * 2), c.decoded[i]) << c.sizes[i];
    }
}

TEST(StoredPreviewRtf, LinksLoseTheirColour)
{
    TextAttributes link;
    link.set(TextAttribute::Link, u"https://example.com"_s);
    // The colour is set explicitly, so its absence after decoding shows that the round trip
    // dropped it while keeping the address.
    link.set(TextAttribute::ForegroundColor, Rgb{0, 0, 1, 1});
    const auto decoded =
        StoredPreviewRtf::decode(*StoredPreviewRtf::encode(AttributedText(u"go"_s, link), false));
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->attributesAt(0).get<QString>(TextAttribute::Link), u"https://example.com"_s);
    EXPECT_FALSE(decoded->attributesAt(0).contains(TextAttribute::ForegroundColor));
}
