/*
 * Checks a title strip's geometry and its colours. A strip is laid out at a fixed width and given
 * the resulting size as its frame, after which the place of its text line, the cut of a long title
 * and the painted pixels can be read. The colours are compared with the accent or, once a bottom
 * colour is given, with the surface that MiniColors derives from the same inputs.
 */
#include "MiniTestSupport.h"

#include "library/minis/MiniTextLineNode.h"
#include "library/minis/MiniTitleStrip.h"
#include "model/appearance/EmbeddedObjectSurface.h"
#include "model/previews/minis/MiniColors.h"
#include "platform/desktop/fonts/Fonts.h"

#include <gtest/gtest.h>
#include <QtGui/QFontMetricsF>

namespace {

MiniColorInputs inputs(QString noteBottomHex = {})
{
    MiniColorInputs colors;
    colors.preview.kind = StructuredCardPreview::Kind::clicker;
    colors.textColor = Rgb::fromBytes(20, 20, 20);
    colors.noteBottomHex = std::move(noteBottomHex);
    colors.referenceWidth = 300;
    return colors;
}

} // namespace

TEST(MiniTitleStripTest, LongTitleIsCutOnOneLineAndTheHairlineAddsNoHeight)
{
    // One line of the 10 pt bold font plus 8 of padding; a hairline with a row of its own would
    // make the strip taller.
    const double padded = QFontMetricsF(Fonts::system(10, QFont::Bold)).height() + 8;
    for (const QString &title : {QStringLiteral("Laps"),
                                 QStringLiteral("A title far too long for a narrow strip")}) {
        std::unique_ptr<CardNode> strip = MiniTitleStrip::miniTitleStrip(title, inputs());
        strip->frame = QRectF(QPointF(), strip->layout(120));
        EXPECT_DOUBLE_EQ(strip->frame.width(), 120);
        EXPECT_DOUBLE_EQ(strip->frame.height(), padded) << title.toStdString();
        MiniTextLineNode *line = nodesOfType<MiniTextLineNode>(*strip).front();
        EXPECT_LE(line->rootFrame().right(), 120 - 8);
        EXPECT_DOUBLE_EQ(line->rootFrame().left(), 8);
        // Only the second title is longer than ten characters, and it is the one that has to end
        // in an ellipsis.
        if (title.size() > 10) {
            EXPECT_TRUE(line->shownText().endsWith(QChar(0x2026)));
        }
    }
}

TEST(MiniTitleStripTest, BandAndHairlineFollowTheSurfaceWhenThereIsOne)
{
    const MiniColorInputs plain = inputs();
    ASSERT_FALSE(MiniColors::objectSurface(plain));
    const Rgb accent = MiniColors::miniAccent(plain);
    EXPECT_EQ(MiniTitleStrip::miniBandFill(plain), accent.withAlpha(0.07));
    EXPECT_EQ(MiniTitleStrip::miniTitleHairline(plain), accent.withAlpha(0.14));

    const MiniColorInputs papered = inputs(QStringLiteral("#FFE9A8"));
    const auto surface = MiniColors::objectSurface(papered);
    ASSERT_TRUE(surface);
    EXPECT_EQ(MiniTitleStrip::miniBandFill(papered), surface->footerBackground);
    EXPECT_EQ(MiniTitleStrip::miniTitleHairline(papered), surface->divider);

    // The hairline lies over the band's last row, inside the strip.
    std::unique_ptr<CardNode> strip = MiniTitleStrip::miniTitleStrip(QStringLiteral("x"), papered);
    strip->frame = QRectF(QPointF(), strip->layout(60));
    const QImage image = paintedOnWhite(*strip);
    // Column 50 of 60 is clear of the short title at the left, so the text plays no part in the
    // difference.
    EXPECT_NE(image.pixelColor(50, image.height() - 1), image.pixelColor(50, 1));
}
