/*
 * Links the view to its selection, store and services, and holds the title bar, search and
 * selection operations. Changes are written to m_state first and reported with changed()
 * afterwards, so listeners read the finished state. The title bar and the Recently Deleted entries
 * are worked out anew on each call. The selection lives in an object outside the view, whose own
 * signal comes back through selectionDidChange().
 */
#include "library/view/LibraryView.h"

#include "library/view/LibraryPreviewRefresh.h"
#include "library/window/LibraryTitlebarInfo.h"
#include "model/library/LibraryItem.h"
#include "model/library/LibraryNotes.h"
#include "model/library/LibraryRecentsHold.h"
#include "model/library/LibrarySearch.h"
#include "model/library/LibrarySelection.h"
#include "model/note/NoteFolder.h"
#include "model/note/record/NoteRecord.h"
#include "model/values/AssignIfChanged.h"
#include "platform/time/Scheduler.h"
#include "store/LibraryStoreFeed.h"
#include "store/NoteStore.h"
#include "store/StoreLinks.h"
#include "store/deleted/RecentlyDeletedStore.h"
#include "windows/services/LibraryServices.h"

#include <algorithm>

namespace {

// The symbol the title bar shows before a section's title.
QString libraryViewSectionSymbol(LibrarySection::Kind kind)
{
    using Kind = LibrarySection::Kind;
    switch (kind) {
    case Kind::all:
        return QStringLiteral("tray.full");
    case Kind::favorites:
        return QStringLiteral("star");
    case Kind::stacks:
        return QStringLiteral("square.stack.3d.up");
    case Kind::reminders:
        return QStringLiteral("bell");
    case Kind::locked:
        return QStringLiteral("lock");
    case Kind::recentlyEdited:
        return QStringLiteral("clock");
    case Kind::recentlyDeleted:
        return QStringLiteral("trash");
    case Kind::archived:
        return QStringLiteral("archivebox");
    case Kind::unfiled:
        return QStringLiteral("tray");
    // A folder leaves the switch for the return below, which also gives the function a result
    // after the last case.
    case Kind::folder:
        break;
    }
    return QStringLiteral("folder.fill");
}

} // namespace

// The services, selection and recents are kept as references and not owned, so they must outlive
// the view; the destructor still calls the services.
LibraryView::LibraryView(LibraryServices &services, LibrarySelection &selection,
                         LibraryRecentsHold &recents, LibrarySection section,
                         bool contentMounted, QObject *parent)
    : QObject(parent), m_services(services), m_selection(selection), m_recents(recents)
{
    // The view mode and sorts start at their defaults; the window sets what the user kept.
    m_state.section = section;
    m_state.heldSection = section;
    m_state.isContentMounted = contentMounted;
    // A view that starts with a placeholder keeps its cards transparent until their fade in
    // starts.
    m_notesAreVisible = contentMounted;
    observeLifecycleSources();
    connect(&m_selection, &LibrarySelection::changed, this, &LibraryView::selectionDidChange);
    m_conflictNoticesObserver = services.libraryStore().conflictCopyNotices().addObserver(
        [this] { conflictNoticesChanged(); });
    // Built before the sidebar callbacks are handed over: freezing the items for a drag may read
    // the card previews through this pointer, which is not checked there.
    buildPreviewRefresh();
    services.libraryObserveSidebarSources(
        this, [this](bool active) { freezeItemsDuringDrag(active); },
        [this] { savedStacksDidChange(); });
}

LibraryView::~LibraryView()
{
    // Qt ends the connection to the selection by itself, but this observer holds a bare `this` and
    // would be called on a destroyed view if it stayed.
    m_services.libraryStore().conflictCopyNotices().removeObserver(m_conflictNoticesObserver);
}

void LibraryView::setDeletingFolder(const std::optional<NoteFolder> &folder)
{
    assign(m_state.deletingFolder, folder);
}

