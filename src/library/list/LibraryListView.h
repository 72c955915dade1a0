#pragma once

#include "model/library/LibraryItem.h"
#include "model/library/LibraryItemComparator.h"
#include "model/library/LibrarySortKey.h"
#include "widgets/accessibility/LibraryRowAction.h"

#include <QtWidgets/QWidget>
#include <functional>
#include <optional>

class LibrarySelection;
class QMenu;

// The library's list presentation: rows of notes under a pinned header of sortable columns,
// in a container with rounded top corners. Clicks, arrows, Ctrl+A and Escape change the shared
// selection; a double-click opens, a drag carries the notes out as text, and a drop onto a row
// reorders when the owner offers reordering.
class LibraryListView final : public QWidget
{
    Q_OBJECT

public:
    struct Actions
    {
        std::function<void(const QList<QUuid> &ids)> openItems;
        // Fills the actions menu for the notes (display order).
        std::function<void(QMenu &menu, const QList<QUuid> &ids)> fillActionsMenu;
        std::function<LibraryRowActions(const LibraryItem &item)> noteActions;
        std::function<void()> onExitSelectMode;
        // Moves the notes to just before `before`, or to the end without it; none: no reordering.
        std::function<void(const QList<QUuid> &ids, const std::optional<QUuid> &before)> reorder;
    };

    LibraryListView(LibrarySelection &selection, Actions actions, QWidget *parent = nullptr);
    ~LibraryListView() override;

    void setItems(const QList<LibraryItem> &items);
    void setSortKey(LibrarySortKey sortKey);
    void setSortOrder(const LibraryItemSortOrder &sortOrder);
    void setSelectMode(bool selectMode);
    void setDark(bool isDark);

Q_SIGNALS:
    // A header click; the owner applies it and may change its sort key.
    void sortOrderChanged(const LibraryItemSortOrder &sortOrder);
};
