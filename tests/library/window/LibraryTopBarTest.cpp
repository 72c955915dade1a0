/*
 * Exercises the top bar as real widgets: where a layout pass puts the title and the sidebar's drag
 * band, and how a mouse press on them becomes a click or a window move. A test builds a toolbar
 * with one control, hands it to the bar, and calls layOutTopBar, which measures the control and
 * returns the band's height, or nothing when it cannot be measured. Nothing here relies on the bar
 * laying itself out after a resize, so the pass is requested after a change. Mouse events are sent
 * straight to the title or the band.
 */
#include "TestSupport.h"
#include "library/window/LibraryTitlebarLabel.h"
#include "library/window/LibraryTopBar.h"
#include "model/library/LibraryWindowIdentity.h"

#include <QtGui/QMouseEvent>
#include <QtTest/QSignalSpy>
#include <QtWidgets/QWidget>
#include <gtest/gtest.h>

namespace {

// A toolbar `width` wide and 40 high whose one control, 40 by 40, stands at its left end.
QWidget *topBarTestToolbar(int width, QWidget **control = nullptr)
{
    // Created without a parent because the bar built from it places it in its own widget tree; the
    // first test maps the control's position to the bar through that tree.
    auto *toolbar = new QWidget;
    toolbar->setFixedSize(width, 40);
    auto *button = new QWidget(toolbar);
    button->setGeometry(0, 0, 40, 40);
    // The control is handed out only on request, for tests that check its position or hide it.
    if (control)
        *control = button;
    return toolbar;
}

class LibraryTopBarTest : public ::testing::Test
{
protected:
    // Accepts a null toolbar, for a bar without one. The host is shown before any layout pass is
    // asked for.
    void makeBar(QWidget *toolbar, int width)
    {
        host.setObjectName(QString::fromLatin1(LibraryWindowIdentity::objectName));
        host.setGeometry(100, 100, width, 400);
        bar = new LibraryTopBar(toolbar, &host);
        bar->setGeometry(0, 0, width, LibraryTopBar::barHeight);
        host.show();
        ASSERT_TRUE(processEventsUntil([&] { return host.isVisible(); }));
    }

    // No layout ties the bar to the host, so both are resized. Positions inside the bar are up to
    // date only after the next call of layOutTopBar.
    void resizeBar(int width)
    {
        host.resize(width, host.height());
        bar->resize(width, LibraryTopBar::barHeight);
    }

    // Sends `type` to `widget` with the pointer `offset` from where the press went down.
    void sendMouse(QWidget *widget, QEvent::Type type, QPointF offset)
    {
        const QPointF global = m_pressGlobal + offset;
        // Worked out anew for every event, because the window may have moved under the pointer
        // since the press.
        const QPointF local = widget->mapFromGlobal(global);
        // As in Qt's own events, a move names no button as its cause but lists the left one as
        // held, while a release names the left button and no longer lists it.
        const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        const Qt::MouseButtons held =
            type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, local, global, button, held, Qt::NoModifier);
        // Delivered at once and directly to the widget, without a search for what lies under the
        // pointer, so the event can live on the stack.
        QCoreApplication::sendEvent(widget, &event);
    }

    // Must come before any move or release, as their offsets are counted from the global point
    // stored here.
    void press(QWidget *widget, QPoint local)
    {
        m_pressGlobal = widget->mapToGlobal(QPointF(local));
        sendMouse(widget, QEvent::MouseButtonPress, {});
    }

    QWidget host;
    LibraryTopBar *bar = nullptr;

private:
    // Kept in global coordinates, so it stays put while a drag moves the window and its widgets.
    QPointF m_pressGlobal;
};

