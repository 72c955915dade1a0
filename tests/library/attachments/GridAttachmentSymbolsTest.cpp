/*
 * Draws the symbol of every attachment category and counts its painted pixels, so a symbol that is
 * unregistered, blank or nearly a solid block fails.
 */
#include "model/attachments/GridAttachmentCategory.h"
#include "widgets/glyphs/SymbolRegistry.h"

#include <QtGui/QColor>
#include <QtGui/QImage>
#include <gtest/gtest.h>

TEST(GridAttachmentSymbolsTest, EveryCategorySymbolDrawsVisibleArt)
{
    constexpr int side = 32;
    for (GridAttachmentCategory category : Enums::allCases<GridAttachmentCategory>()) {
        const QString symbol = GridAttachmentCategories::systemImage(category);
        SCOPED_TRACE(symbol.toStdString());
        ASSERT_TRUE(SymbolRegistry::contains(symbol));
        const QImage image = SymbolRegistry::tintedImage(symbol, side, Qt::black)
                                 .convertToFormat(QImage::Format_ARGB32);
        int painted = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                painted += qAlpha(image.pixel(x, y)) > 0 ? 1 : 0;
        // Some of the square, never all of it.
        EXPECT_GT(painted, 20);
        // The limit is 1024 * 9 / 10, which is 921 in whole numbers, so a symbol passes with 21 to
        // 920 painted pixels.
        EXPECT_LT(painted, side * side * 9 / 10);
    }
}
