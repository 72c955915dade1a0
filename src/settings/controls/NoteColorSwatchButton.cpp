/*
 * Draws round colour buttons as concentric circles around the centre of a fixed square frame. The
 * base class keeps the selection and tint and limits clicks to the circle; the two subclasses
 * paint either a colour or a symbol and read that shared state while painting. Setters store a
 * value and request a repaint, and nothing here selects a button in answer to a click.
 */
#include "settings/controls/NoteColorSwatchButton.h"

#include "model/values/AssignIfChanged.h"
#include "settings/cards/PrefsAppearance.h"
#include "settings/cards/PrefsPalette.h"
#include "widgets/color/SwatchPaint.h"
#include "widgets/glyphs/SymbolRegistry.h"
#include "widgets/painting/ColorMixing.h"

#include <QtGui/QPainter>

namespace {

constexpr int swatchFrameSide = 32;
constexpr double swatchDiscSide = 26;
constexpr double swatchInnerRingSide = 22;
// With the 1.6 pen the ring reaches a radius of 15.8, just inside the frame's 16, and its inner
// edge at 14.2 leaves a gap around the disc, whose radius is 13. Enlarging the ring or its pen
// would clip it at the frame.
constexpr double swatchOuterRingSide = 30;
constexpr double swatchOuterRingWidth = 1.6;

QRectF swatchCentred(double side)
{
    const double offset = (swatchFrameSide - side) / 2;
    return QRectF(offset, offset, side, side);
}

// Compares squared distances, so no root is needed. The point (16, 0) gives 256 against a limit of
// 256 and counts as inside; the corner (2, 2) gives 392 and does not.
bool swatchInsideCircle(const QPoint &pos)
{
    const QPointF centre(swatchFrameSide / 2.0, swatchFrameSide / 2.0);
    const QPointF d = QPointF(pos) - centre;
    return d.x() * d.x() + d.y() * d.y() <= (swatchFrameSide / 2.0) * (swatchFrameSide / 2.0);
}

} // namespace

RoundSwatchButton::RoundSwatchButton(const QString &label, QWidget *parent)
    : QAbstractButton(parent)
{
    setAccessibleName(label);
    setToolTip(label);
    setFixedSize(swatchFrameSide, swatchFrameSide);
    setCursor(Qt::PointingHandCursor);
}

void RoundSwatchButton::setSelected(bool selected)
{
    m_selected = selected;
    // Must come before setChecked, which has no effect on a button that is not checkable. The
    // checked state mirrors the selection for Qt and accessibility, while painting reads
    // m_selected, so the toggle Qt makes on a click does not move the rings.
    setCheckable(true);
    setChecked(selected);
    update();
}

void RoundSwatchButton::setTint(const QColor &tint)
{
    m_tint = tint;
    update();
}

QSize RoundSwatchButton::sizeHint() const
{
    return QSize(swatchFrameSide, swatchFrameSide);
}

// Qt asks this to decide whether a press or release counts, so the corners of the square do not
// click.
bool RoundSwatchButton::hitButton(const QPoint &pos) const
{
    return swatchInsideCircle(pos);
}

NoteColorSwatchButton::NoteColorSwatchButton(QString fillHex, const QString &label, QWidget *parent)
    : RoundSwatchButton(label, parent), m_fillHex(std::move(fillHex))
{}

void NoteColorSwatchButton::setFillHex(const QString &hex)
{
    if (assignIfChanged(m_fillHex, hex))
        update();
}

void NoteColorSwatchButton::setRainbowHexes(QStringList hexes)
{
    m_rainbow = std::move(hexes);
    update();
}

void NoteColorSwatchButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor primary = palette().text().color();
    painter.setPen(Qt::NoPen);
    painter.setBrush(SwatchPaint::color(m_fillHex));
    painter.drawEllipse(swatchCentred(swatchDiscSide));
    // The fill brush is cleared here because the circles that follow are outlines; left set, it
    // would fill them as well.
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(ColorMixing::withAlpha(primary, 0.15), 0.5));
    painter.drawEllipse(swatchCentred(swatchDiscSide));
    if (!isSelected())
        return;
    painter.setPen(QPen(PrefsPalette::swatchInnerRing.resolved(PrefsAppearance::isDark(*this)), 1));
    painter.drawEllipse(swatchCentred(swatchInnerRingSide));
    // An empty list means the plain tint ring, so passing an empty list to setRainbowHexes turns
    // the wheel off again.
    if (m_rainbow.isEmpty()) {
        painter.setPen(QPen(tint(), swatchOuterRingWidth));
    } else {
        // The wheel closes on its first colour, without a seam.
        painter.setPen(QPen(QBrush(SwatchPaint::closedGradient(
                                QPointF(swatchFrameSide / 2.0, swatchFrameSide / 2.0), m_rainbow)),
                            swatchOuterRingWidth));
    }
    painter.drawEllipse(swatchCentred(swatchOuterRingSide));
}

NoteColorGlyphSwatchButton::NoteColorGlyphSwatchButton(QString symbol, const QString &label,
                                                       QWidget *parent)
    : RoundSwatchButton(label, parent), m_symbol(std::move(symbol))
{}

void NoteColorGlyphSwatchButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor primary = palette().text().color();
    painter.setPen(QPen(ColorMixing::withAlpha(primary, 0.28), 0.5));
    painter.setBrush(ColorMixing::withAlpha(primary, 0.12));
    painter.drawEllipse(swatchCentred(swatchDiscSide));
    // The symbol gets a 12-point box, offset 10 from each edge of the frame, and takes the tint as
    // its selection mark along with the outer ring.
    SymbolRegistry::draw(painter, m_symbol, swatchCentred(12),
                         isSelected() ? tint() : palette().placeholderText().color());
    if (isSelected()) {
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(tint(), swatchOuterRingWidth));
        painter.drawEllipse(swatchCentred(swatchOuterRingSide));
    }
}
