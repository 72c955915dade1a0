#include "TestSupport.h"
#include "library/cards/LibraryCardDragController.h"
#include "library/cards/LibraryCardMarquee.h"
#include "library/cards/LibraryCardMarqueeBand.h"
#include "model/library/LibrarySelection.h"
#include "platform/time/ManualClock.h"

#include <QtGui/QImage>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>
#include <gtest/gtest.h>
#include <vector>

namespace {

QUuid marqueeCardId(int row, int column)
{
    return QUuid(uint(row * 10 + column + 1), 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
}

} // namespace

// A library window of 800 by 600 whose grid scroll area sits at (200, 60), 400 by 300, over a
// content of 2000 points: rows of two 100-point cards every 150 points from content y 20,
// columns at content x 20 and 200. Like the grid, the rig reports the card slots in window
// coordinates whenever the content scrolls.
class MarqueeGestureTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        window.resize(800, 600);
        scrollArea->setGeometry(200, 60, 400, 300);
        scrollArea->setFrameShape(QFrame::NoFrame);
        scrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        auto *content = new QWidget;
        content->resize(400, 2000);
        scrollArea->setWidget(content);
        band = new LibraryCardMarqueeBand(marquee, scrollArea->viewport());
        QObject::connect(scrollArea->verticalScrollBar(), &QScrollBar::valueChanged, &window,
                         [this] { reportFrames(); });
        reportFrames();
        window.show();
        ASSERT_TRUE(
            processEventsUntil([&] { return scrollArea->verticalScrollBar()->maximum() > 0; }));
    }

    void reportFrames()
    {
        const int scrolled = scrollArea->verticalScrollBar()->value();
        QHash<QUuid, Rect> frames;
        for (int row = 0; row < 13; ++row) {
            for (int column = 0; column < 2; ++column) {
                frames.insert(
                    marqueeCardId(row, column),
                    {200.0 + 20 + 180 * column, 60.0 + 20 + 150 * row - scrolled, 100, 100});
            }
        }
        controller.setCardFrames(frames);
    }
    // The point of content position (x, y) in window coordinates, at the current scroll.
    Point windowPoint(double x, double y) const
    {
        return {200 + x, 60 + y - scrollArea->verticalScrollBar()->value()};
    }
    void dragBand(Point from, Point to, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        marquee.press(from);
        marquee.move(to, modifiers);
    }

    QWidget window;
    QScrollArea *scrollArea = new QScrollArea(&window);
    ManualClock clock;
    LibraryCardDragController controller;
    LibrarySelection selection;
    LibraryCardMarquee marquee{controller, selection, clock, *scrollArea};
    LibraryCardMarqueeBand *band = nullptr;
};

TEST_F(MarqueeGestureTest, StartsAtSixPointsClearsTheAnchorAndSelectsWhatItTouches)
{
    selection.setState({{marqueeCardId(5, 0)}, marqueeCardId(5, 0)});
    // Between the two cards of row 0, in the 80-point gutter.
    const Point start = windowPoint(150, 60);
    marquee.press(start);
    EXPECT_FALSE(marquee.move({start.x + 3, start.y + 4}, Qt::NoModifier)); // 5 pt
    EXPECT_FALSE(marquee.isBanding());
    EXPECT_EQ(selection.anchor(), marqueeCardId(5, 0));
    marquee.release();

    marquee.press(start);
    EXPECT_TRUE(marquee.move({start.x + 6, start.y}, Qt::NoModifier)); // 6 pt
    EXPECT_TRUE(marquee.isBanding());
    EXPECT_EQ(marquee.band(), (Rect{start.x, start.y, 6, 0}));
    EXPECT_FALSE(selection.anchor());
    EXPECT_TRUE(selection.selection().isEmpty()); // the band touches no card yet

    marquee.move({start.x + 80, start.y + 200}, Qt::NoModifier);
    EXPECT_EQ(selection.selection(), (QSet<QUuid>{marqueeCardId(0, 1), marqueeCardId(1, 1)}));
    marquee.move({start.x - 40, start.y + 10}, Qt::NoModifier); // back to the left
    EXPECT_EQ(selection.selection(), QSet<QUuid>{marqueeCardId(0, 0)});

    marquee.release();
    EXPECT_FALSE(marquee.isBanding());
    EXPECT_EQ(marquee.band(), Rect());
    EXPECT_EQ(selection.selection(), QSet<QUuid>{marqueeCardId(0, 0)}); // the band's choice stays
    EXPECT_FALSE(selection.anchor());
}