TEST_F(LibraryTopBarTest, TitleReachesUpToTheControlsAndTheDragBandFollowsTheBand)
{
    QWidget *control = nullptr;
    makeBar(topBarTestToolbar(100, &control), 700);
    // The toolbar stands at the right end, 700 - 100 = 600, and is centred vertically: (52 - 40) /
    // 2 = 6.
    ASSERT_EQ(control->mapTo(bar, QPoint(0, 0)), QPoint(600, 6));

    const std::optional<double> band = bar->layOutTopBar(LibraryToolbarDensity::tight);
    // A reference to the bar's own label, so the checks further down read its current geometry
    // after later passes.
    const LibraryTitlebarLabel &label = bar->titleLabel();
    EXPECT_EQ(label.geometry(), QRect(308, 7, 274, 42)); // 600 - 18 - 308
    EXPECT_FALSE(label.isHidden());
    EXPECT_EQ(band, 52);
    EXPECT_EQ(bar->topChromeInset(), 52);
    EXPECT_EQ(bar->sidebarDragBand().geometry(), QRect(0, 0, 280, 40));

    // A live resize keeps the control's distance from the right edge, 100, for the title.
    bar->setLiveResizing(true);
    // The control's distance of 100 was measured at width 700, before this resize. With it the
    // title gets 1000 - 100 - 18 - 308 = 574.
    resizeBar(1000);
    bar->layOutTopBar(LibraryToolbarDensity::tight);
    EXPECT_EQ(label.geometry(), QRect(308, 7, 1000 - 100 - 18 - 308, 42));
    bar->setLiveResizing(false);
    bar->layOutTopBar(LibraryToolbarDensity::tight);
    // After the resize the control is measured again, at 900, and gives the same end as the
    // remembered distance did. QRect::right() is the last pixel inside, hence the 1.
    EXPECT_EQ(label.geometry().right() + 1, 900 - 18);
}

TEST_F(LibraryTopBarTest, TitleTooNarrowForTheControlsIsHidden)
{
    makeBar(topBarTestToolbar(340), 700); // the control at 360: a title of 34
    // The toolbar itself is measured, so a band is returned even though the title finds no room:
    // 360 - 18 - 308 = 34, below the 44 it needs.
    EXPECT_TRUE(bar->layOutTopBar(LibraryToolbarDensity::compact));
    EXPECT_TRUE(bar->titleLabel().isHidden());
    EXPECT_EQ(bar->titleLabel().width(), 0);
}

TEST_F(LibraryTopBarTest, WithoutAToolbarTheTitleTakesTheDensitysLimitAndNothingIsMeasured)
{
    makeBar(nullptr, 1000);
    struct Case
    {
        LibraryToolbarDensity density;
        int titleWidth;
    };
    for (const Case c : {Case{LibraryToolbarDensity::regular, 608 - 308},
                         Case{LibraryToolbarDensity::compact, 488 - 308},
                         Case{LibraryToolbarDensity::tight, 418 - 308}}) {
        SCOPED_TRACE(int(c.density));
        EXPECT_FALSE(bar->layOutTopBar(c.density));
        EXPECT_EQ(bar->titleLabel().width(), c.titleWidth);
    }
    // No band has ever been measured in this bar, so the drag band has no height to start from.
    EXPECT_EQ(bar->sidebarDragBand().geometry().height(), 0);
}

TEST_F(LibraryTopBarTest, AToolbarThatCannotBeMeasuredKeepsTheDragBand)
{
    QWidget *control = nullptr;
    QWidget *toolbar = topBarTestToolbar(100, &control);
    makeBar(toolbar, 700);
    ASSERT_TRUE(bar->layOutTopBar(LibraryToolbarDensity::tight));
    // A copy, so it keeps the geometry of the successful pass for comparison after the failed
    // ones.
    const QRect dragBand = bar->sidebarDragBand().geometry();

    control->hide();
    EXPECT_FALSE(bar->layOutTopBar(LibraryToolbarDensity::tight)) << "no shown control";
    // Shown again so that the next pass can fail only because the toolbar is hidden.
    control->show();
    toolbar->hide();
    EXPECT_FALSE(bar->layOutTopBar(LibraryToolbarDensity::tight)) << "toolbar hidden";
    EXPECT_EQ(bar->sidebarDragBand().geometry(), dragBand);
    EXPECT_EQ(bar->topChromeInset(), 52);
}

