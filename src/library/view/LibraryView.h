#pragma once

#include "library/view/LibraryViewState.h"
#include "library/window/LibraryChromeBridge.h"
#include "platform/time/ScheduledWork.h"
#include "widgets/accessibility/LibraryRowAction.h"

#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QSet>
#include <QtCore/QUuid>
#include <memory>

class LibraryPreviewRefresh;
class LibraryRecentsHold;
class LibrarySelection;
class LibraryServices;
class QMenu;
class QUndoStack;
class QWidget;
struct DeletedNoteEntry;
struct LibraryItem;
struct LibraryTitlebarInfo;
struct NoteRecord;

// The library window's main view, without its widgets: the view state, the one selection,
// and the operations the toolbar, the panes, the keys and the menus call. Every change of the
// state is followed by `changed()`, on which the window renders again; the alerts and prompts
// show from the pending fields. It reaches notes through the store and the window manager
// through LibraryServices only.
//
// Files: LibraryView.cpp (construction, toolbar layout), +Sections.cpp (switching sections),
// +Lifecycle.cpp (mounting, visibility, closing, memory pressure, the shown folder's removal,
// the build's title), +VisibleItems.cpp (the section's items as shown, held during a desktop
// drag),
// +DisplayOrder.cpp, +NoteActions.cpp, +Opening.cpp, +Keys.cpp (display order and note
// actions), +Cards.cpp (what the card grid's drops do), +CardPreviews.cpp (the card previews
// kept fresh, the cards' fade in), +Toolbar.cpp (the toolbar controls' actions),
// +SectionActions.cpp and +Confirmations.cpp (the whole-section actions and what confirming
// each question does), +ConflictCopies.cpp (the conflict-copy banner's copies, its actions and
// sync's requests to show copies), +NewNotes.cpp (New Note in the library), +Changes.cpp (the
// window's activation and the saved-stack focus request), +SearchAnnouncement.cpp (the number
// of notes the search finds, told to a screen reader).
class LibraryView final : public QObject
{
    Q_OBJECT

public:
    // The modifier that came with the triggering event: Ctrl (the Command of other desktops)
    // deletes without asking. Accessibility actions come unmodified.
    enum class DeleteModifier { none, command };
    static constexpr double notesFadeSeconds = 0.32;

    // `contentMounted` false: the window builds a placeholder first and its content on the next
    // turn (placeholderDidAppear).
    LibraryView(LibraryServices &services, LibrarySelection &selection, LibraryRecentsHold &recents,
                LibrarySection section, bool contentMounted, QObject *parent = nullptr);
    ~LibraryView() override;

    const LibraryViewState &state() const { return m_state; }
    LibrarySelection &selection() const { return m_selection; }
    LibraryChromeBridge &chromeBridge() { return m_chromeBridge; }
    LibraryServices &services() const { return m_services; }
    // The window's undo history, which takes the colour changes of the actions menu.
    void setUndoStack(QUndoStack *undo);
    // The window notes open beside; none until the window exists.
    void setLibraryWindow(QWidget *window);

    // --- Sections (LibraryView+Sections.cpp) --------------------------------------------
    // The section the user chose: the same one again only ends a conflict-copy narrowing;
    // another tells the title bar first, then starts the section afresh (no search, selection,
    // select mode, new-note placement, narrowing or held order; Locked locked again unless it
    // is the one chosen).
    void selectSection(const LibrarySection &section);

    // --- Sections and items -------------------------------------------------------------
    // The sidebar asks before deleting this folder; none once it is answered.
    void setDeletingFolder(const std::optional<NoteFolder> &folder);
    LibraryTitlebarInfo titlebarInfo(const LibrarySection &section) const;
    // The section's notes in display order; the just-created note first while selected.
    QList<LibraryItem> sectionItems() const;
    // The same items before the held order (state().displayItems gives that), each with its
    // card preview, for the card grid.
    QList<LibraryItem> cardItems() const;
    // The Recently Deleted entries the search lets through, in the effective sort order.
    QList<DeletedNoteEntry> visibleDeletedEntries() const;
    void setSearch(const QString &search);
    // The window's width in points, kept in the chrome bridge; the toolbar layout changes only
    // when forWidth differs.
    void updateToolbarLayout(double windowWidth);

