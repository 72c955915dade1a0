#include "library/list/LibraryListView.h"

#include "library/list/LibraryListHeader.h"
#include "library/list/LibraryListRow.h"
#include "model/values/TimingCurves.h"
#include "widgets/ScheduledTween.h"

#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>

namespace {

constexpr double listScrollSeconds = 0.12;
// A row this close to fully visible counts as visible.
constexpr double listScrollTolerance = 0.5;

} // namespace

// In content coordinates with the header's band on top: the header pins over the content's
// first 40 points, and row i starts 40 + 52 i below the content's top.
void LibraryListView::recordViewport()
{
    const QWidget *viewport = m_scrollArea->viewport();
    if (!viewport->isVisible() || viewport->height() <= 0) {
        m_viewportRect = {};
        return;
    }
    m_viewportRect = QRectF(0, m_scrollArea->verticalScrollBar()->value(), viewport->width(),
                            viewport->height() + LibraryListHeader::headerHeight);
}

void LibraryListView::scrollIntoView(qsizetype index)
{
    const double rowTop = double(index) * LibraryListRow::rowHeight + LibraryListHeader::headerHeight;
    const double rowBottom = rowTop + LibraryListRow::rowHeight;
    const QRectF visible = m_viewportRect;
    if (visible.height() <= 0) {
        // Nothing laid out yet: the least scroll that shows the row.
        scrollTo(int(index) * LibraryListRow::rowHeight);
        return;
    }
    const double visibleTop = visible.top() + LibraryListHeader::headerHeight;
    if (rowTop >= visibleTop - listScrollTolerance &&
        rowBottom <= visible.bottom() + listScrollTolerance)
        return;
    if (rowTop < visibleTop)
        scrollTo(int(index) * LibraryListRow::rowHeight); // its top right under the header
    else
        scrollTo(int(rowBottom - visible.height())); // its bottom on the bottom edge
}

void LibraryListView::scrollTo(int value)
{
    QScrollBar *bar = m_scrollArea->verticalScrollBar();
    const int target = std::clamp(value, bar->minimum(), bar->maximum());
    if (target == bar->value()) {
        m_scrollTween->stop();
        return;
    }
    m_scrollTween->startOrJump(bar->value(), target, listScrollSeconds, easeOutCurve());
}