TEST_F(LibraryTopBarTest, AShortPressOnTheTitleIsAClickAndALongerOneMovesTheWindow)
{
    makeBar(topBarTestToolbar(100), 700);
    bar->layOutTopBar(LibraryToolbarDensity::tight);
    QWidget *label = &bar->titleLabel();
    QSignalSpy clicks(bar, &LibraryTopBar::titleClicked);
    struct Case
    {
        const char *what;
        QList<QPointF> moves;
        QPointF release;
        bool click;
    };
    // The limit lies between 3 and 4 points from the press. In the third case the release alone
    // passes it, without a move. In the last one the pointer gets 5 points away and returns, which
    // still is no click: having gone too far once is enough.
    for (const Case &c : {
             Case{"released where pressed", {}, {0, 0}, true},
             Case{"released 3 points away", {{2, 0}, {3, 0}}, {3, 0}, true},
             Case{"released 4 points away", {}, {0, 4}, false},
             Case{"dragged and brought back", {{5, 0}, {0, 0}}, {0, 0}, false},
         }) {
        SCOPED_TRACE(c.what);
        // The spy is shared by the cases, so it is emptied to count only this press.
        clicks.clear();
        press(label, QPoint(40, 20));
        for (const QPointF &offset : c.moves)
            sendMouse(label, QEvent::MouseMove, offset);
        sendMouse(label, QEvent::MouseButtonRelease, c.release);
        EXPECT_EQ(clicks.count(), c.click ? 1 : 0);
    }
}

TEST_F(LibraryTopBarTest, DraggingTheTitleOrTheDragBandMovesTheWindow)
{
    makeBar(topBarTestToolbar(100), 700);
    bar->layOutTopBar(LibraryToolbarDensity::tight);
    QSignalSpy clicks(bar, &LibraryTopBar::titleClicked);
    // The band's accessor returns a const reference, while events can be sent only to a non-const
    // widget, hence the cast.
    for (QWidget *surface : {static_cast<QWidget *>(&bar->titleLabel()),
                             const_cast<QWidget *>(&bar->sidebarDragBand())}) {
        SCOPED_TRACE(surface->objectName().toStdString());
        // Read anew for each surface, because the first drag leaves the window 30 to the right and
        // 12 down.
        const QPoint start = host.pos();
        press(surface, QPoint(40, 20));
        sendMouse(surface, QEvent::MouseMove, {30, 12});
        // The offscreen platform has no system move: the window follows the pointer itself.
        EXPECT_TRUE(processEventsUntil([&] { return host.pos() == start + QPoint(30, 12); }))
            << host.pos().x() << "," << host.pos().y();
        // Ends the drag before the next surface is pressed. Neither release may count as a click,
        // which is checked after the loop.
        sendMouse(surface, QEvent::MouseButtonRelease, {30, 12});
    }
    EXPECT_EQ(clicks.count(), 0);
}

TEST_F(LibraryTopBarTest, DragBandLeavesItsEdgesToWhatLiesBelow)
{
    makeBar(topBarTestToolbar(100), 700);
    bar->layOutTopBar(LibraryToolbarDensity::tight);
    const QWidget *band = &bar->sidebarDragBand();
    // childAt() finds the widget that would take the pointer. The band's geometry is 280 by 40
    // from the corner, so the three points below lie inside it, yet it must not be found there: it
    // takes the pointer on a smaller area than it covers.
    EXPECT_EQ(bar->childAt(QPoint(100, 20)), band);
    EXPECT_NE(bar->childAt(QPoint(100, 2)), band) << "top edge";
    EXPECT_NE(bar->childAt(QPoint(3, 20)), band) << "left margin";
    EXPECT_NE(bar->childAt(QPoint(277, 20)), band) << "right margin";
}

} // namespace