    // --- Body and lifecycle (LibraryView+Lifecycle.cpp) ---------------------------------
    // The window's visibility, repeated reports accepted. Hidden, the Locked section locks
    // again, the held order goes and so do the previews of locked notes.
    void windowVisibilityChanged(bool visible);
    void setContentMounted(bool mounted);
    // The placeholder of a window not yet mounted is on show: the content mounts on the next
    // turn, once however often this is called.
    void placeholderDidAppear();
    // Mounted and visible: the window shows its content rather than the placeholder.
    bool isContentOnScreen() const;
    // The title bar of this build: the count of `items` (the build's items; none while the
    // content is not on screen or in Recently Deleted, then counted here), the live and saved
    // stacks in Stacks, the entries the pane shows in Recently Deleted, none in Archived.
    LibraryTitlebarInfo shownTitlebarInfo(const QList<LibraryItem> *items) const;
    // The Locked section's gate opened, or closed again.
    void setLockedSectionAuthenticated(bool authenticated);
    // The window is about to close: search, selection, select mode and every preview go.
    void windowWillClose();

    // --- Visible items (LibraryView+VisibleItems.cpp) -----------------------------------
    // The section's notes as this build shows them (card previews with the cards), sorted,
    // before any held order.
    QList<LibraryItem> shownItems() const;
    // A note window is dragged on the desktop: the items stay as they are shown now until the
    // drag ends, so nothing reshuffles under it. A second start keeps the first list.
    void freezeItemsDuringDrag(bool dragActive);
    bool itemsAreFrozen() const { return m_frozenItems != nullptr; }

    // --- Selection ----------------------------------------------------------------------
    void clearSelection();
    // Drops the notes from the selection, and the anchor when it is one of them.
    void removeFromSelection(const QList<QUuid> &ids);
    // The title bar's click: everything deselected.
    void deselectAll();

    // --- Toolbar controls ---------------------------------------------------------------
    void requestSearchFocus();
    void setViewMode(LibraryViewMode mode);
    // A stored mode as it is, one this version does not know too: effectiveViewMode falls back.
    void setViewModeRaw(const QString &raw);
    void setSortKeyRaw(const QString &raw);
    // A list header click: the columns as clicked, direction too, and the key they name.
    void setTableSort(const LibraryItemSortOrder &order);
    void setStackSort(const QString &stored);
    void setSelectMode(bool on);
    // The section action button: Open on Desktop acts at once, the others raise a question.
    void triggerSectionAction();
    void openFolderOnDesktop();

    // --- Display order and note actions -------------------------------------------------
    QList<QUuid> orderedForDisplay(const QList<QUuid> &ids) const;
    // The panes show these ids now, in display order: the held order follows and the
    // selection keeps only what is shown.
    void shownIDsDidChange(const QList<QUuid> &ids);
    // The content came on screen with these ids shown.
    void seedHeldOrder(const QList<QUuid> &ids);
    QList<QUuid> selectedIDsInDisplayOrder() const;
    void requestDelete(const QList<QUuid> &ids, DeleteModifier modifier);
    void toggleFavorite(const LibraryItem &item);
    void toggleLock(const LibraryItem &item);
    void showNoteInfo(const QUuid &id);
    void setReminder(const QUuid &id);
    void archiveNote(const QUuid &id);
    void archiveNotes(const QList<QUuid> &ids);
    void deleteNote(const QUuid &id);
    void newFolderForNotes(const QList<QUuid> &ids);
    // Opens on the desktop; windows come forward 0.12 s later, a locked single note asks to
    // be unlocked.
    void openNotes(const QList<QUuid> &ids);

