/*
 * Paints a floating image from back to front: the picture, its outline, caption, selection ring
 * and badges, then the grips used to edit it. paintObject moves the painter to the frame, turns it
 * about the body's centre, and draws in the body's own coordinates until it restores the painter;
 * the handles or crop buttons follow in unturned coordinates. Outside the crop editor, still
 * pictures and GIF frames share one route, drawPicture and then shownPicture, which keeps a single
 * scaled, rounded copy in m_shownPicture. The crop editor draws the whole uncropped image instead
 * and lays the dimming and crop handles over it.
 */
#include "objects/media/images/FloatingImageView.h"

#include "editor/textview/reach/TextViewColours.h"
#include "editor/textview/reach/TextViewTitle.h"
#include "editor/title/TitleStripForObjects.h"
#include "objects/footnotes/FloatingFootnoteBadgeView.h"
#include "objects/hosting/FloatingObjectDrawing.h"
#include "objects/media/images/FloatingImageViewDelegate.h"
#include "objects/media/images/GIFAnimator.h"
#include "platform/desktop/fonts/Fonts.h"

#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtGui/QTextLayout>
#include <cmath>
#include <numbers>

namespace {

constexpr double imageCornerRadius = 10;
constexpr double imageOutlineWidth = 1.5;
constexpr double ringOutset = 2;
// The picture's corner radius plus the outset, 10 + 2, so the ring runs parallel to the rounded
// corners. Change the three together.
constexpr double ringRadius = 12;
constexpr double imageStrokeAlpha = 0.85;
constexpr double cropBackdropAlpha = 0.9;
constexpr double cropDimAlpha = 0.5;
constexpr double thirdsAlpha = 0.35;
constexpr double placeholderFillAlpha = 0.06;
constexpr double placeholderStrokeAlpha = 0.4;
constexpr double placeholderGlyphMinimumSide = 28;
// Counted in device pixels, not logical units. shownPicture adds it round the image and
// drawPicture widens the target by it, so both must use this value.
constexpr int shownPictureBorder = 1;

// Multiplies the alpha the colour already has rather than replacing it: a colour at 0.5 asked for
// 0.4 ends at 0.2.
QColor imageColorWithAlpha(QColor color, double alpha)
{
    color.setAlphaF(float(color.alphaF() * alpha));
    return color;
}

QRectF imageQtRect(const Rect &rect)
{
    return rect.toQRectF();
}

QPainterPath imageRoundedPath(const QRectF &rect, double radius)
{
    QPainterPath path;
    path.addRoundedRect(rect, radius, radius);
    return path;
}

// A picture frame with a hill and a sun: what an image without its picture shows.
void drawPhotoGlyph(QPainter &painter, const QPointF &centre, double size, const QColor &color)
{
    const QRectF frame(centre.x() - size / 2, centre.y() - size * 0.4, size, size * 0.8);
    const double line = std::max(1.0, size / 14);
    painter.save();
    painter.setPen(QPen(color, line, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(frame, size * 0.12, size * 0.12);
    QPainterPath hill;
    hill.moveTo(frame.left() + line, frame.bottom() - line);
    hill.lineTo(frame.left() + frame.width() * 0.38, frame.top() + frame.height() * 0.5);
    hill.lineTo(frame.left() + frame.width() * 0.58, frame.top() + frame.height() * 0.7);
    hill.lineTo(frame.left() + frame.width() * 0.72, frame.top() + frame.height() * 0.58);
    hill.lineTo(frame.right() - line, frame.bottom() - line);
    painter.drawPath(hill);
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    painter.drawEllipse(
        QPointF(frame.left() + frame.width() * 0.72, frame.top() + frame.height() * 0.3),
        size * 0.08, size * 0.08);
    painter.restore();
}

// Leaves its pen and brush on the painter. Both are set before each shape, so the second button
// takes nothing over from the first.
void drawCropButton(QPainter &painter, const Rect &rect, const QColor &fill, bool apply)
{
    const QRectF r = imageQtRect(rect);
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawEllipse(r);
    QPen mark(Qt::white, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    painter.setPen(mark);
    painter.setBrush(Qt::NoBrush);
    const QPointF c = r.center();
    constexpr double arm = 4.5;
    if (apply) {
        QPainterPath check;
        // With y growing downwards the tick runs, relative to the centre, from (-4.5, 0) down to
        // (-1.2, 3.5) and up to (4.5, -4).
        check.moveTo(c.x() - arm, c.y());
        check.lineTo(c.x() - 1.2, c.y() + arm - 1);
        check.lineTo(c.x() + arm, c.y() - arm + 0.5);
        painter.drawPath(check);
    } else {
        painter.drawLine(QPointF(c.x() - arm, c.y() - arm), QPointF(c.x() + arm, c.y() + arm));
        painter.drawLine(QPointF(c.x() - arm, c.y() + arm), QPointF(c.x() + arm, c.y() - arm));
    }
}

} // namespace

void FloatingImageView::paintObject(QPainter &painter)
{
    // A view made without its bytes reads and decodes them as it is first drawn, at the size
    // it is shown: making views while the note scrolls costs no decode.
    takeAwaitedBytes();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // From here on the origin is the frame's top left, which the layout's rectangles are measured
    // from. This shift outlasts the save and restore below, so the handles and crop buttons use it
    // too.
    painter.translate(frameInWidget().topLeft());
    const Layout l = layout();
    const Point centre = l.bodyCenter();
    const Size body = l.bodySize();
    // Read before anything changes it: setOpacity replaces the painter's opacity, so each later
    // call has to multiply this value back in.
    const double objectAlpha = painter.opacity();
    const double textOpacity = noteTextOpacity();
    const QColor accent = accentColor();
    const QColor selection = selectionColor();
    const Rect imageRect = l.imageRect();

    painter.save();
    // Puts the origin at the body's top left after turning about its centre. QPainter turns in
    // degrees while m_rotation is in radians, hence the conversion.
    painter.translate(centre.x, centre.y);
    painter.rotate(m_rotation * 180 / std::numbers::pi);
    painter.translate(-body.width / 2, -body.height / 2);
    painter.setOpacity(objectAlpha * textOpacity);

    // Mirrors only what draw paints, about the image's middle: with the middle at 50, a point at x
    // = 10 lands at 90. The restore keeps the outline, caption and badges from being mirrored as
    // well.
    const auto flipped = [&](auto draw) {
        if (!m_flippedHorizontally && !m_flippedVertically) {
            draw();
            return;
        }
        painter.save();
        painter.translate(imageRect.midX(), imageRect.midY());
        painter.scale(m_flippedHorizontally ? -1 : 1, m_flippedVertically ? -1 : 1);
        painter.translate(-imageRect.midX(), -imageRect.midY());
        draw();
        painter.restore();
    };
    // The crop editor shows the full still picture, even for a GIF, over a dark backdrop the size
    // of the shown image. m_crop is not applied here; drawCropOverlay marks the chosen part later.
    if (m_cropping) {
        painter.fillPath(imageRoundedPath(imageQtRect(imageRect), imageCornerRadius),
                         imageColorWithAlpha(Qt::black, cropBackdropAlpha));
        if (!m_image.isNull())
            flipped([&] { painter.drawImage(imageQtRect(fullImageRect()), m_image); });
    } else {
        // Until the player has a frame to give, the still picture stands in for it.
        const QImage &frame = isGIFShown() && !m_gif->frame().isNull() ? m_gif->frame() : m_image;
        flipped([&] { drawPicture(painter, imageRect, frame, m_crop); });
    }

    if (m_outlined && !m_cropping) {
        painter.setPen(QPen(accent, imageOutlineWidth));
        painter.setBrush(Qt::NoBrush);
        // Half the pen's width, 0.75, so the stroke lies wholly inside the picture's edge. The
        // radius shrinks by the same amount, to 9.25, to stay parallel to the corner.
        const double inset = imageOutlineWidth / 2;
        painter.drawPath(imageRoundedPath(imageQtRect(imageRect.insetBy(inset, inset)),
                                          imageCornerRadius - inset));
    }
    if (!m_editingCaption && m_caption && !m_caption->isEmpty() && l.captionRect().width() > 0)
        drawCaptionText(painter, l.captionRect());
    if (isSelected()) {
        painter.setPen(QPen(imageColorWithAlpha(selection, imageStrokeAlpha), imageOutlineWidth));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(
            imageRoundedPath(imageQtRect(imageRect.insetBy(-ringOutset, -ringOutset)), ringRadius));
    }
    const MirvoTextView *text = textView();
    // Without a text view there is nothing to fade with, so the badges are drawn at the opacity
    // already set. Close to 1 the extra save and restore are skipped for the same result.
    const double badgeFade = text ? titleStripForObjects(*text).floatingBadgeDragAlpha() : 1.0;
    if (badgeFade < 0.999) {
        painter.save();
        painter.setOpacity(objectAlpha * badgeFade * textOpacity);
        drawBadges(painter, l);
        painter.restore();
    } else {
        drawBadges(painter, l);
    }
    if (m_cropping)
        drawCropOverlay(painter, l);
    // Ends both the turn and the text opacity. What follows is placed in view coordinates and
    // drawn at the object's own opacity.
    painter.restore();

    if (m_cropping)
        drawCropButtons(painter);
    else if (isSelected())
        drawHandles(painter, l);
}

void FloatingImageView::drawPicture(QPainter &painter, const Rect &target, const QImage &picture,
                                    const std::optional<Rect> &crop)
{
    if (picture.isNull()) {
        // A null picture with this flag set paints nothing and asks for no recheck; without the
        // flag it gets the placeholder, and its bytes are looked for again.
        if (m_staticReleased)
            return;
        drawPlaceholder(painter, target);
        scheduleSidecarBytesRecheck();
        return;
    }
    // Device pixels per logical unit. At 2, the one-pixel border is 0.5 units wide, so the target
    // grown by it covers as many pixels as the stored image has, apart from rounding.
    const double scale = painter.device()->devicePixelRatioF();
    // The picture carries a transparent pixel round it, which smooths its turned edges without
    // antialiasing the blit.
    const double border = shownPictureBorder / scale;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.drawImage(imageQtRect(target.insetBy(-border, -border)),
                      shownPicture(picture, crop, target.size, scale));
    painter.restore();
}

// Returns a reference into m_shownPicture, which the next call with another picture, crop or size
// overwrites, so use it before calling again. Only one copy is kept: a playing GIF replaces it
// with each new frame, while repaints of the same frame reuse it.
const QImage &FloatingImageView::shownPicture(const QImage &picture,
                                              const std::optional<Rect> &crop, Size size,
                                              double scale)
{
    // A width of 200.4 at scale 1.5 gives 300.6, rounded to 301. The minimum of 1 matters because
    // QImage::scaled returns a null image for an empty size.
    const QSize pixels(std::max(1, int(std::round(size.width * scale))),
                       std::max(1, int(std::round(size.height * scale))));
    ShownPicture &shown = m_shownPicture;
    // The flips and the rotation are left out of the key because the painter's transform applies
    // them; changing them needs no new copy.
    if (shown.sourceKey == picture.cacheKey() && shown.crop == crop && shown.pixels == pixels)
        return shown.image;
    // The crop scaled once to the pixels it covers, its corners rounded, so that a paint only
    // places it: a turned picture costs one transformed blit rather than a scale under a clip.
    const QRect part =
        ImageViewGeometry::cropSourceRect(crop, QSizeF(picture.size())).toAlignedRect();
    // Copying the part first means only the cropped pixels are scaled. The aspect ratio is ignored
    // so that the result fills the target exactly.
    const QImage scaled =
        picture.copy(part).scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    constexpr int border = shownPictureBorder;
    // A 300 by 200 picture gets an image of 302 by 202, and the outermost pixels stay transparent.
    QImage image(pixels + QSize(2 * border, 2 * border), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter rounded(&image);
    rounded.setRenderHint(QPainter::Antialiasing);
    // Filling a path with the picture as a texture gives antialiased corners.
    rounded.setBrush(QBrush(scaled));
    // A texture brush tiles from the origin by default. Moved by the border, its first pixel meets
    // the path's corner; otherwise the picture would sit one pixel off and wrap round at the far
    // edges.
    rounded.setBrushOrigin(border, border);
    rounded.setPen(Qt::NoPen);
    // This image is measured in device pixels, so the radius is scaled too: 10 becomes 20 at scale
    // 2.
    rounded.drawPath(imageRoundedPath(QRectF(QPointF(border, border), QSizeF(pixels)),
                                      imageCornerRadius * scale));
    // The painter must let go of the image before it is moved into the cache.
    rounded.end();
    shown = {std::move(image), picture.cacheKey(), crop, pixels};
    return shown.image;
}

void FloatingImageView::drawPlaceholder(QPainter &painter, const Rect &rect)
{
    const QColor accent = accentColor();
    QPen dashed(imageColorWithAlpha(accent, placeholderStrokeAlpha), 1);
    // Dash lengths count in pen widths; with a pen of 1 they are 4 on and 3 off.
    dashed.setDashPattern({4, 3});
    painter.setPen(dashed);
    painter.setBrush(imageColorWithAlpha(accent, placeholderFillAlpha));
    // Half the pen's width inwards, so the dashed stroke stays within the rectangle.
    painter.drawPath(imageRoundedPath(imageQtRect(rect.insetBy(0.5, 0.5)), imageCornerRadius));
    // The glyph is sized by the shorter side: 30 gives 9, raised to 12; 60 gives 18; 100 gives 30,
    // held at 28. Below 28 only the dashed box is drawn.
    const double shorter = std::min(rect.width(), rect.height());
    if (shorter < placeholderGlyphMinimumSide)
        return;
    drawPhotoGlyph(painter, QPointF(rect.midX(), rect.midY()),
                   std::clamp(0.3 * shorter, 12.0, 28.0),
                   imageColorWithAlpha(accent, placeholderStrokeAlpha));
}

void FloatingImageView::drawCaptionText(QPainter &painter, const Rect &rect)
{
    // Written as a negated comparison so that a NaN size is turned away as well.
    if (!(rect.width() > 0) || !(rect.height() > 0))
        return;
    const QFont font = Fonts::system(ImageViewGeometry::captionFontPoints);
    const QString text = *m_caption;
    // The layout is used only to find where lines break. Its ranges are kept and drawn one by one
    // below, so that the last visible line can be elided.
    struct Line
    {
        int start;
        int length;
        double height;
    };
    QList<Line> wrapped;
    QTextLayout layout(text, font);
    QTextOption option(Qt::AlignHCenter);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        // The width has to be set first: it decides how much text the line takes, and so the
        // start, length and height read next.
        line.setLineWidth(rect.width());
        wrapped.append({line.textStart(), line.textLength(), line.height()});
    }
    layout.endLayout();

    painter.save();
    painter.setPen(accentColor());
    painter.setFont(font);
    const QFontMetricsF metrics(font);
    double y = rect.minY();
    for (qsizetype i = 0; i < wrapped.size(); ++i) {
        const Line &line = wrapped.at(i);
        const bool nextFits = i + 1 < wrapped.size() &&
                              y + line.height + wrapped.at(i + 1).height <= rect.maxY() + 0.5;
        // The last line that fits takes the rest of the caption, cut short at its end.
        const QString shown = nextFits ? text.mid(line.start, line.length).trimmed()
                                       : metrics.elidedText(text.mid(line.start).simplified(),
                                                            Qt::ElideRight, rect.width());
        painter.drawText(QRectF(rect.minX(), y, rect.width(), line.height),
                         Qt::AlignHCenter | Qt::AlignTop, shown);
        if (!nextFits)
            break;
        y += line.height;
    }
    painter.restore();
}

void FloatingImageView::drawBadges(QPainter &painter, const Layout &l)
{
    if (m_cropping)
        return;
    // Turns the painter back about the badge's own middle: the badge travels with the turned body,
    // but its content stays level.
    const auto upright = [&](const Rect &badge, auto draw) {
        if (m_rotation == 0) {
            draw();
            return;
        }
        painter.save();
        painter.translate(badge.midX(), badge.midY());
        painter.rotate(-m_rotation * 180 / std::numbers::pi);
        painter.translate(-badge.midX(), -badge.midY());
        draw();
        painter.restore();
    };
    if (m_footnoteID) {
        const Rect badge = l.footnoteBadgeRect();
        const MirvoTextView *text = textView();
        const QColor tint = text ? noteTextColor(*text) : palette().color(QPalette::WindowText);
        upright(badge, [&] {
            FloatingFootnoteBadgeView::drawBadgeCircle(
                painter, tint, m_pressedBadge == PressedBadge::footnote, imageQtRect(badge));
        });
    }
    if (m_delegate && textView() && m_delegate->imageHasEnabledReminder(*this)) {
        // The reminder's place depends on whether a footnote badge is present too.
        const Rect badge = l.reminderBadgeRect(m_footnoteID.has_value());
        upright(badge, [&] {
            FloatingObjectDrawing::drawReminderBadge(painter, imageQtRect(badge),
                                                     m_pressedBadge == PressedBadge::reminder);
        });
    }
}

void FloatingImageView::drawHandles(QPainter &painter, const Layout &l)
{
    const QPen stroke(imageColorWithAlpha(selectionColor(), imageStrokeAlpha), imageOutlineWidth);
    painter.setPen(stroke);
    painter.setBrush(Qt::white);
    for (const Corner corner : allCorners)
        painter.drawEllipse(imageQtRect(l.resizeHandleRect(corner)));
    const Rect knob = l.rotationHandleRect();
    // The middle of the body's top edge, carried through the rotation into view coordinates, where
    // the stem to the knob begins.
    const Point top = l.bodyToView({l.width / 2, 0});
    painter.drawLine(QPointF(top.x, top.y), QPointF(knob.midX(), knob.midY()));
    // Drawn after the stem so that its white fill covers the stem's end.
    painter.drawEllipse(imageQtRect(knob));
}

void FloatingImageView::drawCropOverlay(QPainter &painter, const Layout &)
{
    const QRectF full = imageQtRect(fullImageRect());
    // Clipping to the full image keeps the dim bands below from reaching outside it.
    const QRectF crop = imageQtRect(displayedCropRect()).intersected(full);
    const QColor dim = imageColorWithAlpha(Qt::black, cropDimAlpha);
    // The top and bottom bands take the full width and the side bands only the crop's height, so
    // no corner is dimmed twice. For a 100 by 100 image cropped from 20 to 80 both ways, that is
    // two bands of 100 by 20 and two of 20 by 60.
    if (full.top() < crop.top())
        painter.fillRect(QRectF(full.left(), full.top(), full.width(), crop.top() - full.top()),
                         dim);
    if (full.bottom() > crop.bottom())
        painter.fillRect(
            QRectF(full.left(), crop.bottom(), full.width(), full.bottom() - crop.bottom()), dim);
    if (full.left() < crop.left())
        painter.fillRect(QRectF(full.left(), crop.top(), crop.left() - full.left(), crop.height()),
                         dim);
    if (full.right() > crop.right())
        painter.fillRect(
            QRectF(crop.right(), crop.top(), full.right() - crop.right(), crop.height()), dim);

    const QColor selection = selectionColor();
    painter.setPen(QPen(selection, imageOutlineWidth));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(crop);
    constexpr double thirdsMinimum = 8;
    if (crop.width() > thirdsMinimum && crop.height() > thirdsMinimum) {
        painter.setPen(QPen(imageColorWithAlpha(Qt::white, thirdsAlpha), 1));
        for (const double part : {1.0 / 3, 2.0 / 3}) {
            const double x = crop.left() + crop.width() * part;
            const double y = crop.top() + crop.height() * part;
            painter.drawLine(QPointF(x, crop.top()), QPointF(x, crop.bottom()));
            painter.drawLine(QPointF(crop.left(), y), QPointF(crop.right(), y));
        }
    }
    // The handles follow the unclipped crop rectangle, unlike the frame and thirds above.
    const Rect displayed = displayedCropRect();
    for (const CropHandle handle : ImageCropGeometry::handlesInHitOrder) {
        const QRectF r = imageQtRect(ImageCropGeometry::handleRect(handle, displayed));
        QPainterPath shape;
        if (ImageCropGeometry::isCorner(handle))
            shape.addEllipse(r);
        else
            shape.addRoundedRect(r, 3, 3);
        // The same shape one unit lower, drawn first, shows below the white fill as a thin shadow.
        painter.fillPath(shape.translated(0, 1), imageColorWithAlpha(Qt::black, 0.4));
        painter.fillPath(shape, Qt::white);
        painter.setPen(QPen(selection, imageOutlineWidth));
        // The brush is still NoBrush from the crop frame, so this adds the outline without filling
        // the shape again.
        painter.drawPath(shape);
    }
}

void FloatingImageView::drawCropButtons(QPainter &painter)
{
    const ImageCropGeometry::Buttons buttons = cropButtonRects();
    drawCropButton(painter, buttons.cancel, QColor(0xFF, 0x3B, 0x30), false);
    drawCropButton(painter, buttons.apply, QColor(0x34, 0xC7, 0x59), true);
}
