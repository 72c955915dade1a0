/*
 * Paints a button from a named SVG glyph, recoloured in one tint, over a capsule that appears on
 * hover or press. The setters and the enter and leave events store state and ask for a repaint,
 * and paintEvent derives the whole picture from that state. Clicks are left to QAbstractButton.
 */
#include "objects/media/video/FloatingAudioIconButton.h"

#include "model/values/AssignIfChanged.h"
#include "widgets/glyphs/SvgDrawing.h"
#include "widgets/painting/RoundedFillStamp.h"

#include <QtCore/QtMath>
#include <QtGui/QPainter>

namespace {

// The glyph fills this share of the button.
constexpr double audioGlyphShare = 0.55;

} // namespace

FloatingAudioIconButton::FloatingAudioIconButton(QWidget *parent) : QAbstractButton(parent)
{
    // A click leaves the keyboard focus where it was, for instance in the note's text.
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::ArrowCursor);
}

void FloatingAudioIconButton::setGlyph(const QString &name)
{
    if (assignIfChanged(m_glyph, name))
        update();
}

void FloatingAudioIconButton::setTint(const QColor &tint)
{
    if (assignIfChanged(m_tint, tint))
        update();
}

void FloatingAudioIconButton::setBackgrounds(const QColor &hover, const QColor &pressed)
{
    m_hoverBackground = hover;
    m_pressedBackground = pressed;
    update();
}

void FloatingAudioIconButton::enterEvent(QEnterEvent *event)
{
    m_hovering = true;
    update();
    QAbstractButton::enterEvent(event);
}

void FloatingAudioIconButton::leaveEvent(QEvent *event)
{
    m_hovering = false;
    update();
    QAbstractButton::leaveEvent(event);
}

void FloatingAudioIconButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF bounds = QRectF(rect()).adjusted(1, 1, -1, -1);
    // Pressed wins over hovering, since both hold while the mouse button is down over the widget.
    if (isDown() || m_hovering) {
        RoundedFillStamp::fillSmooth(painter, bounds, bounds.height() / 2,
                                     isDown() ? m_pressedBackground : m_hoverBackground);
    }
    if (m_glyph.isEmpty())
        return;
    // The glyph is drawn black into its own layer, then takes the tint where it has ink.
    const double side = std::min(width(), height()) * audioGlyphShare;
    const qreal scale = devicePixelRatioF();
    // Sized in device pixels so the glyph stays sharp: a 28-pixel button gives a side of 15.4,
    // which at scale 2 is 30.8 and rounds up to 31. The device pixel ratio set below lets the
    // drawing go on in logical units.
    QImage layer(QSize(qCeil(side * scale), qCeil(side * scale)),
                 QImage::Format_ARGB32_Premultiplied);
    layer.setDevicePixelRatio(scale);
    layer.fill(Qt::transparent);
    {
        // The inner scope ends this painter before the layer is drawn on the button.
        QPainter glyphPainter(&layer);
        SvgDrawing::fromFile(QStringLiteral(":/media/%1.svg").arg(m_glyph))
            .render(&glyphPainter, QRectF(0, 0, side, side));
        // SourceIn keeps the glyph's alpha and replaces its colour; on the button itself it would
        // recolour the capsule too.
        glyphPainter.setCompositionMode(QPainter::CompositionMode_SourceIn);
        glyphPainter.fillRect(QRectF(0, 0, side, side), m_tint);
    }
    painter.drawImage(QPointF((width() - side) / 2, (height() - side) / 2), layer);
}
