/*
 * Lists the conflict copies for the banner and brings them into view on demand. A list of copies
 * and a show request from the store's notices both end in performConflictAction, which opens the
 * notes, narrows the library to them or does nothing. A show request is handled on a later turn
 * and consumed after the action.
 */
#include "library/view/LibraryView.h"

#include "model/note/record/NoteRecord.h"
#include "platform/time/Scheduler.h"
#include "store/NoteStore.h"
#include "store/StoreLinks.h"
#include "windows/services/LibraryServices.h"

// Empty in Recently Deleted; elsewhere the copies come in the order of the notices' ids.
QList<NoteRecord> LibraryView::conflictBannerCopies() const
{
    if (m_state.section.kind() == LibrarySection::Kind::recentlyDeleted)
        return {};
    NoteStore &store = m_services.libraryStore();
    QList<NoteRecord> copies;
    // Copies deleted since their notice was recorded are left out.
    for (const QUuid &id : store.conflictCopyNotices().ids()) {
        if (std::optional<NoteRecord> note = store.noteByID(id))
            copies.append(std::move(*note));
    }
    return copies;
}

bool LibraryView::noteExists(const QUuid &id) const
{
    return m_services.libraryStore().noteExists(id);
}

void LibraryView::performConflictAction(const QList<QUuid> &ids)
{
    using Kind = ConflictCopyNoticesLink::ShowAction::Kind;
    const ConflictCopyNoticesLink::ShowAction action = ConflictCopyNoticesLink::actionForIDs(
        ids, [this](const QUuid &id) { return noteExists(id); });
    switch (action.kind) {
    case Kind::openNote:
        openNotes(action.noteIDs);
        return;
    case Kind::filterLibrary:
        // Section and search are settled before the focus ids are set, so the focus applies to all
        // notes with no search text in the way.
        selectSection(LibrarySection(LibrarySection::Kind::all));
        setSearch(QString()); // as the user would: the held order and selection start afresh
        // The graph gives way to cards. The raw mode is written directly because the changed()
        // below reports it along with the focus.
        if (m_state.effectiveViewMode() == LibraryViewMode::graph)
            m_state.viewModeRaw = LibraryViewModes::rawValue(LibraryViewMode::cards);
        m_state.conflictFocusIDs = QSet<QUuid>(action.noteIDs.begin(), action.noteIDs.end());
        Q_EMIT changed();
        return;
    case Kind::openLibrary:
        return;
    }
}

void LibraryView::showConflictCopies(const QList<NoteRecord> &copies)
{
    QList<QUuid> ids;
    ids.reserve(copies.size());
    for (const NoteRecord &copy : copies)
        ids.append(copy.id);
    performConflictAction(ids);
}

void LibraryView::dismissConflictCopies()
{
    // Drops the notices of all copies, not just those the banner could list, and ends any
    // narrowing to them.
    m_services.libraryStore().conflictCopyNotices().removeAll();
    m_state.conflictFocusIDs.reset();
    Q_EMIT changed();
}

void LibraryView::conflictNoticesChanged()
{
    // The banner follows the notices.
    Q_EMIT changed();
    ConflictCopyNoticesLink &notices = m_services.libraryStore().conflictCopyNotices();
    // One post covers a burst: three notice changes before the next turn queue a single callback.
    if (!notices.showRequest() || m_pendingConflictShowRequest.isPending())
        return;
    // Handled on a later turn, with the request as it stands then: a newer one replaces it.
    m_pendingConflictShowRequest = m_services.libraryScheduler().post(this, [this] {
        ConflictCopyNoticesLink &notices = m_services.libraryStore().conflictCopyNotices();
        const std::optional<ConflictCopyNoticesLink::ShowRequest> request = notices.showRequest();
        // The request may have been consumed or withdrawn before this turn came.
        if (!request)
            return;
        // The request is a local copy, so its ids and ticket stay valid whatever the action
        // changes in the notices.
        performConflictAction(request->noteIDs);
        // Even when nothing could be shown: the request was seen.
        notices.consumeShowRequest(request->ticket);
    });
}
