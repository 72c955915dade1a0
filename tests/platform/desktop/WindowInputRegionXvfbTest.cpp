/*
 * Proves that a window's input region decides which clicks it takes, by asking the X server
 * instead of Qt. The parent test starts this executable again for each server setup, with a marker
 * variable that tells the two roles apart. In the child, one test compares the server's input
 * shape with the region that was set, and the other moves the pointer and asks which window lies
 * under it. A further test runs without X11 and expects every call to be refused.
 */
#include "TestSupport.h"
#include "XcbInputShape.h"
#include "XvfbChild.h"
#include "XvfbOpenbox.h"
#include "platform/desktop/windows/WindowInputRegion.h"
#include "platform/desktop/X11Connection.h"

#include <QtCore/QList>
#include <QtCore/QStandardPaths>
#include <QtGui/QRegion>
#include <QtGui/QWindow>
#include <algorithm>
#include <cstdlib>
#include <gtest/gtest.h>
#include <memory>
#include <xcb/shape.h>

// Input regions on a real X server: the parent starts an Xvfb, at scale 1 and at 1.5 and under
// openbox, and runs the WindowInputRegionOnXvfb tests of this executable again there. The server's own input shape
// and the window it finds under the pointer are the proof.

namespace {

constexpr auto inputRegionChildVariable = "MIRVO_WINDOW_INPUT_REGION_CHILD";

bool inputRegionInChild()
{
    return qEnvironmentVariableIsSet(inputRegionChildVariable);
}

struct InputRegionWindow
{
    explicit InputRegionWindow(QRect geometry)
    {
        window.setFlags(Qt::Window | Qt::FramelessWindowHint);
        window.setGeometry(geometry);
        window.show();
    }
    QWindow window;
};

bool inputRegionExposed(const QList<const QWindow *> &windows)
{
    // The wait is long because a busy machine or a window manager can be slow to map a window; it
    // ends as soon as all are exposed.
    return processEventsUntil(
        [&] {
            return std::all_of(windows.cbegin(), windows.cend(),
                               [](const QWindow *window) { return window->isExposed(); });
        },
        30000);
}

// The top-level window the server finds under the pointer once it is at the native point.
xcb_window_t windowUnderPointerAt(QPoint native)
{
    xcb_connection_t *connection = X11Connection::current();
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    // With no source window the move is unconditional, and with the root as destination the
    // coordinates count from the root's corner.
    xcb_warp_pointer(connection, XCB_WINDOW_NONE, root, 0, 0, 0, 0, qint16(native.x()),
                     qint16(native.y()));
    // Sent after the warp on the same connection, so the server handles it second and answers for
    // the new position.
    const std::unique_ptr<xcb_query_pointer_reply_t, decltype(&free)> reply(
        xcb_query_pointer_reply(connection, xcb_query_pointer(connection, root), nullptr), &free);
    // This is a direct child of the root, thus a frame where windows are reparented. Compare it
    // with inputRegionTopLevel, not with winId.
    return reply ? reply->child : xcb_window_t(XCB_WINDOW_NONE);
}

// The child of the root holding the window: its frame under a window manager that reparents.
xcb_window_t inputRegionTopLevel(const QWindow &window)
{
    xcb_connection_t *connection = X11Connection::current();
    auto id = xcb_window_t(window.winId());
    // Climbs one parent per round trip until the next parent would be the root. If a query fails,
    // the last window reached is returned.
    for (;;) {
        const std::unique_ptr<xcb_query_tree_reply_t, decltype(&free)> tree(
            xcb_query_tree_reply(connection, xcb_query_tree(connection, id), nullptr), &free);
        if (!tree || tree->parent == tree->root || tree->parent == XCB_WINDOW_NONE)
            return id;
        id = tree->parent;
    }
}

QPoint nativeGlobal(const QWindow &window, QPoint local)
{
    // Qt's geometry is in scaled units. At 1.5, local (20, 20) in a window at (100, 100) becomes
    // (180, 180) on the server.
    return ((window.geometry().topLeft() + local).toPointF() * window.devicePixelRatio())
        .toPoint();
}

} // namespace

TEST(WindowInputRegionTest, ChangesNothingWithoutX11)
{
    QWindow window;
    window.setGeometry(100, 100, 200, 150);
    EXPECT_FALSE(WindowInputRegion::set(window, QRegion(10, 10, 50, 40)));
    EXPECT_FALSE(WindowInputRegion::clear(window));
    // Asking for winId would create a native window, so a missing handle shows that both calls
    // gave up before that.
    EXPECT_EQ(window.handle(), nullptr) << "no native window is made for nothing";
}

