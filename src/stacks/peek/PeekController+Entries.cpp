/*
 * Turns each request to peek or reveal a note into one action and carries it out. The public
 * entries settle on a note and hand it to enter, which first tries a saved stack, then gathers the
 * facts, lets PeekEntryRoute choose and passes the route to follow. A loose note's hide ends
 * later, in finishLooseHide, and pendingLooseHides tells whether that hide is still the current
 * one. revealHiddenStack works on a whole stack and goes round the routing.
 */
#include "stacks/peek/PeekController.h"

#include "model/stacks/peek/PeekEntryRoute.h"
#include "model/values/Logging.h"
#include "model/values/ScreenLayout.h"
#include "stacks/NoteStack.h"
#include "stacks/StackController.h"
#include "stacks/bubbles/StackBubbles.h"
#include "store/NoteStore.h"
#include "widgets/bubbles/StackBubblePanel.h"
#include "windows/services/StackWindowServices.h"
#include "windows/services/peek/PeekWindowServices.h"

#include <QtWidgets/QWidget>
#include <algorithm>

using PeekEntryRoute::Action;
using PeekEntryRoute::Entry;
using PeekEntryRoute::StackKind;

namespace {

// What an entry reaches: the peek itself, the window manager and the stacks.
struct EntryContext
{
    // These are plain references, so a context must not outlive the call it is made for; the end
    // of a fade captures guarded pointers instead.
    PeekController &peek;
    StackWindowServices &windows;
    StackController &stacks;
};

// Reads everything the route is chosen from in one place, before follow changes any of it. A null
// stack means that no live stack holds the note.
PeekEntryRoute::Facts factsFor(const EntryContext &context, const QUuid &noteID,
                               const NoteStack *stack, bool force)
{
    const PeekController &peek = context.peek;
    PeekEntryRoute::Facts facts;
    // A live stack wins over the closed one: the snapshot counts only when no stack holds the note
    // now.
    facts.inClosedStackOnly =
        !stack && peek.lastClosedStack && peek.lastClosedStack->memberIDs.contains(noteID);
    facts.windowVisible = context.windows.isNoteWindowVisible(noteID);
    facts.windowShowing = peek.isNoteShowing(noteID, true);
    facts.hasBubble = peek.hasNoteBubble(noteID);
    facts.shownFromBubble = peek.peekedBubbledNoteID == noteID;
    facts.stack = !stack               ? StackKind::None
                  : stack->isCollapsed ? StackKind::Collapsed
                                       : StackKind::Expanded;
    // The entry stays from the start of a loose hide until finishLooseHide removes it or something
    // else takes the note on, so a note still fading out can be told from one at rest.
    facts.hideUnderWay = peek.pendingLooseHides.contains(noteID);
    facts.appWasActive = context.windows.peekWindows().appWasAlreadyActive();
    facts.force = force;
    return facts;
}

// The loose note fades out and is then ordered out, unless a later press brings it back first.
void hideLooseNote(const EntryContext &context, const QUuid &noteID)
{
    PeekController &peek = context.peek;
    // A later press without a note acts on this one again.
    peek.singleNoteID = noteID;
    peek.endSingleOpacityBoost();
    if (context.windows.isNoteUnlocked(noteID))
        context.windows.relockStackedNote(noteID);
    QWidget *window = context.windows.noteWindowWidget(noteID);
    if (!window)
        return;
    // Each hide gets its own token. If a second hide stores token B while the first still has A,
    // the first one's end finds B in the map and leaves the window alone.
    const QUuid token = QUuid::createUuid();
    // Must be stored before the fade starts: with reduced motion the fade finishes inside the
    // call, and finishLooseHide would find no entry and leave the window open.
    peek.pendingLooseHides.insert(noteID, token);
    peek.fadeWindow(*window, PeekFade::out(),
                    [controller = QPointer<PeekController>(&peek), noteID, token,
                     faded = QPointer<QWidget>(window)] {
                        PeekController::finishLooseHide(controller, noteID, token, faded);
                    });
}

void expandOnBubbleScreen(const EntryContext &context, NoteStack &stack,
                          const PeekEntryRoute::Route &route)
{
    // The screen the bubble is on comes first, then the one under the pointer if the route allows
    // it. With neither, a null screen is passed on.
    const StackBubblePanel *panel = stack.bubblePanel;
    std::optional<ScreenInfo> screen =
        panel ? context.stacks.stackBubbles().screenForWindow(*panel) : std::nullopt;
    if (!screen && route.expandUnderPointer)
        screen = context.stacks.stackBubbles().bubbleScreenLayout().screenUnderPointer();
    context.stacks.stackBubbles().expandStack(stack, route.expandActivates, route.expandActivates,
                                              screen ? &*screen : nullptr);
}

// For the log, which scripts read.
const char *actionText(Action action)
{
    switch (action) {
    case Action::ReopenClosedStack:
        return "reopen the closed stack";
    case Action::ShowSingleNote:
        return "show the note";
    case Action::HideBubblePeek:
        return "hide the note shown from its bubble";
    case Action::ExpandStack:
        return "expand the stack";
    case Action::ToggleWholeStack:
        return "toggle the whole stack";
    case Action::ShowWholeStack:
        return "show the whole stack";
    case Action::HideLooseNote:
        return "hide the note";
    }
    return "";
}

// Carries out the chosen route. The three stack actions dereference stack, and the reopen
// dereferences lastClosedStack, so a route may name them only when the facts reported a stack or a
// closed one.
void follow(const EntryContext &context, const PeekEntryRoute::Route &route, const QUuid &noteID,
            NoteStack *stack, bool force)
{
    PeekController &peek = context.peek;
    qCInfo(lcWindows) << "peek:" << actionText(route.action);
    switch (route.action) {
    case Action::ReopenClosedStack: {
        // The reopen empties the record it reads.
        const ClosedStackSnapshot snapshot = *peek.lastClosedStack;
        peek.reopenClosedStack(snapshot, route.immediate, true, false);
        return;
    }
    case Action::ShowSingleNote:
        // The show takes over a hide still fading the note out, from where it stands.
        peek.showSingleNote(noteID, route.fromBubble,
                            route.immediate ? SingleNotePresentation::Immediate
                                            : SingleNotePresentation::Activating,
                            route.boostOpacity);
        return;
    case Action::HideBubblePeek:
        peek.hideBubblePeek(noteID);
        return;
    case Action::ExpandStack:
        expandOnBubbleScreen(context, *stack, route);
        return;
    // The toggle goes through hideWholeStack, the only action here that is handed force.
    case Action::ToggleWholeStack:
        peek.hideWholeStack(*stack, force);
        return;
    case Action::ShowWholeStack:
        // The hidden mark goes before the show, as in revealHiddenStack, so the stack is no longer
        // listed as hidden by the user while its members appear.
        context.windows.userHiddenStacks().remove(stack->id);
        peek.showWholeStack(*stack, route.immediate);
        return;
    case Action::HideLooseNote:
        hideLooseNote(context, noteID);
        return;
    }
}

// From the saved stack on, the entries differ only in what their route hands on.
void enter(const EntryContext &context, Entry entry, const QUuid &noteID, bool force)
{
    // A true answer ends the entry here. The holding stack is looked up only after this call, so
    // the facts describe the stacks as it left them.
    if (context.peek.openSavedStackForNote(noteID, entry == Entry::KeepingDrag))
        return;
    NoteStack *stack = context.stacks.stackHolding(noteID);
    const PeekEntryRoute::Route route =
        PeekEntryRoute::route(entry, factsFor(context, noteID, stack, force));
    follow(context, route, noteID, stack, force);
}

} // namespace

