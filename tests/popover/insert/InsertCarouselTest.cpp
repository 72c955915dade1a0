/*
 * Checks the paged grid of insert buttons: which cells a page shows, how chevrons turn pages, and
 * how dragging one button onto another swaps the two. Mouse events are sent straight to a cell,
 * while timed page turns are driven by the manual scheduler. The button order lives in the
 * preferences and the last page in the popover room, so both carry over from one note's popover to
 * the next, and tests reopen popovers to prove it.
 */
#include "../../windows/WindowsFixture.h"
#include "NoteTextViewDriver.h"
#include "editor/textview/reach/TextViewSelection.h"
#include "editor/textview/reach/TextViewText.h"
#include "model/preferences/AppPreferences.h"
#include "popover/NoteContextPopover.h"
#include "popover/insert/InsertCarousel.h"
#include "popover/insert/InsertCell.h"
#include "popover/insert/InsertChevron.h"
#include "popover/insert/InsertDragGhost.h"
#include "windows/context/NoteContextPopovers.h"
#include "windows/panels/ContextMenuPanel.h"

#include <QtGui/QMouseEvent>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QTextEdit>

using namespace Qt::StringLiterals;
using B = InsertButtonID;

// Two notes are seeded so that a change made in one popover can be looked for in the other.
class InsertCarouselTest : public WindowsFixture
{
protected:
    void SetUp() override
    {
        WindowsFixture::SetUp();
        record = note(u"alpha"_s, {500, 300, 300, 400});
        other = note(u"beta"_s, {100, 300, 300, 400});
        seedNotes({record, other});
        startDesktop();
        ASSERT_TRUE(desktop->window(record.id));
    }

