#include "platform/desktop/fonts/Fonts.h"
#include "widgets/popovers/ChipTooltipPanel.h"

#include <QtGui/QFontMetricsF>
#include <cmath>
#include <gtest/gtest.h>

TEST(ChipTooltipPanelWrapTest, WrapsAt340AndFitsShortTextExactly)
{
    const QFontMetricsF metrics(Fonts::system(11));
    ChipTooltipPanel panel;

    // Wrapped lines count the font's leading.
    const int oneLine = int(std::ceil(metrics.lineSpacing())) + 10;
    panel.setWrappingText(QStringLiteral("Soon"), 340);
    EXPECT_EQ(panel.width(),
              int(std::ceil(metrics.horizontalAdvance(QStringLiteral("Soon")))) + 18);
    EXPECT_EQ(panel.height(), oneLine);

    // Short words fill each line to within one word of 340 points, never past it.
    const QString long_ = QStringLiteral("ab ").repeated(120);
    panel.setWrappingText(long_, 340);
    EXPECT_LE(panel.width(), 358);
    EXPECT_GE(panel.width(), 358 - std::ceil(metrics.horizontalAdvance(QStringLiteral("ab "))));
    EXPECT_GE(panel.height(), int(std::ceil(2 * metrics.lineSpacing())) + 10);

    // A word longer than a line breaks inside itself.
    panel.setWrappingText(QString(200, u'W'), 340);
    EXPECT_LE(panel.width(), 358);
    EXPECT_GE(panel.width(), 358 - std::ceil(metrics.horizontalAdvance(u'W')));
    EXPECT_GT(panel.height(), oneLine);

    // The one-line form is unchanged for its callers.
    panel.setText(long_);
    EXPECT_EQ(panel.width(), int(std::ceil(metrics.horizontalAdvance(long_)) + 18));
    EXPECT_EQ(panel.height(), int(std::ceil(metrics.height()) + 10));
}
