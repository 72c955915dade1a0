/*
 * Checks that a view can paint the windows lying under it, and that it repaints when one of them
 * changes. The fixture lays a red window from x 100 to 300, a green one from 200 to 400, both from
 * y 100 to 200, and a view at 150, 150 that overlaps both. Pixels are read from an image; repaints
 * are counted in the view and waited for, since they arrive through the event loop.
 */
#include "TestSupport.h"
#include "widgets/opacity/WindowsBeneath.h"

#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtWidgets/QWidget>
#include <gtest/gtest.h>
#include <memory>

namespace {

// A shown top-level window of one colour at a place on the screen.
std::unique_ptr<QWidget> windowAt(const QRect &frame, const QColor &colour)
{
    // Frameless, so that the geometry set below is all of the window and no title bar shifts its
    // contents.
    auto window = std::make_unique<QWidget>(nullptr, Qt::FramelessWindowHint);
    QPalette palette = window->palette();
    palette.setColor(QPalette::Window, colour);
    window->setPalette(palette);
    window->setAutoFillBackground(true);
    window->setGeometry(frame);
    window->show();
    return window;
}

// Counts its paints.
class CountingView final : public QWidget
{
public:
    int paints = 0;

protected:
    void paintEvent(QPaintEvent *) override { ++paints; }
};

struct BeneathFixture
{
    // The view is declared ahead of beneath, which is built on it, and so is also destroyed after
    // it.
    BeneathFixture()
        : back(windowAt({100, 100, 200, 100}, Qt::red)),
          front(windowAt({200, 100, 200, 100}, Qt::green)), beneath(view)
    {
        view.setWindowFlags(Qt::FramelessWindowHint);
        view.setGeometry(150, 150, 200, 100);
        view.show();
        // Showing a window may take effect late, and the tests' sums hold only once the view
        // really stands at 150, 150.
        EXPECT_TRUE(processEventsUntil([&] {
            return back->isVisible() && front->isVisible() && view.isVisible() &&
                   view.mapToGlobal(QPoint(0, 0)) == QPoint(150, 150);
        }));
    }

    QImage painted()
    {
        QImage image(view.size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        // The list runs from front to back, so painting has to go from its end for the front
        // window to come out on top.
        beneath.paint(painter, {front.get(), back.get()});
        return image;
    }

    std::unique_ptr<QWidget> back;
    std::unique_ptr<QWidget> front;
    CountingView view;
    WindowsBeneath beneath;
};

} // namespace

TEST(WindowsBeneathTest, PaintsTheWindowsUnderTheViewBackToFrontWhereTheyStand)
{
    BeneathFixture f;
    const QImage image = f.painted();
    // The view's (10, 10) is the screen's (160, 160): the back window's alone.
    EXPECT_EQ(image.pixelColor(10, 10), QColor(Qt::red));
    // Where both lie the front one shows.
    EXPECT_EQ(image.pixelColor(100, 10), QColor(Qt::green));
    // This is 340, 190 on the screen, past the back window's right end at 300, so the front window
    // alone gives the green.
    EXPECT_EQ(image.pixelColor(190, 40), QColor(Qt::green));
    // Below both nothing is painted.
    EXPECT_EQ(image.pixelColor(10, 70).alpha(), 0);

    // The hidden window is still in the list handed to paint; being hidden is what leaves it out.
    f.front->hide();
    EXPECT_EQ(f.painted().pixelColor(100, 10), QColor(Qt::red)) << "a hidden window is not painted";
}

TEST(WindowsBeneathTest, TheViewRepaintsWhenAWindowUnderItRepaintsOrMoves)
{
    BeneathFixture f;
    // The fixture names the two windows to beneath only when it paints, so this comes before any
    // change is made to them.
    f.painted();
    // The view's first paint must be over, or it would be taken for the reaction tested below.
    ASSERT_TRUE(processEventsUntil([&] { return f.view.paints > 0; }));

    int before = f.view.paints;
    f.back->update();
    EXPECT_TRUE(processEventsUntil([&] { return f.view.paints > before; }))
        << "the back window repainted under the view";

    before = f.view.paints;
    // From 200, 100 to 600, 400 the window leaves the view's area altogether, so the view has to
    // repaint for what is no longer there.
    f.front->move(600, 400);
    EXPECT_TRUE(processEventsUntil([&] { return f.view.paints > before; }))
        << "the front window moved away";
}
