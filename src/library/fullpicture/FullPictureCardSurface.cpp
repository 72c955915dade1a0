/*
 * Paints a card's paper and the marks directly on it. lookOf turns a note into colours, opacity
 * and scale once, and paint combines that look with a ready geometry, working from the shadow
 * upwards so that each layer lies over the one before. The look and the geometry must be made for
 * the same scale, since lengths here are multiplied by the look's own. shadowReach and paperAt
 * answer questions about the same shadow and gradient without painting.
 */
#include "library/fullpicture/FullPictureCardSurface.h"

#include "library/fullpicture/FullPictureCardGeometry.h"
#include "model/appearance/ColorMath.h"
#include "model/previews/FullPictureCardRules.h"
#include "model/previews/NotePreview.h"
#include "platform/desktop/fonts/Fonts.h"
#include "widgets/glyphs/SymbolRegistry.h"
#include "widgets/painting/RoundedRectShadow.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QFontMetricsF>
#include <QtGui/QLinearGradient>
#include <QtGui/QPainter>
#include <algorithm>
#include <cmath>

namespace FullPictureCardSurface {

namespace {

constexpr double paperCornerRadius = 18;
constexpr double paperShadowBlur = 14, paperShadowOffsetY = 6, paperShadowOpacity = 0.22;
constexpr double paperBorderWidth = 1.35, paperBorderAlpha = 0.52;
constexpr double paperHighlightInset = 1.1, paperHighlightWidth = 0.95, paperHighlightAlpha = 0.14;
constexpr double paperDividerAlpha = 0.18;
constexpr double paperDateAlpha = 0.55;
constexpr double paperLockSide = 44, paperLockAlpha = 0.55, paperLockSpacing = 6;
constexpr double paperLockedTextPoints = 12, paperLockedTextAlpha = 0.5;

// Used for both painting and shadowReach, so the room reported always fits the shadow drawn.
RoundedRectShadow::Shape paperShadowShape(double scale)
{
    return {paperShadowBlur * scale, paperCornerRadius * scale,
            QPointF(0, paperShadowOffsetY * scale)};
}

QColor paperFaded(QColor color, double alpha)
{
    // Multiplies the alpha the colour already has instead of replacing it: 0.5 faded by 0.52 gives
    // 0.26.
    color.setAlphaF(float(std::clamp(color.alphaF() * alpha, 0.0, 1.0)));
    return color;
}

// The rounded paper inset by `inset`, its outline `width` wide drawn inside that edge.
void strokePaperInside(QPainter &painter, const QRectF &paper, double radius, double inset,
                       double width, const QColor &color)
{
    if (color.alpha() == 0)
        return;
    // A pen straddles its path, so the path goes half a width further in, and the radius shrinks
    // equally to keep the corners concentric. At scale 1 the border's path is 0.675 in with radius
    // 17.325, the highlight's 1.575 in with radius 16.425.
    const double edge = inset + width / 2;
    const double corner = std::max(0.0, radius - edge);
    QPen pen(color, width, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    pen.setMiterLimit(10);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(paper.adjusted(edge, edge, -edge, -edge), corner, corner);
}

void paintPaperLock(QPainter &painter, const QRectF &area, const Look &look)
{
    const double s = look.scale;
    const QFont font = Fonts::system(paperLockedTextPoints * s, QFont::Medium);
    const QFontMetricsF metrics(font);
    const double side = paperLockSide * s;
    // Lock, gap and one line of text are centred as one block, so the lock itself sits above the
    // area's centre.
    const double height = side + paperLockSpacing * s + metrics.height();
    const double top = area.center().y() - height / 2;
    SymbolRegistry::draw(painter, u"lock.fill",
                         QRectF(area.center().x() - side / 2, top, side, side),
                         paperFaded(look.text, paperLockAlpha));
    painter.setFont(font);
    painter.setPen(paperFaded(look.text, paperLockedTextAlpha));
    painter.drawText(
        QRectF(area.left(), top + side + paperLockSpacing * s, area.width(), metrics.height()),
        Qt::AlignHCenter | Qt::AlignTop | Qt::TextSingleLine, lockedText());
}

} // namespace

Look lookOf(const NotePreview &note, double scale)
{
    Look look;
    look.top = ColorMath::colorFromHex(note.topHex).toQColor();
    look.bottom = ColorMath::colorFromHex(note.bottomHex).toQColor();
    look.text = FullPictureCardRules::textColor(note).toQColor();
    look.border = FullPictureCardRules::borderColor(note).toQColor();
    // Clamping would let NaN through, so a value that is not finite counts as fully opaque.
    look.surfaceOpacity =
        std::isfinite(note.surfaceOpacity) ? std::clamp(note.surfaceOpacity, 0.0, 1.0) : 1.0;
    look.scale = scale;
    return look;
}

double shadowReach(double scale)
{
    return RoundedRectShadow::reach(paperShadowShape(scale));
}

// Repeats by hand the vertical gradient that paint fills with. The result is opaque, whatever
// alpha the two colours have.
QColor paperAt(const Look &look, const QRectF &paper, double y)
{
    // On paper from 10 to 210, y = 60 gives 0.25, a quarter of the way to the bottom colour.
    // Heights outside the paper take the nearer end's colour, and paper without height takes the
    // top one.
    const double t =
        paper.height() > 0 ? std::clamp((y - paper.top()) / paper.height(), 0.0, 1.0) : 0.0;
    const auto mix = [t](double a, double b) {
        return a + (b - a) * t;
    };
    return QColor::fromRgbF(float(mix(look.top.redF(), look.bottom.redF())),
                            float(mix(look.top.greenF(), look.bottom.greenF())),
                            float(mix(look.top.blueF(), look.bottom.blueF())));
}

// Changes the painter's hint, pen, brush and font without restoring them, so a caller that draws
// on afterwards must set its own.
void paint(QPainter &painter, const FullPictureCardGeometry &geometry, const Look &look,
           const Footer &footer, bool locked)
{
    const double s = look.scale;
    const QRectF &paper = geometry.paper;
    const double radius = paperCornerRadius * s;
    painter.setRenderHint(QPainter::Antialiasing);
    // Comes first so that the paper is laid over it.
    RoundedRectShadow::paint(painter, paper, paperShadowShape(s), Qt::black, paperShadowOpacity);

    QLinearGradient gradient(paper.topLeft(), paper.bottomLeft());
    gradient.setColorAt(0, look.top);
    gradient.setColorAt(1, look.bottom);
    painter.setPen(Qt::NoPen);
    painter.setBrush(gradient);
    painter.drawRoundedRect(paper, radius, radius);
    // The note's opacity weakens only the border and the highlight; the gradient above is filled
    // without it. At opacity 0.5 the border is drawn at 0.5 * 0.52 = 0.26 of its own alpha.
    strokePaperInside(painter, paper, radius, 0, paperBorderWidth * s,
                      paperFaded(look.border, look.surfaceOpacity * paperBorderAlpha));
    strokePaperInside(painter, paper, radius, paperHighlightInset * s, paperHighlightWidth * s,
                      paperFaded(Qt::white, look.surfaceOpacity * paperHighlightAlpha));

    if (geometry.divider)
        painter.fillRect(*geometry.divider, paperFaded(look.text, paperDividerAlpha));
    // The geometry has no special case for a locked note: the lock is centred in the ordinary body
    // area.
    if (locked)
        paintPaperLock(painter, geometry.body, look);
    if (footer.opacity > 0) {
        painter.setFont(footer.font);
        // The fade multiplies the date's own strength: halfway through, 0.55 * 0.5 = 0.275.
        painter.setPen(paperFaded(look.text, paperDateAlpha * footer.opacity));
        painter.drawText(geometry.footer, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                         footer.date);
    }
}

QString lockedText()
{
    // Looked up on each call, so a change of translator shows at the next paint.
    return QCoreApplication::translate("FullPictureCard", "Locked");
}

} // namespace FullPictureCardSurface
