/*
 * Holds the bookkeeping behind peeks: which stacks are hidden as a whole, which raised opacity
 * must go back, and which stack was last dragged. Changes to the whole-stack records pass through
 * one function that compares the table before and after, so the library's list and the user-hidden
 * set follow without the callers' help. Delayed steps are made stale by raising a generation
 * number, after which covers come down and visible windows turn opaque. The drag target lives in
 * memory and is mirrored to the user defaults on each change. When a note leaves or another is
 * shown, the matching state is dropped and opacities are written back.
 */
#include "stacks/peek/PeekController.h"

#include "model/stacks/StackMemberLists.h"
#include "model/values/Identifier.h"
#include "platform/defaults/UserDefaults.h"
#include "platform/desktop/AccessibilitySettings.h"
#include "stacks/MemberChrome.h"
#include "stacks/NoteStack.h"
#include "stacks/StackController.h"
#include "windows/services/StackWindowServices.h"
#include "windows/services/peek/PeekWindowServices.h"

#include <QtCore/QSet>
#include <QtWidgets/QWidget>
#include <algorithm>
#include <utility>

// Restores nothing by itself: the saved drag target comes back only through
// restoreStackDragPeekTarget. The lambda asks for the setting on each call, so a change made while
// running is picked up.
PeekController::PeekController(StackController &stacks, QObject *parent)
    : QObject(parent), reduceMotion([] { return AccessibilitySettings::reduceMotion(); }),
      m_stacks(stacks)
{}

PeekController::~PeekController() = default;

StackWindowServices &PeekController::windows() const
{
    return m_stacks.windows;
}

PeekWindowServices &PeekController::peekWindows() const
{
    return m_stacks.windows.peekWindows();
}

bool PeekController::isWholeStackPeekedOut(const QUuid &stackID) const
{
    // A stack without a record counts as shown, and constFind adds none for it.
    const auto state = m_wholeStackPeek.constFind(stackID);
    return state != m_wholeStackPeek.cend() && state->isPeekedOut;
}

bool PeekController::isWindowShowing(const QWidget *window)
{
    // Qt still reports a minimised window as visible, hence the separate test. The alpha limit is
    // exclusive: 0.01 does not count as showing, 0.02 does.
    return window && window->isVisible() && !window->isMinimized() &&
           window->windowOpacity() > showingAlpha;
}

bool PeekController::isNoteShowing(const QUuid &noteID, bool onActiveDesktop) const
{
    return isWindowShowing(windows().noteWindowWidget(noteID)) &&
           (!onActiveDesktop || windows().isNoteWindowOnActiveDesktop(noteID));
}

bool PeekController::isWholeStackPeekedOut(const NoteStack &stack) const
{
    return isWholeStackPeekedOut(stack.id);
}

void PeekController::changeWholeStackPeek(const std::function<void(WholeStackPeeks &)> &change)
{
    // Taken before the change so the observer can compare. QHash shares its data until written, so
    // the copy is cheap, but a pointer or iterator into the records from before the call may
    // dangle once this copy goes.
    const WholeStackPeeks previous = m_wholeStackPeek;
    change(m_wholeStackPeek);
    wholeStackPeekDidChange(previous);
}

// Compares only the sets of peeked-out ids, so a change to a generation, a member list or an
// opacity signals nothing. If A and B were out and now B and C are, the signal is sent and A
// leaves the user-hidden set; C is not added to it here.
void PeekController::wholeStackPeekDidChange(const WholeStackPeeks &previous)
{
    const auto peekedOut = [](const WholeStackPeeks &peeks) {
        QSet<QUuid> ids;
        for (auto peek = peeks.cbegin(); peek != peeks.cend(); ++peek) {
            if (peek->isPeekedOut)
                ids.insert(peek.key());
        }
        return ids;
    };
    const QSet<QUuid> before = peekedOut(previous);
    const QSet<QUuid> now = peekedOut(m_wholeStackPeek);
    // The library lists peeked-out stacks as hidden.
    if (before != now)
        Q_EMIT m_stacks.savedStacks.entriesChanged();
    QSet<QUuid> &userHidden = windows().userHiddenStacks();
    for (const QUuid &id : before - now)
        userHidden.remove(id);
}

