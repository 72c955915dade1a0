/*
 * Holds the card's life cycle and its link to the hosting. Edits leave as changed copies through
 * store(), and the resulting record comes back through setRecord, which settles any scrub and
 * brings fill, texts and accessibility up to date. finishGesture lands whatever is under way,
 * while aboutToBeRemoved drops it. The hosting is held by a QPointer, so calls to it are skipped
 * once it is gone.
 */
#include "objects/cards/progress/FloatingProgressView.h"

#include "editor/floating/FloatingSelectionReach.h"
#include "editor/textview/reach/TextViewTiming.h"
#include "objects/cards/progress/ProgressHosting.h"
#include "objects/color/ObjectColorController.h"
#include "objects/hosting/input/FloatingDragAutoScroll.h"
#include "platform/input/CursorStack.h"
#include "widgets/InlineTitleEditor.h"
#include "widgets/glyphs/GearSpin.h"

#include <QtGui/QGuiApplication>
#include <QtWidgets/QMenu>
#include <algorithm>
#include <cmath>

namespace {

// One query for all cards; while it is empty, isLeftButtonHeld asks Qt for the mouse buttons.
std::function<bool()> &leftButtonQuery()
{
    static std::function<bool()> query;
    return query;
}

} // namespace

FloatingProgressView::FloatingProgressView(const FloatingProgress &progress,
                                           ProgressHosting *hosting)
    : FloatingResizableCardView(progress.id), m_progress(progress), m_hosting(hosting),
      m_displayedFraction(std::min(progress.fraction(), 1.0))
{
    setAttribute(Qt::WA_TranslucentBackground);
    setFrame({0, 0, baseBodyWidth + 2 * margin, baseBodyHeight + 2 * margin});
    updateAccessibility();
}

FloatingProgressView::~FloatingProgressView()
{
    popDragCursor();
}

void FloatingProgressView::setLeftButtonQuery(std::function<bool()> query)
{
    leftButtonQuery() = std::move(query);
}

double FloatingProgressView::value() const
{
    return m_scrubValue.value_or(m_progress.current);
}

double FloatingProgressView::floor() const
{
    return m_progress.allowsNegative ? -FloatingProgress::amountLimit : 0.0;
}

void FloatingProgressView::setRecord(const FloatingProgress &progress)
{
    if (progress == m_progress)
        return;
    // The new record is in place before a scrub is ended, so the fill endScrub animates already
    // heads for the new amount.
    const FloatingProgress previous = std::exchange(m_progress, progress);
    // A change of the amount from outside (an undo, another window) wins over a scrub.
    if (m_scrubValue && progress.current != previous.current) {
        stopHold();
        endScrub(false);
        m_dragSessionActive = false;
        m_pendingZone.reset();
    }
    m_formatters.follow(previous, progress);
    // Still set when something other than the amount changed, such as the goal. The fill is then
    // rescaled at once: a scrub at 50 goes from 0.5 to 0.25 as the goal goes from 100 to 200. A
    // ratio of 0/0 shows as empty.
    if (m_scrubValue) {
        stopFill();
        const double ratio = *m_scrubValue / progress.target;
        m_displayedFraction = std::isnan(ratio) ? 0.0 : std::clamp(ratio, 0.0, 1.0);
    } else {
        animateFill(std::min(progress.fraction(), 1.0));
    }
    update();
    updateAccessibility();
}

bool FloatingProgressView::finishGesture()
{
    bool wasBusy = endCardResize();
    // Read before stopHold and endScrub, which clear both.
    const bool held = m_holdZone.has_value() || m_scrubValue.has_value();
    stopHold();
    endScrub(true);
    if (held) {
        m_dragSessionActive = false;
        m_pendingZone.reset();
        commitMove();
        wasBusy = true;
    }
    return wasBusy;
}

Scheduler &FloatingProgressView::scheduler() const
{
    return textViewSchedulerOrMain(hostTextView());
}

// Does not write m_progress: a caller that reads it afterwards sees the change only if the hosting
// has called setRecord by then. An unchanged copy is dropped, so callers need not compare first.
void FloatingProgressView::store(const FloatingProgress &changed, const QString &actionName)
{
    if (changed != m_progress && m_hosting)
        m_hosting->update(changed, actionName);
}

void FloatingProgressView::select()
{
    // Ctrl adds the card to the selection in the text view; without Ctrl, or without a text view,
    // the hosting selects it.
    MirvoTextView *text = hostTextView();
    if (text && QGuiApplication::keyboardModifiers().testFlag(Qt::ControlModifier))
        extendFloatingMultiSelection(*text, progressID());
    else if (m_hosting)
        m_hosting->select(progressID());
}

void FloatingProgressView::moveLive(const QPointF &origin)
{
    if (m_hosting)
        m_hosting->moveView(*this, {origin.x(), origin.y()});
}

void FloatingProgressView::commitMove()
{
    if (m_hosting)
        m_hosting->commitMove(*this);
}

void FloatingProgressView::requestDeletion()
{
    if (m_hosting)
        m_hosting->deleteCard(*this);
}

void FloatingProgressView::commitCardResize()
{
    FloatingProgress resized = m_progress;
    // The frame includes the 6 pt margin on every side, the record only the body: a frame at x 94
    // and 312 wide is stored as x 100 and width 300.
    resized.x = frame().minX() + margin;
    resized.y = frame().minY() + margin;
    resized.width = frame().width() - 2 * margin;
    store(resized, QStringLiteral("Resize Progress"));
}

// Qt sends ParentAboutToChange while parentWidget() is still the old parent and ParentChange once
// it is the new one, so the filter moves along and is not left on the old parent.
bool FloatingProgressView::event(QEvent *event)
{
    // Hover comes from the viewport: the card itself takes no mouse events but through the
    // hit router.
    if (event->type() == QEvent::ParentAboutToChange && parentWidget())
        parentWidget()->removeEventFilter(this);
    else if (event->type() == QEvent::ParentChange && parentWidget())
        parentWidget()->installEventFilter(this);
    return FloatingResizableCardView::event(event);
}

void FloatingProgressView::aboutToBeRemoved()
{
    // What a hold or a scrub counted is dropped; nothing under way is stored.
    stopHold();
    endScrub(false);
    // Must follow endScrub, which starts a fill animation when it drops a value.
    stopFill();
    m_glowTicks.stop();
    m_celebrationGlow = 0;
    m_announceWork.cancel();
    m_dragSessionActive = false;
    m_pendingZone.reset();
    popDragCursor();
    if (isDragging()) {
        setDragging(false);
        FloatingDragAutoScroll::shared().stop();
    }
    closeColorSession();
    // The pointer is cleared before the deletion, so nothing that runs during it finds a dying
    // widget.
    delete std::exchange(m_gearSpin, nullptr);
    if (m_openMenu)
        m_openMenu->close();
    update();
    FloatingResizableCardView::aboutToBeRemoved();
}

bool FloatingProgressView::isLeftButtonHeld()
{
    const auto &query = leftButtonQuery();
    return query ? query() : QGuiApplication::mouseButtons().testFlag(Qt::LeftButton);
}
