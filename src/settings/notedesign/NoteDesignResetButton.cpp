/*
 * Draws the round reset button and limits its clicks to the disc. The dark flag picks the stroke,
 * fill and arrow colours together, and setting it to the value it already has asks for no repaint.
 */
#include "settings/notedesign/NoteDesignResetButton.h"

#include "model/values/AssignIfChanged.h"
#include "settings/cards/PrefsPalette.h"
#include "widgets/glyphs/SymbolRegistry.h"

#include <QtGui/QPainter>

NoteDesignResetButton::NoteDesignResetButton(QWidget *parent) : QAbstractButton(parent)
{
    setFixedSize(side, side);
    setCursor(Qt::PointingHandCursor);
    setToolTip(tr("Reset note text + Note Design defaults to their factory values"));
    setAccessibleName(tr("Reset Note Design to defaults"));
}

void NoteDesignResetButton::setDark(bool dark)
{
    if (assignIfChanged(m_dark, dark))
        update();
}

bool NoteDesignResetButton::hitButton(const QPoint &pos) const
{
    // Compares squared distances with the squared radius, 30 * 30 / 4 = 225: a click at (2, 2) is
    // 13 off the centre on both axes, gives 338 and misses.
    const QPointF offset = QPointF(pos) - QRectF(rect()).center();
    return offset.x() * offset.x() + offset.y() * offset.y() <= side * side / 4.0;
}

void NoteDesignResetButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF disc = QRectF(rect()).adjusted(0.3, 0.3, -0.3, -0.3);
    painter.setPen(QPen(PrefsPalette::smallButtonStroke.resolved(m_dark), 0.6));
    painter.setBrush(PrefsPalette::smallButtonFill.resolved(m_dark));
    painter.drawEllipse(disc);
    const QColor arrow = m_dark ? QColor::fromRgbF(1, 1, 1, 0.82f) : QColor::fromRgbF(0, 0, 0, 0.82f);
    SymbolRegistry::draw(painter, u"arrow.counterclockwise", QRectF(9, 9, 12, 12), arrow);
}
