/*
 * Renders the glyphs into white images and judges them by the pixels that are no longer white,
 * then tests the view that shows one glyph and the picker that chooses among them. The view must
 * repaint only when its style or colour really changes, which is measured with an event filter
 * that counts paints. A style's enum value and its menu title can differ, so the picker is checked
 * by both.
 */
#include "widgets/glyphs/CloseButtonGlyphs.h"
#include "widgets/glyphs/CloseButtonStyleGlyphView.h"
#include "widgets/pickers/CloseButtonStylePicker.h"

#include <QtGui/QAccessible>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMenu>
#include <gtest/gtest.h>

namespace {

QImage render(CloseButtonXStyle style, int side)
{
    CloseButtonStyleGlyphView view;
    view.setStyle(style);
    view.setColor(Qt::black);
    view.resize(side, side);
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    view.render(&image);
    return image;
}

// Counts the paint events a widget receives.
class PaintCounter : public QObject
{
public:
    int paints = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        // False lets the event go on to the widget, so counting does not stop the painting.
        return false;
    }
};

// The bounding box of the pixels that are not white.
QRect inkBounds(const QImage &image)
{
    // A null rectangle adds nothing to a union, so the first ink pixel sets the bounds, and an
    // image without ink gives an empty rectangle.
    QRect bounds;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != qRgb(255, 255, 255))
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

} // namespace

TEST(CloseButtonGlyphsTest, EveryStyleDrawsItsOwnGlyph)
{
    const QList<CloseButtonXStyle> styles = Enums::allCases<CloseButtonXStyle>();
    ASSERT_EQ(styles.size(), 8);
    QList<QImage> images;
    for (const CloseButtonXStyle style : styles) {
        images.append(render(style, 32));
        EXPECT_FALSE(inkBounds(images.last()).isEmpty()) << Enums::rawValue(style).toStdString();
    }
    // b starts after a, so each of the 28 pairs is compared once and no image is compared with
    // itself.
    for (qsizetype a = 0; a < images.size(); ++a)
        for (qsizetype b = a + 1; b < images.size(); ++b)
            EXPECT_NE(images.at(a), images.at(b))
                << Enums::rawValue(styles.at(a)).toStdString() << " and "
                << Enums::rawValue(styles.at(b)).toStdString();
}

TEST(CloseButtonGlyphsTest, PixelCellsRoundToWholePointsAndNeverShrinkBelowTwo)
{
    const struct
    {
        double side;
        double scale;
        int inkWidth;
    } cases[] = {
        {20, 1, 15}, // cells of 3 from 2.5
        {16, 1, 15}, // 2.72 rounds to 3
        {14, 1, 10}, // cells of 2
        {9, 1, 10},  // still 2, starting outside the box
        {20, 0.5, 10},
    };
    // The ink is five cells wide, so 15 means cells of 3 and 10 means cells of 2. The box sits in
    // the middle of a 40 by 40 image, which leaves room for ink that goes past the box and would
    // otherwise be cut off.
    for (const auto &c : cases) {
        QImage image(40, 40, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        QPainter painter(&image);
        CloseButtonGlyphs::drawPixel(
            painter, Qt::black, QRectF(20 - c.side / 2, 20 - c.side / 2, c.side, c.side), c.scale);
        painter.end();
        EXPECT_EQ(inkBounds(image).width(), c.inkWidth) << c.side << " at " << c.scale;
    }
}

TEST(CloseButtonGlyphsTest, TheGlyphViewRepaintsOnlyForARealChangeAndLetsClicksThrough)
{
    QWidget window;
    window.resize(40, 40);
    auto *view = new CloseButtonStyleGlyphView(&window);
    view->setGeometry(10, 10, 16, 16);
    EXPECT_EQ(view->style(), CloseButtonXStyle::Classic);
    EXPECT_TRUE(view->testAttribute(Qt::WA_TransparentForMouseEvents));
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QCoreApplication::processEvents();
    PaintCounter counter;
    // Installed after the first paints have been handled, so that only the changes below are
    // counted.
    view->installEventFilter(&counter);

    view->setStyle(CloseButtonXStyle::Classic);
    view->setColor(QColor(view->color().rgba()));
    QCoreApplication::processEvents();
    EXPECT_EQ(counter.paints, 0);

    QColor faded = view->color();
    faded.setAlphaF(0.5);
    view->setColor(faded);
    QCoreApplication::processEvents();
    EXPECT_EQ(counter.paints, 1);

    // The style ends where it began, but each call is a change of its own and asks for a repaint;
    // Qt merges such requests until events are processed.
    view->setStyle(CloseButtonXStyle::Heart);
    view->setStyle(CloseButtonXStyle::Classic);
    QCoreApplication::processEvents();
    EXPECT_EQ(counter.paints, 2) << "two changes fold into one repaint";
    EXPECT_EQ(view->style(), CloseButtonXStyle::Classic);
}

TEST(CloseButtonGlyphsTest, ThePickerChecksTheChosenStyleAndReportsChoices)
{
    CloseButtonStylePicker picker;
    picker.setSelection(CloseButtonXStyle::Rounded);
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(&picker);
    EXPECT_EQ(accessible->text(QAccessible::Name), QStringLiteral("Close button style"));
    EXPECT_EQ(accessible->text(QAccessible::Value), QStringLiteral("Hollow"));

    // The caller owns the menu. Declared after the picker, it is deleted first.
    std::unique_ptr<QMenu> menu(picker.makeMenu());
    QStringList titles;
    QStringList checked;
    for (QAction *item : menu->actions()) {
        titles.append(item->text());
        if (item->isChecked())
            checked.append(item->text());
    }
    EXPECT_EQ(titles, (QStringList{"Classic", "Chonky", "Hollow", "Pixel", "Criss Cross", "Dot",
                                   "Square", "Heart"}));
    EXPECT_EQ(checked, QStringList{QStringLiteral("Hollow")});

    QList<CloseButtonXStyle> chosen;
    QObject::connect(&picker, &CloseButtonStylePicker::styleChosen,
                     [&chosen](CloseButtonXStyle style) { chosen.append(style); });
    // Index 7 is Heart, and index 2 is the entry titled Hollow, whose enum value is Rounded.
    menu->actions().at(7)->trigger();
    menu->actions().at(2)->trigger();
    EXPECT_EQ(picker.selection(), CloseButtonXStyle::Rounded);
    EXPECT_EQ(chosen,
              (QList<CloseButtonXStyle>{CloseButtonXStyle::Heart, CloseButtonXStyle::Rounded}));
    EXPECT_EQ(accessible->text(QAccessible::Value), QStringLiteral("Hollow"));
}
