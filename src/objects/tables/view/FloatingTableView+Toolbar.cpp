/*
 * Shows, places and fades the table's toolbar, which is a child of the text view's viewport and
 * not of the table. updateToolbarVisibility decides: it makes the toolbar when first wanted, has
 * positionToolbar place it, and leaves showing and hiding to fadeToolbar. The methods share
 * m_toolbar, which turns null when the widget is destroyed, and one tween in m_toolbarFade.
 * Without an owner text view there is no viewport to put a toolbar on, so nothing is made or
 * placed.
 */
#include "objects/tables/view/FloatingTableView.h"

#include "editor/textview/layout/NoteDocumentLayout.h"
#include "editor/textview/reach/TextViewColours.h"
#include "editor/textview/reach/TextViewPlacement.h"
#include "editor/textview/reach/TextViewTiming.h"
#include "editor/textview/reach/TextViewWidget.h"
#include "model/values/text/TextCharacters.h"
#include "objects/hosting/FloatingKind.h"
#include "objects/hosting/FloatingKindSlotBase.h"
#include "objects/hosting/host/FloatingHostReach.h"
#include "objects/tables/cells/FloatingTableCellEditor.h"
#include "objects/tables/toolbar/FloatingTableToolbar.h"
#include "platform/time/Scheduler.h"
#include "widgets/ScheduledTween.h"
#include "widgets/opacity/WidgetOpacity.h"

#include <QtWidgets/QScrollBar>
#include <QtWidgets/QTextEdit>
#include <cmath>

namespace {

constexpr double toolbarGap = 8;
// Counts only in deciding whether the toolbar fits below the table; it does not shift the toolbar.
constexpr double roomBelowToolbar = 12;
constexpr double toolbarEdgeInset = 8;
constexpr double narrowestToolbar = 160;
constexpr double widestFittingMinimum = 220;
constexpr double fadeInSeconds = 0.18;
constexpr double toolbarFadeOutSeconds = 0.14;

} // namespace

FloatingTableToolbar *FloatingTableView::makeToolbar()
{
    MirvoTextView *owner = ownerTextView();
    if (!owner)
        return nullptr;
    auto *made = new FloatingTableToolbar(this, asTextEdit(*owner).viewport());
    made->apply(tablePalette());
    made->updateButtonStates(m_record.rows.size(), m_record.columns.size());
    // A provisional size: the 320 matters when the size hint has no width, since positionToolbar
    // then takes the present width as the fitting one.
    made->setGeometry(0, 0, 320, int(FloatingTableToolbar::height));
    m_toolbar = made;
    made->show();
    return made;
}

void FloatingTableView::positionToolbar()
{
    FloatingTableToolbar *toolbar = m_toolbar;
    MirvoTextView *owner = ownerTextView();
    if (!toolbar || !owner)
        return;
    const QWidget *area = asTextEdit(*owner).viewport();
    const double fitting =
        toolbar->sizeHint().width() > 0 ? toolbar->sizeHint().width() : toolbar->width();
    const double ownerWidth = area->width();
    const double ownerHeight = area->height();
    // The fitting width, at least 220, cut to what the viewport offers, at least 160. With a
    // fitting width of 300, a viewport of 800 gives 300, one of 200 gives 184 and one of 100 gives
    // 160.
    const double width = std::min(std::max(ownerWidth - 16, narrowestToolbar),
                                  std::max(fitting, widestFittingMinimum));
    const Rect table = frame();
    // Centred on the table, then kept inside the right edge and last the left, so the left inset
    // wins when the toolbar is wider than the viewport.
    const double x =
        std::max(std::min(table.midX() - width / 2, ownerWidth - width - toolbarEdgeInset),
                 toolbarEdgeInset);
    const double height = FloatingTableToolbar::height;
    const bool roomBelow = table.maxY() + toolbarGap + height + roomBelowToolbar <= ownerHeight;
    // Without room below it goes above the table, but no higher than the inset; beside a table
    // taller than the viewport it therefore lies over the table itself.
    const double y = roomBelow ? table.maxY() + toolbarGap
                               : std::max(table.minY() - toolbarGap - height, toolbarEdgeInset);
    toolbar->setGeometry(int(std::lround(x)), int(std::lround(y)), int(std::lround(width)),
                         int(height));
    toolbar->setPaperUnderlay(notePaperColor(*owner));
    toolbar->raise();
    updateToolbarOverContent();
}

