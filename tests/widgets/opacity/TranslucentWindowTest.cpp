/*
 * Checks how a window's translucency rule behaves with and without a compositor, with
 * ScopedCompositor setting which case holds. Without one the window is masked to the outlines its
 * views report and painted opaque over its ground; with one the outline mask is gone and
 * half-clear pixels stay half clear. Results are read in two ways: from the window's mask, and
 * from single pixels of an image the window is rendered into. The compositor state is set before
 * the windows that depend on it are built, and two tests then switch it while the window lives.
 */
#include "ScopedCompositor.h"
#include "widgets/opacity/PaintedOutline.h"
#include "widgets/opacity/TranslucentWindow.h"

#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtTest/QSignalSpy>
#include <QtWidgets/QWidget>
#include <gtest/gtest.h>

namespace {

// A view that fills a disc in its top left 40 by 40 with half-clear red, and says so.
class DiscView final : public QWidget, public PaintedOutline
{
public:
    using QWidget::QWidget;

    // Given in the view's own coordinates, while the mask is in the window's: the first disc,
    // placed at 10, 10, is centred on 30, 30 there. paintEvent fills this same path, so what is
    // reported and what is painted cannot drift apart.
    QPainterPath paintedOutline() const override
    {
        QPainterPath disc;
        disc.addEllipse(QRectF(0, 0, 40, 40));
        return disc;
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.fillPath(paintedOutline(), QColor(255, 0, 0, 128));
    }
};

// A frameless window of 200 by 100 under the rule, holding a disc at 10, 10 and one at 120, 40.
struct DiscWindow
{
    // Members are initialised in the order they are declared, so window must stay the first of
    // them: the rule and both views are made from it. The views are its children and are deleted
    // with it, which is why plain pointers do.
    DiscWindow()
        : window(nullptr, Qt::Tool | Qt::FramelessWindowHint),
          rule(TranslucentWindow::apply(window)), first(new DiscView(&window)),
          second(new DiscView(&window))
    {
        window.resize(200, 100);
        first->setGeometry(10, 10, 40, 40);
        second->setGeometry(120, 40, 40, 40);
        rule.setGround(Qt::white);
        rule.followOutlines();
        window.show();
    }

    QImage painted()
    {
        QImage image(window.size(), QImage::Format_ARGB32_Premultiplied);
        // The image has to start clear, so that the alpha read back comes from the window's
        // painting alone.
        image.fill(Qt::transparent);
        window.render(&image);
        return image;
    }

    QWidget window;
    TranslucentWindow &rule;
    DiscView *first;
    DiscView *second;
};

} // namespace

TEST(TranslucentWindow, IsTheWindowsOneRuleAndMakesItTranslucent)
{
    QWidget window(nullptr, Qt::Tool | Qt::FramelessWindowHint);
    TranslucentWindow &rule = TranslucentWindow::apply(window);
    EXPECT_TRUE(window.testAttribute(Qt::WA_TranslucentBackground));
    // Applying the rule twice gives back the one already there, so callers need not ask first.
    EXPECT_EQ(&TranslucentWindow::apply(window), &rule);
    QWidget child(&window);
    EXPECT_EQ(TranslucentWindow::of(child), &rule);
    QWidget plain;
    EXPECT_EQ(TranslucentWindow::of(plain), nullptr);
}

TEST(TranslucentWindow, WithoutACompositorTheWindowKeepsToWhatItsViewsPaintOnItsGround)
{
    ScopedCompositor none(false);
    DiscWindow discs;
    EXPECT_FALSE(TranslucentWindow::blends(*discs.first));
    // The points below are the discs' centres, 10 + 20 and 120 + 20 across, then one in a corner
    // of the first box, about 27 from the centre where the radius is 20, then one between the
    // discs.
    const QRegion mask = discs.window.mask();
    EXPECT_TRUE(mask.contains(QPoint(30, 30)));
    EXPECT_TRUE(mask.contains(QPoint(140, 60)));
    EXPECT_FALSE(mask.contains(QPoint(11, 11))) << "outside the first disc, in its box";
    EXPECT_FALSE(mask.contains(QPoint(100, 50)));
    // The half-clear red comes out opaque, over the white ground.
    const QColor inside = discs.painted().pixelColor(30, 30);
    EXPECT_EQ(inside.alpha(), 255);
    EXPECT_EQ(inside.red(), 255);
    // Red at 128 of 255 over white lets 127 of the white's green through; the margin of 2 is for
    // rounding in the blend.
    EXPECT_NEAR(inside.green(), 127, 2);

    discs.second->hide();
    // The call names the first disc although the second was hidden: the mask must be right for all
    // the views, not just for the one named.
    TranslucentWindow::outlineChanged(*discs.first);
    EXPECT_FALSE(discs.window.mask().contains(QPoint(140, 60))) << "a hidden view paints nothing";
}

