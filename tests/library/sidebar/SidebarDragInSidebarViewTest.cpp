#include "SidebarTestHost.h"
#include "library/sidebar/LibrarySidebarView.h"
#include "library/sidebar/SidebarRowLook.h"
#include "platform/input/CursorStack.h"

#include <QtTest/QTest>
#include <QtWidgets/QScrollBar>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Sidebar drags in the real sidebar, whose drop rows are cut to the visible list: 20 folders
// in a 700-point sidebar, scrolled so that the last folder row shows only in part.
class SidebarDragInSidebarViewTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        for (int i = 0; i < 20; ++i)
            folderIDs.append(host.addFolder(QStringLiteral("F%1").arg(i)).id);
        view = std::make_unique<LibrarySidebarView>(
            host.services(), host.data(), host.cardDrag(), nullptr,
            SidebarBinding<LibrarySection>{[this] { return host.shownSection; },
                                           [this](const LibrarySection &s) {
                                               host.shownSection = s;
                                           }},
            SidebarBinding<std::optional<NoteFolder>>{[this] { return host.folderToDelete; },
                                                      [this](const std::optional<NoteFolder> &f) {
                                                          host.folderToDelete = f;
                                                      }});
        view->resize(280, 700);
        view->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(view.get()));
        settle();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        settle();
        ASSERT_GT(bar().maximum(), 20);
        bar().setValue(bar().maximum() - 10);
        settle();
    }

    void settle() { host.manualScheduler().runDue(); }
    QScrollBar &bar() { return *view->listScrollArea().verticalScrollBar(); }
    QWidget &row(int index) { return *view->rowWidget(LibrarySection::folder(folderIDs[index])); }
    Rect listFrame() { return SidebarRowLook::sidebarRowFrame(*view->listScrollArea().viewport()); }

    // Points in window coordinates, sent to the widget under the press as a real press would.
    QWidget *pressed = nullptr;
    void press(QPoint at)
    {
        pressed = view->childAt(at);
        ASSERT_NE(pressed, nullptr);
        QTest::mousePress(pressed, Qt::LeftButton, {}, pressed->mapFrom(view.get(), at));
    }
    void moveTo(QPoint at) { QTest::mouseMove(pressed, pressed->mapFrom(view.get(), at)); }
    void release(QPoint at)
    {
        QTest::mouseRelease(pressed, Qt::LeftButton, {}, pressed->mapFrom(view.get(), at));
    }

    SidebarTestHost host;
    QList<QUuid> folderIDs;
    std::unique_ptr<LibrarySidebarView> view;
};

} // namespace

TEST_F(SidebarDragInSidebarViewTest, PartlyHiddenLastRowIsLiftedWholeAndScrolledIntoView)
{
    const Rect last = SidebarRowLook::sidebarRowFrame(row(19));
    ASSERT_GT(last.maxY(), listFrame().maxY()); // cut at the bottom
    ASSERT_LT(last.minY() + 5, listFrame().maxY());
    const int pushesBefore = CursorStack::pushCount();

    const QPoint start(120, int(last.minY()) + 3);
    press(start);
    moveTo(start + QPoint(0, 8));
    ASSERT_EQ(view->sidebarState().draggingFolderID, folderIDs[19]);
    ASSERT_TRUE(view->sidebarState().folderGhost);
    EXPECT_EQ(view->sidebarState().folderGhost->size, last.size);
    EXPECT_EQ(view->sidebarState().folderPointer.autoScroll, 1);

    // The pointer rests in the bottom edge zone: the list goes on until the last row is whole.
    for (int tick = 0; tick < 5; ++tick) {
        host.manualScheduler().advanceSeconds(0.1);
        settle();
    }
    EXPECT_EQ(bar().value(), bar().maximum());

    release(start + QPoint(0, 8));
    settle();
    EXPECT_EQ(CursorStack::pushCount(), pushesBefore);
}