    // --- Keyword graph (LibraryView+KeywordGraph.cpp) -----------------------------------
    void openGraphNote(const QUuid &id);
    // All Notes with an empty search, so the graph can show a keyword of any note.
    void showAllNotesFromGraph();
    // Turns to the graph; a section that offers none (Stacks, Reminders, Recently Edited,
    // Recently Deleted) gives way to All Notes with an empty search, as the graph would
    // otherwise never show.
    void showKeywordGraph();
    // The ids of the section's notes before the search; none for All Notes.
    std::optional<QSet<QUuid>> graphScopeNoteIDs() const;
    // The accessibility actions of a row or card, in their order.
    LibraryRowActions rowActions(const LibraryItem &item);
    // The actions menu of the notes, of those listed only, in display order.
    void fillNoteActionsMenu(QMenu &menu, const QList<QUuid> &ids);

    // --- Card previews (LibraryView+CardPreviews.cpp) -----------------------------------
    // Kept fresh while the window shows the cards; drawn from by cardItems().
    LibraryPreviewRefresh &previewRefresh() const { return *m_previewRefresh; }
    // The content came on screen: previews still valid are kept; the notes show at once when
    // every card of the section has one (or with reduce motion), else fade in on the next turn.
    void contentDidAppear();
    // Whether the cards are drawn opaque; false until the fade in starts.
    bool notesAreVisible() const { return m_notesAreVisible; }
    // A control of an object on a card ran: every preview is looked at again now.
    void cardObjectControlDidRun();
    // Previews drawn under a lock are rebuilt under the lock as it is now.
    void unlockedNotesDidChange();
    // The window closed or memory is short.
    void forgetCardPreviews();

    // --- Card grid (LibraryView+Cards.cpp) ---------------------------------------------
    // Cards may be dragged into a new order: the section keeps an order of its own (all notes,
    // unfiled notes, a folder) and no search narrows it.
    bool canReorder() const;
    // Moves the payload as the drag of `dragged` onto `target` plans it over the cards on show
    // and keeps that as the section's order, with the notes not on show (hidden by the search,
    // no longer in the section) where they stood; the sort becomes "manual". Answers the new
    // order, the order on show when the plan moves nothing, nothing where no order is kept.
    QList<QUuid> moveCards(const QList<QUuid> &payload, const QUuid &dragged, const QUuid &target);
    // A drop between list rows: the moved notes, as the section sorts them, go just before
    // `before` (at the end without it, or when it moves too) and that is kept as the section's
    // order, the notes not on show where they stood; the sort becomes "manual". Nothing happens
    // where no order is kept or none of the notes is listed.
    void reorderListNotes(const QList<QUuid> &moved, const std::optional<QUuid> &before);
    // A drop on a sidebar row: a folder takes the notes, Unfiled takes them out of every folder,
    // Stacks asks to make a stack of two or more; other sections take nothing.
    void fileIntoFolder(const QList<QUuid> &ids, const LibrarySection &section);

    // --- Keys (LibraryView+Keys.cpp) ---------------------------------------------------
    // Each answers whether it took the key; none takes one while a text field has the
    // keyboard.
    // Delete and Backspace: the selection is deleted (for good in Recently Deleted), else the
    // folder shown; taken even when there is nothing to delete. A selection the search hides
    // entirely takes the key and nothing happens.
    bool handleDeleteKey(DeleteModifier modifier);
    // Return and Space: the selection opens, or comes back in Recently Deleted.
    bool handleOpenKey();
    // Escape: select mode ends, else the selection is dropped; let through when neither is.
    bool handleEscapeKey();

    // --- Search announcement (LibraryView+SearchAnnouncement.cpp) ----------------------
    // A screen reader hears how many notes the search finds once typing pauses.
    static constexpr double searchAnnouncementDelaySeconds = 0.45;
    void scheduleSearchAnnouncement();
    void announceSearchResults();

    // --- Conflict copies (LibraryView+ConflictCopies.cpp) -------------------------------
    // The copies the banner names, in the order they were recorded, those the store still
    // holds; none in Recently Deleted.
    QList<NoteRecord> conflictBannerCopies() const;
    bool noteExists(const QUuid &id) const;
    // One copy still there opens, several narrow All Notes to them, none does nothing.
    void performConflictAction(const QList<QUuid> &ids);
    void showConflictCopies(const QList<NoteRecord> &copies);
    // Forgets every notice and ends the narrowing.
    void dismissConflictCopies();