// The onboarding tour would hear of each entry here; this program's tour has no peek step.
void PeekController::peekNote(const std::optional<QUuid> &noteID, bool force)
{
    closeAllContextPopovers();
    // Without a note, the bubble last used is tried first. Next comes the toggle of all notes, but
    // only if no stack drag offers a target and either notes are waiting to come back or the
    // arranged group is intact. Otherwise a single target is resolved, just as for a given note.
    if (!noteID) {
        if (lastBubbleInteractionNoteID && reopenLastBubbleTarget(*lastBubbleInteractionNoteID))
            return;
        if (!resolveStackDragPeekTarget() &&
            (!allNoteIDs.isEmpty() || isArrangedPeekGroupIntact())) {
            qCInfo(lcWindows) << "peek: all notes";
            togglePeekAll();
            return;
        }
    }
    const std::optional<QUuid> target = resolvePeekTarget(noteID);
    if (!target) {
        qCInfo(lcWindows) << "peek: no note to peek";
        return;
    }
    enter({*this, windows(), m_stacks}, Entry::Toggle, *target, force);
}

// Runs when a loose hide's fade ends, perhaps after the controller, the window or the hide itself
// has been replaced; each is checked before the window is ordered out.
void PeekController::finishLooseHide(const QPointer<PeekController> &controller,
                                     const QUuid &noteID, const QUuid &token,
                                     const QPointer<QWidget> &window)
{
    if (!controller)
        return;
    const auto pending = controller->pendingLooseHides.constFind(noteID);
    // A show, or a newer hide, took the note on.
    if (pending == controller->pendingLooseHides.cend() || *pending != token)
        return;
    // Removed even if the window then stays, since this hide is over either way.
    controller->pendingLooseHides.erase(pending);
    StackWindowServices &windows = controller->windows();
    // Only the window that faded, and only while it is still faded out.
    if (window && window->windowOpacity() < showingAlpha &&
        windows.noteWindowWidget(noteID) == window)
        windows.orderNoteWindowOut(noteID);
}

