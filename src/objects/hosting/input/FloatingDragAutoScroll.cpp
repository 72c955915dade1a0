/*
 * Turns the drag events of one gesture into a steady scroll of the enclosing scroll area. Each
 * begin() stores the pointer, arms the edges it has been clear of and starts the timer if none is
 * pending; tick() then runs again and again while the scroll area is held, so scrolling goes on
 * with the mouse at rest. A tick moves the scroll bar and reports the distance to the callback
 * given last. stop() has to end each drag, because armed edges and the fractional offset otherwise
 * carry over into the next.
 */
#include "objects/hosting/input/FloatingDragAutoScroll.h"

#include "editor/textview/reach/NoteTextViewLookup.h"
#include "editor/textview/reach/TextViewDocument.h"
#include "editor/textview/reach/TextViewObjects.h"
#include "editor/title/EmbeddedTitleBand.h"
#include "objects/hosting/FloatingObjectView.h"
#include "objects/hosting/host/FloatingHostReach.h"
#include "platform/time/Scheduler.h"

#include <QtGui/QGuiApplication>
#include <QtGui/QTextDocument>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>
#include <algorithm>

namespace {

double uptime(const Scheduler &scheduler)
{
    return std::chrono::duration<double>(scheduler.clock().monotonicNow().time_since_epoch())
        .count();
}

QScrollArea *enclosingScrollArea(QWidget &view)
{
    for (QWidget *w = view.parentWidget(); w; w = w->parentWidget())
        if (auto *area = qobject_cast<QScrollArea *>(w))
            return area;
    return nullptr;
}

// The lowest content edge of a text view: the text, and the objects (all, or those not being
// dragged).
double contentBottom(const MirvoTextView &view, bool excludingDragged)
{
    // An object may hang below the last line of text, so the lower of the two edges counts.
    double bottom = noteDocument(view).size().height();
    for (const FloatingObjectView *object : liveFloatingViews(floatingObjectHost(view)))
        if (!(excludingDragged && object->isDragging()))
            bottom = std::max(bottom, object->frame().maxY());
    return bottom;
}

} // namespace

FloatingDragAutoScroll &FloatingDragAutoScroll::shared()
{
    // Never deleted, so no destructor runs while the process's other statics are torn down.
    static FloatingDragAutoScroll *instance = new FloatingDragAutoScroll;
    return *instance;
}

FloatingDragAutoScroll::FloatingDragAutoScroll()
    : isLeftButtonDown([] { return bool(QGuiApplication::mouseButtons() & Qt::LeftButton); })
{}

void FloatingDragAutoScroll::setScheduler(Scheduler *scheduler)
{
    // Work pending on the former scheduler is dropped before the switch; the next begin() arms the
    // timer on the new one.
    m_timer.cancel();
    m_scheduler = scheduler;
}

Scheduler &FloatingDragAutoScroll::scheduler() const
{
    return m_scheduler ? *m_scheduler : Scheduler::main();
}

void FloatingDragAutoScroll::begin(QWidget &draggedView, QPointF pointerInView,
                                   std::function<void(double)> onScroll)
{
    QScrollArea *area = enclosingScrollArea(draggedView);
    if (!area || !area->widget())
        return;
    QWidget *document = area->widget();
    // Kept in document coordinates, so the tick can compare it with the scroll offset without
    // asking the dragged view again.
    m_pointer = draggedView.mapTo(document, pointerInView);
    m_lastDragUptime = uptime(scheduler());
    m_scrollArea = area;
    m_document = document;
    m_onScroll = std::move(onScroll);
    const MirvoTextView *text = asNoteTextView(document);
    const EmbeddedTitleBand *band = text ? &EmbeddedTitleBand::of(*text) : nullptr;
    // A title band that is always shown pushes the top scroll band down by its height.
    m_titleInset = band && band->alwaysShown() ? band->height() : 0;
    const double top = area->verticalScrollBar()->value();
    const double rel = m_pointer.y() - top;
    // Arming only adds: once set, an edge stays armed until stop(). With no title inset and a
    // viewport 400 high, a pointer at 10 arms the bottom alone, and one at 200 arms both.
    if (rel >= m_titleInset + bandDepth)
        m_armedTop = true;
    if (rel <= area->viewport()->height() - bandDepth)
        m_armedBottom = true;
    if (!isRunning())
        armTimer();
}

