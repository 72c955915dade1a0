/*
 * Checks the window stack probe, the workspace monitor and the global pointer against a live X
 * display. A parent test launches a child run with a marker variable set, and the live tests skip
 * unless they find that marker. Each live test writes the window or root state it needs through
 * the shared xcb connection, syncs with the server, then asks the service and compares. Windows
 * made through xcb are not destroyed here and root properties stay set, so the stack test that
 * expects nothing shown has to come before the others.
 */
#include "TestSupport.h"
#include "XvfbChild.h"
#include "platform/desktop/ScreenSpace.h"
#include "platform/desktop/windows/WindowStackProbe.h"
#include "platform/desktop/WorkspaceMonitor.h"
#include "platform/desktop/X11Connection.h"
#include "platform/input/GlobalPointer.h"

#include <QtCore/QProcess>
#include <QtCore/QStandardPaths>
#include <QtGui/QGuiApplication>
#include <QtGui/QWindow>
#include <QtTest/QSignalSpy>
#include <gtest/gtest.h>

// The services over xcb are tried against a real X server: the test starts Xvfb and runs the
// X11ServicesOnXvfb tests of this executable again there, on the xcb platform. Xvfb runs no
// window manager, so the tests publish the window manager's root properties themselves.

namespace {

// Only the presence of this variable counts: even an empty value marks the process as the child.
constexpr auto x11ServicesChildVariable = "MIRVO_X11_SERVICES_CHILD";

bool x11ServicesInChild()
{
    return qEnvironmentVariableIsSet(x11ServicesChildVariable);
}

// Takes the root of the first screen. The setup data belongs to the connection, so nothing is
// freed here.
xcb_window_t x11ServicesRoot(xcb_connection_t *connection)
{
    return xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
}

// Format 32 sends each value as one 32-bit item and the length counts items, not bytes, so the
// same helper serves cardinals, atoms and window ids. Replace mode drops the whole former list.
void x11ServicesSetCardinals(xcb_connection_t *connection, xcb_window_t window,
                             const QByteArray &name, xcb_atom_t type, const QList<quint32> &values)
{
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window,
                        X11Connection::internAtom(connection, name), type, 32,
                        quint32(values.size()), values.constData());
    // xcb only queues requests; without the flush the change could sit in the buffer while a test
    // waits for its effect.
    xcb_flush(connection);
}

// Another program's window, as far as this process's Qt knows: made behind Qt's back.
xcb_window_t x11ServicesForeignWindow(xcb_connection_t *connection, QRect geometry, bool desktop)
{
    const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    const xcb_window_t id = xcb_generate_id(connection);
    // The border is 0, so the geometry given is the whole extent of the window on screen.
    xcb_create_window(connection, XCB_COPY_FROM_PARENT, id, screen->root, qint16(geometry.x()),
                      qint16(geometry.y()), quint16(geometry.width()), quint16(geometry.height()),
                      0, XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, 0, nullptr);
    // The type is set before the window is mapped, so it is never shown as an ordinary window
    // first.
    if (desktop)
        x11ServicesSetCardinals(connection, id, "_NET_WM_WINDOW_TYPE", XCB_ATOM_ATOM,
                                {X11Connection::internAtom(connection,
                                                           "_NET_WM_WINDOW_TYPE_DESKTOP")});
    xcb_map_window(connection, id);
    xcb_flush(connection);
    return id;
}

// A round trip: the server handles one connection's requests in order, so once this reply is back
// every earlier request has taken effect. The events those caused were sent ahead of the reply,
// and processEvents then hands them to Qt. The reply is allocated by xcb and the caller frees it.
void x11ServicesSync(xcb_connection_t *connection)
{
    free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
    QCoreApplication::processEvents();
}

} // namespace

TEST(X11ServicesTest, ServicesAnswerOnARealXServer)
{
    const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    if (xvfb.isEmpty())
        GTEST_SKIP() << "Xvfb is not installed";
    if (x11ServicesInChild())
        GTEST_SKIP() << "runs in the parent only";

    // The count matches the four X11ServicesOnXvfb tests below; keep it in step when one is added
    // or removed.
    EXPECT_TRUE(passesOnOwnXvfb({.marker = x11ServicesChildVariable,
                                 .filter = QStringLiteral("X11ServicesOnXvfb.*"),
                                 .tests = 4,
                                 .timeoutMs = 60000}));
}

