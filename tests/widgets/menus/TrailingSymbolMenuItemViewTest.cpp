/*
 * Paints menu rows with symbols into transparent images and finds the result by its opaque pixels,
 * then drives a real SymbolRowMenu with the mouse. Each custom row is installed on a QAction and
 * looked up again through it. Actions without a title leave the symbol, or the state mark, as the
 * sole thing painted.
 */
#include "TestSupport.h"
#include "widgets/menus/SymbolRowMenu.h"
#include "widgets/menus/TrailingSymbolMenuItemView.h"

#include <QtGui/QPainter>
#include <QtTest/QTest>
#include <gtest/gtest.h>

namespace {

// The box around the pixels painted at least half opaque.
QRect paintedBounds(const QImage &image)
{
    // Starts out null, and uniting with a null rectangle gives the other one. If nothing was
    // painted the result stays invalid, which the state test relies on.
    QRect bounds;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(image.pixel(x, y)) > 127)
                bounds |= QRect(x, y, 1, 1);
        }
    }
    return bounds;
}

QImage canvas(QSize size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so it must be cleared before alpha can tell what was
    // painted.
    image.fill(Qt::transparent);
    return image;
}

} // namespace

TEST(TrailingSymbolMenuItemView, TintedImagesFitTheirSquareAndOurOwnMayWidenTo16)
{
    QImage wide(20, 14, QImage::Format_ARGB32_Premultiplied);
    wide.fill(Qt::black);
    const QRectF square(10, 10, 14, 14);
    // The image is 20 x 14. Fitted to a width of 14 it is 14 * 14 / 20 = 9.8 high, about 10;
    // widened to 16 it is 11.2, about 11.
    for (const auto &[mayWiden, expected] :
         {std::pair{true, QSize(16, 11)}, {false, QSize(14, 10)}}) {
        QImage target = canvas({40, 40});
        QPainter painter(&target);
        drawTintedImage(painter, wide, Qt::red, square, mayWiden);
        painter.end();
        const QRect drawn = paintedBounds(target);
        EXPECT_EQ(drawn.width(), expected.width()) << mayWiden;
        EXPECT_NEAR(drawn.height(), expected.height(), 1) << mayWiden;
        // The widened image spreads to both sides of the square, so the middle is the same in both
        // cases.
        EXPECT_NEAR(drawn.center().x(), 16.5, 1);
        EXPECT_EQ(QColor(target.pixel(drawn.center())), QColor(Qt::red));
    }
}

TEST(TrailingSymbolMenuItemView, TextOnACustomHighlightIsDarkOnLightAndWhiteOnDark)
{
    EXPECT_EQ(menuHighlightTextColor(Qt::white), QColor::fromRgbF(0, 0, 0, 0.85f));
    EXPECT_EQ(menuHighlightTextColor(QColor(0, 0, 128)), QColor(Qt::white));
}

TEST(TrailingSymbolMenuItemView, HighlightShowsOnHoverDarkensOnPressAndNeverOnADisabledRow)
{
    QAction action(QStringLiteral("Groceries"));
    auto *row = TrailingSymbolMenuItemView::installLeading(QStringLiteral("note.text"), Qt::blue,
                                                           QColor(255, 0, 0), &action);
    EXPECT_EQ(TrailingSymbolMenuItemView::of(&action), row);
    EXPECT_EQ(row->symbolName(), "note.text");
    EXPECT_FALSE(row->symbol().isNull());
    const QRect bounds(0, 0, 240, TrailingSymbolMenuItemView::rowHeight);
    // Left of the symbol, which starts at 14, so this pixel shows the highlight alone.
    const QPoint inBand(8, 12);

    // The state's first flag is hover, the second press. The painter is ended before the pixel is
    // read, so that the drawing is complete.
    const auto paintRow = [&](TrailingSymbolMenuItemView::State state) {
        QImage image = canvas(bounds.size());
        QPainter painter(&image);
        row->paint(painter, bounds, state);
        painter.end();
        return QColor::fromRgba(image.pixel(inBand));
    };
    EXPECT_EQ(paintRow({}).alpha(), 0);
    EXPECT_EQ(paintRow({true, false}), QColor(255, 0, 0));
    // 255 * 0.88 = 224.4, so red drops to 224.
    EXPECT_EQ(paintRow({true, true}), QColor(224, 0, 0)); // 12 % towards black
    action.setEnabled(false);
    EXPECT_EQ(paintRow({true, true}).alpha(), 0);
}