void FloatingDragAutoScroll::armTimer()
{
    // One shot per tick. A tick that called stop() has cleared the scroll area, and that is what
    // keeps the timer from being armed again.
    m_timer = scheduler().schedule(Clock::seconds(tickSeconds), this, [this] {
        tick();
        if (m_scrollArea)
            armTimer();
    });
}

void FloatingDragAutoScroll::stop()
{
    m_timer.cancel();
    m_scrollArea.clear();
    m_document.clear();
    m_onScroll = nullptr;
    m_armedTop = false;
    m_armedBottom = false;
    m_titleInset = 0;
    m_tickCount = 0;
    // So far in the past that without a new drag event the pointer counts as resting.
    m_lastDragUptime = -1e300;
    m_exactTop.reset();
}

void FloatingDragAutoScroll::tick()
{
    if (!m_scrollArea || !m_document) {
        stop();
        return;
    }
    QScrollBar *bar = m_scrollArea->verticalScrollBar();
    // The scroll bar counts whole pixels; slow speeds add up in the exact offset.
    const double top =
        m_exactTop && std::lround(*m_exactTop) == bar->value() ? *m_exactTop : bar->value();
    const double h = m_scrollArea->viewport()->height();
    const double rel = m_pointer.y() - top;
    double depth = 0;
    double sign = 0;
    if (rel > h - bandDepth && m_armedBottom) {
        depth = rel - (h - bandDepth);
        sign = 4;
    } else if (rel < m_titleInset + bandDepth && m_armedTop) {
        depth = m_titleInset + bandDepth - rel;
        sign = -4;
    } else {
        m_tickCount = 0;
        return;
    }
    // Halfway into the band, at depth 11 of 22, t is 0.5 and the step is 4 * 0.25 = 1 pixel; from
    // full depth on it is 4. A pointer beyond the viewport's edge is clamped to full depth.
    const double t = std::clamp(depth / bandDepth, 0.0, 1.0);
    double speed = sign * t * t;
    if (speed == 0) {
        m_tickCount = 0;
        return;
    }
    // Catches a release that never reached the dragged view, which would otherwise leave the note
    // scrolling.
    if (!isLeftButtonDown()) {
        stop();
        return;
    }
    ++m_tickCount;
    // The factor is 1.5 at tick 24 and stays at 2 from tick 48; leaving the band sets the count
    // back to 0.
    speed *= 1 + std::min(m_tickCount / 48.0, 1.0);

    // The document's top is the scroll view's origin: offsets run from 0.
    const double maxOffset = std::max(0.0, m_document->height() - h);
    double hardLimit = maxOffset;
    double softLimit = maxOffset;
    if (const auto *text = asNoteTextView(m_document.data())) {
        // The hard limit counts the dragged objects too, so pulling one down can extend the
        // scroll; the soft limit is where the rest of the content ends.
        hardLimit = std::min(maxOffset, std::max(0.0, contentBottom(*text, false) - h));
        softLimit = std::min(hardLimit, std::max(0.0, contentBottom(*text, true) - h));
    }
    double target = std::max(0.0, std::min(top + speed, hardLimit));
    // Once drag events have paused for longer than restSeconds, the scroll halts at the soft
    // limit. Taking the larger of top and limit keeps a view already past it from jumping back up.
    if (speed > 0 && target > softLimit && uptime(scheduler()) - m_lastDragUptime > restSeconds)
        target = std::max(top, softLimit);
    if (target == top)
        return;
    // From 100 at 0.3 a tick the bar stays at 100 while this holds 100.3, then goes to 101 at
    // 100.6. If something else moves the bar, the rounded values differ and the next tick starts
    // from the bar.
    m_exactTop = target;
    bar->setValue(int(std::lround(target)));
    // The document slid under a still pointer, so its document position shifts by the same amount
    // and its depth in the band stays as it was.
    m_pointer.ry() += target - top;
    if (m_onScroll)
        m_onScroll(target - top);
}