TEST(X11ServicesOnXvfb, WindowStackClassifiesOwnIgnoredDesktopAndForeignWindows)
{
    if (!x11ServicesInChild())
        GTEST_SKIP() << "runs under Xvfb only";
    xcb_connection_t *connection = X11Connection::current();
    ASSERT_NE(connection, nullptr);
    // No window manager publishes a stacking list yet: the probe reads the server's own
    // window tree, where nothing is shown so far.
    ASSERT_TRUE(WindowStackProbe::system().read().has_value());
    EXPECT_TRUE(WindowStackProbe::system().read()->windows().isEmpty());

    // Made first and as large as the screen, so it lies under every point the test asks about.
    const xcb_window_t desktop = x11ServicesForeignWindow(connection, {0, 0, 1024, 768}, true);
    QWindow note;
    note.setFlags(Qt::Tool | Qt::FramelessWindowHint);
    note.setGeometry(100, 100, 300, 200);
    note.show();
    // Also this process's window, but transparent for input, which is what sets it apart from the
    // note and makes it expected as Ignored.
    QWindow overlay;
    overlay.setFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowTransparentForInput);
    overlay.setGeometry(150, 120, 100, 100);
    overlay.show();
    const xcb_window_t foreign = x11ServicesForeignWindow(connection, {300, 150, 200, 200}, false);
    // Created but never mapped: it goes into the stacking list below and must not come back from
    // the probe.
    const xcb_window_t unmapped = xcb_generate_id(connection);
    const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    xcb_create_window(connection, XCB_COPY_FROM_PARENT, unmapped, screen->root, 0, 0, 50, 50, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, 0, nullptr);
    ASSERT_TRUE(processEventsUntil([&] { return note.isExposed() && overlay.isExposed(); }));
    // The property lists windows from bottom to top, while the probe answers from top to bottom:
    // foreign, last here, is expected at index 0 and desktop at index 3.
    x11ServicesSetCardinals(connection, x11ServicesRoot(connection), "_NET_CLIENT_LIST_STACKING",
                            XCB_ATOM_WINDOW,
                            {desktop, quint32(note.winId()), unmapped, quint32(overlay.winId()),
                             foreign});
    x11ServicesSync(connection);

    ASSERT_TRUE(WindowStackProbe::system().isAvailable());
    const std::optional<WindowStack> stack = WindowStackProbe::system().read();
    ASSERT_TRUE(stack.has_value());
    using Kind = StackedWindow::Kind;
    // Five ids were published; the unmapped one is dropped, which leaves four.
    ASSERT_EQ(stack->windows().size(), 4);
    EXPECT_EQ(stack->windows()[0], (StackedWindow{foreign, Kind::Foreign,
                                                  ScreenSpace::fromQt(QRectF(300, 150, 200, 200))}));
    EXPECT_EQ(stack->windows()[1].id, overlay.winId());
    EXPECT_EQ(stack->windows()[1].kind, Kind::Ignored);
    EXPECT_EQ(stack->windows()[2], (StackedWindow{quint64(note.winId()), Kind::Own,
                                                  ScreenSpace::fromQt(QRectF(100, 100, 300, 200))}));
    EXPECT_EQ(stack->windows()[3].kind, Kind::Desktop);

    // The point (160, 130) is inside the overlay (x 150 to 250, y 120 to 220), the note (x 100 to
    // 400, y 100 to 300) and the desktop. The foreign window starts at x 300, so it is left out
    // although it is topmost.
    QList<Kind> underPointer;
    for (const StackedWindow &window : stack->windowsAt(ScreenSpace::fromQt(QPointF(160, 130))))
        underPointer.append(window.kind);
    EXPECT_EQ(underPointer, (QList<Kind>{Kind::Ignored, Kind::Own, Kind::Desktop}));
}

TEST(X11ServicesOnXvfb, WindowStackReadsOpacityAndTheWindowsKeptAbove)
{
    if (!x11ServicesInChild())
        GTEST_SKIP() << "runs under Xvfb only";
    xcb_connection_t *connection = X11Connection::current();
    ASSERT_NE(connection, nullptr);
    const auto atom = [connection](const char *name) {
        return X11Connection::internAtom(connection, name);
    };
    const xcb_window_t faint = x11ServicesForeignWindow(connection, {0, 0, 100, 100}, false);
    // Opacity is a fraction of 0xFFFFFFFF, so 0x80000000 comes out a hair above 0.5, hence the
    // tolerance in the check.
    x11ServicesSetCardinals(connection, faint, "_NET_WM_WINDOW_OPACITY", XCB_ATOM_CARDINAL,
                            {0x80000000u});
    const xcb_window_t above = x11ServicesForeignWindow(connection, {0, 0, 100, 100}, false);
    // The above state stands second in the list, so looking at the first atom alone would miss it.
    x11ServicesSetCardinals(connection, above, "_NET_WM_STATE", XCB_ATOM_ATOM,
                            {atom("_NET_WM_STATE_STICKY"), atom("_NET_WM_STATE_ABOVE")});
    const xcb_window_t dock = x11ServicesForeignWindow(connection, {0, 0, 100, 100}, false);
    x11ServicesSetCardinals(connection, dock, "_NET_WM_WINDOW_TYPE", XCB_ATOM_ATOM,
                            {atom("_NET_WM_WINDOW_TYPE_DOCK")});
    const xcb_window_t plain = x11ServicesForeignWindow(connection, {0, 0, 100, 100}, false);
    // Replaces the list of any earlier test, so windows left on the server from there are not
    // counted. Read from the top, the result is faint, above, dock, plain.
    x11ServicesSetCardinals(connection, x11ServicesRoot(connection), "_NET_CLIENT_LIST_STACKING",
                            XCB_ATOM_WINDOW, {plain, dock, above, faint});
    x11ServicesSync(connection);

    const std::optional<WindowStack> stack = WindowStackProbe::system().read();
    ASSERT_TRUE(stack.has_value());
    ASSERT_EQ(stack->windows().size(), 4);
    EXPECT_NEAR(stack->windows()[0].opacity, 0.5, 1e-6);
    EXPECT_EQ(stack->windows()[0].layer, 0);
    // A window with the above state and a dock both leave layer 0; the test does not fix which
    // layer they get.
    EXPECT_NE(stack->windows()[1].layer, 0);
    EXPECT_NE(stack->windows()[2].layer, 0);
    // A window without the opacity property counts as fully opaque.
    EXPECT_EQ(stack->windows()[3].opacity, 1);
    EXPECT_EQ(stack->windows()[3].layer, 0);
}

