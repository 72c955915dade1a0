/*
 * Paints the chip and decides when a paint can be a plain image copy. paintEvent gathers the
 * inputs of the still chip into a DrawnLook, redraws the kept image when that differs from the
 * last one, and blits it; with the ring showing, or off the pixel grid, drawChip paints straight
 * to the widget. drawChip layers shadow, disc, tint, two rims and glyph, in that order. Both paths
 * share drawChip, so a new input to it must also join DrawnLook, or the image goes stale.
 */
#include "model/appearance/ColorMath.h"
#include "model/values/Rgb.h"
#include "widgets/glyphs/ChipGlyphs.h"
#include "widgets/chips/StackPeekActionChipView.h"

#include <QtGui/QPainter>
#include <QtGui/QRadialGradient>
#include <QtGui/QTransform>
#include <cmath>

namespace {

QColor chipColor(const Rgb &rgb, double alpha)
{
    return rgb.withAlpha(std::clamp(alpha, 0.0, 1.0)).toQColor();
}

// The design's shadows fall downward; Qt's y grows downward, so the offset is positive here.
void drawChipShadow(QPainter &painter, const QRectF &disc, double offset, double blur,
                    double alpha)
{
    const QPointF centre = disc.center() + QPointF(0, offset);
    const double radius = disc.width() / 2;
    QRadialGradient gradient(centre, radius + blur / 2);
    // The gradient stays at full alpha up to the inner stop, then fades to nothing at the edge.
    // For a 30 wide disc and blur 8 the edge lies at 15 + 4 = 19 and the stop at 11 / 19, about
    // 0.58; a blur wider than the disc holds the stop at 0.
    const double inner = std::max(0.0, (radius - blur / 2) / (radius + blur / 2));
    gradient.setColorAt(0, QColor::fromRgbF(0, 0, 0, alpha));
    gradient.setColorAt(inner, QColor::fromRgbF(0, 0, 0, alpha));
    gradient.setColorAt(1, QColor::fromRgbF(0, 0, 0, 0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(gradient);
    painter.drawEllipse(centre, radius + blur / 2, radius + blur / 2);
}

bool isWhole(double value)
{
    return value == std::round(value);
}

} // namespace

QColor StackPeekActionChipView::colorFromHex(const QString &hex)
{
    QString digits = hex;
    digits.remove(u'#');
    return Rgb::fromHex(digits).value_or(Rgb{0.5, 0.5, 0.5}).toQColor();
}

bool StackPeekActionChipView::isLightNote(const QString &textHex,
                                          std::optional<bool> forcedDarkNote)
{
    if (forcedDarkNote)
        return !*forcedDarkNote;
    const QColor text = colorFromHex(textHex);
    // The text colour stands in for the paper: black text weighs 0 and means a light note, white
    // text weighs 1 and means a dark one.
    return 0.299 * text.redF() + 0.587 * text.greenF() + 0.114 * text.blueF() < 0.5;
}

StackPeekActionChipView::DrawnLook StackPeekActionChipView::drawnLook(double deviceScale) const
{
    // The values follow the member order of DrawnLook, as aggregate initialisation needs.
    // stackDragBegan is a public field without a setter, so its presence is read afresh here.
    return {m_kind, m_direction, m_textHex, m_noteHex, m_outlineHex, m_noteOpacity,
            m_accentStyle, m_forcedDarkNote, m_stackIsCompressed, m_usesPeekAction,
            m_isActionEnabled, m_prominentShadow, m_drawsShadow, bool(stackDragBegan),
            m_isHovered, m_isPressed, m_chipDiameter, size(), deviceScale};
}

// The rail repaints its chips on every frame of its slides; an unchanged chip is one blit of
// the image drawn for its look. The pulse ring changes every frame, so while it shows the chip
// is drawn live over it.
void StackPeekActionChipView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QTransform &device = painter.deviceTransform();
    // At a scale of 1.25 a 44 wide chip covers 55 device pixels and can be blitted; at 1.5 a 43
    // wide one would need 64.5 and is drawn live.
    const double scale = device.m11();
    // Placed anywhere but on whole device pixels, the image would be resampled.
    const bool blitsExactly = device.type() <= QTransform::TxScale && device.m22() == scale
        && isWhole(device.dx()) && isWhole(device.dy()) && isWhole(width() * scale)
        && isWhole(height() * scale);
    if (pulseRingShows() || !blitsExactly) {
        painter.setRenderHint(QPainter::Antialiasing);
        drawPulseRing(painter);
        drawChip(painter);
        return;
    }
    DrawnLook look = drawnLook(scale);
    if (m_lookImageLook != look) {
        m_lookImage = QImage(int(width() * scale), int(height() * scale),
                             QImage::Format_ARGB32_Premultiplied);
        // With the ratio set before the painter opens, drawChip works in the same logical
        // coordinates as on the widget.
        m_lookImage.setDevicePixelRatio(scale);
        // A new QImage holds uninitialised pixels, and the chip leaves the corners uncovered.
        m_lookImage.fill(Qt::transparent);
        QPainter imagePainter(&m_lookImage);
        imagePainter.setRenderHint(QPainter::Antialiasing);
        drawChip(imagePainter);
        m_lookImageLook = std::move(look);
    }
    painter.drawImage(QPointF(0, 0), m_lookImage);
}

// The tour's ring lies under the chip and is not dimmed with it.
void StackPeekActionChipView::drawPulseRing(QPainter &painter) const
{
    if (!pulseRingShows())
        return;
    const Rgb outline =
        Rgb::fromQColor(colorFromHex(m_outlineHex.isEmpty() ? m_textHex : m_outlineHex));
    // A 30 wide chip at scale 1.08 gets a ring of 38 * 1.08 = 41.04; with half the pen outside, it
    // reaches about 21.5 from the centre and still fits a 44 wide widget.
    const double ring = (m_chipDiameter + 8) * m_pulseScale;
    painter.setPen(QPen(chipColor(outline, 0.96 * m_pulseOpacity), pulseLineWidth));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(QRectF(rect()).center(), ring / 2, ring / 2);
}

void StackPeekActionChipView::drawChip(QPainter &painter) const
{
    const bool light = isLightNote(m_textHex, m_forcedDarkNote);
    const bool stackStyle = drawsStackStyle();
    const Rgb text = Rgb::fromQColor(colorFromHex(m_textHex));
    const Rgb outline =
        Rgb::fromQColor(colorFromHex(m_outlineHex.isEmpty() ? m_textHex : m_outlineHex));
    const double diameter = discDiameter();
    const QRectF disc(QRectF(rect()).center() - QPointF(diameter / 2, diameter / 2),
                      QSizeF(diameter, diameter));

    painter.setOpacity((m_isPressed ? 0.85 : 1.0) * (m_isActionEnabled ? 1.0 : disabledAlpha));

    if (m_drawsShadow) {
        if (m_prominentShadow)
            drawChipShadow(painter, disc, 3, light ? 10 : 13, light ? 0.18 : 0.40);
        else
            drawChipShadow(painter, disc, 2, light ? 6 : 8, light ? 0.22 : 0.45);
    }

    const Rgb base = stackStyle ? (light ? Rgb{0.96, 0.96, 0.96} : Rgb{0.08, 0.08, 0.08})
                                : (light ? Rgb{1, 1, 1} : Rgb{0, 0, 0});
    Rgb discColor = base;
    // An accent disc colour wins over the note tint; with neither, the plain base stays.
    if (m_accentStyle)
        discColor = Rgb::fromQColor(colorFromHex(m_accentStyle->discHex));
    else if (!m_noteHex.isEmpty())
        discColor = ColorMath::blend(Rgb::fromQColor(colorFromHex(m_noteHex)), base, 0.18);
    double discAlpha = 0.9;
    if (stackStyle) {
        const double stackAlpha = m_isHovered ? (light ? 0.94 : 0.91) : (light ? 0.89 : 0.84);
        discAlpha = stackDragBegan ? std::min(1.0, stackAlpha + 0.05) : stackAlpha;
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(chipColor(discColor, discAlpha));
    painter.drawEllipse(disc);

    // The tint darkens light chips and brightens dark ones, with black at 0.55 of the strength: a
    // hovered note chip gets 0.088 black or 0.16 white.
    const double tintAlpha = stackStyle ? (m_isHovered ? 0.13 : 0.05) : (m_isHovered ? 0.16 : 0.08);
    painter.setBrush(light ? chipColor(Rgb{0, 0, 0}, 0.55 * tintAlpha)
                           : chipColor(Rgb{1, 1, 1}, tintAlpha));
    painter.drawEllipse(disc);

    painter.setBrush(Qt::NoBrush);
    if (m_accentStyle) {
        const Rgb rim = Rgb::fromQColor(colorFromHex(m_accentStyle->rimHex));
        painter.setPen(QPen(chipColor(rim, m_isHovered ? 0.85 : 0.62), 1));
        painter.drawEllipse(disc.adjusted(0.4, 0.4, -0.4, -0.4));
        painter.setPen(QPen(chipColor(rim, 0.14), stackStyle ? 0.55 : 0.6));
    } else {
        const Rgb contrast = light ? Rgb{0, 0, 0} : Rgb{1, 1, 1};
        double rimAlpha = light ? 0.22 : 0.46;
        if (stackStyle)
            rimAlpha = m_isHovered ? (light ? 0.27 : 0.40) : (light ? 0.18 : 0.31);
        painter.setPen(QPen(chipColor(ColorMath::blend(contrast, outline, 0.6), rimAlpha),
                            stackStyle ? 1.35 : 1.4));
        painter.drawEllipse(disc.adjusted(0.4, 0.4, -0.4, -0.4));
        const double ringAlpha = light ? (stackStyle ? 0.34 : 0.5) : (stackStyle ? 0.22 : 0.3);
        painter.setPen(QPen(chipColor(light ? Rgb{1, 1, 1} : Rgb{0, 0, 0}, ringAlpha),
                            stackStyle ? 0.55 : 0.6));
    }
    // Draws the inner ring with the pen that either branch set last; at 1.1 inset it lies inside
    // the rim drawn at 0.4.
    painter.drawEllipse(disc.adjusted(1.1, 1.1, -1.1, -1.1));

    QColor glyph;
    // The close glyph ignores the note's text colour. A note chip's glyph follows the note's
    // opacity, but not below 0.85, so a note at 0.3 still gets 0.85.
    if (m_kind == Kind::CloseStack)
        glyph = chipColor(Rgb::fromBytes(255, 59, 48), m_isHovered ? 0.98 : 0.86);
    else if (stackStyle)
        glyph = chipColor(text, m_isHovered ? 1.0 : 0.9);
    else
        glyph = chipColor(text, std::max(m_noteOpacity, 0.85));
    ChipGlyphs::draw(painter, symbolName(), disc.center(), symbolPointSize(), glyph);
}
