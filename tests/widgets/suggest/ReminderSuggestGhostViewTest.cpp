/*
 * Exercises the reminder ghost twice: one test reads the symbols out of its text runs and then
 * grabs a configured widget to look for painted pixels, and the other shows one inside a parent
 * window and clicks around its label. Both go through configure with the same 13 point font, and
 * the click test also needs the window exposed before it sends anything.
 */
#include "widgets/glyphs/SymbolRegistry.h"
#include "widgets/suggest/ReminderSuggestGhostView.h"

#include <QtGui/QFontMetricsF>
#include <QtGui/QImage>
#include <QtTest/QTest>
#include <gtest/gtest.h>

namespace {

// Keeps the order of the runs and drops those with an empty symbol, so a comparison checks the
// sequence too.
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
    // A misspelt name could match the lists above and still have no glyph. The repeating text
    // carries all three symbols, so checking it covers the one-off text too.
    for (const QString &symbol : symbolsOf(repeating))
        EXPECT_TRUE(SymbolRegistry::contains(symbol)) << symbol.toStdString();

    QFont font;
    font.setPointSizeF(13);
    Ghost ghost;
    ghost.configure(QStringLiteral("Daily · 9:00 AM"), true, font, Qt::black, QString());
    EXPECT_EQ(ghost.renderedText(), QStringLiteral("   Daily · 9:00 AM   "));
    // Something is drawn in the alarm's box after the two leading spaces.
    const QImage image = ghost.grab(ghost.contentsRect()).toImage();
    // Only the 9 columns from here are scanned, because a pixel further right could belong to the
    // label's letters.
    const int start = int(QFontMetricsF(font).horizontalAdvance(QStringLiteral("  ")));
    bool drawn = false;
    for (int x = start; x < start + 9 && !drawn; ++x) {
        for (int y = 0; y < image.height() && !drawn; ++y)
            drawn = image.pixelColor(x, y).alpha() > 0;
    }
    EXPECT_TRUE(drawn);
}

TEST(ReminderSuggestGhostView, takesClicksWithinFiveBesideAndThreeAboveOrBelowItsLabel)
{
    QWidget note;
    note.resize(400, 200);
    auto *ghost = new ReminderSuggestGhostView(&note);
    int clicks = 0;
    ghost->onClick = [&clicks] { ++clicks; };
    QFont font;
    font.setPointSizeF(13);
    ghost->configure(QStringLiteral("Tomorrow · 5:00 PM"), false, font, Qt::black, QString());
    ghost->placeLabelAt(QPoint(100, 50));
    ghost->show();
    note.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&note));
    const QRect label = ghost->labelGeometry();
    EXPECT_EQ(label.topLeft(), QPoint(100, 50));
    EXPECT_EQ(label.size(), ghost->sizeHint());

    struct Case
    {
        const char *name;
        QPoint at;
        int clicks;
    };
    const int middle = label.center().y();
    // With the label's left edge at x 100, a click at 96 counts and one at 94 does not; with its
    // top at 50, 48 counts and 46 does not.
    const QList<Case> cases{
        {"on the label", label.center(), 1},
        {"4 right of it", QPoint(label.right() + 4, middle), 1},
        {"6 right of it", QPoint(label.right() + 6, middle), 0},
        {"4 left of it", QPoint(label.left() - 4, middle), 1},
        {"6 left of it", QPoint(label.left() - 6, middle), 0},
        {"2 above it", QPoint(label.center().x(), label.top() - 2), 1},
        {"4 above it", QPoint(label.center().x(), label.top() - 4), 0},
        {"3 below it", QPoint(label.center().x(), label.bottom() + 3), 1},
        {"5 below it", QPoint(label.center().x(), label.bottom() + 5), 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The ghost keeps one counter for the whole test, so it restarts for each case.
        clicks = 0;
        // Through the window, which hands the press to the widget under it.
        QTest::mouseClick(note.windowHandle(), Qt::LeftButton, {}, c.at);
        EXPECT_EQ(clicks, c.clicks);
    }
}
