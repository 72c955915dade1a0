#include "TestSupport.h"
#include "XvfbChild.h"
#include "platform/desktop/X11Connection.h"
#include "platform/desktop/windows/WindowServerPosition.h"

#include <QtCore/QStandardPaths>
#include <QtGui/QWindow>
#include <gtest/gtest.h>

// Qt's idea of where a window stands against the X server's, on a bare Xvfb: the server is
// changed behind Qt's back, as a window manager moving or sizing a window would. The parent
// starts an Xvfb and runs the WindowServerPositionOnXvfb test of this executable again there.

namespace {

constexpr auto positionChildVariable = "MIRVO_WINDOW_SERVER_POSITION_CHILD";

bool positionInChild()
{
    return qEnvironmentVariableIsSet(positionChildVariable);
}

void configureOnServer(const QWindow &window, const QRect &geometry)
{
    xcb_connection_t *connection = X11Connection::current();
    const quint32 values[] = {quint32(geometry.x()), quint32(geometry.y()),
                              quint32(geometry.width()), quint32(geometry.height())};
    xcb_configure_window(connection, xcb_window_t(window.winId()),
                         XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y | XCB_CONFIG_WINDOW_WIDTH |
                             XCB_CONFIG_WINDOW_HEIGHT,
                         values);
    xcb_flush(connection);
}

} // namespace

TEST(WindowServerPositionTest, TellsQtWhereTheServerHasAWindow)
{
    if (QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty())
        GTEST_SKIP() << "Xvfb is not installed";
    if (positionInChild())
        GTEST_SKIP() << "runs in the parent only";
    EXPECT_TRUE(
        passesOnOwnXvfb({.marker = positionChildVariable,
                         .filter = QStringLiteral("WindowServerPositionOnXvfb.OriginAndSize")}));
}

TEST(WindowServerPositionOnXvfb, OriginAndSize)
{
    if (!positionInChild())
        GTEST_SKIP() << "runs under Xvfb only";
    using WindowServerPosition::Agreement;
    QWindow window;
    window.setFlags(Qt::Window | Qt::FramelessWindowHint);
    window.setGeometry(QRect(100, 100, 200, 150));
    window.show();
    ASSERT_TRUE(processEventsUntil(
        [&] {
            return window.isExposed() && WindowServerPosition::sync(window) == Agreement::Agrees;
        },
        30000));

    const struct
    {
        const char *name;
        QRect onServer;
    } cases[] = {
        {"moved", QRect(140, 120, 200, 150)},
        {"sized", QRect(140, 120, 260, 180)},
        {"both", QRect(60, 90, 220, 160)},
    };
    for (const auto &change : cases) {
        SCOPED_TRACE(change.name);
        // Qt has not read the server's notice yet: only the server knows.
        configureOnServer(window, change.onServer);
        EXPECT_EQ(WindowServerPosition::sync(window), Agreement::QtWasTold);
        EXPECT_TRUE(processEventsUntil(
            [&] {
                return window.geometry() == change.onServer &&
                       WindowServerPosition::sync(window) == Agreement::Agrees;
            },
            30000))
            << "Qt has the window at " << window.geometry().x() << ", " << window.geometry().y()
            << " sized " << window.width() << " x " << window.height();
    }
}
