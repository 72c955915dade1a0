/*
 * Clears loose notes and stacks out of view on one press and brings them back on a later one.
 * togglePeekAll picks one of three ways: bring back what allNoteIDs holds, hide what is in view,
 * or show the arranged group. allNoteIDs and allZOrder carry the state between presses:
 * hideVisibleNotes fills both, bringBackAllNotes empties both, and showArrangedNotes adds only to
 * the first. Returning notes are set to alpha 0 and raised before fadeInNotes starts, so their
 * order is settled before they can be seen.
 */
#include "stacks/peek/PeekController.h"

#include "model/note/record/NoteRecord.h"
#include "stacks/NoteStack.h"
#include "stacks/StackController.h"
#include "stacks/bubbles/StackBubbleRegistry.h"
#include "stacks/spring/SpringController.h"
#include "store/NoteStore.h"
#include "windows/services/StackWindowServices.h"
#include "windows/services/peek/PeekWindowServices.h"

#include <QtWidgets/QWidget>
#include <utility>

void PeekController::togglePeekAll()
{
    // Read before anything is shown and handed on, since bringing a collapsed stack back can open
    // a folded Spring and the answer would then differ.
    const SpringController *spring = m_stacks.springStateIfMade();
    const bool springWasCollapsed = spring && spring->isCollapsed;
    if (!allNoteIDs.isEmpty()) {
        bringBackAllNotes(springWasCollapsed);
        return;
    }
    const QList<QUuid> loose = looseCandidateNoteIDs();
    QList<QUuid> visibleLoose;
    for (const QUuid &noteID : loose) {
        if (isNoteShowing(noteID, true))
            visibleLoose.append(noteID);
    }
    QList<NoteStack *> visibleStacks;
    for (NoteStack *stack : std::as_const(m_stacks.stacks)) {
        if (isStackShowing(*stack))
            visibleStacks.append(stack);
    }
    // Notes are only cleared away from over the program's own windows; over another program
    // the key brings them up.
    if ((!visibleLoose.isEmpty() || !visibleStacks.isEmpty()) &&
        peekWindows().appWasAlreadyActive()) {
        hideVisibleNotes(visibleLoose, visibleStacks);
        return;
    }
    showArrangedNotes(loose);
}

void PeekController::bringBackAllNotes(bool springWasCollapsed)
{
    // The member is already empty while the calls below run; from here on the local copy is what
    // counts.
    const QSet<QUuid> old = std::exchange(allNoteIDs, {});
    restoreAllOriginalOpacities();
    for (const QUuid &noteID : old) {
        bringNoteToActiveSpace(noteID);
        if (QWidget *window = windows().noteWindowWidget(noteID))
            keepNoteWindowOnScreen(*window, noteID);
        else
            windows().openNoteWindow(noteID); // closed meanwhile: opened again, unless deleted
        if (QWidget *window = windows().noteWindowWidget(noteID))
            windows().setWindowAlpha(*window, 0);
    }
    QList<QUuid> backToFront;
    // showArrangedNotes records no order, so its notes come back in the arbitrary order of the
    // set. A saved order is filtered instead: with B, A, C saved and A without a window, B is
    // raised first and C last, which leaves C on top.
    if (allZOrder.isEmpty()) {
        backToFront = old.values();
    } else {
        for (const QUuid &noteID : std::as_const(allZOrder)) {
            if (old.contains(noteID) && windows().hasNoteWindow(noteID))
                backToFront.append(noteID);
        }
    }
    for (const QUuid &noteID : std::as_const(backToFront))
        windows().orderNoteWindowFront(noteID);
    allZOrder.clear();

    // Collected first, so that showing a stack can't disturb the list being walked; the guarded
    // pointers let the second loop skip a stack that is gone by its turn.
    QList<QPointer<NoteStack>> hiddenStacks;
    for (NoteStack *stack : std::as_const(m_stacks.stacks)) {
        if (isWholeStackPeekedOut(*stack))
            hiddenStacks.append(stack);
    }
    for (const QPointer<NoteStack> &stack : std::as_const(hiddenStacks)) {
        if (!stack)
            continue;
        windows().userHiddenStacks().remove(stack->id);
        if (stack->isCollapsed)
            showCollapsedStack(*stack);
        else
            showWholeStack(*stack, false);
    }
    if (!springWasCollapsed)
        reshowNoteBubbles();

    const std::optional<QUuid> focus = peekWindows().mostRecentNoteUnderPointer();
    if (focus && windows().hasNoteWindow(*focus))
        peekWindows().activateNoteWindowAsShown(*focus, false);
    fadeInNotes(old);
}

void PeekController::showArrangedNotes(const QList<QUuid> &loose)
{
    QList<QUuid> arranged;
    for (const QUuid &noteID : loose) {
        if (arrangedPeekGroup.contains(noteID))
            arranged.append(noteID);
    }
    for (const QUuid &noteID : std::as_const(arranged)) {
        QWidget *window = windows().noteWindowWidget(noteID);
        const std::optional<NoteRecord> record = windows().store().noteByID(noteID);
        if (!window || !record)
            continue;
        // The raise answers true only for an opacity below boostThreshold, and only then is there
        // an original to keep for the way back.
        if (raiseFaintOpacity(noteID, record->opacity))
            allOriginalOpacities.insert(noteID, record->opacity);
        if (!window->isVisible())
            keepNoteWindowOnScreen(*window, noteID);
        // Only a note that was out of view joins allNoteIDs and fades in; one already showing is
        // just raised and keeps its alpha.
        if (!isWindowShowing(window)) {
            windows().setWindowAlpha(*window, 0);
            allNoteIDs.insert(noteID);
        }
        windows().orderNoteWindowFront(noteID);
    }
    // The note viewed last takes the keyboard; on equal dates the first listed.
    std::optional<QUuid> keyNote;
    Date keyViewed;
    // The strict comparison settles ties: with dates 10, 12 and 12 the second note replaces the
    // first, and the third doesn't replace the second.
    for (const QUuid &noteID : std::as_const(arranged)) {
        const Date viewed = windows().store().lastViewedAt(noteID);
        if (!keyNote || keyViewed < viewed) {
            keyNote = noteID;
            keyViewed = viewed;
        }
    }
    if (keyNote && windows().hasNoteWindow(*keyNote))
        peekWindows().activateNoteWindowAsShown(*keyNote, true);
    fadeInNotes(allNoteIDs);
}

void PeekController::fadeInNotes(const QSet<QUuid> &noteIDs)
{
    for (const QUuid &noteID : noteIDs) {
        if (QWidget *window = windows().noteWindowWidget(noteID))
            fadeWindow(*window, PeekFade::in());
    }
}

QList<QUuid> PeekController::looseCandidateNoteIDs() const
{
    QList<QUuid> loose;
    for (const QUuid &noteID : peekCandidateNoteIDs()) {
        if (isLooseNote(noteID))
            loose.append(noteID);
    }
    return loose;
}

bool PeekController::hasNoteBubble(const QUuid &noteID) const
{
    // An unknown id gives a null pointer, so a missing entry and a deleted panel both count as no
    // bubble.
    return !m_stacks.bubbles.noteBubblePanels.value(noteID).isNull();
}

bool PeekController::isLooseNote(const QUuid &noteID) const
{
    return !m_stacks.stackHolding(noteID) && !hasNoteBubble(noteID);
}

