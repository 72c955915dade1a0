/*
 * Connects the note's list of focus timers with their cards: it makes and lays out the views,
 * stores the result of finished gestures, and moves timers on when their time runs out. A changed
 * list ends in the adapter's finish, which calls armFinishCheck(); that schedules one check for
 * the earliest end still to come. reportFinishedTimers() then advances the timers that are due,
 * stores them without an undo step and arms the next check. m_checkedUntil is shared by both and
 * separates ends already dealt with from those still to report.
 */
#include "objects/cards/FocusTimerHosting.h"

#include "model/objects/FocusTimerFinish.h"
#include "platform/time/Scheduler.h"

#include <QtCore/QPointer>
#include <algorithm>

namespace {

constexpr double timerMargin = PlainCardView::margin;
constexpr double timerBaseWidth = FloatingFocusTimerView::baseBodyWidth;

// Null for an unknown id. The result points into `timers`, so it holds only while that list is
// neither changed nor destroyed.
const FloatingFocusTimer *timerWithID(const QList<FloatingFocusTimer> &timers, const QUuid &id)
{
    const auto found = std::ranges::find(timers, id, &FloatingFocusTimer::id);
    return found == timers.end() ? nullptr : &*found;
}

// When the running phase or timer runs out; a stopwatch never does.
std::optional<Date> runEnd(const FloatingFocusTimer &timer)
{
    if (timer.mode == FloatingFocusTimer::Mode::stopwatch)
        return std::nullopt;
    return timer.runMark;
}

} // namespace

FocusTimerHosting &FocusTimerHosting::install(FloatingObjectHost &host)
{
    // The constructor parents the object to the slot's lifetime object, which deletes it; the raw
    // `new` needs no other owner.
    return *new FocusTimerHosting(host);
}

FocusTimerHosting *FocusTimerHosting::of(const FloatingObjectHost &host)
{
    // Looks for the child that the constructor attached to the lifetime object, and gives null
    // when install() has not run for this host.
    return host.slot(FloatingKind::focusTimer)
        .lifetime()
        ->findChild<FocusTimerHosting *>(QString(), Qt::FindDirectChildrenOnly);
}

FocusTimerHosting::FocusTimerHosting(FloatingObjectHost &host)
    : m_kind(host, FloatingKind::focusTimer)
{
    setParent(m_kind.slot().lifetime());
    m_kind.installViews(
        this, [this](const FloatingFocusTimer &record) { return makeView(record); },
        [this](const FloatingFocusTimer &record) { return frameFor(record); },
        [this] { return deleteSelected(); });
    m_kind.slot().restoreRuleSinceStep = &FocusTimerHosting::restoredTimers;
    // Every change of the list passes the reconciler, so its end re-arms the finish check.
    auto adapter = m_kind.slot().adapter();
    // Starts from the slot's present adapter, so the parts set before it stay in place. This has
    // to follow installViews(), which puts in an adapter of its own.
    adapter.finish = [this] {
        m_kind.host().refreshWrapAndContentHeight();
        armFinishCheck();
    };
    m_kind.slot().setAdapter(std::move(adapter));
}

FloatingFocusTimerView *FocusTimerHosting::makeView(const FloatingFocusTimer &record)
{
    // Resize steps change only the view, in resizeView(); the record is written once, when the
    // gesture's end reaches commitGesture().
    auto delegate = m_kind.gestures(
        [this](FloatingFocusTimerView &view, const Rect &proposed) { resizeView(view, proposed); },
        [this](FloatingFocusTimerView &view, bool resized) { commitGesture(view, resized); });
    auto *view = new FloatingFocusTimerView(
        record, std::move(delegate), [this](FloatingFocusTimerView &card) { deleteCard(card); });
    view->setFrame(frameFor(record));
    // The view is both sender and context, so the connection ends with it and the captured pointer
    // is not used after its deletion.
    connect(view, &FloatingObjectView::selectedChanged, view,
            [view] { view->animateSurfacePresence(chromeTarget(*view)); });
    return view;
}

// The held scale gives the full size; a narrow text layout then caps the width, and the height
// shrinks by the same factor. With a full body of 200 × 100 and a layout width of 142, the width
// is min(max(160, 80), 200) = 160 and the height 100 · 160 / 200 = 80. The 80 is a floor for the
// cap, not for the body: a full width below it stays as it is.
Size FocusTimerHosting::bodySize(double scale) const
{
    const double held = FloatingFocusTimer::heldScale(scale);
    const double fullWidth = timerBaseWidth * held;
    const double fullHeight = FloatingFocusTimerView::baseBodyHeight * held;
    const double width =
        std::min(std::max(m_kind.textView().floatingLayoutWidth() + 18, 80.0), fullWidth);
    return {width, fullHeight * width / fullWidth};
}