void FloatingTableView::updateToolbarOverContent()
{
    if (FloatingTableToolbar *toolbar = m_toolbar; toolbar && ownerTextView())
        toolbar->setOverContent(isRectOverContent(QRectF(toolbar->geometry())));
}

bool FloatingTableView::isRectOverContent(const QRectF &rect) const
{
    MirvoTextView *owner = ownerTextView();
    if (!owner)
        return false;
    // The rectangle is in viewport coordinates and the layout's text in document ones: with the
    // page scrolled down by 300, a rectangle at y 100 is looked up at y 400.
    const QPointF scrolled(asTextEdit(*owner).horizontalScrollBar()->value(),
                           asTextEdit(*owner).verticalScrollBar()->value());
    const QString text = noteLayout(*owner)->textInRect(rect.translated(scrolled));
    if (!TextCharacters::isBlank(text))
        return true;
    // An owner text view is found only through a hosting, so the host is there once the check
    // above has passed.
    const FloatingObjectHost &host = *objectHost();
    for (const FloatingKindSlotBase *slot : installedFloatingSlots(host)) {
        if (slot->kind() == FloatingKind::mindMap)
            continue;
        for (const FloatingObjectView *view : slot->liveViews()) {
            // The table itself does not count, as its toolbar may have been placed over it.
            if (view != this && view->frame().toQRectF().intersects(rect))
                return true;
        }
    }
    return false;
}

bool FloatingTableView::isToolbarWanted() const
{
    // An open cell editor keeps the toolbar even while the table is not selected; a move, a resize
    // or a column resize takes it away in either case.
    return (isSelected() || m_activeEditor) && !isDragging() && !isResizing() &&
           !m_gesture.isResizingColumn;
}

void FloatingTableView::updateToolbarVisibility()
{
    if (!parentWidget() || m_tornDown) {
        if (m_toolbar)
            m_toolbar->deleteLater();
        // Cleared at once, because deleteLater leaves the widget alive until control is back in
        // the event loop.
        m_toolbar = nullptr;
        return;
    }
    if (isToolbarWanted()) {
        FloatingTableToolbar *toolbar = m_toolbar ? m_toolbar.data() : makeToolbar();
        if (!toolbar)
            return;
        toolbar->apply(tablePalette());
        if (!toolbar->isHidden() && WidgetOpacity::of(*toolbar) >= 1) {
            // Fully shown (a toolbar just made among them): a fade-out that had only begun is
            // taken back.
            if (m_toolbarFade)
                m_toolbarFade->stop();
            positionToolbar();
            return;
        }
        // A toolbar that was hidden or partly faded starts from nothing; the opacity is set before
        // show so that it does not flash up fully drawn.
        WidgetOpacity::set(*toolbar, 0);
        toolbar->show();
        positionToolbar();
        fadeToolbar(1, fadeInSeconds, false);
        return;
    }
    FloatingTableToolbar *toolbar = m_toolbar;
    if (!toolbar)
        return;
    // isVisible also needs visible ancestors, so in a hidden window the toolbar is hidden directly
    // instead of fading unseen.
    if (toolbar->isVisible() && WidgetOpacity::of(*toolbar) > 0) {
        fadeToolbar(0, toolbarFadeOutSeconds, true);
        return;
    }
    toolbar->hide();
}

void FloatingTableView::fadeToolbar(double to, double seconds, bool easeIn)
{
    FloatingTableToolbar *toolbar = m_toolbar;
    const MirvoTextView *owner = ownerTextView();
    if (!toolbar || !owner)
        return;
    // The tween is made once and reused. Its step looks m_toolbar up each time, so it also serves
    // a toolbar made after the first one was deleted.
    if (!m_toolbarFade) {
        const QPointer<FloatingTableView> self(this);
        m_toolbarFade = new ScheduledTween(
            textViewScheduler(*owner),
            [self](double alpha) {
                if (self && self->m_toolbar)
                    WidgetOpacity::set(*self->m_toolbar, alpha);
            },
            this);
    }
    // The end of the fade holds on to the very toolbar that was faded, so one made in the meantime
    // is not hidden in its place.
    const QPointer<FloatingTableToolbar> faded(toolbar);
    const QPointer<FloatingTableView> self(this);
    m_toolbarFade->start(WidgetOpacity::of(*toolbar), to, seconds,
                         easeIn ? QEasingCurve::InQuad : QEasingCurve::OutQuad, [self, faded, to] {
                             // Hidden only if nothing wanted it back during the fade.
                             if (to <= 0 && self && faded && !self->isToolbarWanted())
                                 faded->hide();
                         });
}
