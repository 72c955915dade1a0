/*
 * Checks the last steps that make preview text fit: cutting it by visible characters, moving an
 * index by such characters, and trimming, cutting and tinting an attributed text. Positions are
 * UTF-16 units while limits and moves count characters, so the samples mix in accents and an
 * emoji, where the two differ.
 */
#include "model/previews/NotePreviewPair.h"
#include "model/previews/PreviewFinishing.h"
#include "model/previews/PreviewGraphemes.h"
#include "model/richtext/AttributedText.h"
#include "model/values/Rgb.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// "e" and a combining acute: one character, two UTF-16 units.
const QString accented = QStringLiteral("e\u0301");

QString repeated(const QString &character, int count)
{
    QString text;
    for (int i = 0; i < count; ++i)
        text += character;
    return text;
}

} // namespace

TEST(PreviewGraphemes, LimitsCountCharactersNotUnits)
{
    // The cut text keeps 1800 characters, which are 3600 units, and the ellipsis comes on top of
    // the limit.
    const QString cut = PreviewGraphemes::truncated(repeated(accented, 2000), 1800);
    EXPECT_EQ(cut, repeated(accented, 1800) + QChar(0x2026));
    // A text of exactly the limit stays whole, one more is cut.
    EXPECT_EQ(PreviewGraphemes::truncated(repeated(accented, 1800), 1800),
              repeated(accented, 1800));
    EXPECT_EQ(PreviewGraphemes::truncated(repeated(u"a"_s, 1801), 1800),
              repeated(u"a"_s, 1800) + QChar(0x2026));
}

TEST(PreviewGraphemes, OffsetMovesByCharactersBothWays)
{
    // In units, a is 0 to 1, the accented e 1 to 3, the emoji 3 to 5 and b 5 to 6. Two characters
    // on from 0 is therefore 3, and two back from 5 is 1.
    const QString text = u"a"_s + accented + u"\U0001F600b"_s; // a, é, 😀, b
    EXPECT_EQ(PreviewGraphemes::offsetIndex(text, 3, 0), 3);
    EXPECT_EQ(PreviewGraphemes::offsetIndex(text, 0, 2), 3);
    EXPECT_EQ(PreviewGraphemes::offsetIndex(text, 5, -2), 1);
    // A move past either end stops at that end.
    EXPECT_EQ(PreviewGraphemes::offsetIndex(text, 0, 10), text.size());
    EXPECT_EQ(PreviewGraphemes::offsetIndex(text, 5, -10), 0);
}

TEST(PreviewFinishing, TrimsCutsAndTintsLinesButNotLinks)
{
    AttributedText text(u"\n  "_s);
    TextAttributes underlined;
    underlined.set(TextAttribute::UnderlineStyle, qint64(1));
    text.append(u"under"_s, underlined);
    TextAttributes linked = underlined;
    linked.set(TextAttribute::Link, u"https://example.com"_s);
    text.append(u"link"_s, linked);
    TextAttributes struck;
    struck.set(TextAttribute::StrikethroughStyle, qint64(1));
    text.append(u"gone"_s, struck);
    text.append(u" \n"_s, {});

    const Rgb tint{0.2, 0.4, 0.6, 0.88};
    // Trimming comes before counting: without its outer blanks the text has 13 characters, and the
    // first 11 end inside "gone".
    const AttributedText finished = PreviewFinishing::finished(text, 11, tint);
    EXPECT_EQ(finished.text(), u"underlinkgo\u2026"_s);
    EXPECT_EQ(finished.attributesAt(0).get<Rgb>(TextAttribute::UnderlineColor), tint);
    // Index 5 starts the link, whose underline gets no tint.
    EXPECT_FALSE(finished.attributesAt(5).contains(TextAttribute::UnderlineColor));
    EXPECT_EQ(finished.attributesAt(9).get<Rgb>(TextAttribute::StrikethroughColor), tint);
    // The ellipsis carries nothing.
    EXPECT_TRUE(finished.attributesAt(11).isEmpty());
}
