/*
 * Runs a whole ordering pass for one stack: tucked members go one behind another, then the strips,
 * peeked members, rail and a focused code viewer are placed around them. Guards come first, then a
 * signature that drops quick repeats, then one validation for the entire batch, and only then do
 * windows move. The steps share one failure flag, and a pass is recorded for the repeat check only
 * if none of them failed.
 */
#include "stacks/ordering/StackZOrder.h"

#include "model/stacks/StackActionRailLayerPolicy.h"
#include "platform/desktop/windows/WindowStacking.h"
#include "stacks/NoteStack.h"
#include "stacks/NoteStackMotionFeatures.h"
#include "stacks/NoteStackOrderingFeatures.h"
#include "stacks/StackRegistry.h"
#include "stacks/StackRoom.h"
#include "stacks/bubbles/StackCollapsing.h"
#include "stacks/chrome/NoteStackChromeState.h"
#include "stacks/monitoring/StackMonitoring.h"
#include "stacks/ordering/StackWindowOrderingRuntime.h"
#include "widgets/stackrail/StackActionRailPanel.h"
#include "widgets/stackstrips/StackHandleStripPanel.h"
#include "widgets/stackstrips/StackMemberStripPanel.h"
#include "widgets/stacktitle/StackTitleEditorPanel.h"
#include "windows/services/StackWindowServices.h"

#include <QtCore/QHashFunctions>
#include <QtGui/QGuiApplication>
#include <QtGui/QWindow>
#include <QtWidgets/QWidget>
#include <algorithm>
#include <limits>

namespace {

// Repeats within one 120 Hz frame of an unchanged state order nothing.
constexpr double repeatThrottleSeconds = 1.0 / 120;

bool isShown(const QWidget *window)
{
    return window && window->isVisible();
}

QWidget *widgetOf(const QWindow *native, const QList<QWidget *> &candidates)
{
    // Without this, a null native window would match the first widget that has no handle yet.
    if (!native)
        return nullptr;
    const auto found = std::find_if(candidates.cbegin(), candidates.cend(), [&](QWidget *window) {
        return window && window->windowHandle() == native;
    });
    return found == candidates.cend() ? nullptr : *found;
}

// The member strips in ascending order of their note: the order the signature and the
// ordering share, whatever the table's.
QList<std::pair<QUuid, QWidget *>> stripsByNote(const NoteStack &stack)
{
    QList<std::pair<QUuid, QWidget *>> strips;
    for (auto it = stack.chrome.memberStripPanels.cbegin();
         it != stack.chrome.memberStripPanels.cend(); ++it)
        strips.append({it.key(), it.value().data()});
    std::sort(strips.begin(), strips.end(),
              [](const auto &a, const auto &b) { return a.first < b.first; });
    return strips;
}

// A running hash in which the order of the added values counts as well as the values, so a pass
// must add them in a fixed sequence.
class Signature
{
public:
    template<typename Value> void add(const Value &value) { m_seed = qHashMulti(m_seed, value); }
    void addWindow(const WindowStacking &stacking, const QWidget *window)
    {
        // A missing window still adds 0 and false, so the sequence keeps its shape when a panel
        // comes or goes.
        add(window ? StackWindowOrderingRuntime::windowNumber(stacking, *window) : 0);
        add(isShown(window));
    }
    qint64 value() const { return qint64(m_seed); }

private:
    size_t m_seed = 0;
};

} // namespace