TEST_F(MarqueeGestureTest, ShiftOrCtrlAtTheStartKeepsTheSelectionItStartedWith)
{
    struct Case
    {
        const char *name;
        Qt::KeyboardModifiers atStart;
        Qt::KeyboardModifiers later;
        bool keeps;
    };
    const std::vector<Case> cases = {
        {"Shift, released later", Qt::ShiftModifier, Qt::NoModifier, true},
        {"Ctrl", Qt::ControlModifier, Qt::ControlModifier, true},
        {"Alt makes no difference", Qt::AltModifier, Qt::AltModifier, false},
        {"Shift pressed only later", Qt::NoModifier, Qt::ShiftModifier, false},
    };
    const QSet<QUuid> before{marqueeCardId(4, 0), marqueeCardId(5, 1)};
    const QUuid covered = marqueeCardId(0, 1);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        selection.setState({before, marqueeCardId(4, 0)});
        const Point start = windowPoint(150, 60);
        dragBand(start, {start.x + 100, start.y + 10}, c.atStart);
        QSet<QUuid> expected = c.keeps ? before : QSet<QUuid>();
        expected.insert(covered);
        EXPECT_EQ(selection.selection(), expected);

        // Moving away drops only what the band added.
        marquee.move({start.x + 10, start.y + 10}, c.later);
        expected.remove(covered);
        EXPECT_EQ(selection.selection(), expected);
        marquee.release();
    }
}

TEST_F(MarqueeGestureTest, TheBandIsDrawnOnceWiderOrTallerThanOnePoint)
{
    const Point start = windowPoint(150, 200);
    dragBand(start, {start.x + 10, start.y + 10});
    EXPECT_TRUE(band->isVisible());
    EXPECT_TRUE(band->testAttribute(Qt::WA_TransparentForMouseEvents));

    struct Case
    {
        Size size;
        bool drawn;
    };
    for (const Case &c :
         {Case{{1, 0.5}, false}, Case{{1.5, 0}, true}, Case{{0, 1}, false}, Case{{40, 30}, true}}) {
        SCOPED_TRACE(testing::Message() << c.size.width << " x " << c.size.height);
        marquee.move({start.x + c.size.width, start.y + c.size.height}, Qt::NoModifier);
        EXPECT_EQ(band->isVisible(), c.drawn);
    }

    // Tinted inside, a stronger border at the edge, nothing outside; in viewport coordinates.
    const QImage image = band->grab().toImage();
    const QPoint topLeft = band->mapFrom(&window, QPointF(start.x, start.y)).toPoint();
    const QColor accent = band->palette().color(QPalette::Highlight);
    const QColor inside = image.pixelColor(topLeft + QPoint(20, 15));
    const QColor edge = image.pixelColor(topLeft + QPoint(20, 0));
    EXPECT_NEAR(inside.alphaF(), 0.14, 0.02);
    EXPECT_NEAR(edge.alphaF(), 0.14 + 0.55 * (1 - 0.14), 0.03);
    EXPECT_NEAR(edge.red(), accent.red(), 3);
    EXPECT_EQ(image.pixelColor(topLeft + QPoint(45, 15)).alpha(), 0);

    marquee.release();
    EXPECT_FALSE(band->isVisible());
}

TEST_F(MarqueeGestureTest, HeldPastTheBottomTheGridScrollsAndTheCornerStaysOnTheContent)
{
    controller.setTopChromeInset(40);
    // From the gutter of row 0 down past the bottom trigger line (window y 334).
    const Point start = windowPoint(150, 60);
    const Point held{start.x + 60, 460}; // past the ramp: full speed
    dragBand(start, held);
    // Two screens on, the first row lies far above the viewport and stays in the band.
    const int screen = scrollArea->viewport()->height();
    ASSERT_TRUE(
        processEventsUntil([&] { return scrollArea->verticalScrollBar()->value() >= 2 * screen; }));
    EXPECT_TRUE(selection.contains(marqueeCardId(0, 1)));

    // The corner sits where it started on the content; the band reaches the pointer.
    const double scrolled = scrollArea->verticalScrollBar()->value();
    const Rect bandNow = marquee.band();
    EXPECT_DOUBLE_EQ(bandNow.minY(), start.y - scrolled);
    EXPECT_DOUBLE_EQ(bandNow.maxY(), held.y);
    // Every right-hand card from row 0 to the pointer is selected, none below it.
    for (int row = 0; row < 13; ++row) {
        const double top = 60 + 20 + 150 * row - scrolled;
        SCOPED_TRACE(row);
        EXPECT_EQ(selection.contains(marqueeCardId(row, 1)), top < held.y);
        EXPECT_FALSE(selection.contains(marqueeCardId(row, 0)));
    }

    // A small move afterwards keeps the corner on its card.
    marquee.move({held.x + 2, 300}, Qt::NoModifier);
    EXPECT_DOUBLE_EQ(marquee.band().minY(), start.y - scrollArea->verticalScrollBar()->value());
    EXPECT_TRUE(selection.contains(marqueeCardId(0, 1)));
    marquee.release();
}
