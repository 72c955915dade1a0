#include "widgets/glyphs/SymbolRegistry.h"
#include "widgets/suggest/ReminderSuggestGhostView.h"

#include <QtGui/QFontMetricsF>
#include <QtGui/QImage>
#include <gtest/gtest.h>

namespace {

QStringList symbolsOf(const QList<ReminderSuggestGhostView::Run> &runs)
{
    QStringList symbols;
    for (const auto &run : runs) {
        if (!run.symbol.isEmpty())
            symbols << run.symbol;
    }
    return symbols;
}

} // namespace

TEST(ReminderSuggestGhostView, drawsTheAlarmRepeatAndReturnSymbols)
{
    using Ghost = ReminderSuggestGhostView;
    EXPECT_EQ(symbolsOf(Ghost::ghostRenderText(QStringLiteral("Tomorrow · 5:00 PM"), false)),
              (QStringList{QStringLiteral("alarm"), QStringLiteral("return")}));
    const auto repeating = Ghost::ghostRenderText(QStringLiteral("Daily · 9:00 AM"), true);
    EXPECT_EQ(symbolsOf(repeating), (QStringList{QStringLiteral("alarm"), QStringLiteral("repeat"),
                                                 QStringLiteral("return")}));
    for (const QString &symbol : symbolsOf(repeating))
        EXPECT_TRUE(SymbolRegistry::contains(symbol)) << symbol.toStdString();

    QFont font;
    font.setPointSizeF(13);
    Ghost ghost;
    ghost.configure(QStringLiteral("Daily · 9:00 AM"), true, font, Qt::black, QString());
    EXPECT_EQ(ghost.renderedText(), QStringLiteral("   Daily · 9:00 AM   "));
    // Something is drawn in the alarm's box after the two leading spaces.
    const QImage image = ghost.grab().toImage();
    const int start = int(QFontMetricsF(font).horizontalAdvance(QStringLiteral("  ")));
    bool drawn = false;
    for (int x = start; x < start + 9 && !drawn; ++x) {
        for (int y = 0; y < image.height() && !drawn; ++y)
            drawn = image.pixelColor(x, y).alpha() > 0;
    }
    EXPECT_TRUE(drawn);
}
