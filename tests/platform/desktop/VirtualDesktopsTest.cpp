#include "platform/desktop/VirtualDesktops.h"

#include <QtGui/QWindow>
#include <gtest/gtest.h>

// Off X11 there are no desktops to join: every window is on the one in view, and asking for
// every desktop is answered "unavailable" without changing anything.
TEST(VirtualDesktopsTest, OffX11EveryDesktopIsUnavailable)
{
    VirtualDesktops &desktops = VirtualDesktops::system();
    QWindow window;
    EXPECT_FALSE(desktops.isAvailable());
    EXPECT_FALSE(desktops.activeDesktop().has_value());
    EXPECT_FALSE(desktops.setOnAllDesktops(window, true));
    EXPECT_FALSE(desktops.isOnAllDesktops(window));
    EXPECT_TRUE(desktops.isOnActiveDesktop(window));
}
