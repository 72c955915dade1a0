/*
 * Turns a set of notes into open windows, either gathered into one stack or each on its own.
 * openFolderAsStack puts a folder's notes in order, checks their number and passes them to
 * openNotesAsStack once the overview has been hidden; openNotesAsStack opens the windows and posts
 * the stacking itself. openAllFullPictureNotes makes no stack: it asks first when there are many
 * notes, then opens them from the hide's completion. Work that runs later holds the host weakly
 * and its own copy of the ids.
 */
#include "windows/fullpicture/FullPictureHost.h"

#include "model/library/LibrarySortKey.h"
#include "model/note/FolderFilter.h"
#include "model/note/FolderNoteOrders.h"
#include "model/note/FolderStackOrder.h"
#include "model/stacks/StackLimits.h"
#include "model/stacks/StackMemberLists.h"
#include "platform/defaults/UserDefaults.h"
#include "platform/desktop/AlertRequest.h"
#include "platform/time/Scheduler.h"
#include "store/NoteStore.h"
#include "windows/fullpicture/FullPictureHostPeers.h"
#include "windows/manager/ObservedNoteState.h"
#include "windows/manager/rooms/NoteWindowRegistry.h"
#include "windows/services/FullPictureOverview.h"
#include "windows/services/StackServices.h"
#include "windows/services/stackwindows/ScreenStackingWindows.h"

#include <QtCore/QPointer>

bool FullPictureHost::openNotesAsStack(const QList<QUuid> &noteIDs,
                                       const std::optional<QUuid> &folderID)
{
    QList<QUuid> stored;
    // Repeats and notes no longer stored go before anything is counted. Ids A, A, B with B deleted
    // leave only A, so the call returns false and opens nothing.
    for (const QUuid &noteID : uuidsUniquedPreservingOrder(noteIDs))
        if (m_store.noteExists(noteID))
            stored.append(noteID);
    // Both size checks come before the first window opens, so a refused request leaves the desktop
    // as it was.
    if (stored.size() > stackMemberLimit) {
        m_windows.stack().showStackCapacityNotice(int(stored.size()), std::nullopt, std::nullopt);
        return false;
    }
    if (stored.size() < 2)
        return false;

    m_windows.activateApplication();
    for (const QUuid &noteID : std::as_const(stored)) {
        m_windows.openNoteWindow(noteID, false, false, false);
        // A note folded to its title joins the stack at its full size.
        if (m_windows.room<ObservedNoteState>().isNoteCollapsed(noteID))
            m_windows.room<ScreenStackingWindows>().expandNoteWindowForStacking(noteID);
    }
    // The stacking is posted so that it runs after this call has opened the windows. The true
    // returned below means that it has been posted, not that the stack exists.
    m_scheduler.post(this, [self = QPointer(this), stored, folderID] {
        if (self)
            self->m_windows.stack().stackOpenNotes(stored, folderID);
    });
    return true;
}

void FullPictureHost::openFolderAsStack(const QUuid &folderID)
{
    const QList<NoteRecord> notes = m_store.notesInFolder(folderID);
    if (notes.isEmpty())
        return;
    const bool sortedByHand =
        LibrarySortKeys::fromRaw(
            m_defaults.value<QString>(LibrarySortKeys::defaultsKey).value_or(QString())) ==
        LibrarySortKey::manual;
    const QList<QUuid> ordered =
        FolderStackOrder::ordered(notes, sortedByHand,
                                  m_store.preferences().folderNoteOrders.value(
                                      FolderNoteOrders::keyFor(FolderFilter::folder(folderID))));
    // openNotesAsStack makes the same two checks, but they are needed here as well: a folder with
    // too few or too many notes must be turned down before the overview is hidden.
    if (ordered.size() < 2)
        return;
    if (ordered.size() > stackMemberLimit) {
        m_windows.stack().showStackCapacityNotice(int(ordered.size()), std::nullopt, std::nullopt);
        return;
    }
    m_windows.stopAttachmentAudioPlayback();
    hideFullPictureThen([self = QPointer(this), ordered, folderID] {
        if (self)
            self->openNotesAsStack(ordered, folderID);
    });
}

void FullPictureHost::openAllFullPictureNotes()
{
    if (!m_fullPictureController)
        return;
    // Taken once, before the question, so the notes opened are the ones counted in it even if the
    // filter changes meanwhile.
    const QList<QUuid> noteIDs = m_fullPictureController->filteredNoteIDs();
    const QPointer<FullPictureHost> self(this);
    const auto openAll = [self, noteIDs] {
        // The overview may have gone while the question was up.
        if (!self || !self->m_fullPictureController)
            return;
        self->m_fullPictureController->hide(fullPictureViewHideSeconds, [self, noteIDs] {
            if (!self)
                return;
            for (const QUuid &noteID : noteIDs)
                self->m_windows.openNoteWindow(noteID, false, false, false);
        });
    };
    // With the limit of 20, 20 notes open at once and 21 ask first. An empty view also takes this
    // path: the overview hides and nothing opens.
    if (noteIDs.size() <= openAllWithoutAskingLimit) {
        openAll();
        return;
    }
    AlertRequest question;
    question.style = AlertRequest::Style::Informational;
    question.message = tr("Open %1 notes?").arg(qint64(noteIDs.size()));
    question.informativeText =
        tr("Every note in this view will open as its own window on the desktop.");
    question.buttons = {tr("Open All"), tr("Cancel")};
    question.anchor = m_windows.alertAnchor();
    // Button numbers follow the order of the buttons list, so 0 is Open All. Any other answer
    // leaves the overview up.
    question.finished = [openAll](int button) {
        if (button == 0)
            openAll();
    };
    m_windows.postAlert(question);
}