void PeekController::removeNoteFromWholeStackPeeks(const QUuid &noteID)
{
    // Records stay, even emptied; the opacity is not written back here.
    for (const QUuid &stackID : m_wholeStackPeek.keys()) {
        // keys() returned its own list, so the table may change inside the loop. None of the three
        // changes touches isPeekedOut, so the observer stays quiet.
        changeWholeStackPeek(
            [&](WholeStackPeeks &peeks) { peeks[stackID].noteIDs.remove(noteID); });
        changeWholeStackPeek(
            [&](WholeStackPeeks &peeks) { peeks[stackID].editNoteIDs.removeAll(noteID); });
        changeWholeStackPeek(
            [&](WholeStackPeeks &peeks) { peeks[stackID].originalOpacities.remove(noteID); });
    }
}

void PeekController::cancelWholeStackPeekTransition(const QUuid &stackID)
{
    // Without this check, operator[] below would create a record for a stack that never had one.
    if (!m_wholeStackPeek.contains(stackID))
        return;
    // Unsigned: the generation wraps past its largest value.
    changeWholeStackPeek([&](WholeStackPeeks &peeks) { ++peeks[stackID].transitionGeneration; });
    // For a stack that was hidden, this is the change that makes the observer signal and drop its
    // user-hidden mark.
    changeWholeStackPeek([&](WholeStackPeeks &peeks) { peeks[stackID].isPeekedOut = false; });
    // The stale transition would leave its members clear and covered: the callers raise their
    // own covers after this, under a newer generation.
    for (const QUuid &noteID : m_wholeStackPeek.value(stackID).noteIDs) {
        windows().hideNoteContentCover(noteID);
        makeVisibleWindowOpaque(noteID);
    }
}

void PeekController::resetWholeStackPeekForDrag(NoteStack &stack)
{
    if (stack.isCollapsed)
        return;
    changeWholeStackPeek([&](WholeStackPeeks &peeks) {
        // Without a record the previous generation counts as 0.
        const WholeStackPeekState previous = peeks.value(stack.id);
        // A fresh record empties both member lists and counts as shown; only the opacities still
        // owed and the generation carry over. Generation 4 becomes 5, and a stack without a record
        // starts at 1.
        WholeStackPeekState reset;
        reset.originalOpacities = previous.originalOpacities;
        reset.transitionGeneration = previous.transitionGeneration + 1;
        peeks.insert(stack.id, reset);
    });
    // Cover removals keyed by the older generation find it stale.
    m_stacks.memberChrome().nextContentCoverGeneration(stack.id);
    // A note found in both lists is handled once.
    for (const QUuid &noteID :
         uuidsUniquedPreservingOrder(stack.orderedNoteIDs + stack.peekedOutIDs)) {
        windows().hideNoteContentCover(noteID);
        makeVisibleWindowOpaque(noteID);
    }
}

// Windows out of view are skipped and keep their alpha.
void PeekController::makeVisibleWindowOpaque(const QUuid &noteID)
{
    QWidget *window = windows().noteWindowWidget(noteID);
    if (!window || !windows().isNoteWindowVisible(noteID))
        return;
    // A peek fade still running would take the window clear again.
    stopFade(*window);
    windows().setWindowAlpha(*window, 1.0);
}

void PeekController::endSingleOpacityBoost()
{
    // Cleared before the write: a second call writes nothing.
    const std::optional<OpacityBoost> boost = std::exchange(singleOpacityBoost, std::nullopt);
    if (boost)
        writeBackOpacity(boost->noteID, boost->original);
}

void PeekController::sortMembersByBottomEdge(QList<std::pair<QUuid, Rect>> &members)
{
    // The y axis grows upwards, so bottom edges at 300, 40 and 120 come out as 40, 120, 300.
    // Members with equal edges keep their incoming order.
    std::ranges::stable_sort(members, {}, [](const auto &member) { return member.second.minY(); });
}

QList<QUuid> PeekController::bottomEdgeOrder(const NoteStack &stack) const
{
    // The hash iterates in no set order; the sort below is what orders the result.
    const QHash<QUuid, Rect> frames = m_stacks.memberFrames(stack);
    QList<std::pair<QUuid, Rect>> pairs;
    for (auto frame = frames.cbegin(); frame != frames.cend(); ++frame)
        pairs.append({frame.key(), frame.value()});
    sortMembersByBottomEdge(pairs);
    QList<QUuid> ids;
    for (const auto &pair : std::as_const(pairs))
        ids.append(pair.first);
    return ids;
}