TEST(X11ServicesOnXvfb, WorkspaceMonitorFollowsTheCurrentDesktop)
{
    if (!x11ServicesInChild())
        GTEST_SKIP() << "runs under Xvfb only";
    xcb_connection_t *connection = X11Connection::current();
    ASSERT_NE(connection, nullptr);
    const xcb_window_t root = x11ServicesRoot(connection);
    x11ServicesSetCardinals(connection, root, "_NET_CURRENT_DESKTOP", XCB_ATOM_CARDINAL, {0});
    x11ServicesSync(connection);

    WorkspaceMonitor &workspace = WorkspaceMonitor::system();
    ASSERT_TRUE(workspace.isAvailable());
    EXPECT_EQ(workspace.currentDesktop(), 0u);

    QWindow onFirst;
    QWindow sticky;
    // create() makes the native window without showing it, so there is an id to put the desktop
    // property on.
    onFirst.create();
    sticky.create();
    x11ServicesSetCardinals(connection, xcb_window_t(onFirst.winId()), "_NET_WM_DESKTOP",
                            XCB_ATOM_CARDINAL, {0});
    // 0xFFFFFFFF is the reserved value for a window on all desktops, so this one still shows after
    // the switch to desktop 1, while the window on desktop 0 does not.
    x11ServicesSetCardinals(connection, xcb_window_t(sticky.winId()), "_NET_WM_DESKTOP",
                            XCB_ATOM_CARDINAL, {0xFFFFFFFF});

    // The spy starts after desktop 0 was read, so the one signal it waits for is the switch to 1.
    QSignalSpy changes(&workspace, &WorkspaceMonitor::currentDesktopChanged);
    x11ServicesSetCardinals(connection, root, "_NET_CURRENT_DESKTOP", XCB_ATOM_CARDINAL, {1});
    ASSERT_TRUE(processEventsUntil([&] { return changes.size() == 1; }));
    EXPECT_EQ(workspace.currentDesktop(), 1u);
    EXPECT_FALSE(workspace.showsOnCurrentDesktop(onFirst));
    EXPECT_TRUE(workspace.showsOnCurrentDesktop(sticky));

    // Rewriting the same desktop is no change.
    x11ServicesSetCardinals(connection, root, "_NET_CURRENT_DESKTOP", XCB_ATOM_CARDINAL, {1});
    // The server reports a property write even when the value is the same. The sync brings that
    // event in before the count is checked; otherwise the check could pass just because nothing
    // had arrived yet.
    x11ServicesSync(connection);
    QCoreApplication::processEvents();
    EXPECT_EQ(changes.size(), 1);
}

TEST(X11ServicesOnXvfb, GlobalPointerReadsThePositionInDesignSpace)
{
    if (!x11ServicesInChild())
        GTEST_SKIP() << "runs under Xvfb only";
    xcb_connection_t *connection = X11Connection::current();
    ASSERT_NE(connection, nullptr);
    // With no source window the move is unconditional, and (300, 200) is counted from the root's
    // top left corner.
    xcb_warp_pointer(connection, XCB_WINDOW_NONE, x11ServicesRoot(connection), 0, 0, 0, 0, 300,
                     200);
    x11ServicesSync(connection);
    const std::optional<GlobalPointer::State> state = GlobalPointer::system().state();
    ASSERT_TRUE(state.has_value());
    EXPECT_EQ(state->location, ScreenSpace::fromQt(QPointF(300, 200)));
    // Design space counts y upwards from the bottom of the 768 high screen, so 200 from the top
    // becomes 568.
    EXPECT_EQ(state->location, (Point{300, 768 - 200}));
    EXPECT_FALSE(state->primaryButtonPressed);
}
