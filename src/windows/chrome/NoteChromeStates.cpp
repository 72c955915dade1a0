/*
 * Hands out one chrome state and one cover state per note, and drives the chrome flags from shared
 * bookkeeping: the set of notes whose title is forced visible, and the hover owner and pinned
 * owner of the stack title. The two lookups create a state on first use, while the title query
 * reads the hash without adding to it. Preparing a note resets its flags and its hover ownership;
 * discarding it takes both states out of the hashes. The forced-title set is kept apart from the
 * states, so it outlives a discard and the next prepare applies it again.
 */
#include "windows/chrome/NoteChromeStates.h"

#include "windows/manager/rooms/NoteWindowRegistry.h"
#include "windows/manager/rooms/NoteWindowRoomContext.h"
#include "windows/window/NoteChromeState.h"
#include "windows/window/NoteContentCoverState.h"

#include <utility>

NoteChromeStates::NoteChromeStates(const NoteWindowRoomContext &context)
    : m_windows(context.windows)
{}

NoteChromeState *NoteChromeStates::chromeState(const QUuid &noteID)
{
    // A reference into the hash: operator[] inserts a null pointer for a new id, and the
    // assignment below fills that same slot.
    NoteChromeState *&state = m_chromeStates[noteID];
    if (!state)
        state = new NoteChromeState(this);
    return state;
}

NoteContentCoverState *NoteChromeStates::contentCoverState(const QUuid &noteID)
{
    NoteContentCoverState *&state = m_contentCoverStates[noteID];
    if (!state)
        state = new NoteContentCoverState(this);
    return state;
}

bool NoteChromeStates::isTitleForcedVisible(const QUuid &noteID) const
{
    // The answer comes from the state, not from the set: value() gives null for an id without a
    // state, which reads as false and inserts nothing.
    const NoteChromeState *state = m_chromeStates.value(noteID);
    return state && state->forceTitleVisible();
}

void NoteChromeStates::setForceTitleVisible(bool visible, const QUuid &noteID)
{
    if (visible)
        m_forceTitleVisibleNoteIDs.insert(noteID);
    else
        m_forceTitleVisibleNoteIDs.remove(noteID);
    chromeState(noteID)->setForceTitleVisible(visible);
}

void NoteChromeStates::setForceTitleVisibleNoteIDs(const QSet<QUuid> &noteIDs)
{
    if (noteIDs == m_forceTitleVisibleNoteIDs)
        return;
    // The new set is in place before any state is told. With {A, B} before and {B, C} now, A is
    // switched off, C is switched on and B is not touched.
    const QSet<QUuid> previous = std::exchange(m_forceTitleVisibleNoteIDs, noteIDs);
    for (const QUuid &id : previous - noteIDs)
        chromeState(id)->setForceTitleVisible(false);
    for (const QUuid &id : noteIDs - previous)
        chromeState(id)->setForceTitleVisible(true);
}

void NoteChromeStates::updateStackTitleHover(bool hovering, const QUuid &noteID)
{
    NoteChromeState *registered = m_chromeStates.value(noteID);
    if (!hovering) {
        // A leave from a note that neither owns the hover nor shows it stops here, before
        // chromeState() could create a state for it.
        if (m_stackTitleHoverOwnerID != noteID && (!registered || !registered->stackTitleHovered()))
            return;
        if (m_stackTitleHoverOwnerID == noteID)
            m_stackTitleHoverOwnerID.reset();
        chromeState(noteID)->setStackTitleHovered(false);
        return;
    }
    // A pinned note keeps the chrome wherever else the pointer goes.
    QUuid owner = noteID;
    // With A pinned, a hover over B makes A the owner again, and B's own flag is cleared below.
    if (m_stackTitleChromePinnedOwnerID && *m_stackTitleChromePinnedOwnerID != noteID) {
        owner = *m_stackTitleChromePinnedOwnerID;
    } else if (m_stackTitleHoverOwnerID == noteID && registered &&
               registered->stackTitleHovered()) {
        return;
    }
    // The others are cleared before the owner is set, so two notes do not show the chrome at once.
    for (auto it = m_chromeStates.cbegin(); it != m_chromeStates.cend(); ++it) {
        if (it.key() != owner)
            it.value()->setStackTitleHovered(false);
    }
    m_stackTitleHoverOwnerID = owner;
    chromeState(owner)->setStackTitleHovered(true);
}

void NoteChromeStates::setStackTitleChromePinned(bool pinned, const QUuid &noteID)
{
    if (pinned) {
        // Only pinning asks for a stack layout; a note that has since left its stack can still be
        // unpinned.
        if (!m_windows.isInStackLayout(noteID))
            return;
        // Stored before the hover update, which reads the pin to choose the owner.
        m_stackTitleChromePinnedOwnerID = noteID;
        updateStackTitleHover(true, noteID);
    } else {
        // A late unpin from A, after B was pinned, leaves B's pin alone.
        if (m_stackTitleChromePinnedOwnerID != noteID)
            return;
        m_stackTitleChromePinnedOwnerID.reset();
        updateStackTitleHover(false, noteID);
    }
}

void NoteChromeStates::prepareChromeState(const QUuid &noteID)
{
    // The state may be older than the window, from an earlier request, so each flag is written
    // instead of relying on its default.
    NoteChromeState *state = chromeState(noteID);
    state->setForceTitleVisible(m_forceTitleVisibleNoteIDs.contains(noteID));
    // No stack peeks out or suppresses a chip yet.
    state->setSlidingPeek(false);
    state->setChipSuppressed(false);
    state->setStackTitleHovered(false);
    if (m_stackTitleHoverOwnerID == noteID)
        m_stackTitleHoverOwnerID.reset();
    if (m_stackTitleChromePinnedOwnerID == noteID)
        m_stackTitleChromePinnedOwnerID.reset();
}

void NoteChromeStates::discardChromeState(const QUuid &noteID)
{
    if (m_stackTitleHoverOwnerID == noteID)
        m_stackTitleHoverOwnerID.reset();
    if (m_stackTitleChromePinnedOwnerID == noteID)
        m_stackTitleChromePinnedOwnerID.reset();
    // Later: the window going away may still be delivering one of their signals.
    if (NoteChromeState *state = m_chromeStates.take(noteID))
        state->deleteLater();
    // take() empties the slot before the deletion runs, so a request for the same id meanwhile
    // makes a new state.
    if (NoteContentCoverState *cover = m_contentCoverStates.take(noteID))
        cover->deleteLater();
}
