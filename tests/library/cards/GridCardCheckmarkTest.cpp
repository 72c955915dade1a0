#include "library/cards/GridCardCheckmark.h"

#include <QtGui/QImage>
#include <gtest/gtest.h>

namespace {

void expectCheckmarkTestColor(const QColor &actual, QRgb expected, double alpha = 1)
{
    constexpr double within = 2.0 / 255;
    EXPECT_NEAR(actual.redF(), qRed(expected) / 255.0, within);
    EXPECT_NEAR(actual.greenF(), qGreen(expected) / 255.0, within);
    EXPECT_NEAR(actual.blueF(), qBlue(expected) / 255.0, within);
    EXPECT_NEAR(actual.alphaF(), alpha, within);
}

} // namespace

// The symbol takes the card's text colour, at half strength on an unselected card, over a disc
// of its top colour. A colour string that is not exactly six hex digits once every "#" is
// removed paints grey 0.5.
TEST(GridCardCheckmarkTest, DrawsTheCardsColoursAtFullOrHalfStrengthAndGreyForABadString)
{
    struct Case
    {
        const char *name;
        bool selected;
        const char *topHex;
        const char *textHex;
        QRgb text;
        QRgb top;
    };
    constexpr QRgb grey = 0xff808080;
    const Case cases[] = {
        {"selected", true, "FFF6A8", "#204080", 0xff204080, 0xfffff6a8},
        {"unselected", false, "FFF6A8", "204080", 0xff204080, 0xfffff6a8},
        {"hash marks anywhere", false, "#FF#F6#A8", "20#40#80", 0xff204080, 0xfffff6a8},
        {"a hex prefix", true, "FFF6A8", "0x2040", grey, 0xfffff6a8},
        {"five digits", false, "FFF6A8", "20408", grey, 0xfffff6a8},
        {"seven digits", true, "FFF6A8", "2040801", grey, 0xfffff6a8},
        {"not hex", true, "FFF6A8", "20408G", grey, 0xfffff6a8},
        {"an empty string", true, "FFF6A8", "", grey, 0xfffff6a8},
        {"a bad top colour", false, "0xFFF6A8", "204080", 0xff204080, grey},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QWidget card;
        card.resize(240, 224);
        GridCardCheckmark mark(&card);
        mark.setState(true, c.selected, QString::fromLatin1(c.topHex),
                      QString::fromLatin1(c.textHex));
        ASSERT_TRUE(mark.isVisibleTo(&card));
        expectCheckmarkTestColor(mark.symbolColor(), c.text, c.selected ? 1 : 0.5);

        // Inside the 16-point symbol square: above the check, the selected mark's filled circle;
        // at the centre, the disc inside the unselected ring.
        const QImage image = mark.grab().toImage();
        const int middle = GridCardCheckmark::side / 2;
        if (c.selected)
            expectCheckmarkTestColor(image.pixelColor(middle, middle - 4), c.text);
        else
            expectCheckmarkTestColor(image.pixelColor(middle, middle), c.top);
    }
}
