#pragma once

#include "model/library/LibraryItemComparator.h"
#include "model/library/LibrarySortKey.h"

#include <QtCore/QList>
#include <QtCore/QRect>
#include <QtGui/QColor>
#include <QtWidgets/QWidget>
#include <optional>

// The column titles above the library's list, 40 pt high. Four columns sort with a click,
// which writes a new sort order (the list's owner turns it into its sort key); the active one
// shows a chevron for its direction. Holds no state beyond its inputs.
class LibraryListHeader final : public QWidget
{
    Q_OBJECT

public:
    static constexpr int headerHeight = 40;

    explicit LibraryListHeader(QWidget *parent = nullptr);

    void setSortKey(LibrarySortKey sortKey);
    void setSortOrder(const LibraryItemSortOrder &sortOrder);
    void setContainerFill(const QColor &fill);
    void setDark(bool isDark);

    LibrarySortKey sortKey() const { return m_sortKey; }
    const LibraryItemSortOrder &sortOrder() const { return m_sortOrder; }

    // The order a click on the column of `clicked` writes; none for a key without a column.
    static std::optional<LibraryItemSortOrder>
    appliedSort(LibrarySortKey clicked, LibrarySortKey sortKey, const LibraryItemSortOrder &order);

    // One title as it shows now, left to right. The Folder label has no sort key.
    struct ColumnTitle
    {
        QString text;
        std::optional<LibrarySortKey> sortKey;
        QRect labelRect; // text and chevron: what a click must hit
        bool isActive = false;
        bool isDescending = false;
    };
    QList<ColumnTitle> columnTitles() const;
    // A click on the column of `key`: writes its order and emits it; nothing for a key without
    // a column.
    void activateColumn(LibrarySortKey key);

Q_SIGNALS:
    void sortOrderChanged(const LibraryItemSortOrder &sortOrder);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    std::optional<LibrarySortKey> sortKeyAt(const QPoint &position) const;

    LibrarySortKey m_sortKey = LibrarySortKey::recent;
    LibraryItemSortOrder m_sortOrder;
    QColor m_containerFill = Qt::transparent;
    bool m_isDark = false;
    std::optional<LibrarySortKey> m_pressedKey;
};
