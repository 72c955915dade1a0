/*
 * The two actions behind a peeked-out note's edge glyphs: going back into its stack, and closing,
 * where a note that is still peeked out gets a menu instead of being closed.
 */
#include "windows/window/NoteRootView.h"

#include "windows/manager/NoteViewModel.h"
#include "windows/manager/NoteWindowManager.h"
#include "windows/services/PeekedOutMembers.h"
#include "windows/services/StackMembership.h"
#include "windows/services/onboarding/NotesForTour.h"
#include "windows/services/stackwindows/MemberTitleCloses.h"

void NoteRootView::returnToStack()
{
    if (m_model)
        m_manager.peekedOutMembers().returnPeekedNoteIfOut(m_model->id());
}

void NoteRootView::closeFromPeekEdge()
{
    if (!m_model)
        return;
    const QUuid id = m_model->id();
    // The tour waits for its own step on this note.
    if (m_manager.room<NotesForTour>().isTourTargetNote(id))
        return;
    // No peeked-out state at all counts as not out, and closes directly.
    if (!m_manager.stackMembership().peekedOutState(id).value_or(false)) {
        closeNoteSoon();
        return;
    }
    m_manager.room<MemberTitleCloses>().showPeekedCloseMenu(id);
}