void PeekController::persistStackDragPeekTarget()
{
    UserDefaults &defaults = peekWindows().userDefaults();
    // With no target both keys go, so the next restore finds none.
    if (!lastStackDragPeekTarget) {
        defaults.remove(stackDragTargetStackKey);
        defaults.remove(stackDragTargetNoteKey);
        return;
    }
    defaults.setValue(stackDragTargetStackKey, Identifier::text(lastStackDragPeekTarget->stackID));
    defaults.setValue(stackDragTargetNoteKey,
                      Identifier::text(lastStackDragPeekTarget->representativeNoteID));
}

void PeekController::restoreStackDragPeekTarget()
{
    // A malformed value leaves the target absent and the keys as they are; resolving the
    // target later drops them.
    const UserDefaults &defaults = peekWindows().userDefaults();
    // An absent key and text that does not parse both give nullopt, and either id missing abandons
    // the restore.
    const auto stored = [&defaults](const char *key) -> std::optional<QUuid> {
        const std::optional<QString> text = defaults.value<QString>(key);
        return text ? Identifier::parse(*text) : std::nullopt;
    };
    const std::optional<QUuid> stackID = stored(stackDragTargetStackKey);
    if (!stackID)
        return;
    const std::optional<QUuid> noteID = stored(stackDragTargetNoteKey);
    if (!noteID)
        return;
    lastStackDragPeekTarget = StackDragPeekTarget{*stackID, *noteID};
    // Rewrites the keys in the form Identifier::text gives.
    persistStackDragPeekTarget();
}

void PeekController::forgetStackDragPeekTargetUnlessMember(const QUuid &noteID)
{
    if (!lastStackDragPeekTarget)
        return;
    // The note need not be the representative: any member of the target stack keeps the target. A
    // note in another stack, or in none, drops it.
    const NoteStack *holder = m_stacks.stackHolding(noteID);
    if (holder && holder->id == lastStackDragPeekTarget->stackID)
        return;
    forgetStackDragPeekTarget();
}

void PeekController::forgetStackDragPeekTarget()
{
    lastStackDragPeekTarget.reset();
    persistStackDragPeekTarget();
}

void PeekController::rememberStackDragPeekTarget(const NoteStack &stack)
{
    const std::optional<QUuid> representative = stack.dragAnchorMemberID();
    if (!representative)
        return;
    lastStackDragPeekTarget = StackDragPeekTarget{stack.id, *representative};
    persistStackDragPeekTarget();
}

// Works from ids alone, so no live stack is needed. Unlike rememberStackDragPeekTarget, it also
// moves the single peek to the note.
void PeekController::rememberClosedStack(const QUuid &stackID, const QUuid &noteID)
{
    lastStackDragPeekTarget = StackDragPeekTarget{stackID, noteID};
    persistStackDragPeekTarget();
    singleNoteID = noteID;
}

void PeekController::clearPeekState(const QUuid &noteID)
{
    allNoteIDs.remove(noteID);
    // take removes the entry before the write, so the same original is not written back from here
    // twice.
    if (allOriginalOpacities.contains(noteID))
        writeBackOpacity(noteID, allOriginalOpacities.take(noteID));
    // A boost held for another note must survive this one leaving.
    if (singleOpacityBoost && singleOpacityBoost->noteID == noteID)
        endSingleOpacityBoost();
    if (singleNoteID == noteID)
        singleNoteID.reset();
    removeNoteFromWholeStackPeeks(noteID);
}

void PeekController::noteDidShow(const QUuid &noteID)
{
    // Another note shown ends the single peek. The raise of any other note ends too, whatever
    // note the single peek was on; the raise of the note shown stays.
    if (singleNoteID && *singleNoteID != noteID)
        singleNoteID.reset();
    if (singleOpacityBoost && singleOpacityBoost->noteID != noteID)
        endSingleOpacityBoost();
}

// m_peek is null until the peek controller is first used, and then there is nothing to forget. A
// snapshot of a different stack is kept.
void StackController::forgetClosedStackSnapshot(const QUuid &stackID)
{
    if (m_peek && m_peek->lastClosedStack && m_peek->lastClosedStack->stackID == stackID)
        m_peek->lastClosedStack.reset();
}
