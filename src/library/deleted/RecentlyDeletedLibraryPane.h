#pragma once

#include "library/deleted/RecentlyDeletedTapMemory.h"
#include "model/library/LibraryViewMode.h"
#include "store/deleted/DeletedNoteEntry.h"

#include <QtWidgets/QWidget>
#include <functional>

class Clock;
class DeletedNoteItemView;
class LibrarySelection;
class QMenu;
class QScrollArea;
class RecentlyDeletedPaneBackground;
struct DeletedNoteItemInputs;

// Recently Deleted in the library: the entries as a grid of cards or, in the list and graph
// modes, as rows, over a background whose click clears the selection. Clicks, Ctrl-clicks,
// Shift-clicks and select mode change the library's one selection; a double click restores;
// Ctrl+A selects every entry unless a text field has the keyboard. Each entry's buttons act
// on it alone; its context menu and a double click act on the selected entries shown, in
// display order, when it is one of several selected, otherwise on it alone. The pane removes
// nothing itself: the library hands it the new entries.
class RecentlyDeletedLibraryPane final : public QWidget
{
    Q_OBJECT

public:
    struct Inputs
    {
        QList<DeletedNoteEntry> entries; // filtered and ordered by the library
        LibraryViewMode viewMode = LibraryViewMode::cards;
        bool selectMode = false;
        bool isDark = false;
    };
    struct Actions
    {
        std::function<void(const QList<QUuid> &ids)> restore;
        std::function<void(const QList<QUuid> &ids)> requestPermanentDelete;
    };

    RecentlyDeletedLibraryPane(LibrarySelection &selection, Actions actions,
                               QWidget *parent = nullptr);
    // Double clicks timed on `clock`'s monotonic time.
    RecentlyDeletedLibraryPane(LibrarySelection &selection, Actions actions, const Clock &clock,
                               QWidget *parent = nullptr);
    ~RecentlyDeletedLibraryPane() override;

    void setInputs(Inputs inputs);
    const Inputs &inputs() const { return m_inputs; }

    // Whether the entries show as cards (else as rows).
    bool showsCards() const;

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    QList<QUuid> shownIDs() const;
    void handleTap(const QUuid &id);
    void clearSelection();
    bool acceptsSelectAll(const QKeyEvent &event) const;
    void claimInitialFocus();
    void fillContextMenu(QMenu &menu, const QUuid &id) const;

    DeletedNoteItemInputs itemInputs(const DeletedNoteEntry &entry);
    void rebuildItems();
    void refreshItems();
    void layoutItems();
    int layoutCards(int width);
    int layoutRows(int width);

    LibrarySelection &m_selection;
    Actions m_actions;
    const Clock &m_clock;
    Inputs m_inputs;
    RecentlyDeletedTapMemory m_tapMemory;
    QScrollArea *m_scrollArea = nullptr;
    RecentlyDeletedPaneBackground *m_background = nullptr;
    QList<DeletedNoteItemView *> m_items; // one per entry, in display order
};