TEST(WindowInputRegionTest, ShapesInputOnARealXServer)
{
    if (QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty())
        GTEST_SKIP() << "Xvfb is not installed";
    if (inputRegionInChild())
        GTEST_SKIP() << "runs in the parent only";
    struct Run
    {
        const char *name;
        QByteArray scale;
        XvfbPreparation windowManager;
    };
    QList<Run> runs{{"bare server", "1", {}}, {"bare server at scale 1.5", "1.5", {}}};
    // Without openbox only this run is left out; the bare server runs still count.
    if (!QStandardPaths::findExecutable(QStringLiteral("openbox")).isEmpty())
        runs.append({"under openbox, which reparents", "1", &XvfbOpenbox::start});
    for (const Run &r : runs) {
        SCOPED_TRACE(r.name);
        // The child takes the parent's environment as it is when started.
        qputenv("QT_SCALE_FACTOR", r.scale);
        // The filter matches two tests and the count says so, so a test added to that group needs
        // the number raised.
        const testing::AssertionResult passed =
            passesOnOwnXvfb({.marker = inputRegionChildVariable,
                             .filter = QStringLiteral("WindowInputRegionOnXvfb.*"),
                             .tests = 2,
                             .prepare = r.windowManager});
        // Removed at once, so that the scale doesn't reach processes started by later tests.
        qunsetenv("QT_SCALE_FACTOR");
        EXPECT_TRUE(passed);
    }
}

TEST(WindowInputRegionOnXvfb, ServerShapeIsTheRegion)
{
    if (!inputRegionInChild())
        GTEST_SKIP() << "runs under Xvfb only";
    ASSERT_NE(X11Connection::current(), nullptr);
    InputRegionWindow shaped(QRect(100, 100, 200, 150));
    ASSERT_TRUE(inputRegionExposed({&shaped.window}));
    const qreal scale = shaped.window.devicePixelRatio();
    // The table below holds expected shapes for these two scales only.
    ASSERT_TRUE(scale == 1.0 || scale == 1.5) << scale;

    const struct
    {
        const char *name;
        QRegion region;
        QRegion atOne;
        // In native pixels: 10 x 1.5 = 15 and 50 x 1.5 = 75. Edges between pixels widen outwards,
        // so 16.5 starts at 16.
        QRegion atOneAndHalf;
    } cases[] = {
        {"two rectangles", QRegion(10, 10, 50, 40) + QRegion(100, 60, 30, 30),
         QRegion(10, 10, 50, 40) + QRegion(100, 60, 30, 30),
         QRegion(15, 15, 75, 60) + QRegion(150, 90, 45, 45)},
        // 16.5 to 48 native: the half pixel at the edge still takes clicks.
        {"fractional edges", QRegion(11, 11, 21, 21), QRegion(11, 11, 21, 21),
         QRegion(16, 16, 32, 32)},
        {"nothing takes clicks", QRegion(), QRegion(), QRegion()},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(WindowInputRegion::set(shaped.window, c.region));
        EXPECT_EQ(serverInputShape(shaped.window), scale == 1.0 ? c.atOne : c.atOneAndHalf);
    }
    // The last case left an empty region, which takes no clicks at all. Clearing is the opposite:
    // the whole window takes them again, 300 x 225 native at scale 1.5.
    ASSERT_TRUE(WindowInputRegion::clear(shaped.window));
    EXPECT_EQ(serverInputShape(shaped.window),
              QRegion(QRect(QPoint(), shaped.window.size() * scale)));
}

TEST(WindowInputRegionOnXvfb, PointerOutsideTheRegionReachesTheWindowBelow)
{
    if (!inputRegionInChild())
        GTEST_SKIP() << "runs under Xvfb only";
    InputRegionWindow below(QRect(50, 50, 400, 300));
    ASSERT_TRUE(inputRegionExposed({&below.window}));
    // Shown only after the lower window is exposed, so that it is mapped last and ends up on top.
    InputRegionWindow above(QRect(100, 100, 200, 150));
    ASSERT_TRUE(inputRegionExposed({&above.window}));
    const xcb_window_t belowId = inputRegionTopLevel(below.window);
    const xcb_window_t aboveId = inputRegionTopLevel(above.window);
    // Both points lie in the upper window and over the lower one, but only the first is within the
    // 50 x 50 region set below.
    const QPoint inside(20, 20), outside(120, 100);
    // A window manager that reparents copies the shape to its frame when the server tells it.
    const auto reaches = [&](QPoint local, xcb_window_t expected) {
        return processEventsUntil(
            [&] { return windowUnderPointerAt(nativeGlobal(above.window, local)) == expected; },
            30000);
    };
    // Without a region the upper window gets this point too, so the later change can only come
    // from the region.
    ASSERT_TRUE(reaches(outside, aboveId));

    ASSERT_TRUE(WindowInputRegion::set(above.window, QRegion(0, 0, 50, 50)));
    EXPECT_TRUE(reaches(outside, belowId));
    EXPECT_TRUE(reaches(inside, aboveId));

    ASSERT_TRUE(WindowInputRegion::clear(above.window));
    EXPECT_TRUE(reaches(outside, aboveId));
}
