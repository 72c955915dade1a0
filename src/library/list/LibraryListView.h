#pragma once

#include "library/view/LibraryPresentationActions.h"
#include "model/library/LibraryItem.h"
#include "model/library/LibraryItemComparator.h"
#include "model/library/LibrarySortKey.h"

#include <QtCore/QHash>
#include <QtCore/QPoint>
#include <QtCore/QPointer>
#include <QtCore/QRectF>
#include <QtWidgets/QWidget>
#include <functional>
#include <optional>

class LibraryListContainer;
class LibraryListHeader;
class LibraryListRow;
class LibrarySelection;
class QKeyEvent;
class QMenu;
class QMimeData;
class QScrollArea;
class ScheduledTween;

// The library's list presentation: rows of notes under a pinned header of sortable columns,
// in a container with rounded top corners. Clicks, arrows, Ctrl+A and Escape change the shared
// selection; a double-click opens, a drag carries the notes out as text, and a drop onto a row
// reorders when the owner offers reordering.
// Rows exist only for the notes in and near the visible part of the list; row i lies
// 40 + 52 i below the top of the content, the 40-pt header pinned over it.
class LibraryListView final : public QWidget
{
    Q_OBJECT

public:
    struct Actions : LibraryPresentationActions
    {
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

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    // Selection and opening (LibraryListView.cpp).
    QList<QUuid> displayedIDs() const;
    void handleClick(const QUuid &id);
    void openRow(const QUuid &id);
    LibraryRowActions rowActions(const LibraryItem &item, qsizetype index) const;
    void focusListIfIdle();
    QColor containerFill() const;

    // Rows (LibraryListView+Rows.cpp).
    // Makes and drops rows for the visible range; `refreshInputs` hands every row afresh
    // what it shows, otherwise only new rows get theirs.
    void updateRows(bool refreshInputs);
    // The content sized to the items, then the rows.
    void layOutContent();
    LibraryListRow *makeRow();
    void updateRowInputs(LibraryListRow &row, qsizetype index);
    std::optional<qsizetype> indexOfRow(const QObject *row) const;

    // Keyboard (LibraryListView+Keyboard.cpp).
    bool handleKeyPress(const QKeyEvent &event);
    bool isSelectAll(const QKeyEvent &event) const;
    bool moveSelection(int delta, bool extend);
    bool handleExitCommand();

    // Scrolling (LibraryListView+Scroll.cpp).
    void recordViewport();
    void scrollIntoView(qsizetype index);
    void scrollTo(int value);

    // Drag and drop, context menu (LibraryListView+Drag.cpp).
    bool handleRowEvent(qsizetype index, QEvent &event);
    void startDrag(qsizetype index);
    void updateDropTarget(bool isTargeted, const QUuid &id);
    bool handleDrop(const QMimeData &data, const QUuid &target);
    void showActionsMenu(qsizetype index, const QPoint &globalPosition);

    LibrarySelection &m_selection;
    Actions m_actions;
    QList<LibraryItem> m_items;
    // Each note's place in `m_items`.
    QHash<QUuid, qsizetype> m_indexByID;
    LibrarySortKey m_sortKey = LibrarySortKey::recent;
    bool m_selectMode = false;
    bool m_isDark = false;
    std::optional<QUuid> m_dropTargetID;
    // The visible part of the content, the header's band included; empty until laid out.
    QRectF m_viewportRect;

    LibraryListContainer *m_container;
    LibraryListHeader *m_header;
    QScrollArea *m_scrollArea;
    QWidget *m_content;
    ScheduledTween *m_scrollTween;
    QHash<QUuid, LibraryListRow *> m_rows;
    // The left press on a row a drag may start from, in the row's coordinates.
    struct Press
    {
        QUuid id;
        QPoint position;
    };
    std::optional<Press> m_press;
    // The row a drag runs from: kept until the drag ends, since the drag's own event loop runs
    // deferred deletes while the row is still handling the move that started it.
    std::optional<QUuid> m_dragSourceID;
    QPointer<QMenu> m_menu;
};