Rect FocusTimerHosting::frameFor(const FloatingFocusTimer &timer) const
{
    return m_kind.frameAround({timer.x, timer.y}, bodySize(timer.scale));
}

// The target handed to animateSurfacePresence(). It is 0 only when the record asks for fading, the
// timer is running, and the card is neither hovered nor selected nor showing its menu.
double FocusTimerHosting::chromeTarget(const FloatingFocusTimerView &view)
{
    const FloatingFocusTimer &timer = view.focusTimer();
    const bool fades = timer.fadeBorderWhileRunning && timer.isRunning();
    const bool attended = view.isHovering() || view.isSelected() || view.isMenuOpen();
    return fades && !attended ? 0 : 1;
}

void FocusTimerHosting::apply(const QList<FloatingFocusTimer> &records,
                              const std::optional<QString> &actionName, bool registersUndo)
{
    // Phases moved on by the clock come in here without undo, and their action name is then
    // unused.
    if (registersUndo)
        m_kind.slot().apply(records, actionName);
    else
        m_kind.applyWithoutUndo(records);
}

void FocusTimerHosting::update(const FloatingFocusTimer &record,
                               const std::optional<QString> &actionName)
{
    m_kind.replace(record, actionName);
}

QUuid FocusTimerHosting::insert()
{
    FloatingFocusTimer timer;
    timer.id = QUuid::createUuid();
    timer.finishSound = ReminderSound::drop;
    timer.pausedInterval = timer.focusDuration;
    timer.addedAt = m_kind.textView().scheduler().clock().now();
    // The free spot is sought for the whole view at base size, margins included, while the record
    // stores the corner of the body.
    const Point body =
        m_kind.insertionBodyOrigin({timerBaseWidth + 2 * timerMargin,
                                    FloatingFocusTimerView::baseBodyHeight + 2 * timerMargin});
    timer.x = body.x;
    timer.y = body.y;
    return m_kind.insert(timer, QStringLiteral("Insert Timer"));
}

void FocusTimerHosting::resizeView(FloatingFocusTimerView &view, const Rect &proposedFrame)
{
    // The body keeps its proportions; its width follows the pointer within the scales.
    const double scale =
        FloatingFocusTimer::heldScale((proposedFrame.width() - 2 * timerMargin) / timerBaseWidth);
    // bodySize() can narrow the body below what the pointer asks for, so the frame is built from
    // its answer and not from the proposed one. The origin stays where it was.
    const Size body = bodySize(scale);
    view.setFrame(
        {view.frame().origin, {body.width + 2 * timerMargin, body.height + 2 * timerMargin}});
    m_kind.host().refreshWrapAndContentHeight();
}

void FocusTimerHosting::commitGesture(FloatingFocusTimerView &view, bool resized)
{
    if (resized) {
        const FloatingFocusTimer *found = m_kind.slot().record(view.focusTimerID());
        // The record can be gone by the time the gesture ends; then nothing is stored.
        if (!found)
            return;
        FloatingFocusTimer changed = *found;
        // The inverse of the frame set in resizeView(): with a margin of 6 and a base width of
        // 200, a frame 312 wide gives (312 − 12) / 200 = 1.5.
        changed.scale = FloatingFocusTimer::heldScale((view.frame().width() - 2 * timerMargin) /
                                                      timerBaseWidth);
        update(changed, QStringLiteral("Resize Timer"));
        return;
    }
    commitMove(view);
}

void FocusTimerHosting::commitMove(FloatingFocusTimerView &view)
{
    // The group drag ends before the card's own record is read, so the card's step is built on the
    // list as it stands after that.
    m_kind.endGroupDrag(view);
    if (const auto moved = m_kind.placedRecord(view))
        update(*moved, QStringLiteral("Move Timer"));
}

void FocusTimerHosting::deleteCard(FloatingFocusTimerView &view)
{
    m_kind.remove(view.focusTimerID(), QStringLiteral("Delete Timer"));
}