LibraryTitlebarInfo LibraryView::titlebarInfo(const LibrarySection &section) const
{
    // Everything here follows the section passed in, not m_state.section, because selectSection()
    // asks for the new title before it switches.
    const std::optional<NoteFolder> folder =
        LibraryViewState::folderOf(section, m_services.libraryStore());
    LibraryTitlebarInfo info;
    info.glyphName = libraryViewSectionSymbol(section.kind());
    info.glyphColorHex = LibraryViewState::sectionGlyphColorHex(section, folder);
    info.emoji = LibraryViewState::sectionEmoji(section, folder);
    info.section = LibraryViewState::sectionTitle(section, folder);

    using Kind = LibrarySection::Kind;
    switch (section.kind()) {
    case Kind::archived:
        // Archived notes live outside the library's store: nothing to count here.
        return info;
    case Kind::stacks:
        // Stacks and saved stacks together, as a bare number.
        info.count = QString::number(m_services.librarySavedStackCount());
        return info;
    case Kind::recentlyDeleted: {
        const RecentlyDeletedStore *deleted = m_services.libraryDeletedStore();
        // Without a store the title shows (0), as it does for an empty one.
        info.count = QStringLiteral("(%1)").arg(deleted ? deleted->entries().size() : 0);
        return info;
    }
    default:
        break;
    }
    // The section's notes whatever the search, one item each: counted without building them.
    // A section other than the shown one is counted through a hold of its own, so the shown
    // Recently Edited list stays held.
    LibraryRecentsHold ownHold([] { return false; });
    // During selectSection() the shown section is still the old one, so the new section is counted
    // through ownHold.
    LibraryRecentsHold &hold = section == m_state.section ? m_recents : ownHold;
    NoteStore &store = m_services.libraryStore();
    const qsizetype count = libraryNotes(section, LibraryStoreFeed::noteSource(store),
                                         m_services.libraryScheduler().clock().now(), hold)
                                .size();
    info.count = QStringLiteral("(%1)").arg(count);
    return info;
}

QList<DeletedNoteEntry> LibraryView::visibleDeletedEntries() const
{
    const RecentlyDeletedStore *deleted = m_services.libraryDeletedStore();
    if (!deleted)
        return {};
    const QString query = normalizeLibrarySearchText(m_state.search);
    // The tokens are views into `query`, which must stay alive and unchanged while they are used.
    // An empty search gives no tokens, and all_of then lets every entry through.
    const QList<QStringView> tokens = QStringView(query).split(u' ', Qt::SkipEmptyParts);
    QList<DeletedNoteEntry> matching;
    for (const DeletedNoteEntry &entry : deleted->entries()) {
        QStringList texts;
        for (const QString &text : {entry.displayTitle, entry.preview}) {
            if (!text.isEmpty())
                texts.append(text);
        }
        const QString searched = normalizeLibrarySearchText(texts.join(u'\n'));
        // Every word must occur, in any order and in either text: "milk list" finds an entry
        // titled "shopping list" whose preview is "buy milk".
        if (std::ranges::all_of(tokens,
                                [&](QStringView token) { return searched.contains(token); }))
            matching.append(entry);
    }
    return LibraryViewState::orderDeletedEntries(matching, m_state.effectiveSortKey());
}

void LibraryView::setSearch(const QString &search)
{
    if (!assignIfChanged(m_state.search, search))
        return;
    // Typing ends a conflict-copy narrowing.
    if (!search.isEmpty())
        m_state.conflictFocusIDs.reset();
    // Other notes come into view: the held order and the selection start afresh.
    m_state.resetHeldOrder();
    // The new search is reported before the selection is dropped. Nothing blocks signals here,
    // unlike in selectSection(), so the selection's change may bring a report of its own.
    Q_EMIT changed();
    clearSelection();
    // This runs for a cleared search too: the earlier wait is cancelled, and the new one ends
    // without speaking.
    if (m_state.isWindowVisible)
        scheduleSearchAnnouncement();
}

void LibraryView::updateToolbarLayout(double windowWidth)
{
    m_chromeBridge.setWindowWidth(windowWidth);
    // The bridge takes every width, but changed() follows only when the layout differs, so most
    // steps of a resize need not render again.
    assign(m_state.toolbarLayout, LibraryToolbarLayout::forWidth(windowWidth));
}

void LibraryView::clearSelection()
{
    m_selection.clear();
}

void LibraryView::removeFromSelection(const QList<QUuid> &ids)
{
    // Edited as a copy and set once, so the selection and its anchor change together.
    LibrarySelectionState next = m_selection.state();
    for (const QUuid &id : ids)
        next.selection.remove(id);
    // With A, B and C selected and B the anchor, removing B leaves A and C without an anchor,
    // while removing C keeps B as the anchor.
    if (next.anchor && ids.contains(*next.anchor))
        next.anchor.reset();
    m_selection.setState(next);
}

void LibraryView::deselectAll()
{
    // A counter and not a flag: each call gives a new value, so a listener that compares it with
    // the last one seen notices repeated clicks, and nobody has to reset it.
    ++m_state.stacksDeselectionGeneration;
    Q_EMIT changed();
    clearSelection();
}
