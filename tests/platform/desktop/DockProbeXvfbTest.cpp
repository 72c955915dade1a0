#include "TestSupport.h"
#include "XvfbChild.h"
#include "XvfbOpenbox.h"
#include "platform/desktop/DockProbe.h"
#include "platform/desktop/ScreenSpace.h"
#include "platform/desktop/X11Connection.h"

#include <QtCore/QStandardPaths>
#include <QtGui/QWindow>
#include <gtest/gtest.h>

// Docks read from a real window manager: the parent starts an Xvfb with openbox and runs the
// DockProbeOnXvfb test of this executable again there.

namespace {

constexpr auto dockProbeChildVariable = "MIRVO_DOCK_PROBE_CHILD";

bool dockProbeInChild()
{
    return qEnvironmentVariableIsSet(dockProbeChildVariable);
}

// A frameless window; of the dock type when asked, set before it is first mapped.
struct DockProbeWindow
{
    DockProbeWindow(QRect geometry, bool dock)
    {
        window.setFlags(Qt::Window | Qt::FramelessWindowHint);
        window.setGeometry(geometry);
        window.create();
        if (dock) {
            xcb_connection_t *connection = X11Connection::current();
            const xcb_atom_t type = X11Connection::internAtom(connection, "_NET_WM_WINDOW_TYPE");
            const xcb_atom_t dockType =
                X11Connection::internAtom(connection, "_NET_WM_WINDOW_TYPE_DOCK");
            xcb_change_property(connection, XCB_PROP_MODE_REPLACE, xcb_window_t(window.winId()),
                                type, XCB_ATOM_ATOM, 32, 1, &dockType);
            xcb_flush(connection);
        }
        window.show();
    }
    QWindow window;
};

QList<Rect> dockProbeFrames()
{
    return DockProbe::system().dockFrames().value_or(QList<Rect>());
}

} // namespace

TEST(DockProbeTest, ReadsTheShownDocksOfARealWindowManager)
{
    if (dockProbeInChild())
        GTEST_SKIP() << "runs in the parent only";
    // Off X11 the probe cannot tell.
    if (!X11Connection::current()) {
        EXPECT_EQ(DockProbe::system().dockFrames(), std::nullopt);
    }
    if (QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty() ||
        QStandardPaths::findExecutable(QStringLiteral("openbox")).isEmpty())
        GTEST_SKIP() << "Xvfb or openbox is not installed";
    EXPECT_TRUE(passesOnOwnXvfb({.marker = dockProbeChildVariable,
                                 .filter = QStringLiteral("DockProbeOnXvfb.UnderOpenbox"),
                                 .prepare = &XvfbOpenbox::start}));
}

TEST(DockProbeOnXvfb, UnderOpenbox)
{
    if (!dockProbeInChild())
        GTEST_SKIP() << "runs under Xvfb only";
    ASSERT_NE(X11Connection::current(), nullptr);
    DockProbeWindow ordinary(QRect(100, 100, 300, 200), false);
    DockProbeWindow dock(QRect(100, 700, 600, 68), true);
    const Rect expected = ScreenSpace::fromQt(QRectF(100, 700, 600, 68));
    ASSERT_EQ(expected, Rect(100, 0, 600, 68));
    // A window manager on a loaded machine can take many seconds to map a window.
    EXPECT_TRUE(processEventsUntil(
        [&] { return ordinary.window.isExposed() && dockProbeFrames() == QList{expected}; }, 30000))
        << "docks read: " << dockProbeFrames().size();

    dock.window.hide();
    EXPECT_TRUE(processEventsUntil([] { return dockProbeFrames().isEmpty(); }, 30000));
}