    // --- Notes made in the library (LibraryView+NewNotes.cpp) ---------------------------
    // A record only, no window: filed into the folder on show (other sections that would not
    // list it switch to All Notes), first in the section's manual order, and selected. At the
    // note limit the window manager's prompt is all that happens.
    void createNoteInLibrary();
    // New Note chosen elsewhere while the library is in front: logged, then made here.
    void createNoteRequestReceived();

    // --- Requests from the rest of the program (LibraryView+Changes.cpp) -----------------
    // The library window became the active window: what the note windows hold but have not
    // saved reaches the notes, so the cards show it.
    void windowDidBecomeActive();
    // A saved stack wants to be shown: the search ends and Stacks shows; none asks nothing.
    void savedStackFocusRequested(const std::optional<QUuid> &stackID);

    // --- Recently Deleted ---------------------------------------------------------------
    void restoreDeleted(const QList<QUuid> &ids);
    void requestPermanentDelete(const QList<QUuid> &ids);

    // --- Answers to the questions the pending fields raise ------------------------------
    void confirmDelete();
    void confirmPermanentDelete();
    void confirmArchive();
    void confirmNewFolder(const QString &name);
    void confirmEmptyRecentlyDeleted();
    void confirmRemoveAllReminders();
    void confirmRemoveAllFavorites(QUndoStack *undo);
    // Closing a question without confirming: its list emptied or its flag cleared.
    void dismissDelete();
    void dismissPermanentDelete();
    void dismissArchive();
    void dismissNewFolder();
    void dismissEmptyRecentlyDeleted();
    void dismissRemoveAllReminders();
    void dismissRemoveAllFavorites();
    // The Stacks pane took the request.
    void consumeCreateStackRequest();

Q_SIGNALS:
    void changed();
    // The cards fade from transparent to opaque over notesFadeSeconds.
    void notesFadeIn();

private:
    // Sets `field` and reports the change; nothing when the value is already there.
    template<typename T> void assign(T &field, T value)
    {
        if (field == value)
            return;
        field = std::move(value);
        Q_EMIT changed();
    }
    void bringNoteWindowsToFront(const QList<QUuid> &ids);
    void buildPreviewRefresh();
    // Takes the raw sort key without reporting; true when it changed.
    bool takeSortKeyRaw(const QString &raw);
    // The section's sorted notes before any held order, the just-created note first.
    QList<LibraryItem> visibleItems(bool withCardPreviews) const;
    // Keeps `shown` as the order under `key`, merged into what is stored, and sorts manually.
    void storeManualOrder(const QString &key, const QList<QUuid> &shown);
    void selectionDidChange();
    void conflictNoticesChanged();
    void savedStacksDidChange();
    // LibraryView+Lifecycle.cpp
    void observeLifecycleSources();
    void contentCameOnScreen();
    // A shown folder that is gone gives way to All Notes.
    void checkShownFolder();
    void memoryPressureDidArrive();

    LibraryServices &m_services;
    LibrarySelection &m_selection;
    LibraryRecentsHold &m_recents;
    LibraryChromeBridge m_chromeBridge;
    LibraryViewState m_state;
    QPointer<QWidget> m_libraryWindow;
    QPointer<QUndoStack> m_undo;
    int m_conflictNoticesObserver = -1;
    ScheduledWork m_pendingConflictShowRequest;
    ScheduledWork m_searchAnnounceWork;
    std::unique_ptr<LibraryPreviewRefresh> m_previewRefresh;
    bool m_notesAreVisible = true;
    ScheduledWork m_pendingMount;
    // The store's folder ids as last seen, in their stored order.
    QList<QUuid> m_folderIDs;
    std::unique_ptr<QList<LibraryItem>> m_frozenItems;
};
