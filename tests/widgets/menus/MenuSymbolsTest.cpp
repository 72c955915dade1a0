/*
 * Draws each listed menu symbol as a mask and as an icon, and checks that an unknown name gives
 * null images rather than blank ones.
 */
#include "TestSupport.h"
#include "widgets/menus/MenuSymbols.h"

#include <QtGui/QIcon>
#include <QtGui/QImage>
#include <gtest/gtest.h>

namespace {

// Asks for a pixel at least half opaque, so a faint trace does not count as drawn.
bool paintsSomething(const QImage &image)
{
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(image.pixel(x, y)) > 127)
                return true;
        }
    }
    return false;
}

} // namespace

TEST(MenuSymbols, EverySymbolOfTheStackMenuIsDrawnAndAnUnknownNameIsNot)
{
    for (const char *name :
         {"plus", "chevron.up", "rectangle.compress.vertical", "rectangle.expand.vertical",
          "arrow.up.arrow.down", "paintpalette", "pencil", "bookmark", "folder.badge.plus", "pin",
          "square.on.square", "square.grid.2x2", "rectangle.stack.badge.minus", "xmark",
          "checkmark", "house"}) {
        // 13 points at scale 2 make 26 pixels a side; the mask must also carry the ratio of 2, or
        // its size in points would read 26.
        const QImage mask = MenuSymbols::mask(QString::fromLatin1(name), 13, 2);
        EXPECT_EQ(mask.size(), QSize(26, 26)) << name;
        EXPECT_EQ(mask.deviceIndependentSize(), QSizeF(13, 13)) << name;
        EXPECT_TRUE(paintsSomething(mask)) << name;
        EXPECT_FALSE(MenuSymbols::icon(QString::fromLatin1(name), 13).isNull()) << name;
    }
    EXPECT_TRUE(MenuSymbols::mask(u"no.such.symbol", 13, 1).isNull());
    EXPECT_TRUE(MenuSymbols::icon(u"no.such.symbol", 13).isNull());
}
