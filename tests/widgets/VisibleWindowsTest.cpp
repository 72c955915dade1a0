/*
 * Checks the front-to-back list of windows from both of its sources: the stacking order a probe
 * reports and, where the probe has none, the order in which windows were shown or raised. The
 * fixture shows four windows, a to d, and turns each result back into names, so expectations read
 * as short lists.
 */
#include "FakeWindowStackProbe.h"
#include "platform/desktop/VirtualDesktops.h"
#include "widgets/VisibleWindows.h"

#include <QtGui/QWindow>
#include <QtWidgets/QWidget>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Windows on the desktop in view, but the one named away.
class AwayDesktops final : public VirtualDesktops
{
public:
    // Compared by address; while it is null, every window counts as being on the desktop in view.
    const QWindow *away = nullptr;

    bool isOnAllDesktops(const QWindow &) const override { return false; }
    bool isOnActiveDesktop(const QWindow &window) const override { return &window != away; }
    void moveToActiveDesktop(QWindow &) override {}
};

class VisibleWindowsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Following starts before the windows are shown, so their order is noted from the start: a
        // first, d last.
        VisibleWindows::follow();
        for (const char *name : {"a", "b", "c", "d"}) {
            windows.push_back(std::make_unique<QWidget>());
            windows.back()->setObjectName(QString::fromLatin1(name));
            windows.back()->show();
        }
    }

    QWidget &named(const char *name) const
    {
        for (const auto &window : windows) {
            if (window->objectName() == QLatin1String(name))
                return *window;
        }
        // A mistyped name ends the test here instead of handing out a null window.
        throw std::logic_error("no such window");
    }

    // The names of this test's windows in the order given; other tests' windows are left out.
    QStringList names(const QList<QWidget *> &ordered) const
    {
        // Keeps the order of the list passed in, not the order in which the windows were created.
        QStringList found;
        for (const QWidget *window : ordered) {
            for (const auto &own : windows) {
                if (own.get() == window)
                    found.append(window->objectName());
            }
        }
        return found;
    }

    StackedWindow listed(const char *name, StackedWindow::Kind kind = StackedWindow::Kind::Own)
    {
        // A widget has a window handle only once its native window exists, which SetUp ensures by
        // showing each one; hiding it later keeps the handle.
        return {quint64(named(name).windowHandle()->winId()), kind, {}};
    }

    std::vector<std::unique_ptr<QWidget>> windows;
    AwayDesktops desktops;
};

} // namespace

TEST_F(VisibleWindowsTest, WithoutAStackingOrderTheWindowLastShownOrRaisedComesFirst)
{
    FakeWindowStackProbe unavailable;
    unavailable.available = false;
    EXPECT_EQ(names(VisibleWindows::frontToBack(unavailable, desktops)),
              (QStringList{"d", "c", "b", "a"}));

    named("b").raise();
    EXPECT_EQ(names(VisibleWindows::frontToBack(unavailable, desktops)),
              (QStringList{"b", "d", "c", "a"}));

    // The order was b, d, c, a. Showing a again moves it to the front, c stays hidden and d is put
    // on another desktop, which leaves a, b.
    named("c").hide();
    named("a").hide();
    named("a").show();
    desktops.away = named("d").windowHandle();
    EXPECT_EQ(names(VisibleWindows::frontToBack(unavailable, desktops)),
              (QStringList{"a", "b"}))
        << "hidden windows and windows on another desktop are left out";
}

TEST_F(VisibleWindowsTest, TheWindowManagersStackingOrderDecidesWhereItIsKnown)
{
    FakeWindowStackProbe probe;
    named("c").hide();
    // 9999 is foreign, 8888 matches no widget and c is hidden, so these drop out. Window a is kept
    // although its kind is Ignored, while d is visible but missing from the list and is therefore
    // left out.
    probe.topmostFirst = {
        {9999, StackedWindow::Kind::Foreign, {}},
        listed("b"),
        {8888, StackedWindow::Kind::Own, {}},
        listed("c"),
        listed("a", StackedWindow::Kind::Ignored),
    };
    EXPECT_EQ(names(VisibleWindows::frontToBack(probe, desktops)), (QStringList{"b", "a"}))
        << "others' windows, hidden ones and ones not listed as shown are left out";
}
