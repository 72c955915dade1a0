/*
 * Draws one chip of an attachment row as a button and works out how hovering and pressing change
 * it. showTyped and showOverflow switch the content by filling one optional and clearing the
 * other, and paintEvent draws nothing until one of them has run. Painting goes in two stages:
 * renderFace draws the resting chip into an image in 44-point design units, then paintEvent
 * applies the Look from lookAt to that whole image. Pictures come from the thumbnail cache at once
 * or from a later callback, which checks that its source is still the one shown.
 */
#include "library/attachments/GridAttachmentChipButton.h"

#include "library/attachments/GridAttachmentTexts.h"
#include "library/cardbody/MiniThumbnails.h"
#include "model/attachments/GridAttachmentCategory.h"
#include "model/values/AssignIfChanged.h"
#include "model/values/Rgb.h"
#include "model/values/TimingCurves.h"
#include "platform/desktop/AccessibilitySettings.h"
#include "platform/desktop/fonts/Fonts.h"
#include "widgets/CardSymbols.h"
#include "widgets/buttons/HoverFade.h"
#include "widgets/painting/ColorMixing.h"

#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <algorithm>
#include <cmath>

namespace {

// The hover values are the fully hovered end; lookAt blends towards them, so half a hover darkens
// by 0.05.
constexpr double chipButtonHoverBrightness = -0.1;
constexpr double chipButtonHoverSaturation = 0.92;
constexpr double chipButtonHoverScale = 0.97;
// Added to the hover's brightness, not put in its place: a chip both fully hovered and pressed
// gets -0.14.
constexpr double chipButtonPressedBrightness = -0.04;
constexpr double chipButtonPressedOpacity = 0.92;
constexpr double chipButtonEdgeOpacity = 0.22;
constexpr double chipButtonEdgeWidth = 0.75;
constexpr double chipButtonOverflowWashOpacity = 0.22;
constexpr double chipButtonOverflowTextOpacity = 0.82;

// The radius shrinks with the inset, so an inset outline stays concentric with the outer one. An
// inset of 0.375 gives a 43.25 square with corners of 10.625. The inset has to stay below the
// corner radius.
QPainterPath chipButtonShape(double inset = 0)
{
    using B = GridAttachmentChipButton;
    QPainterPath path;
    path.addRoundedRect(QRectF(inset, inset, B::side - 2 * inset, B::side - 2 * inset),
                        B::cornerRadius - inset, B::cornerRadius - inset);
    return path;
}

// Brightness moves every channel by the same amount; saturation mixes towards the pixel's
// luminance grey. Alpha stays.
void chipButtonAdjust(QImage &image, double brightness, double saturation)
{
    for (int y = 0; y < image.height(); ++y) {
        // The pixels are read and written as 32-bit premultiplied values, so the image must be in
        // Format_ARGB32_Premultiplied, as renderFace makes it.
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = line[x];
            const int alpha = qAlpha(pixel);
            // A fully transparent pixel has no colour to change, and the division by alpha below
            // would fail on it.
            if (alpha == 0)
                continue;
            // Dividing by alpha undoes the premultiplication, so translucent edge pixels shift as
            // much as solid ones. Red 64 at alpha 128 is 0.5; a brightness of -0.1 makes it 0.4,
            // stored again as 51 when the saturation is 1.
            double channels[3] = {qRed(pixel) / double(alpha), qGreen(pixel) / double(alpha),
                                  qBlue(pixel) / double(alpha)};
            for (double &channel : channels)
                channel = std::clamp(channel + brightness, 0.0, 1.0);
            // Taken after the brightness step, so the order of the two steps matters. The weights
            // add up to 1, which leaves a pixel that is already grey unchanged by the saturation.
            const double grey = 0.2126 * channels[0] + 0.7152 * channels[1] + 0.0722 * channels[2];
            for (double &channel : channels)
                channel = std::clamp(grey + saturation * (channel - grey), 0.0, 1.0);
            line[x] =
                qRgba(int(std::lround(channels[0] * alpha)), int(std::lround(channels[1] * alpha)),
                      int(std::lround(channels[2] * alpha)), alpha);
        }
    }
}

} // namespace

GridAttachmentChipButton::GridAttachmentChipButton(Scheduler &scheduler, MiniThumbnails &thumbnails,
                                                   QWidget *parent)
    : QAbstractButton(parent), m_thumbnails(thumbnails),
      m_hover(new HoverFade(*this, scheduler, hoverSeconds, easeOutCurve()))
{
    // Clicking a chip leaves the keyboard focus where it was.
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::PointingHandCursor);
    // The pressed look is read from isDown() while painting, so both changes of that state ask for
    // a repaint.
    connect(this, &QAbstractButton::pressed, this, qOverload<>(&QWidget::update));
    connect(this, &QAbstractButton::released, this, qOverload<>(&QWidget::update));
}

