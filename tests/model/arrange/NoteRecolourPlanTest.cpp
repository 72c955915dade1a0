/*
 * Checks the colours and the order used when many notes are recoloured at once. Colours come
 * either from a spectrum of shades of one hue or from a palette that is continued with extra hues
 * once it runs out. The ordering helpers decide which note comes first, and a delay grows with the
 * note's position. Hues are fractions of a full turn, from 0 to 1, and randomness comes from a
 * generator passed in by the caller.
 */
#include "model/appearance/ColorMath.h"
#include "model/arrange/NoteRecolourPlan.h"

#include <QtCore/QRandomGenerator>
#include <QtCore/QSet>
#include <gtest/gtest.h>

using namespace NoteRecolourPlan;

TEST(NoteRecolourPlanTest, SpectrumShadesFromPaleToDeep)
{
    // Arguments are index, count, dark and hue. From first to last the saturation rises from about
    // 0.12 to 0.58 while the brightness falls from about 0.98 to 0.72.
    EXPECT_EQ(spectrumColorHex(0, 3, false, 0), QStringLiteral("FADCDC"));
    EXPECT_EQ(spectrumColorHex(1, 3, false, 0), QStringLiteral("D98D8D"));
    EXPECT_EQ(spectrumColorHex(2, 3, false, 0), QStringLiteral("B84D4D"));
    // One note takes the middle shade: saturation 0.35, brightness 0.85.
    EXPECT_EQ(spectrumColorHex(0, 1, false, 0), ColorMath::hexFromHsv(0, 0.35, 0.85));
    // In the dark variant both saturation and brightness rise with the index.
    EXPECT_EQ(spectrumColorHex(0, 2, true, 0.5), ColorMath::hexFromHsv(0.5, 0.42, 0.06));
    EXPECT_EQ(spectrumColorHex(1, 2, true, 0.5), ColorMath::hexFromHsv(0.5, 0.76, 0.26));
}

TEST(NoteRecolourPlanTest, ExtraHuesStepThirtyDegreesAndWrap)
{
    EXPECT_EQ(extraColorHex(0, false), ColorMath::hexFromHsv(20.0 / 360, 0.4, 0.94));
    // Index 11 gives 20 + 11 * 30 = 350 degrees, and index 12 would give 380, which is 20 again.
    EXPECT_EQ(extraColorHex(11, false), ColorMath::hexFromHsv(350.0 / 360, 0.4, 0.94));
    EXPECT_EQ(extraColorHex(12, false), extraColorHex(0, false));
    EXPECT_EQ(extraColorHex(1, true), ColorMath::hexFromHsv(50.0 / 360, 0.62, 0.11));
}

TEST(NoteRecolourPlanTest, HueOfHexColor)
{
    const struct
    {
        const char16_t *hex;
        double hue;
    } cases[] = {
        {u"FF0000", 0},
        {u"#FF0000", 0},
        {u"##ff0000", 0},
        {u"00FF00", 1.0 / 3},
        {u"0000FF", 2.0 / 3},
        {u"00#00#FF", 2.0 / 3},
        {u"0000ff", 2.0 / 3},
        // Anything but six hex digits reads as grey, whose hue is 0.
        {u"F00", 0},
        {u"0000FF0", 0},
        {u"0000FG", 0},
        {u"", 0},
        {u"00 0FF", 0},
    };
    for (const auto &c : cases) {
        // Every # is dropped before the digits are counted, wherever it stands, so 00#00#FF is
        // still blue.
        EXPECT_NEAR(hueOfHexColor(QStringView(c.hex)), c.hue, 1e-12)
            << QString::fromUtf16(c.hex).toStdString();
    }
}

TEST(NoteRecolourPlanTest, PaletteComesFirstThenExtraHuesFromTheOffset)
{
    const QList<StickyColor> palette = basicPalette();
    const QList<NoteRecolour> nine = paletteRecolours(9, palette, 0, false);
    ASSERT_EQ(nine.size(), 9);
    // The palette has seven colours, so the notes at 7 and 8 are the first to get an extra hue. A
    // recolour carries either a palette colour or a hex, with the other field empty.
    for (qsizetype i = 0; i < 7; ++i)
        EXPECT_EQ(nine.at(i), (NoteRecolour{palette.at(i), std::nullopt}));
    EXPECT_EQ(nine.at(7), (NoteRecolour{std::nullopt, extraColorHex(0, false)}));
    EXPECT_EQ(nine.at(8), (NoteRecolour{std::nullopt, extraColorHex(1, false)}));

    const QList<NoteRecolour> late = paletteRecolours(9, palette, 11, true);
    // Offset 11 uses the last hue first, and the next note wraps round to hue 0.
    EXPECT_EQ(late.at(7).customColorHex, extraColorHex(11, true));
    EXPECT_EQ(late.at(8).customColorHex, extraColorHex(0, true));
}

TEST(NoteRecolourPlanTest, UniqueColoursNeverRepeatWithinASweep)
{
    // The fixed seed makes the 50 sweeps the same on each run.
    QRandomGenerator random(83);
    for (int sweep = 0; sweep < 50; ++sweep) {
        const QList<StickyColor> shuffled = shuffledPalette(random);
        const int offset = randomExtraOffset(random);
        ASSERT_GE(offset, 0);
        ASSERT_LT(offset, 12);
        const QList<StickyColor> basic = basicPalette();
        EXPECT_EQ(QSet<StickyColor>(shuffled.begin(), shuffled.end()),
                  QSet<StickyColor>(basic.begin(), basic.end()));
        // Seven palette colours and twelve extra hues: nineteen notes, nineteen colours.
        QSet<QString> seen;
        // Twelve notes in a row visit each of the twelve hues once, whatever the offset. A
        // twentieth note would have to repeat one.
        for (const NoteRecolour &recolour : paletteRecolours(19, shuffled, offset, false)) {
            seen.insert(recolour.color ? QString::number(int(*recolour.color))
                                       : *recolour.customColorHex);
        }
        EXPECT_EQ(seen.size(), 19);
    }
}

TEST(NoteRecolourPlanTest, StaggerAndOrder)
{
    EXPECT_DOUBLE_EQ(staggerDelay(0), 0);
    EXPECT_NEAR(staggerDelay(9), 0.405, 1e-12);

    // y grows upwards, so the greatest value is the topmost: c at 300 comes first, and in the
    // first column b at 20 precedes a at 0.
    const QUuid a = QUuid::createUuid(), b = QUuid::createUuid(), c = QUuid::createUuid(),
                d = QUuid::createUuid();
    // Equal tops keep the listed order; no frame comes last.
    EXPECT_EQ(topToBottom({{a, 100}, {b, std::nullopt}, {c, 300}, {d, 100}}),
              (QList<QUuid>{c, a, d, b}));
    // Two columns: each top to bottom, the columns in the order given.
    EXPECT_EQ(columnsTopToBottom({{{a, Rect(0, 0, 10, 10)}, {b, Rect(0, 20, 10, 10)}},
                                  {{c, Rect(50, 5, 10, 10)}, {d, Rect(50, 40, 10, 10)}}}),
              (QList<QUuid>{b, a, d, c}));
    EXPECT_EQ(frontMemberLast({a, b, c}, b), (QList<QUuid>{a, c, b}));
    // A front that is not in the list is not added, and the order stays as it was.
    EXPECT_EQ(frontMemberLast({a, b}, d), (QList<QUuid>{a, b}));
}
