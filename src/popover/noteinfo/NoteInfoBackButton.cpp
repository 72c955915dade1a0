/*
 * Paints a chevron button whose look depends on the pointer and on whether the palette is light or
 * dark. It stores neither: paintEvent reads both afresh each time, and the click goes out through
 * QAbstractButton's own signal.
 */
#include "popover/noteinfo/NoteInfoBackButton.h"

#include "popover/surfaces/PopoverSurfaces.h"
#include "widgets/glyphs/SymbolRegistry.h"

#include <QtGui/QPainter>
#include <QtGui/QPainterPath>

namespace {

constexpr double leftRadius = 10;
constexpr double rightRadius = 7;
constexpr double chevronSide = 11;

// Goes clockwise round the box, each corner a quadratic curve with the box's own corner as its
// control point. In the 30 × 32 frame the top edge runs from 10 to 23 and the left side from 22 up
// to 10, and the last curve ends where the path began.
QPainterPath unevenRoundedRect(const QRectF &box)
{
    QPainterPath path;
    path.moveTo(box.left() + leftRadius, box.top());
    path.lineTo(box.right() - rightRadius, box.top());
    path.quadTo(box.topRight(), QPointF(box.right(), box.top() + rightRadius));
    path.lineTo(box.right(), box.bottom() - rightRadius);
    path.quadTo(box.bottomRight(), QPointF(box.right() - rightRadius, box.bottom()));
    path.lineTo(box.left() + leftRadius, box.bottom());
    path.quadTo(box.bottomLeft(), QPointF(box.left(), box.bottom() - leftRadius));
    path.lineTo(box.left(), box.top() + leftRadius);
    path.quadTo(box.topLeft(), QPointF(box.left() + leftRadius, box.top()));
    return path;
}

} // namespace

NoteInfoBackButton::NoteInfoBackButton(QWidget *parent) : QAbstractButton(parent)
{
    setFixedSize(sizeHint());
    // Makes Qt repaint on enter and leave, which paintEvent relies on, since it asks underMouse
    // only while painting.
    setAttribute(Qt::WA_Hover);
    setAccessibleName(tr("Back"));
    setToolTip(tr("Back"));
}

void NoteInfoBackButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const bool dark = PopoverSurfaces::isDark(palette());
    const bool hovered = underMouse();
    if (hovered) {
        QColor fill = dark ? Qt::white : Qt::black;
        fill.setAlphaF(0.1f);
        painter.fillPath(unevenRoundedRect(QRectF(rect())), fill);
    }
    const QPointF centre = QRectF(rect()).center();
    SymbolRegistry::draw(painter, QStringLiteral("chevron.left"),
                         QRectF(centre - QPointF(chevronSide / 2, chevronSide / 2),
                                QSizeF(chevronSide, chevronSide)),
                         hovered ? PopoverSurfaces::strongInk(dark) : PopoverSurfaces::mutedInk(dark));
}
