/*
 * Names the folder filter in force, offers the others in a menu and applies the one chosen. The
 * menu's sections are built afresh each time it opens, and it is placed by the pill's frame, which
 * the bar's updates keep. Choosing a filter saves a pending jot first, then changes the filter and
 * settles which card is selected, and last records the list now shown.
 */
#include "library/fullpicture/view/FullPictureView.h"

#include "library/fullpicture/FullPictureState.h"
#include "library/fullpicture/bar/FanMenu.h"
#include "library/fullpicture/bar/FanMenuAction.h"
#include "model/fan/FanSelectionReconcile.h"
#include "platform/desktop/ScreenSpace.h"
#include "windows/services/FullPictureOverview.h"

#include <QtCore/QPointer>
#include <QtCore/QScopedValueRollback>
#include <algorithm>

namespace {

// The pointer leads into the given list, so it holds only while that list is unchanged; null means
// no folder has the id.
const NoteFolder *folderMenuFolder(const QList<NoteFolder> &folders, const QUuid &id)
{
    const auto found = std::ranges::find(folders, id, &NoteFolder::id);
    return found == folders.end() ? nullptr : &*found;
}

} // namespace

QString FullPictureView::folderPillTitle() const
{
    const FolderFilter &filter = m_state.folderFilter();
    switch (filter.kind()) {
    case FolderFilter::Kind::all:
        return tr("All Notes");
    case FolderFilter::Kind::unfiled:
        return tr("Unfiled");
    case FolderFilter::Kind::folder:
        break;
    }
    // A folder's name as the user wrote it.
    const NoteFolder *folder = folderMenuFolder(m_state.folders(), *filter.folderID());
    return folder ? folder->name : tr("Folder");
}

// The first section lists the filters, with the one in force checked. A second, for opening the
// folder as a stack, is added only when the filter is a folder that still exists.
QList<QList<FanMenuAction>> FullPictureView::folderMenuSections()
{
    // The menu runs its own event loop, in which the overview may close and take the view.
    const QPointer<FullPictureView> alive(this);
    const FolderFilter filter = m_state.folderFilter();
    QList<FanMenuAction> filters;
    filters.append({tr("All Notes"), std::nullopt, std::nullopt,
                    filter.kind() == FolderFilter::Kind::all, [alive] {
                        if (alive)
                            alive->applyFolderFilter(FolderFilter::all());
                    }});
    for (const NoteFolder &folder : m_state.folders()) {
        const FolderFilter choice = FolderFilter::folder(folder.id);
        // The choice is captured by value, since the loop's variables are gone by the time the
        // menu runs the action.
        filters.append({folder.name, std::nullopt, std::nullopt, filter == choice, [alive, choice] {
                            if (alive)
                                alive->applyFolderFilter(choice);
                        }});
    }
    QList<QList<FanMenuAction>> sections{filters};

    if (filter.kind() != FolderFilter::Kind::folder)
        return sections;
    const NoteFolder *shown = folderMenuFolder(m_state.folders(), *filter.folderID());
    if (!shown)
        return sections;
    // Only the id goes into the action: the folder list may change while the menu is open, which
    // would leave the pointer dangling.
    const QUuid folderID = shown->id;
    sections.append({{tr("Open \"%1\" as Stack").arg(shown->name),
                      QStringLiteral("rectangle.stack"), std::nullopt, false, [alive, folderID] {
                          if (alive && alive->m_callbacks.onOpenFolderAsStack)
                              alive->m_callbacks.onOpenFolderAsStack(folderID);
                      }}});
    return sections;
}

void FullPictureView::showFolderMenu()
{
    popUpFanMenu(folderMenuSections(), folderPillScreenRect());
}

// Goes from the view's coordinates through Qt's global ones to a screen rectangle; only the corner
// is mapped, as the size stays the same.
std::optional<Rect> FullPictureView::folderPillScreenRect() const
{
    // Before the pill was laid out, or outside the panel, the menu opens at the pointer.
    const QWidget *panel = m_state.hostPanel;
    if (m_folderPillFrame.isEmpty() || !panel || !panel->isAncestorOf(this))
        return std::nullopt;
    const QPointF topLeft = mapToGlobal(m_folderPillFrame.topLeft());
    return ScreenSpace::fromQt(QRectF(topLeft, m_folderPillFrame.size()));
}

void FullPictureView::applyFolderFilter(const FolderFilter &filter)
{
    // A jot that could not be saved keeps the overview as it is.
    if (!flushPendingQuickJot())
        return;
    {
        // The filter's own choice of card, rather than a reconcile towards some card between.
        const QScopedValueRollback applying(m_applyingFolderFilter, true);
        // Copied before the filter changes, because the choice below must know which note was
        // selected under the old one.
        const std::optional<QUuid> previous = m_selectedNoteID;
        m_state.setFolderFilter(filter);
        // The result is not used: the call comes first so that the index lookups below go by the
        // new filter's list.
        m_state.filteredNotes();
        std::optional<QUuid> kept;
        if (previous && m_state.filteredNoteIndices().contains(*previous))
            kept = previous;

        // The rebalanced index comes first, then the note selected before, then the first note,
        // and with no notes the selection is emptied. If the old note was at 4 and is at 1 under
        // the new filter, it stays selected at 1 without animation, unless rebalancing names an
        // index. Movement is animated only when the old note is not in the new list.
        if (const std::optional<int> balanced = m_state.rebalanceFanAroundMostRecent(kept, filter))
            selectFanIndex(*balanced, !kept);
        else if (kept)
            selectFanIndex(int(m_state.filteredNoteIndices().value(*kept)), false);
        else if (!m_state.filteredNotes().isEmpty())
            selectFanIndex(0, true);
        else
            setSelection(std::nullopt, 0);
    }
    m_state.filteredNotes();
    // Taken once the selection has settled, so the recorded ids and query describe the new
    // filter's list rather than the old one.
    const FanSelectionReconcile::Snapshot shown =
        FanSelectionReconcile::Snapshot::of(m_state.filteredNoteIDsCache(), m_state.searchText());
    m_shownIDs = shown.ids;
    m_shownQuery = shown.normalizedQuery;
    trimFanThumbnails();
    noticeVisibleSelectedNote();
}