TEST(TranslucentWindow, WithACompositorTheWindowIsWholeAndBlends)
{
    ScopedCompositor running(true);
    DiscWindow discs;
    EXPECT_TRUE(TranslucentWindow::blends(*discs.first));
    // In Qt an empty mask means that no mask is set, so the whole window shows, not nothing of it.
    EXPECT_TRUE(discs.window.mask().isEmpty());
    const QImage image = discs.painted();
    EXPECT_NEAR(image.pixelColor(30, 30).alpha(), 128, 1);
    // Between the discs even the white ground is left out while the window blends.
    EXPECT_EQ(image.pixelColor(100, 50).alpha(), 0);
}

TEST(TranslucentWindow, AnOpenWindowFollowsTheCompositorComingAndGoing)
{
    ScopedCompositor compositor(true);
    DiscWindow discs;
    // The spy is made once the window is open, so it counts switches only and not the setting up.
    QSignalSpy switched(&discs.rule, &TranslucentWindow::blendingChanged);

    compositor.set(false);
    // An ASSERT, as the next line reads the first recorded signal and needs it to exist.
    ASSERT_EQ(switched.count(), 1);
    EXPECT_FALSE(switched.at(0).at(0).toBool());
    EXPECT_FALSE(discs.window.mask().contains(QPoint(100, 50)));
    EXPECT_EQ(discs.painted().pixelColor(30, 30).alpha(), 255);

    compositor.set(true);
    ASSERT_EQ(switched.count(), 2);
    EXPECT_TRUE(discs.window.mask().isEmpty());
    EXPECT_NEAR(discs.painted().pixelColor(30, 30).alpha(), 128, 1);
}

TEST(TranslucentWindow, AGivenShapeHoldsWithAndWithoutACompositor)
{
    ScopedCompositor compositor(false);
    QWidget window(nullptr, Qt::Tool | Qt::FramelessWindowHint);
    window.resize(100, 100);
    TranslucentWindow &rule = TranslucentWindow::apply(window);
    EXPECT_TRUE(window.mask().isEmpty()) << "until given a shape it paints all of itself";
    // The first region holds without a compositor, the second with one.
    rule.setShape({QRegion(10, 10, 20, 20), QRegion(0, 0, 50, 50)});
    EXPECT_EQ(window.mask(), QRegion(10, 10, 20, 20));
    // Switching is enough to swap the regions; the shape is not given again.
    compositor.set(true);
    EXPECT_EQ(window.mask(), QRegion(0, 0, 50, 50)) << "clicks beside the drawing go through";
    // An empty second region takes the mask off while the compositor runs, although the first
    // region is not empty.
    rule.setShape({QRegion(10, 10, 20, 20), {}});
    EXPECT_TRUE(window.mask().isEmpty());
}

TEST(TranslucentWindow, AFollowedShapeIsReadAgainWhenTheWindowIsResized)
{
    ScopedCompositor none(false);
    QWidget window(nullptr, Qt::Tool | Qt::FramelessWindowHint);
    // The function is kept and called again later, so it captures the window by reference and
    // reads the size of the moment: 100 wide gives a mask of 50, and 60 gives 30 with no further
    // call from here.
    TranslucentWindow::apply(window).followShape([&window] {
        return TranslucentWindow::Shape{QRegion(0, 0, window.width() / 2, window.height()), {}};
    });
    window.resize(100, 40);
    window.show();
    EXPECT_EQ(window.mask(), QRegion(0, 0, 50, 40));
    window.resize(60, 40);
    EXPECT_EQ(window.mask(), QRegion(0, 0, 30, 40));
}