GridAttachmentChipButton::~GridAttachmentChipButton() = default;

// Safe to call again with the same attachment: a picture already loaded for the same source key is
// kept, so re-rendering a card does not flash back to the symbol.
void GridAttachmentChipButton::showTyped(const Typed &typed)
{
    // Compared before m_typed is overwritten. Two chips without a source do not count as the same,
    // which merely clears a picture and finds nothing to load.
    const bool sameSource = m_typed && m_typed->thumbnailSource && typed.thumbnailSource &&
                            m_typed->thumbnailSource->key == typed.thumbnailSource->key;
    m_typed = typed;
    m_overflow.reset();
    if (!sameSource) {
        m_thumbnail = {};
        loadThumbnail();
    }
    update();
}

// Clearing m_typed also makes a thumbnail callback that is still pending drop its picture.
void GridAttachmentChipButton::showOverflow(const Overflow &overflow)
{
    m_overflow = overflow;
    m_typed.reset();
    m_thumbnail = {};
    setAccessibleName(GridAttachmentTexts::overflowAccessibilityLabel(overflow.remaining));
    setAccessibleDescription(GridAttachmentTexts::overflowAccessibilityHint());
    update();
}

void GridAttachmentChipButton::setAudioOverlay(const AudioChipOverlay &overlay)
{
    if (assignIfChanged(m_audio, overlay))
        update();
}

// Changes the drawing and the hit area but not the widget's geometry, which the owner has to set
// to match. The scale must be above zero, because hitButton divides by it.
void GridAttachmentChipButton::setScale(double scale)
{
    m_scale = scale;
    update();
}

double GridAttachmentChipButton::hoverProgress() const
{
    return m_hover->amount();
}

GridAttachmentChipButton::Look GridAttachmentChipButton::look() const
{
    return lookAt(m_hover->amount(), isDown(), AccessibilitySettings::reduceMotion());
}

// Depends on nothing but its arguments. Reduce Motion holds the scale at 1 while the colour steps
// still apply. Fully hovered and not pressed gives brightness -0.1, saturation 0.92, opacity 1 and
// scale 0.97.
GridAttachmentChipButton::Look GridAttachmentChipButton::lookAt(double hover, bool pressed,
                                                                bool reduceMotion)
{
    // Exact at both ends of the hover.
    const auto towards = [hover](double hovered) {
        return (1 - hover) * 1 + hover * hovered;
    };
    Look look;
    look.brightness =
        hover * chipButtonHoverBrightness + (pressed ? chipButtonPressedBrightness : 0);
    look.saturation = towards(chipButtonHoverSaturation);
    look.opacity = pressed ? chipButtonPressedOpacity : 1;
    look.scale = reduceMotion ? 1 : towards(chipButtonHoverScale);
    return look;
}

// Maps the widget position back to design units before testing the rounded shape: at a scale of
// 0.5, a press at 11 is tested at 22. The resting shape is used, so the hover's shrinking does not
// move the edge under the pointer.
bool GridAttachmentChipButton::hitButton(const QPoint &position) const
{
    return chipButtonShape().contains(QPointF(position) / m_scale);
}

void GridAttachmentChipButton::loadThumbnail()
{
    // Other categories keep their symbol even when they carry a source.
    if (!m_typed || !m_typed->thumbnailSource ||
        !GridAttachmentCategories::isVisualMedia(m_typed->category))
        return;
    const FullPictureThumbnailSource source = *m_typed->thumbnailSource;
    // No repaint is requested here because showTyped does so right after this call.
    if (const std::optional<QImage> cached = m_thumbnails.cachedImage(source)) {
        m_thumbnail = *cached;
        return;
    }
    // The key is captured by value, since m_typed may hold another attachment, or nothing, by the
    // time the picture arrives.
    m_thumbnails.load(source, this, [this, key = source.key](const QImage &image) {
        // A picture for a source the chip no longer shows is dropped.
        if (!m_typed || !m_typed->thumbnailSource || m_typed->thumbnailSource->key != key)
            return;
        m_thumbnail = image;
        update();
    });
}

