#pragma once

#include "model/emoji/EmojiStickerItem.h"

#include <QtCore/QList>
#include <QtWidgets/QWidget>
#include <optional>

// The emoji picker's grid: eight 38-point cells a row with 5 points between cells and rows and
// 8 points around. Cells are painted, not built: only the rows in view are drawn, so a category
// of hundreds of emoji opens at once. A click reports the cell's emoji; the grid keeps no
// selection of its own beyond the `currentEmoji` it is told. A press on a cell stays in the grid,
// elsewhere it goes on to the panel, which drags the window.
class EmojiStickerGrid : public QWidget
{
    Q_OBJECT

public:
    static constexpr int columns = 8;
    static constexpr int cellSide = 38;
    static constexpr int spacing = 5;
    static constexpr int inset = 8;
    static constexpr int gridWidth = columns * cellSide + (columns - 1) * spacing + 2 * inset;

    explicit EmojiStickerGrid(QWidget *parent = nullptr);

    void setItems(const QList<EmojiStickerItem> &items);
    const QList<EmojiStickerItem> &items() const { return m_items; }
    void setCurrentEmoji(const QString &emoji);

    // The cell's rectangle in the grid, and the cell under a point.
    QRect cellRect(qsizetype index) const;
    std::optional<qsizetype> cellAt(QPoint point) const;
    std::optional<qsizetype> hoveredCell() const { return m_hovered; }

    QSize sizeHint() const override;

Q_SIGNALS:
    void picked(const QString &emoji);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    void setHovered(std::optional<qsizetype> index);

    QList<EmojiStickerItem> m_items;
    QString m_currentEmoji;
    std::optional<qsizetype> m_hovered;
};
