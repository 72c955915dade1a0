#pragma once

#include "model/library/LibraryViewMode.h"
#include "store/deleted/DeletedNoteEntry.h"

#include <QtWidgets/QWidget>
#include <functional>

class LibrarySelection;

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
    ~RecentlyDeletedLibraryPane() override;

    void setInputs(Inputs inputs);
};