TEST(SymbolRowMenu, RowsShareOneWidthAndAClickSendsOnlyWhenReleasedInside)
{
    SymbolRowMenu menu;
    menu.setMinimumWidth(230);
    QAction *first = menu.addAction(QStringLiteral("First"));
    first->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    QAction *second = menu.addAction(QStringLiteral("Second"));
    TrailingSymbolMenuItemView::installTrailing(QStringLiteral("house"), first);
    TrailingSymbolMenuItemView::installLeading(QStringLiteral("star.fill"), Qt::red, Qt::red,
                                               second);
    EXPECT_EQ(TrailingSymbolMenuItemView::of(first)->shortcutText(), "Ctrl+N");
    // Both titles are short, so the menu's minimum of 230 decides the shared width.
    equalizeMenuRowWidths(&menu);
    EXPECT_EQ(TrailingSymbolMenuItemView::of(first)->width(), 230);
    EXPECT_EQ(TrailingSymbolMenuItemView::of(second)->width(), 230);

    // A plain row laid out wider widens the custom rows with it.
    menu.addAction(QString(60, u'W'));
    // The widths must be worked out again after an action is added; the plain row has no custom
    // view but still counts towards the widest.
    equalizeMenuRowWidths(&menu);
    const double wide = TrailingSymbolMenuItemView::of(first)->width();
    EXPECT_GT(wide, 230);
    EXPECT_EQ(TrailingSymbolMenuItemView::of(second)->width(), wide);

    int triggered = 0;
    QObject::connect(first, &QAction::triggered, [&] { ++triggered; });
    menu.popup(QPoint(50, 50));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&menu));
    const QPoint inside = menu.actionGeometry(first).center();
    EXPECT_EQ(menu.actionGeometry(first).height(), TrailingSymbolMenuItemView::rowHeight);

    QTest::mousePress(&menu, Qt::LeftButton, {}, inside);
    EXPECT_EQ(menu.pressedAction(), first);
    // The press marked the row, and a release outside the menu clears the mark without triggering
    // the action.
    QTest::mouseRelease(&menu, Qt::LeftButton, {}, QPoint(-20, -20));
    EXPECT_EQ(menu.pressedAction(), nullptr);
    EXPECT_EQ(triggered, 0);

    QTest::mouseClick(&menu, Qt::LeftButton, {}, inside);
    EXPECT_EQ(triggered, 1);
    EXPECT_FALSE(menu.isVisible());
}

TEST(TrailingSymbolMenuItemView, SymbolsSitFourteenPointsFromTheirEdge)
{
    const QRect bounds(0, 0, 240, TrailingSymbolMenuItemView::rowHeight);
    for (const bool trailing : {true, false}) {
        QAction action; // no title: only the symbol is drawn
        if (trailing)
            TrailingSymbolMenuItemView::installTrailing(QStringLiteral("house"), &action);
        else
            TrailingSymbolMenuItemView::installLeading(QStringLiteral("house"), Qt::black,
                                                       Qt::black, &action);
        QImage image = canvas(bounds.size());
        QPainter painter(&image);
        TrailingSymbolMenuItemView::of(&action)->paint(painter, bounds, {});
        painter.end();
        const QRect symbol = paintedBounds(image);
        // The trailing square starts at 240 - 14 - 14 = 212: its own width plus the margin,
        // measured from the right edge.
        const QRect square = trailing ? QRect(240 - 28, 5, 14, 14) : QRect(14, 5, 14, 14);
        // contains() is false for a null box, so this also fails if nothing was drawn.
        EXPECT_TRUE(square.contains(symbol))
            << trailing << " " << symbol.x() << "+" << symbol.width();
        EXPECT_GT(symbol.width(), 7);
    }
}

TEST(TrailingSymbolMenuItemView, ARowShowingStateChecksBeforeItsTitleWhileTheItemIsChecked)
{
    const QRect bounds(0, 0, 240, TrailingSymbolMenuItemView::rowHeight);
    QAction action; // no title: only the state and the symbol are drawn
    action.setCheckable(true);
    // The last argument turns on the state column, which makes the row wider than the same row
    // without it.
    auto *row = TrailingSymbolMenuItemView::installTrailing(QStringLiteral("pin"), &action, true);
    EXPECT_TRUE(row->showsState());
    EXPECT_FALSE(row->symbol().isNull());
    QAction plain;
    EXPECT_GT(row->naturalWidth(),
              TrailingSymbolMenuItemView::installTrailing(QStringLiteral("pin"), &plain)
                  ->naturalWidth());

    // The place where a leading symbol would sit. The row is painted without hover, so no
    // highlight fills the column.
    const QRect stateColumn(14, 5, 14, 14);
    for (const bool checked : {true, false}) {
        action.setChecked(checked);
        QImage image = canvas(bounds.size());
        QPainter painter(&image);
        row->paint(painter, bounds, {});
        painter.end();
        // A box is found in the column exactly when the item is checked; unchecked, the column
        // stays empty.
        EXPECT_EQ(paintedBounds(image.copy(stateColumn)).isValid(), checked) << checked;
        // The symbol stays at the trailing edge either way.
        EXPECT_TRUE(paintedBounds(image.copy(QRect(240 - 28, 5, 14, 14))).isValid());
    }
}
