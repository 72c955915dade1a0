/*
 * Lays out, hit-tests and paints the emoji cells by arithmetic on an item's index. cellRect turns
 * an index into a rectangle and cellAt goes the other way; painting, hover and clicks rest on
 * them, so the two must agree on pitch and inset. Mouse moves feed setHovered, and a left release
 * over a cell emits picked. setItems swaps the list and resizes the widget to match.
 */
#include "widgets/pickers/EmojiStickerGrid.h"

#include "model/values/AssignIfChanged.h"
#include "platform/desktop/fonts/Fonts.h"
#include "widgets/painting/ColorMixing.h"
#include "widgets/pickers/PickerParts.h"

#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>

namespace {

constexpr double cellRadius = 7;
constexpr double emojiPoints = 27;

QFont emojiFont()
{
    QFont font(QStringLiteral("Noto Color Emoji"));
    Fonts::setPoints(font, emojiPoints);
    return font;
}

} // namespace

EmojiStickerGrid::EmojiStickerGrid(QWidget *parent) : QWidget(parent)
{
    // Without tracking, moves arrive only while a button is held, and hover would not follow the
    // pointer.
    setMouseTracking(true);
    setAccessibleName(tr("Emoji"));
    resize(sizeHint());
}

void EmojiStickerGrid::setItems(const QList<EmojiStickerItem> &items)
{
    m_items = items;
    // The hovered index belongs to the old list and could lie past the end of the new one.
    m_hovered.reset();
    resize(sizeHint());
    update();
}

void EmojiStickerGrid::setCurrentEmoji(const QString &emoji)
{
    if (assignIfChanged(m_currentEmoji, emoji))
        update();
}

QSize EmojiStickerGrid::sizeHint() const
{
    // Rounds up to whole rows: 17 items give (17 + 7) / 8 = 3 rows, and a height of 3 * 43 - 5 +
    // 16 = 140.
    const qsizetype rows = (m_items.size() + columns - 1) / columns;
    const int height = rows == 0 ? 2 * inset : int(rows * (cellSide + spacing) - spacing + 2 * inset);
    return {gridWidth, height};
}

QRect EmojiStickerGrid::cellRect(qsizetype index) const
{
    const int row = int(index / columns);
    const int column = int(index % columns);
    return {inset + column * (cellSide + spacing), inset + row * (cellSide + spacing), cellSide,
            cellSide};
}

std::optional<qsizetype> EmojiStickerGrid::cellAt(QPoint point) const
{
    // Integer division rounds toward zero, so a point just outside the inset would otherwise count
    // as row or column 0.
    if (point.x() < inset || point.y() < inset)
        return std::nullopt;
    const int column = (point.x() - inset) / (cellSide + spacing);
    const int row = (point.y() - inset) / (cellSide + spacing);
    if (column >= columns)
        return std::nullopt;
    const qsizetype index = qsizetype(row) * columns + column;
    // The division also assigns the gaps to a cell: x = 47 gives column 0, whose cell ends at 45,
    // so contains rejects it.
    if (index >= m_items.size() || !cellRect(index).contains(point))
        return std::nullopt;
    return index;
}

void EmojiStickerGrid::paintEvent(QPaintEvent *event)
{
    if (m_items.isEmpty())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setFont(emojiFont());
    const QColor primary = palette().color(QPalette::WindowText);
    const QColor accent = palette().color(QPalette::Highlight);
    const int pitch = cellSide + spacing;
    // Only rows touching the exposed rectangle are painted: y from 100 to 200 gives rows 2 to 4,
    // indexes 16 to 39.
    const int firstRow = std::max(0, (event->rect().top() - inset) / pitch);
    const int lastRow = std::max(0, (event->rect().bottom() - inset) / pitch);
    const qsizetype end = std::min<qsizetype>(m_items.size(), qsizetype(lastRow + 1) * columns);
    for (qsizetype index = qsizetype(firstRow) * columns; index < end; ++index) {
        const QRectF cell = cellRect(index);
        const bool current = m_items[index].emoji == m_currentEmoji;
        QPainterPath shape;
        shape.addRoundedRect(cell, cellRadius, cellRadius);
        // Hover wins over the current cell's fill, but the accent outline below is drawn either
        // way.
        if (m_hovered == index)
            painter.fillPath(shape, ColorMixing::withAlpha(primary, 0.11));
        else if (current)
            painter.fillPath(shape, ColorMixing::withAlpha(accent, 0.09));
        if (current)
            painter.strokePath(shape, QPen(ColorMixing::withAlpha(accent, 0.8), 1.5));
        painter.setPen(primary);
        painter.drawText(cell, Qt::AlignCenter, m_items[index].emoji);
    }
}

void EmojiStickerGrid::mouseMoveEvent(QMouseEvent *event)
{
    setHovered(cellAt(event->position().toPoint()));
    QWidget::mouseMoveEvent(event);
}

void EmojiStickerGrid::mousePressEvent(QMouseEvent *event)
{
    // Passed on, the press would start a window move in the panel: the window manager's move
    // holds the keyboard and the pointer until a release that has come already.
    if (event->button() == Qt::LeftButton && cellAt(event->position().toPoint()))
        return event->accept();
    QWidget::mousePressEvent(event);
}

void EmojiStickerGrid::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return QWidget::mouseReleaseEvent(event);
    if (const auto index = cellAt(event->position().toPoint()))
        Q_EMIT picked(m_items[*index].emoji);
}

void EmojiStickerGrid::leaveEvent(QEvent *event)
{
    setHovered(std::nullopt);
    QWidget::leaveEvent(event);
}

void EmojiStickerGrid::setHovered(std::optional<qsizetype> index)
{
    if (m_hovered == index)
        return;
    // Repaints just the cell losing the hover and the one gaining it.
    if (m_hovered)
        update(cellRect(*m_hovered));
    m_hovered = index;
    if (m_hovered)
        update(cellRect(*m_hovered));
}
