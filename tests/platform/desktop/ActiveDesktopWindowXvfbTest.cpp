#include "TestSupport.h"
#include "XvfbChild.h"
#include "XvfbOpenbox.h"
#include "platform/desktop/windows/ActiveDesktopWindow.h"

#include <QtCore/QStandardPaths>
#include <QtGui/QGuiApplication>
#include <QtGui/QWindow>
#include <gtest/gtest.h>
#include <memory>
#include <xcb/xcb.h>

// The active window on a real X server, bare and under openbox, which keeps _NET_ACTIVE_WINDOW.
// The parent starts an Xvfb for each and runs one ActiveDesktopWindowOnXvfb test of this
// executable again there; another program is played by a second X connection of the child.

namespace {

constexpr auto activeWindowChildVariable = "MIRVO_ACTIVE_DESKTOP_WINDOW_CHILD";

bool activeWindowInChild()
{
    return qEnvironmentVariableIsSet(activeWindowChildVariable);
}

// A window manager on a machine loaded with other tests can take many seconds.
bool activeWindowWaitFor(const std::function<bool()> &done)
{
    return processEventsUntil(done, 30000);
}

// A top-level window of another X client that takes the keyboard when it is given, and asks not
// to be given it when it first shows, so that only a request can make it active.
class ActiveWindowForeignClient
{
public:
    ActiveWindowForeignClient() : m_connection(xcb_connect(nullptr, nullptr), &xcb_disconnect)
    {
        xcb_connection_t *connection = m_connection.get();
        if (xcb_connection_has_error(connection))
            return;
        const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
        m_window = xcb_generate_id(connection);
        xcb_create_window(connection, XCB_COPY_FROM_PARENT, m_window, screen->root, 400, 300, 200,
                          150, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, 0, nullptr);
        // WM_HINTS with the input hint set: flags, then input.
        const quint32 hints[9] = {1, 1};
        xcb_change_property(connection, XCB_PROP_MODE_REPLACE, m_window, XCB_ATOM_WM_HINTS,
                            XCB_ATOM_WM_HINTS, 32, 9, hints);
        const QByteArray userTime("_NET_WM_USER_TIME");
        const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&free)> atom(
            xcb_intern_atom_reply(
                connection,
                xcb_intern_atom(connection, 0, quint16(userTime.size()), userTime.constData()),
                nullptr),
            &free);
        const quint32 neverUsed = 0;
        if (atom)
            xcb_change_property(connection, XCB_PROP_MODE_REPLACE, m_window, atom->atom,
                                XCB_ATOM_CARDINAL, 32, 1, &neverUsed);
        xcb_map_window(connection, m_window);
        xcb_flush(connection);
    }

    quint64 window() const { return m_window; }

    // Mapped by the window manager, which redirects the client's own map to its frame.
    bool isShown() const
    {
        xcb_connection_t *connection = m_connection.get();
        const std::unique_ptr<xcb_get_window_attributes_reply_t, decltype(&free)> attributes(
            xcb_get_window_attributes_reply(
                connection, xcb_get_window_attributes(connection, m_window), nullptr),
            &free);
        return attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
    }

    void close()
    {
        xcb_destroy_window(m_connection.get(), m_window);
        xcb_flush(m_connection.get());
    }

private:
    std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)> m_connection;
    xcb_window_t m_window = XCB_WINDOW_NONE;
};

struct ActiveWindowShown
{
    ActiveWindowShown()
    {
        window.setGeometry(QRect(100, 100, 200, 150));
        window.show();
    }
    quint64 id() const { return quint64(window.winId()); }
    QWindow window;
};

void expectNothingKnown(ActiveDesktopWindow &desktop, quint64 someWindow)
{
    EXPECT_FALSE(desktop.isAvailable());
    EXPECT_EQ(desktop.activeWindow(), std::nullopt);
    EXPECT_EQ(desktop.frontmost(), ActiveDesktopWindow::Owner::Unknown);
    EXPECT_EQ(desktop.ownerOf(someWindow), ActiveDesktopWindow::Owner::Unknown);
    EXPECT_FALSE(desktop.exists(someWindow));
    EXPECT_FALSE(desktop.activate(someWindow));
}

} // namespace

TEST(ActiveDesktopWindowTest, OffscreenKnowsNoActiveWindow)
{
    if (QGuiApplication::platformName() != QLatin1String("offscreen"))
        GTEST_SKIP() << "runs on the offscreen platform only";
    ActiveWindowShown ours;
    expectNothingKnown(ActiveDesktopWindow::system(), ours.id());
}

TEST(ActiveDesktopWindowTest, FollowsTheActiveWindowOnARealXServer)
{
    if (QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty())
        GTEST_SKIP() << "Xvfb is not installed";
    if (activeWindowInChild())
        GTEST_SKIP() << "runs in the parent only";
    EXPECT_TRUE(
        passesOnOwnXvfb({.marker = activeWindowChildVariable,
                         .filter = QStringLiteral("ActiveDesktopWindowOnXvfb.BareServer")}));

    if (QStandardPaths::findExecutable(QStringLiteral("openbox")).isEmpty())
        GTEST_SKIP() << "openbox is not installed";
    EXPECT_TRUE(passesOnOwnXvfb({.marker = activeWindowChildVariable,
                                 .filter = QStringLiteral("ActiveDesktopWindowOnXvfb.UnderOpenbox"),
                                 .prepare = &XvfbOpenbox::start}));
}

TEST(ActiveDesktopWindowOnXvfb, BareServer)
{
    if (!activeWindowInChild())
        GTEST_SKIP() << "runs under Xvfb only";
    // No window manager names an active window here, so there is nothing to lend or give back.
    ActiveWindowShown ours;
    ASSERT_TRUE(activeWindowWaitFor([&] { return ours.window.isExposed(); }));
    expectNothingKnown(ActiveDesktopWindow::system(), ours.id());
}

TEST(ActiveDesktopWindowOnXvfb, UnderOpenbox)
{
    if (!activeWindowInChild())
        GTEST_SKIP() << "runs under Xvfb only";
    ActiveDesktopWindow &desktop = ActiveDesktopWindow::system();
    ASSERT_TRUE(desktop.isAvailable());
    using Owner = ActiveDesktopWindow::Owner;

    ActiveWindowShown ours;
    ASSERT_TRUE(activeWindowWaitFor([&] { return ours.window.isExposed(); }));
    ASSERT_TRUE(desktop.activate(ours.id()));
    ASSERT_TRUE(activeWindowWaitFor([&] { return desktop.activeWindow() == ours.id(); }));
    EXPECT_EQ(desktop.frontmost(), Owner::ThisProgram);
    EXPECT_TRUE(desktop.exists(ours.id()));

    ActiveWindowForeignClient other;
    ASSERT_NE(other.window(), 0u);
    ASSERT_TRUE(activeWindowWaitFor([&] { return other.isShown(); }));
    EXPECT_EQ(desktop.ownerOf(other.window()), Owner::AnotherProgram);
    ASSERT_TRUE(desktop.activate(other.window()));
    ASSERT_TRUE(activeWindowWaitFor([&] { return desktop.activeWindow() == other.window(); }));
    EXPECT_EQ(desktop.frontmost(), Owner::AnotherProgram);

    // Remembered, then closed before the keyboard is given back.
    const quint64 remembered = other.window();
    other.close();
    EXPECT_TRUE(activeWindowWaitFor([&] { return !desktop.exists(remembered); }));
    EXPECT_EQ(desktop.ownerOf(remembered), Owner::Unknown);
}