void FocusTimerHosting::timerDidFinish(FloatingFocusTimerView &view)
{
    const FloatingObjectHost &host = m_kind.host();
    // Acts only for the card that is still the slot's live view of this timer, compared by
    // address, and only when the host has set the hook.
    if (m_kind.slot().view(view.focusTimerID()) == &view && host.surfaceNoteForFinishedTimer)
        host.surfaceNoteForFinishedTimer();
}

void FocusTimerHosting::armFinishCheck()
{
    Scheduler &scheduler = m_kind.textView().scheduler();
    const Date now = scheduler.clock().now();
    // With no check pending no watched run could end since the last one; a timer that comes
    // already run out did not run out here.
    if (!m_finishCheck.isPending())
        m_checkedUntil = now;
    // The pending check may belong to a run that has since been changed or removed, so the
    // earliest end is chosen afresh.
    m_finishCheck.cancel();
    std::optional<Date> next;
    for (const FloatingFocusTimer &timer : m_kind.slot().records()) {
        const auto end = runEnd(timer);
        // An end equal to m_checkedUntil was covered by the last check and is skipped. With ends
        // at 10 and 25 and m_checkedUntil at 0, the check is set for 10; once that is 10, it is
        // set for 25.
        if (end && *end > m_checkedUntil && (!next || *end < *next))
            next = end;
    }
    // An end already passed, but not yet reported, gives a negative wait; the maximum turns it
    // into 0, so the check is due at once.
    if (next)
        m_finishCheck = scheduler.schedule(Clock::seconds(std::max(next->secondsSince(now), 0.0)),
                                           this, [this] { reportFinishedTimers(); });
}

void FocusTimerHosting::reportFinishedTimers()
{
    const Date now = m_kind.textView().scheduler().clock().now();
    // A working copy, so that all timers due together reach the slot as one change.
    QList<FloatingFocusTimer> records = m_kind.slot().records();
    QList<QUuid> finished;
    for (FloatingFocusTimer &timer : records) {
        const auto end = runEnd(timer);
        // Due are the ends after m_checkedUntil up to and including now: between 10 and 20, an end
        // at 20 counts, one at 10 was handled before, and one at 21 waits.
        if (!end || *end <= m_checkedUntil || *end > now)
            continue;
        finished.append(timer.id);
        // The card moves on itself, so the finish scheduler never finishes this phase again.
        timer = timer.advanced(FocusTimerFinish::finishDate(end, now));
    }
    // Moved on before the list is stored, since storing it can arm the next check, which reads
    // this value.
    m_checkedUntil = now;
    if (finished.isEmpty())
        return armFinishCheck();
    apply(records, std::nullopt, false);
    // Surfacing the note may change the list under the loop.
    QList<QPointer<FloatingFocusTimerView>> views;
    // Looked up after the store and before the first callback; a card deleted by an earlier
    // callback turns its QPointer null and is passed over.
    for (const QUuid &id : std::as_const(finished))
        views.append(m_kind.slot().view(id));
    for (const QPointer<FloatingFocusTimerView> &view : std::as_const(views))
        if (view)
            timerDidFinish(*view);
    armFinishCheck();
}

bool FocusTimerHosting::deleteSelected()
{
    return m_kind.removeSelected(QStringLiteral("Delete Timer"));
}

// Builds the list to restore from `earlier`, with its cards and their order; cards found only in
// `current` are dropped. A run that has changed since `stepList` is kept from `current`, so
// undoing a move does not rewind a timer started after it.
QList<FloatingFocusTimer>
FocusTimerHosting::restoredTimers(const QList<FloatingFocusTimer> &earlier,
                                  const QList<FloatingFocusTimer> &current,
                                  const QList<FloatingFocusTimer> &stepList)
{
    QList<FloatingFocusTimer> restored;
    restored.reserve(earlier.size());
    for (const FloatingFocusTimer &timer : earlier) {
        const FloatingFocusTimer *now = timerWithID(current, timer.id);
        const FloatingFocusTimer *stepped = timerWithID(stepList, timer.id);
        // A card no longer in the list has no newer run to keep and comes back whole. If the mode
        // differs, the present run does not fit the restored mode, so the timer comes back
        // stopped. If the run state is still the one in `stepList`, the earlier one is restored
        // with the rest; otherwise, also when `stepList` lacks the timer, the present run is
        // carried over.
        if (!now)
            restored.append(timer);
        else if (now->mode != timer.mode)
            restored.append(timer.stopped());
        else if (stepped && stepped->sameRunState(*now))
            restored.append(timer);
        else
            restored.append(timer.withRunStateOf(*now));
    }
    return restored;
}