void GridAttachmentChipButton::paintEvent(QPaintEvent *)
{
    if (!m_typed && !m_overflow)
        return;
    const Look current = look();
    QImage face = renderFace();
    // The exact comparison works because lookAt returns precisely 0 and 1 at rest, so an idle chip
    // skips the pass over its pixels.
    if (current.brightness != 0 || current.saturation != 1)
        chipButtonAdjust(face, current.brightness, current.saturation);

    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setOpacity(current.opacity);
    const QPointF centre(side * m_scale / 2, side * m_scale / 2);
    // Moving the origin to the centre and back makes the chip shrink evenly towards its middle
    // instead of its top left corner.
    painter.translate(centre);
    painter.scale(current.scale, current.scale);
    painter.translate(-centre);
    painter.drawImage(QRectF(0, 0, side * m_scale, side * m_scale), face);
}

// The chip at the widget's scale and the screen's pixel ratio, before its state's colour steps.
QImage GridAttachmentChipButton::renderFace() const
{
    const double ratio = devicePixelRatioF();
    // Rounded up so that a fractional size is not cut off: 44 at scale 0.89 and ratio 1 is 39.16,
    // which takes 40 pixels.
    const int pixels = int(std::ceil(side * m_scale * ratio));
    QImage face(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
    face.setDevicePixelRatio(ratio);
    face.fill(Qt::transparent);
    QPainter painter(&face);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // From here on the paint methods work in the 44-point design and need not know the scale.
    painter.scale(m_scale, m_scale);
    painter.setClipPath(chipButtonShape());
    if (m_typed)
        paintTyped(painter);
    else
        paintOverflow(painter);
    // The outline is stroked without the clip; its own inset keeps it within the shape.
    painter.setClipping(false);
    paintEdge(painter);
    return face;
}

void GridAttachmentChipButton::paintTyped(QPainter &painter) const
{
    const GridAttachmentCategory category = m_typed->category;
    const QRectF square(0, 0, side, side);
    // Painted first, so the background shows through the transparent parts of a picture as well as
    // behind a symbol.
    painter.fillRect(square, m_typed->accentTint
                                 ? *m_typed->accentTint
                                 : GridAttachmentCategories::fillColor(category).toQColor());
    if (!m_thumbnail.isNull()) {
        // Filling the square, cut to it.
        QSizeF picture = m_thumbnail.deviceIndependentSize();
        // Expanding covers the square and lets the longer side run over: a 160 by 90 picture
        // becomes about 78.2 by 44, centred from -17.1 to 61.1, and the clip set in renderFace
        // trims the rest.
        picture.scale(square.size(), Qt::KeepAspectRatioByExpanding);
        QRectF target(QPointF(), picture);
        target.moveCenter(square.center());
        painter.drawImage(target, m_thumbnail);
        return;
    }
    // The audio glyph keeps its category's colour, playing or not.
    if (category == GridAttachmentCategory::audio) {
        m_audio.paint(painter, square, category, symbolPoints);
        return;
    }
    const bool inked = m_typed->accentTint.has_value();
    const QColor glyph =
        inked ? m_typed->inkColor : GridAttachmentCategories::symbolColor(category).toQColor();
    CardSymbols::draw(painter, GridAttachmentCategories::systemImage(category), square.center(),
                      symbolPoints, glyph);
}

void GridAttachmentChipButton::paintOverflow(QPainter &painter) const
{
    const QRectF square(0, 0, side, side);
    // A thin frosted glass, then the card's tint over it.
    painter.fillRect(square, ColorMixing::withOpacity(palette().color(QPalette::Base), 0.55));
    painter.fillRect(square,
                     ColorMixing::withOpacity(m_overflow->edgeTint, chipButtonOverflowWashOpacity));
    painter.setFont(Fonts::system(overflowFontPoints, QFont::DemiBold));
    painter.setPen(ColorMixing::withOpacity(m_overflow->textColor, chipButtonOverflowTextOpacity));
    painter.drawText(square, Qt::AlignCenter,
                     GridAttachmentTexts::overflowText(m_overflow->remaining));
}

void GridAttachmentChipButton::paintEdge(QPainter &painter) const
{
    // A stroke straddles its path, so moving the path in by half the width puts the whole line
    // inside the chip, from 0 to 0.75.
    const double inset = chipButtonEdgeWidth / 2;
    painter.setBrush(Qt::NoBrush);
    QPen pen(ColorMixing::withOpacity(palette().color(QPalette::WindowText), chipButtonEdgeOpacity),
             chipButtonEdgeWidth, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    painter.setPen(pen);
    painter.drawPath(chipButtonShape(inset));
}
