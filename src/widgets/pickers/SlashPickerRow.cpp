#include "widgets/pickers/SlashPickerRow.h"

#include <QtGui/QPainter>
#include <QtGui/QPainterPath>

SlashPickerRow::SlashPickerRow(const QString &title, Colors colors, QWidget *parent)
    : QAbstractButton(parent), m_colors(colors)
{
    setText(title);
    setAccessibleName(title);
    setAccessibleDescription(tr("Not selected"));
    setFixedHeight(rowHeight);
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::PointingHandCursor);
}

void SlashPickerRow::setSymbol(const QString &symbol)
{
    m_symbol = symbol;
    update();
}

void SlashPickerRow::setHighlighted(bool highlighted)
{
    if (std::exchange(m_highlighted, highlighted) != highlighted)
        update();
}

void SlashPickerRow::setChecked(bool checked)
{
    m_rowChecked = checked;
    setAccessibleDescription(checked ? tr("Selected") : tr("Not selected"));
    update();
}

void SlashPickerRow::enterEvent(QEnterEvent *event)
{
    QAbstractButton::enterEvent(event);
    if (onHover && isEnabled())
        onHover();
}

void SlashPickerRow::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setOpacity(isEnabled() ? 1.0 : 0.45);
    const QRectF area = QRectF(rect()).adjusted(4, 1, -4, -1);
    if (m_highlighted && isEnabled()) {
        QPainterPath shape;
        shape.addRoundedRect(area, 6, 6);
        painter.fillPath(shape, m_colors.selectedFill);
    }
    painter.setPen(m_colors.text);
    QFont symbolFont = font();
    symbolFont.setPointSizeF(13);
    symbolFont.setWeight(QFont::DemiBold);
    painter.setFont(symbolFont);
    const QRectF symbolColumn(area.left() + 8, area.top(), 18, area.height());
    painter.drawText(symbolColumn, Qt::AlignCenter, m_symbol);
    QFont titleFont = font();
    titleFont.setPointSizeF(13);
    painter.setFont(titleFont);
    const QRectF titleArea = area.adjusted(8 + 18 + 9, 0, -8, 0);
    painter.drawText(
        titleArea, Qt::AlignVCenter | Qt::AlignLeft,
        painter.fontMetrics().elidedText(text(), Qt::ElideRight, int(titleArea.width())));
}