    InsertCarousel *open(const QUuid &noteID)
    {
        // A null result means that the panel or the popover in it wasn't found. The cast relies on
        // the insert slot holding an InsertCarousel.
        desktop->room<NoteContextPopovers>().presentContextPopoverCentered(noteID, false);
        ContextMenuPanel *panel = desktop->contextPopovers().value(noteID);
        NoteContextPopover *popover = panel ? panel->findChild<NoteContextPopover *>() : nullptr;
        return popover ? static_cast<InsertCarousel *>(
                             popover->section(NoteContextPopover::Slot::insert))
                       : nullptr;
    }
    void closeAll()
    {
        // keys returns a list of its own, so closing popovers in the loop doesn't disturb the
        // iteration. The deferred deletes are then flushed, after which cells and grids fetched
        // earlier must not be used.
        for (const QUuid &id : desktop->contextPopovers().keys())
            desktop->closeContextPopover(id, true, false);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    QList<B> storedOrder() const { return store->preferences().effectiveInsertButtonOrder(); }
    static QStringList shownPage(InsertCarousel &grid)
    {
        // The cells inside the pager's visible bounds, left to right, top to bottom.
        QList<std::pair<QPoint, QString>> shown;
        for (InsertCell *cell : grid.strip()->findChildren<InsertCell *>()) {
            // Cell geometry is relative to the strip, which slides under the pager; adding the
            // strip's position gives pager coordinates. contains wants the whole cell, so one that
            // is partly scrolled out doesn't count as shown.
            const QRect inPager = cell->geometry().translated(grid.strip()->pos());
            if (cell->isVisibleTo(&grid) && grid.pager()->rect().contains(inPager))
                shown.append({inPager.topLeft(), cell->text()});
        }
        // Ordering by y first and x second gives reading order, since the cells of one row share
        // their y.
        std::sort(shown.begin(), shown.end(), [](const auto &a, const auto &b) {
            return std::pair(a.first.y(), a.first.x()) < std::pair(b.first.y(), b.first.x());
        });
        QStringList names;
        for (const auto &[place, name] : shown)
            names.append(name);
        return names;
    }
    static void mouse(QWidget &widget, QEvent::Type type, QPointF at, Qt::MouseButtons buttons)
    {
        // Sending to the widget skips hit testing, so the pressed cell also gets moves far outside
        // its own bounds, as it would while holding the mouse in a real drag.
        QMouseEvent event(type, at, widget.mapToGlobal(at), Qt::LeftButton, buttons, {});
        QApplication::sendEvent(&widget, &event);
    }
    // Presses the cell at its centre and moves the pointer to a point of the grid.
    static void dragTo(InsertCarousel &grid, InsertCell &cell, QPointF gridPoint)
    {
        const QPointF centre = QRectF(cell.rect()).center();
        mouse(cell, QEvent::MouseButtonPress, centre, Qt::LeftButton);
        // Mouse positions are local to the cell, so the cell's origin in the grid is subtracted.
        // For a cell at (3, 0), the grid point (360, 30) becomes (357, 30). The half-way move gets
        // the drag under way before the pointer arrives at its target.
        const QPointF target = gridPoint - grid.toGrid(cell, QPointF());
        mouse(cell, QEvent::MouseMove, (centre + target) / 2, Qt::LeftButton);
        mouse(cell, QEvent::MouseMove, target, Qt::LeftButton);
    }
    static void release(InsertCell &cell)
    {
        // The position sent is the cell's own corner and not the drop point, so a drop has to go
        // by the last move.
        mouse(cell, QEvent::MouseButtonRelease, QPointF(), Qt::NoButton);
    }

    NoteRecord record;
    NoteRecord other;
};

TEST_F(InsertCarouselTest, ShowsTheFirstPageAndKeepsThePageAcrossPopovers)
{
    InsertCarousel *grid = open(record.id);
    ASSERT_TRUE(grid);
    EXPECT_EQ(shownPage(*grid), (QStringList{u"Bullets"_s, u"Checklist"_s, u"Clicker"_s,
                                             u"Code"_s, u"Countdown"_s, u"Divider"_s, u"Emoji"_s,
                                             u"File"_s}));
    EXPECT_EQ(grid->cell(B::Bullets)->size(), QSize(82, 29));
    EXPECT_EQ(grid->pager()->geometry(), QRect(20, 0, 352, 64));

    // The left chevron on the first page wraps to the last.
    grid->chevron(true)->click();
    // Pages count from 0 with eight cells to a page, so 2 is the third and last, and it starts
    // with the button at index 16.
    EXPECT_EQ(desktop->room<NoteContextPopovers>().lastInsertCarouselPage(), 2);
    closeAll();
    grid = open(other.id);
    ASSERT_TRUE(grid);
    // Gives timed work in the new popover a second to finish before the cells' places are read.
    scheduler.advanceSeconds(1);
    EXPECT_EQ(shownPage(*grid).first(), u"Shape"_s) << "another note's popover shows that page";
    grid->chevron(false)->click();
    EXPECT_EQ(desktop->room<NoteContextPopovers>().lastInsertCarouselPage(), 0);
}

TEST_F(InsertCarouselTest, ADragOntoAnotherButtonSwapsThemAndAShortOneIsAClick)
{
    InsertCarousel *grid = open(record.id);
    ASSERT_TRUE(grid);
    InsertCell &clicker = *grid->cell(B::Clicker);
    const QList<B> before = storedOrder();

    // Grid points start at the pager's left edge, 20 in from the row's. (10, 10) therefore lies in
    // the first cell, which starts at x 3, while the ghost, placed in the row, has its centre at x
    // 30.
    dragTo(*grid, clicker, {10, 10});
    EXPECT_EQ(grid->draggedButton(), B::Clicker);
    EXPECT_EQ(grid->dropTarget(), B::Bullets);
    ASSERT_TRUE(grid->ghost()->isVisible()) << "the floating copy follows";
    // Grabbed at the centre, so the copy's centre is the pointer, 20 points into the row.
    const QPointF ghostCentre = QRectF(grid->ghost()->geometry()).center();
    EXPECT_NEAR(ghostCentre.x(), 30, 1);
    EXPECT_NEAR(ghostCentre.y(), 10, 1);
    release(clicker);
    EXPECT_FALSE(grid->ghost()->isVisible());
    QList<B> swapped = before;
    // Bullets is at index 0 and Clicker at 2. The two trade places, whereas an insertion would
    // also have pushed Checklist along.
    swapped.swapItemsAt(0, 2);
    EXPECT_EQ(storedOrder().mid(0, 4), (QList<B>{B::Clicker, B::Checklist, B::Bullets,
                                                 B::CodeBlock}));
    EXPECT_EQ(storedOrder(), swapped) << "no other button moved";
    EXPECT_EQ(clicker.geometry().topLeft(), QPoint(3, 0)) << "the cells jump to their places";

    // Onto itself, or outside every cell, nothing changes.
    dragTo(*grid, clicker, {200, 32});
    release(clicker);
    dragTo(*grid, clicker, {12, 12});
    release(clicker);
    EXPECT_EQ(storedOrder(), swapped);

    // A swap reaches another note's popover.
    closeAll();
    grid = open(other.id);
    ASSERT_TRUE(grid);
    EXPECT_EQ(shownPage(*grid).mid(0, 3), (QStringList{u"Clicker"_s, u"Checklist"_s, u"Bullets"_s}));

    // Three points is a click: the clicker goes into the note.
    InsertCell &clickerCell = *grid->cell(B::Clicker);
    const QPointF at = QRectF(clickerCell.rect()).center();
    mouse(clickerCell, QEvent::MouseButtonPress, at, Qt::LeftButton);
    mouse(clickerCell, QEvent::MouseMove, at + QPointF(3, 0), Qt::LeftButton);
    mouse(clickerCell, QEvent::MouseButtonRelease, at + QPointF(3, 0), Qt::NoButton);
    // The stored note is read once the undo step of the insert has closed.
    letTheUndoStepClose();
    EXPECT_EQ(stored(other.id).floatingClickers.size(), 1);
    EXPECT_EQ(storedOrder(), swapped);
    EXPECT_FALSE(desktop->contextPopovers().value(other.id)) << "the insert closed the popover";
}

TEST_F(InsertCarouselTest, RestingOnAChevronTurnsOnePageAndADropThereSwapsNothing)
{
    InsertCarousel *grid = open(record.id);
    ASSERT_TRUE(grid);
    InsertCell &bullets = *grid->cell(B::Bullets);
    const QList<B> before = storedOrder();
    // The pager is 352 wide, so x 360 is past its right edge and on the right chevron.
    dragTo(*grid, bullets, {360, 30});
    EXPECT_TRUE(grid->chevron(false)->isHovered());
    // The two advances bracket the delay: nothing has happened after 0.3 s, and the page has
    // turned by 0.33 s.
    scheduler.advanceSeconds(0.3);
    EXPECT_EQ(desktop->room<NoteContextPopovers>().lastInsertCarouselPage(), 0);
    scheduler.advanceSeconds(0.03);
    EXPECT_EQ(desktop->room<NoteContextPopovers>().lastInsertCarouselPage(), 1);
    scheduler.advanceSeconds(2);
    EXPECT_EQ(desktop->room<NoteContextPopovers>().lastInsertCarouselPage(), 1)
        << "one page per rest";

    // Off and back turns another; the drop on the chevron swaps nothing and unlights it.
    mouse(bullets, QEvent::MouseMove, QPointF(30, 30) - grid->toGrid(bullets, {}), Qt::LeftButton);
    mouse(bullets, QEvent::MouseMove, QPointF(360, 30) - grid->toGrid(bullets, {}),
          Qt::LeftButton);
    scheduler.advanceSeconds(0.4);
    EXPECT_EQ(desktop->room<NoteContextPopovers>().lastInsertCarouselPage(), 2);
    release(bullets);
    EXPECT_FALSE(grid->chevron(false)->isHovered());
    EXPECT_EQ(storedOrder(), before);

    scheduler.advanceSeconds(1);
    // Carried to the last page, it swaps with the button it lands on there.
    dragTo(*grid, bullets, {10, 10});
    EXPECT_EQ(grid->dropTarget(), before.at(16));
    release(bullets);
    EXPECT_EQ(storedOrder().at(16), B::Bullets);
    EXPECT_EQ(storedOrder().at(0), before.at(16));
}

TEST_F(InsertCarouselTest, AStalePageIsClampedForTurnsAndDrops)
{
    AppPreferences preferences = store->preferences();
    // With Rating as the stored order the grid has four pages, so more than 24 buttons at eight to
    // a page. The default order fits in three, which makes the last page number stale after the
    // reset.
    preferences.insertButtonOrder = {B::Rating};
    store->setPreferences(preferences);
    InsertCarousel *grid = open(record.id);
    ASSERT_TRUE(grid);
    EXPECT_EQ(grid->pageCount(), 4);
    grid->chevron(true)->click();
    EXPECT_EQ(desktop->room<NoteContextPopovers>().lastInsertCarouselPage(), 3);

    // Reset on the fourth page leaves three: the grid shows the third and stores it.
    grid->resetInsertLayout();
    EXPECT_EQ(storedOrder(), AppPreferences::defaultInsertButtonOrder());
    EXPECT_EQ(desktop->room<NoteContextPopovers>().lastInsertCarouselPage(), 2);
    // A drop there finds the button under it.
    InsertCell &video = *grid->cell(B::Video);
    dragTo(*grid, video, {10, 10});
    EXPECT_EQ(grid->dropTarget(), B::Shape);
    release(video);
    EXPECT_EQ(storedOrder().at(16), B::Video);
    // From the clamped page 2 a step left gives 1. Counting from the stale 3 would have given 2.
    grid->chevron(true)->click();
    EXPECT_EQ(desktop->room<NoteContextPopovers>().lastInsertCarouselPage(), 1)
        << "back from the page on screen";
}

TEST_F(InsertCarouselTest, BulletsOverBulletedLinesIsLitAndRemovesThem)
{
    MirvoTextView *textView = textViewOf(desktop->window(record.id));
    ASSERT_TRUE(textView);
    textEditOf(*textView).setPlainText(u"\u2022\u00A0one\n\u2022\u00A0two"_s);
    // The selection is made before the popover opens, since the cells' lit state is read as soon
    // as it has. It spans both lines, so the click has to strip the bullet and the no-break space
    // from each.
    setSelectedRange(*textView, {0, textLength(*textView)});
    InsertCarousel *grid = open(record.id);
    ASSERT_TRUE(grid);
    InsertCell &bullets = *grid->cell(B::Bullets);
    EXPECT_TRUE(bullets.isActive());
    EXPECT_EQ(bullets.accessibleDescription(), u"On"_s);
    EXPECT_FALSE(grid->cell(B::Checklist)->isActive());
    bullets.click();
    letTheUndoStepClose();
    EXPECT_EQ(textEditOf(*textView).toPlainText(), u"one\ntwo"_s);
}
