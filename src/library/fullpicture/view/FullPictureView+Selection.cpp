/*
 * Keeps the selection on the right note while the list, the search and the index change around it.
 * It is held as a note id and as an index into the filtered list, and setSelection writes both.
 * The m_shown fields keep what was last reacted to; visibleSnapshotDidChange compares the list and
 * query with them and lets FanSelectionReconcile choose the reaction. When the visible selected
 * note changes, the card's scroll and video are reset, a preview of another note is dropped, and a
 * delayed load of the right one is scheduled.
 */
#include "library/fullpicture/view/FullPictureView.h"

#include "library/fullpicture/FullPictureState.h"
#include "library/fullpicture/thumbnails/FullPictureThumbnailCache.h"
#include "model/fan/FanCardScrollModel.h"
#include "model/fan/FanSelectionReconcile.h"
#include "model/fan/FanVisibleRange.h"
#include "model/values/AssignIfChanged.h"
#include "model/values/RecordIDs.h"
#include "model/values/SpringEasing.h"

// Records the starting state, so that the first comparison does not take the initial list for a
// change. The query goes through Snapshot::of to be normalised like the later ones.
void FullPictureView::initSelection()
{
    const QList<NotePreview> &filtered = m_state.filteredNotes();
    m_shownIDs = recordIDs(filtered);
    m_shownQuery = FanSelectionReconcile::Snapshot::of({}, m_state.searchText()).normalizedQuery;
    m_shownVisibleSelectedNoteID = visibleSelectedNoteID();
}

int FullPictureView::effectiveSelectedIndex() const
{
    return int(FanVisibleRange::effectiveIndex(m_state.filteredNotes().size(), m_selectedIndex));
}

// m_selectedNoteID may name a note the filter hides; the answer is then empty, but the selection
// itself is kept.
std::optional<QUuid> FullPictureView::visibleSelectedNoteID() const
{
    m_state.filteredNotes();
    if (m_selectedNoteID && m_state.filteredNoteIndices().contains(*m_selectedNoteID))
        return m_selectedNoteID;
    return std::nullopt;
}

bool FullPictureView::fullPreviewBelongsTo(const std::optional<QUuid> &noteID) const
{
    const std::optional<FanFullPreview> &preview = m_state.fanFullPreview();
    return noteID && preview && preview->noteID == *noteID;
}

// Does not check the index; callers do. The fields are written first because the reactions read
// them. Going from note A at 0 to note B at 0 skips selectedIndexDidChange, yet
// noticeVisibleSelectedNote still sees the new note.
void FullPictureView::setSelection(std::optional<QUuid> noteID, int index)
{
    const bool indexChanged = index != m_selectedIndex;
    m_selectedNoteID = noteID;
    m_state.centeredFanNoteID = noteID;
    m_selectedIndex = index;
    if (indexChanged)
        selectedIndexDidChange();
    noticeVisibleSelectedNote();
    refreshFan();
}

// An index outside the list is ignored, except that an empty list clears the selection.
void FullPictureView::selectFanIndex(int index, bool animated)
{
    const QList<NotePreview> &filtered = m_state.filteredNotes();
    if (index < 0 || index >= filtered.size()) {
        if (filtered.isEmpty())
            setSelection(std::nullopt, 0);
        return;
    }
    const QUuid noteID = filtered.at(index).id;
    const std::optional<QUuid> jotNoteID = m_state.fanQuickJotNoteID();
    // Leaving the jot's note requires a successful flush; otherwise the selection stays where it
    // is.
    if (jotNoteID && *jotNoteID != noteID && !flushPendingQuickJot())
        return;
    // Before setSelection, so that visibleSelectedNoteDidChange finds the preview already
    // belonging to the new note, keeps it and schedules no second load.
    if (animated)
        warmFanCard(index);
    setSelection(noteID, index);
}

// Loads the full preview at once and cancels a delayed load still waiting. The cards are updated
// only if the engaged flag really changes.
void FullPictureView::warmFanCard(int index)
{
    const QList<NotePreview> &filtered = m_state.filteredNotes();
    if (index < 0 || index >= filtered.size())
        return;
    const QUuid noteID = filtered.at(index).id;
    m_fanWarmTask.cancel();
    m_fanWarmTask = {};
    m_fanCardScroll->reset();
    if (!fullPreviewBelongsTo(noteID)) {
        const FullPictureState::FullPreviewProvider &provider = m_state.fanFullPreviewProvider;
        m_state.setFanFullPreview(provider ? provider(noteID) : std::nullopt);
    }
    const bool engaged = fullPreviewBelongsTo(noteID);
    if (assignIfChanged(m_fanCardEngaged, engaged))
        updateCards();
}

// Each call cancels the one before, so stepping quickly over five cards loads only the preview of
// the last.
void FullPictureView::scheduleFanWarm(const std::optional<QUuid> &noteID)
{
    m_fanWarmTask.cancel();
    m_fanWarmTask = {};
    if (!noteID || fullPreviewBelongsTo(noteID))
        return;
    m_fanWarmTask = scheduleGuarded(warmDelaySeconds, [this, noteID] {
        // The selection may have moved on, or the list lost the note, since.
        if (visibleSelectedNoteID() != noteID || fullPreviewBelongsTo(noteID))
            return;
        if (!m_state.fanFullPreviewProvider)
            return;
        if (std::optional<FanFullPreview> preview = m_state.fanFullPreviewProvider(*noteID))
            m_state.setFanFullPreview(preview);
    });
}

