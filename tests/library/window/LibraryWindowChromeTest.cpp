/*
 * Checks the parts laid out around the library window's content: their geometry, their stacking
 * and their light or dark look. Every test opens a window of 1200 by 700 through the fixture,
 * settles it, then measures the window's direct children, found by type or by accessor. The dark
 * setting belongs to the whole app and not to a window, so it has to be put back after each test.
 */
#include "LibraryWindowFixture.h"
#include "library/view/LibraryView.h"
#include "library/window/DraggedCardOverlay.h"
#include "library/window/LibrarySidebarDivider.h"
#include "library/window/LibraryToolbarBackdrop.h"
#include "library/window/LibraryTopBar.h"
#include "model/appearance/AppDarkMode.h"

#include <QtWidgets/QStackedWidget>

namespace {

class LibraryWindowChromeTest : public LibraryWindowFixture
{
protected:
    void TearDown() override
    {
        // Reset before the base teardown, while the window still exists; without it a test that
        // turned dark mode on would hand it to the next one.
        setAppIsInDarkMode(false);
        LibraryWindowFixture::TearDown();
    }

    template<typename Widget> Widget &part(LibraryWindow &library)
    {
        // Only direct children count, so a widget of the same type deeper in the tree is not taken
        // for the window's own.
        Widget *widget = library.findChild<Widget *>(QString(), Qt::FindDirectChildrenOnly);
        EXPECT_NE(widget, nullptr);
        return *widget;
    }
    // The window's own children, bottom to top.
    static int stackPlace(const LibraryWindow &library, const QWidget &child)
    {
        // Qt keeps sibling widgets in this list in stacking order, so a higher index is painted
        // later and lies above. A widget that is no child of the window gives -1.
        return int(library.children().indexOf(const_cast<QWidget *>(&child)));
    }
};

} // namespace

TEST_F(LibraryWindowChromeTest, SidebarStripAndContentShareTheWidthWithAFloorOf901)
{
    LibraryWindow &library = makeWindow(1200, 700);
    settle();
    ASSERT_TRUE(library.isVisible());
    const QWidget &body = *library.shownPage()->parentWidget();
    EXPECT_EQ(library.sidebar().geometry().left(), 0);
    EXPECT_EQ(library.sidebar().width(), 280);
    EXPECT_EQ(body.geometry().left(), 281) << "a 1-point strip between them";
    // QRect::right() is the last column inside, so 281 to 1199 makes the content 919 wide.
    EXPECT_EQ(body.geometry().right(), 1199);

    // The floor is the sum of the parts: 280 for the sidebar, 1 for the strip and 620 for the
    // content.
    EXPECT_EQ(library.QWidget::minimumWidth(), 901);
    // 880 is under the floor, so the window stops at 901. The content takes the whole loss, from
    // 919 down to 620, and the sidebar none.
    library.resize(880, 700);
    ASSERT_TRUE(processEventsUntil([&] { return library.width() == 901; }));
    EXPECT_EQ(library.sidebar().width(), 280);
    EXPECT_EQ(body.width(), 620);
}

TEST_F(LibraryWindowChromeTest, TheBackdropSitsUnderTheTopBarAndTheDividerRunsTheFullHeight)
{
    LibraryWindow &library = makeWindow(1200, 700);
    settle();
    ASSERT_TRUE(library.isVisible());
    auto &backdrop = part<LibraryToolbarBackdrop>(library);
    auto &divider = part<LibrarySidebarDivider>(library);
    // bottom() is the last row inside the bar, so one more gives the first row below it.
    const int band = library.topBar().geometry().bottom() + 1;
    EXPECT_EQ(band, LibraryTopBar::barHeight);
    EXPECT_EQ(backdrop.inset(), band);
    EXPECT_EQ(backdrop.geometry(), QRect(0, 0, 1200, band + 10));
    // The sidebar covers columns 0 to 279 and the content starts at 281, which leaves column 280
    // for the divider.
    EXPECT_EQ(divider.geometry(), QRect(280, 0, 1, 700));
    EXPECT_TRUE(backdrop.testAttribute(Qt::WA_TransparentForMouseEvents));
    EXPECT_TRUE(divider.testAttribute(Qt::WA_TransparentForMouseEvents));

    // Over the content, under the title and the controls; the floating card above all.
    const QWidget &body = *library.shownPage()->parentWidget();
    auto &overlay = part<DraggedCardOverlay>(library);
    EXPECT_LT(stackPlace(library, body), stackPlace(library, backdrop));
    EXPECT_LT(stackPlace(library, backdrop), stackPlace(library, library.topBar()));
    EXPECT_LT(stackPlace(library, library.topBar()), stackPlace(library, divider));
    EXPECT_LT(stackPlace(library, divider), stackPlace(library, overlay));
    EXPECT_EQ(overlay.maskTop(), band) << "no dragged card over the toolbar";

    library.resize(1300, 760);
    ASSERT_TRUE(processEventsUntil([&] { return library.size() == QSize(1300, 760); }));
    EXPECT_EQ(backdrop.width(), 1300);
    EXPECT_EQ(divider.height(), 760);
}

TEST_F(LibraryWindowChromeTest, TheChromeFollowsTheAppearance)
{
    LibraryWindow &library = makeWindow(1200, 700);
    settle();
    auto &backdrop = part<LibraryToolbarBackdrop>(library);
    auto &divider = part<LibrarySidebarDivider>(library);
    EXPECT_FALSE(backdrop.isDark());
    const QImage light = backdrop.grab().toImage();

    setAppIsInDarkMode(true);
    library.view().setSelectMode(true); // any change renders the window again
    settle();
    EXPECT_TRUE(backdrop.isDark());
    EXPECT_TRUE(divider.isDark());
    // The same pixel is read from both pictures: x 100 falls inside the 280 wide sidebar and y 20
    // inside the toolbar band.
    const QImage dark = backdrop.grab().toImage();
    // The sidebar's part is darker in the dark appearance.
    EXPECT_LT(dark.pixelColor(100, 20).lightness(), light.pixelColor(100, 20).lightness());
}