// A deferred result means a refresh has been requested; skipped means this call moved nothing and
// scheduled no timed retry. With skipHidden, hidden members are left out, and keepKey leaves the
// keyboard where it is, as a running drag does.
StackZOrderPass StackZOrder::applyStackZOrder(NoteStack &stack, bool skipHidden, bool keepKey)
{
    if (!room.registry.isLive(&stack))
        return StackZOrderPass::skipped;
    // A collapsed stack's windows stay out, even one another path showed.
    if (stack.isCollapsed) {
        room.registry.stackCollapsing().refreshBuriedContentCovers(stack);
        return StackZOrderPass::skipped;
    }
    NoteStackOrderingState &ordering = stack.ordering;
    const bool dragOrKeep = keepKey || stack.drag.dragSession.has_value();
    if (isOrderingSuppressed()) {
        // The flag also switches off the repeat check below, so a later pass is not dropped for
        // having an unchanged signature.
        ordering.orderingRefreshPending = true;
        return StackZOrderPass::skipped;
    }
    if (hasFlightsOtherThanLifts(stack)) {
        requestStackOrderingRefresh(stack, stackOrderingRetryDelay);
        return StackZOrderPass::deferred;
    }
    // A call that comes in while this stack is being ordered is dropped, so passes do not nest.
    if (ordering.zOrderPassActive)
        return StackZOrderPass::skipped;

    // Both lists grow together, so one index names the same note in each. They follow
    // orderedNoteIDs, front first.
    QList<QUuid> tuckedIDs;
    QList<QWidget *> tucked;
    for (const QUuid &id : std::as_const(stack.orderedNoteIDs)) {
        if (stack.peekedOutIDs.contains(id))
            continue;
        QWidget *window = room.windows.noteWindowWidget(id);
        if (!window || (skipHidden && !window->isVisible()))
            continue;
        tuckedIDs.append(id);
        tucked.append(window);
    }
    // Past this point the first tucked window exists, which the code below relies on.
    if (tucked.isEmpty())
        return StackZOrderPass::skipped;
    // One shown member on another desktop stops the entire pass before any window has moved; a
    // reconcile is requested in its place.
    for (qsizetype i = 0; i < tucked.size(); ++i) {
        if (tucked.at(i)->isVisible() &&
            !room.windows.isNoteWindowOnActiveDesktop(tuckedIDs.at(i))) {
            room.registry.stackMonitoring().requestSystemReconcile(stack);
            return StackZOrderPass::skipped;
        }
    }

    const WindowStacking &stacking = room.windows.windowStacking();
    const QWindow *keyNative = QGuiApplication::focusWindow();
    // Set only when the focused window is a visible code viewer. Otherwise it stays null and the
    // viewer steps fall away.
    QWidget *keyViewer = widgetOf(keyNative, room.windows.visibleCodeViewerWindows());
    NoteStackChromeState &chrome = stack.chrome;
    QWidget *handle = chrome.handleStripPanel.data();
    QWidget *rail = chrome.stackActionRailPanel.data();
    QWidget *titleEditor = chrome.titleEditorPanel.data();
    const QList<std::pair<QUuid, QWidget *>> strips = stripsByNote(stack);

    // Covers the flags, focus, member order, peeked state, window numbers and visibility. A change
    // in any of these counts as a new state, even within the throttle time.
    Signature signature;
    signature.add(skipHidden);
    signature.add(dragOrKeep);
    signature.add(keyNative ? stacking.windowNumber(*keyNative) : 0);
    signature.add(keyViewer ? StackWindowOrderingRuntime::windowNumber(stacking, *keyViewer) : 0);
    for (const QUuid &id : std::as_const(stack.orderedNoteIDs)) {
        signature.add(id);
        signature.addWindow(stacking, room.windows.noteWindowWidget(id));
        signature.add(stack.peekedOutIDs.contains(id));
    }
    // No stack bar panel is made in this program; the bar has no window to order.
    for (const QWidget *panel : {handle, rail})
        signature.addWindow(stacking, panel);
    for (const auto &[id, strip] : strips) {
        signature.add(id);
        signature.addWindow(stacking, strip);
    }
    signature.addWindow(stacking, titleEditor);
    const double now = room.registry.mediaTime();
    // The limit is about 0.0083 s: the same state 0.005 s after the last recorded pass is skipped,
    // and 0.010 s after it is ordered again.
    if (!ordering.orderingRefreshPending && ordering.lastZOrderPassSignature == signature.value() &&
        now - ordering.lastZOrderPassAt < repeatThrottleSeconds)
        return StackZOrderPass::skipped;

    QWidget &front = *tucked.first();
    QList<QWidget *> shownStrips;
    for (const auto &[id, strip] : strips) {
        if (isShown(strip))
            shownStrips.append(strip);
    }
    // Panels, strips and the viewer are checked along with the members, because a foreign window
    // hanging off any of them must hold the pass back too.
    QList<QWidget *> concerned = memberWindows(stack);
    concerned.append(visibleWindowsOf({handle, rail}));
    concerned.append(shownStrips);
    if (keyViewer)
        concerned.append(keyViewer);
    // Each way out from here on has to clear this flag, or later passes for the stack would be
    // skipped at the guard above.
    ordering.zOrderPassActive = true;
    const StackWindowOrderingRuntime::Verdict verdict =
        StackWindowOrderingRuntime::validateAnchoredTransaction(stacking, front, concerned);
    if (!verdict.isAllowed()) {
        ordering.zOrderPassActive = false;
        // A sheet or a foreign child goes away again; the other refusals stay until the state
        // changes, which brings its own pass.
        if (verdict.kind != StackWindowOrderingRuntime::Verdict::Kind::deferred)
            return StackZOrderPass::skipped;
        requestStackOrderingRefresh(stack, stackOrderingRetryDelay);
        return StackZOrderPass::deferred;
    }
    // Refers into the transaction that the verdict keeps alive until the function returns. A
    // failed step sets it, and the remaining steps still run.
    bool &failed = verdict.transaction->encounteredSystemPresentationException;
    // Passing the flag picks the branch of orderStackWindow that does not validate again, as the
    // batch has already been cleared.
    const auto order = [&](QWidget &window, bool above, QWidget &other) {
        orderStackWindow(window, above, other, &stack, &failed);
    };

    QWidget *back = &front;
    // The front itself is not moved. For A, B, C this puts B below A, then C below B, and leaves
    // back at C.
    for (qsizetype i = 1; i < tucked.size(); ++i) {
        order(*tucked.at(i), false, *back);
        back = tucked.at(i);
    }
    // The keyboard moves to the front only from another tucked member. A peeked note, a panel or a
    // code viewer that has it keeps it.
    if (!dragOrKeep && keyNative && keyNative != front.windowHandle() &&
        widgetOf(keyNative, tucked))
        front.activateWindow();
    // A compressed stack, or one in the catcher handoff, has its handle above the front note.
    // Otherwise it goes above the rearmost one: with A, B, C that is C.
    if (isShown(handle))
        order(*handle, true,
              stack.isCompressed || stack.compress.decompressionCatcherHandoffActive ? front
                                                                                     : *back);
    for (QWidget *strip : std::as_const(shownStrips)) {
        // The level is matched before the restack, so the strip and the front note are ordered as
        // windows of one level.
        room.windows.matchNoteWindowLevel(*strip, tuckedIDs.first());
        order(*strip, true, front);
    }

    // Only peeked members and a key viewer go by the screen order: read it only for them.
    QList<quint64> screenOrder;
    QWidget *top = &front;
    qsizetype topPosition = std::numeric_limits<qsizetype>::max();
    if (!stack.peekedOutIDs.isEmpty() || keyViewer) {
        // Requested after the pile, handle and strips have been ordered, since the comparisons
        // below are about what now lies on top of them.
        screenOrder = room.windows.onScreenWindowNumbers();
        QList<QWidget *> candidates{&front};
        candidates.append(shownStrips);
        candidates.append(visibleWindowsOf({handle, titleEditor}));
        // The front note is among the candidates, so the result is never null and can be
        // dereferenced.
        top = frontmostWindow(candidates, screenOrder);
        topPosition = screenOrderPosition(*top, screenOrder);
    }

    for (const QUuid &id : std::as_const(stack.peekedOutIDs)) {
        QWidget *window = room.windows.noteWindowWidget(id);
        if (!window || (skipHidden && !window->isVisible()) || !windowJoinsActiveSpace(id))
            continue;
        // A peeked window already ahead of the top stays put and sets the new position to beat;
        // any other goes above the top. With the top at 4, X at 2 stays and the mark becomes 2; Y
        // at 3 is then ordered above X.
        if (const qsizetype position = screenOrderPosition(*window, screenOrder);
            position < topPosition)
            topPosition = position;
        else
            order(*window, true, *top);
        // Either way this window is the new top, so the next peeked member is placed against it.
        top = window;
    }

    // The rail carries the stack's desktops, so a shown rail is on the desktop in view.
    if (isShown(rail)) {
        const QList<QUuid> peekedShown = visibleMemberIDs(
            stack.peekedOutIDs, [this](const QUuid &id) { return windowJoinsActiveSpace(id); });
        // Below the first peeked member on show, else above the pile.
        if (const std::optional<QUuid> peeked =
                StackActionRailLayerPolicy::placement(
                    stack.peekedOutIDs, QSet<QUuid>(peekedShown.cbegin(), peekedShown.cend()))
                    .belowEditNote) {
            if (QWidget *window = room.windows.noteWindowWidget(*peeked))
                order(*rail, false, *window);
        } else {
            order(*rail, true, front);
            // With the rail above the pile, a focused viewer has to clear it too. In the branch
            // above, the rail sits under a peeked note and the top stays as it was.
            top = rail;
        }
    }
    // Lower positions are nearer the front: against a top position of 2, a viewer at 5 is raised
    // and one at 1 is left alone. Equality counts as behind, so a viewer is also raised when both
    // positions are the "not listed" maximum.
    if (keyViewer && screenOrderPosition(*keyViewer, screenOrder) >= topPosition)
        order(*keyViewer, true, *top);

    ordering.zOrderPassActive = false;
    if (failed) {
        // Returns before the signature and time are stored, so the repeat check does not take this
        // failed attempt for a finished pass.
        noteFailedOrderingPass(stack);
        return StackZOrderPass::failed;
    }
    ordering.lastZOrderPassSignature = signature.value();
    // Uses the time read before the windows were moved, so the throttle runs from the start of the
    // pass, not its end.
    ordering.lastZOrderPassAt = now;
    return StackZOrderPass::ordered;
}