void FullPictureView::noticeVisibleSelectedNote()
{
    const std::optional<QUuid> visible = visibleSelectedNoteID();
    if (assignIfChanged(m_shownVisibleSelectedNoteID, visible))
        visibleSelectedNoteDidChange();
}

// The preview goes first when it belongs to another note, since the engaged flag and the need for
// a load are both judged by it.
void FullPictureView::visibleSelectedNoteDidChange()
{
    const std::optional<QUuid> visible = m_shownVisibleSelectedNoteID;
    if (m_state.fanFullPreview() && !fullPreviewBelongsTo(visible))
        m_state.setFanFullPreview(std::nullopt);
    m_fanCardScroll->reset();
    m_fanCardEngaged = fullPreviewBelongsTo(visible);
    m_fanVideoPlayback->stop();
    scheduleFanWarm(visible);
    const std::optional<QUuid> jotNoteID = m_state.fanQuickJotNoteID();
    // The answer is not used here: the visible note has already changed, unlike in selectFanIndex,
    // which asks first.
    if (jotNoteID && jotNoteID != visible)
        flushPendingQuickJot();
}

void FullPictureView::visibleSnapshotDidChange()
{
    using FanSelectionReconcile::Reaction;
    using FanSelectionReconcile::Snapshot;
    const Snapshot old{m_shownIDs, m_shownQuery};
    m_state.filteredNotes();
    const Snapshot now = Snapshot::of(m_state.filteredNoteIDsCache(), m_state.searchText());
    if (now == old)
        return;
    // Stored before the reaction, so that a nested call finds nothing new and returns.
    m_shownIDs = now.ids;
    m_shownQuery = now.normalizedQuery;
    switch (FanSelectionReconcile::reactionTo(old, now, m_selectedNoteID)) {
    case Reaction::ClearSelection:
        setSelection(std::nullopt, 0);
        break;
    case Reaction::KeepSelectedAsFirst:
        setSelection(m_selectedNoteID, 0);
        break;
    case Reaction::SelectFirst:
        selectFanIndex(0, true);
        break;
    case Reaction::Reconcile:
        reconcileFanSelection(old.ids, now.ids, !now.normalizedQuery.isEmpty());
        break;
    }
    trimFanThumbnails();
    // selectFanIndex can return without reaching setSelection, so the visible note is checked
    // again here; if it is unchanged, nothing happens.
    noticeVisibleSelectedNote();
}

// If the target is the selected note itself, only its index moves: with two earlier notes gone, 4
// becomes 2 without a jot flush or a reload. Any other target goes through selectFanIndex with all
// its checks.
void FullPictureView::reconcileFanSelection(const QList<QUuid> &oldIDs, const QList<QUuid> &newIDs,
                                            bool preferFirst)
{
    const std::optional<qsizetype> target = FanSelectionReconcile::target(
        oldIDs, newIDs, m_selectedNoteID, m_selectedIndex, preferFirst);
    if (!target) {
        setSelection(std::nullopt, 0);
        return;
    }
    if (m_selectedNoteID == newIDs.at(*target)) {
        setSelection(m_selectedNoteID, int(*target));
        return;
    }
    selectFanIndex(int(*target), true);
}

void FullPictureView::selectedIndexDidChange()
{
    trimFanThumbnails();
    const QList<NotePreview> &filtered = m_state.filteredNotes();
    // Accessibility focus follows the selection only while a screen reader runs; an unset function
    // counts as none.
    if (screenReaderRunning && screenReaderRunning() && m_selectedIndex >= 0 &&
        m_selectedIndex < filtered.size())
        m_axFocusedNote = filtered.at(m_selectedIndex).id;
}

void FullPictureView::focusRequestDidChange()
{
    const std::optional<QUuid> request = m_state.focusRequest();
    if (!request)
        return;
    m_state.filteredNotes();
    const auto found = m_state.filteredNoteIndices().constFind(*request);
    // A note the filter hides keeps its request for later.
    if (found == m_state.filteredNoteIndices().cend())
        return;
    const SpringEasing &spring = SpringEasings::spring<240, 82>();
    const int index = int(found.value());
    withCardMotion({spring.seconds, spring.curve}, [this, index] { selectFanIndex(index, true); });
    // Cleared through the scheduler and not inline, so the request does not change while its own
    // change is being handled.
    scheduleGuarded(0, [this] { m_state.setFocusRequest(std::nullopt); });
}

// Called after a change of index and after a change of list, since either can alter which
// thumbnails are worth keeping.
void FullPictureView::trimFanThumbnails()
{
    FullPictureThumbnailCache::shared().keepOnly(
        FanVisibleRange::thumbnailKeysToKeepWarm(m_state.filteredNotes(), m_selectedIndex));
}
