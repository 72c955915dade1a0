/*
 * Checks that WindowsOffScreen::await keeps reading the window stack until the given windows have
 * left it or the limit passes. A fake probe scripts the stack from a count of its own reads, so
 * that count also tells when the wait ended.
 */
#include "platform/desktop/windows/WindowStackProbe.h"
#include "windows/fullpicture/WindowsOffScreen.h"

#include <QtCore/QElapsedTimer>
#include <gtest/gtest.h>

namespace {

// Lists the window 7 for its first `shownReads` reads, then only window 9.
class LeavingWindowProbe final : public WindowStackProbe
{
public:
    explicit LeavingWindowProbe(int shownReads) : m_shownReads(shownReads) {}

    mutable int reads = 0;

    bool isAvailable() const override { return true; }
    std::optional<WindowStack> read() const override
    {
        QList<StackedWindow> shown{{.id = 9}};
        // The count rises on every call. With shownReads at 3, the reads numbered 0, 1 and 2 list
        // window 7 and the fourth does not.
        if (reads++ < m_shownReads)
            shown.prepend({.id = 7});
        return WindowStack(shown);
    }

private:
    int m_shownReads;
};

} // namespace

TEST(WindowsOffScreenTest, WaitsUntilTheWindowsLeaveOrTheLimitPasses)
{
    using namespace std::chrono_literals;
    LeavingWindowProbe leaving(3);
    WindowsOffScreen::await(leaving, {7}, 10s);
    EXPECT_EQ(leaving.reads, 4) << "asked again until window 7 had left, then no more";

    LeavingWindowProbe staying(1000000);
    QElapsedTimer waited;
    waited.start();
    WindowsOffScreen::await(staying, {7}, 30ms);
    EXPECT_GE(waited.elapsed(), 30);
    EXPECT_LT(waited.elapsed(), 5000) << "given up at the limit";

    LeavingWindowProbe other(1000000);
    WindowsOffScreen::await(other, {8}, 10s);
    EXPECT_EQ(other.reads, 1) << "a window not shown is off the screen already";
}
