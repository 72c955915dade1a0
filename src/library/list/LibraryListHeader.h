#pragma once

#include "model/library/LibraryItemComparator.h"
#include "model/library/LibrarySortKey.h"

#include <QtGui/QColor>
#include <QtWidgets/QWidget>

// The column titles above the library's list, 40 pt high. Four columns sort with a click,
// which writes a new sort order (the list's owner turns it into its sort key); the active one
// shows a chevron for its direction. Holds no state beyond its inputs.
class LibraryListHeader final : public QWidget
{
    Q_OBJECT

public:
    static constexpr int height = 40;

    explicit LibraryListHeader(QWidget *parent = nullptr);

    void setSortKey(LibrarySortKey sortKey);
    void setSortOrder(const LibraryItemSortOrder &sortOrder);
    void setContainerFill(const QColor &fill);

    // The order a click on the column of `clicked` writes; none for a key without a column.
    static std::optional<LibraryItemSortOrder>
    appliedSort(LibrarySortKey clicked, LibrarySortKey sortKey, const LibraryItemSortOrder &order);

Q_SIGNALS:
    void sortOrderChanged(const LibraryItemSortOrder &sortOrder);
};
