/*
 * Opens several notes at once, either joined as one stack or each in a window of its own. A
 * folder's notes are put in order first and then take the same path as an explicit list, once the
 * full picture has been hidden. The stacking itself is posted to the scheduler after the windows
 * were asked for, while opening all works from the controller's filtered list and may ask first.
 * Work that runs later holds the manager by QPointer and stops when it is gone.
 */
#include "windows/manager/NoteWindowManager.h"

#include "model/library/LibrarySortKey.h"
#include "model/note/FolderFilter.h"
#include "model/note/FolderNoteOrders.h"
#include "model/note/FolderStackOrder.h"
#include "model/stacks/StackLimits.h"
#include "model/stacks/StackMemberLists.h"
#include "platform/defaults/UserDefaults.h"
#include "platform/time/Scheduler.h"
#include "store/NoteStore.h"
#include "windows/services/FullPictureOverview.h"
#include "windows/services/StackServices.h"

#include <QtCore/QPointer>

bool NoteWindowManager::openNotesAsStack(const QList<QUuid> &noteIDs,
                                         const std::optional<QUuid> &folderID)
{
    QList<QUuid> stored;
    // Repeats and ids the store does not know drop out before the limits are tested: A, A, B and
    // an unknown X count as two notes and still make a stack.
    for (const QUuid &noteID : uuidsUniquedPreservingOrder(noteIDs))
        if (m_store.noteExists(noteID))
            stored.append(noteID);
    // Tested before the first window opens, so a refused request opens none of them.
    if (stored.size() > stackMemberLimit) {
        stack().showStackCapacityNotice(int(stored.size()), std::nullopt, std::nullopt);
        return false;
    }
    if (stored.size() < 2)
        return false;

    activateApplication();
    for (const QUuid &noteID : std::as_const(stored)) {
        openNoteWindow(noteID, false, false, false);
        // A note folded to its title joins the stack at its full size.
        if (collapsedNoteIDs.contains(noteID))
            windowsForStacks().expandNoteWindowForStacking(noteID);
    }
    m_scheduler.post(this, [self = QPointer(this), stored, folderID] {
        if (self)
            self->stack().stackOpenNotes(stored, folderID);
    });
    // True means the stacking was posted, not that the stack exists already.
    return true;
}

void NoteWindowManager::openFolderAsStack(const QUuid &folderID)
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
    if (ordered.size() < 2)
        return;
    // Tested here as well as in openNotesAsStack, because by then the audio would be stopped and
    // the full picture hidden for a stack that cannot be made.
    if (ordered.size() > stackMemberLimit) {
        stack().showStackCapacityNotice(int(ordered.size()), std::nullopt, std::nullopt);
        return;
    }
    stopAttachmentAudioPlayback();
    hideFullPictureThen([self = QPointer(this), ordered, folderID] {
        if (self)
            self->openNotesAsStack(ordered, folderID);
    });
}

void NoteWindowManager::openAllFullPictureNotes()
{
    if (!m_fullPictureController)
        return;
    const QList<QUuid> noteIDs = m_fullPictureController->filteredNoteIDs();
    const QPointer<NoteWindowManager> self(this);
    const auto openAll = [self, noteIDs] {
        // The overview may have gone while the question was up.
        if (!self || !self->m_fullPictureController)
            return;
        self->m_fullPictureController->hide(fullPictureViewHideSeconds, [self, noteIDs] {
            if (!self)
                return;
            for (const QUuid &noteID : noteIDs)
                self->openNoteWindow(noteID, false, false, false);
        });
    };
    // Exactly at the limit no question is asked. An empty list passes here too: the full picture
    // hides and no window opens.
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
    question.anchor = alertAnchor();
    question.finished = [openAll](int button) {
        // Button 0 is Open All, the first in the list above; another answer leaves the full
        // picture as it is.
        if (button == 0)
            openAll();
    };
    Q_EMIT alertRequested(question);
}