// Unlike peekNote, this never turns to the last bubble or to all notes: without a resolved target
// it does nothing more.
void PeekController::peekNoteKeepingDrag(const std::optional<QUuid> &noteID)
{
    closeAllContextPopovers();
    const std::optional<QUuid> target = resolvePeekTarget(noteID);
    if (!target)
        return;
    enter({*this, windows(), m_stacks}, Entry::KeepingDrag, *target, false);
}

void PeekController::revealNote(const QUuid &noteID)
{
    // Checked before the popovers close, so an id the store doesn't know leaves them open.
    if (!windows().store().noteExists(noteID))
        return;
    closeAllContextPopovers();
    enter({*this, windows(), m_stacks}, Entry::Reveal, noteID, false);
}

void PeekController::revealHiddenStack(const QUuid &stackID)
{
    // The id is looked up among the live stacks, and one that is gone is ignored.
    if (NoteStack *stack = m_stacks.liveStack(stackID))
        revealHiddenStack(*stack);
}

// Brings a stack back by its bubble if collapsed, else by its members. Where nothing is out of
// view it returns early and leaves the hidden mark as it was.
void PeekController::revealHiddenStack(NoteStack &stack)
{
    StackWindowServices &services = windows();
    if (stack.isCollapsed) {
        const StackBubblePanel *bubble = stack.bubblePanel;
        if (bubble && bubble->isVisible())
            return;
        services.userHiddenStacks().remove(stack.id);
        showCollapsedStack(stack);
        return;
    }
    // A stack that isn't peeked out as a whole still qualifies if one member's window is out of
    // view: with two of three visible it is shown, with all three visible, or with no members, it
    // isn't.
    if (!isWholeStackPeekedOut(stack)) {
        // Every member back in view by other means: the stack keeps its hidden mark.
        const bool anyOutOfView =
            std::ranges::any_of(stack.orderedNoteIDs, [&services](const QUuid &noteID) {
                return !services.isNoteWindowVisible(noteID);
            });
        if (!anyOutOfView)
            return;
    }
    services.userHiddenStacks().remove(stack.id);
    showWholeStack(stack, false);
}
