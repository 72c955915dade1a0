/*
 * Paints and runs a capsule-shaped button whose look comes from three inputs: the accent set by
 * `setLook`, the hover flag and a press amount that eases between 0 and 1. The scale, opacity and
 * colours are worked out from these at each paint, so a change of input only has to ask for a
 * repaint. The capsule's frame is kept in the parent's coordinates, and painting, hover and clicks
 * all go through `capsuleRect` to find it inside the widget.
 */
#include "widgets/stacksort/StackCustomSortDoneButton.h"

#include "model/appearance/AccentColor.h"
#include "model/appearance/ColorMath.h"
#include "model/values/AssignIfChanged.h"
#include "model/values/TimingCurves.h"
#include "platform/desktop/AccessibilitySettings.h"
#include "platform/desktop/fonts/Fonts.h"
#include "widgets/CursorOnHover.h"
#include "widgets/glyphs/SymbolGlyphs.h"

#include <QtCore/QVariantAnimation>
#include <QtGui/QFontMetricsF>
#include <QtGui/QHoverEvent>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <algorithm>

namespace {

constexpr int pressMilliseconds = 90;
constexpr double pressedScale = 0.975;
constexpr double pressedOpacity = 0.88;
constexpr double disabledOpacity = 0.62;
constexpr double hoverBrightening = 0.045;
constexpr double labelPadding = 14;
constexpr double labelPoints = 16;
constexpr double checkSide = 13;
constexpr double checkGap = 5;
constexpr double borderOpacity = 0.18;
// Together with the drop this reaches 7 points below the capsule, within the 8 of `shadowReach`;
// more than that would be cut off at the widget's edge.
constexpr double shadowRadius = 5;
constexpr double shadowDrop = 2;

QPainterPath capsule(const QRectF &rect)
{
    QPainterPath path;
    const double radius = std::min(rect.width(), rect.height()) / 2;
    path.addRoundedRect(rect, radius, radius);
    return path;
}

} // namespace

StackCustomSortDoneButton::StackCustomSortDoneButton(QWidget *parent)
    : QAbstractButton(parent), reduceMotion(&AccessibilitySettings::reduceMotion),
      m_pressAnimation(new QVariantAnimation(this))
{
    setText(tr("Done"));
    setToolTip(tr("Done Reordering"));
    setAccessibleName(tr("Done Reordering"));
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_Hover);
    setLook(QString(), false);
    // `updateCursor` uses this pointer unchecked, so it has to be set before the button is first
    // enabled or disabled.
    m_cursor = &CursorOnHover::install(*this, QCursor(Qt::PointingHandCursor));
    m_pressAnimation->setDuration(pressMilliseconds);
    m_pressAnimation->setEasingCurve(easeOutCurve());
    connect(m_pressAnimation, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
        m_pressAmount = value.toDouble();
        update();
    });
    // Qt also sends `released` when a held pointer leaves the capsule and `pressed` when it comes
    // back, so the look follows the pointer during one press.
    connect(this, &QAbstractButton::pressed, this, [this] { animatePress(true); });
    connect(this, &QAbstractButton::released, this, [this] { animatePress(false); });
}

void StackCustomSortDoneButton::setLook(const QString &accentHex, bool isDark)
{
    m_accent = AccentColor::adjusted(ColorMath::colorFromHex(accentHex), isDark).toQColor();
    m_isDark = isDark;
    update();
}

void StackCustomSortDoneButton::setCapsuleFrame(const QRectF &frame)
{
    // Grows by the shadow's reach, then outward to whole points. A frame at (38, 50.375) of 124 by
    // 38 gives a widget at (30, 42) of 140 by 55, and `capsuleRect` then finds the capsule at (8,
    // 8.375) inside it.
    setGeometry(frame.adjusted(-shadowReach, -shadowReach, shadowReach, shadowReach)
                    .toAlignedRect());
    // The widget stands on whole points; the capsule keeps its exact frame inside it.
    m_capsuleFrame = frame;
    update();
}

QRectF StackCustomSortDoneButton::capsuleRect() const
{
    return m_capsuleFrame.translated(-QPointF(pos()));
}

double StackCustomSortDoneButton::scale() const
{
    // Only the shrinking is dropped here; `contentOpacity` still follows the press amount, so a
    // press stays visible under Reduce Motion.
    if (reduceMotion && reduceMotion())
        return 1;
    return 1 - (1 - pressedScale) * m_pressAmount;
}

double StackCustomSortDoneButton::contentOpacity() const
{
    const double pressed = 1 - (1 - pressedOpacity) * m_pressAmount;
    return isEnabled() ? pressed : disabledOpacity * pressed;
}

QColor StackCustomSortDoneButton::fillColor() const
{
    if (!m_hovered)
        return m_accent;
    // Raises only the brightness and stops at 1: a value of 0.98 gains 0.02, and an accent already
    // at 1 looks the same hovered.
    const ColorMath::Hsv hsv =
        ColorMath::hsvFromRgb(m_accent.redF(), m_accent.greenF(), m_accent.blueF());
    return ColorMath::rgbFromHsv(hsv.hue, hsv.saturation,
                                 std::min(hsv.value + hoverBrightening, 1.0))
        .toQColor();
}

QColor StackCustomSortDoneButton::labelColor() const
{
    // Taken from the plain accent, not from `fillColor`, so the text cannot switch colour as the
    // pointer enters.
    return AccentColor::contrastingText(Rgb::fromQColor(m_accent)).toQColor();
}

void StackCustomSortDoneButton::animatePress(bool pressed)
{
    const double target = pressed ? 1 : 0;
    m_pressAnimation->stop();
    if (reduceMotion && reduceMotion()) {
        m_pressAmount = target;
        update();
        return;
    }
    // A release during the press-down eases back from the amount reached so far, not from fully
    // pressed.
    m_pressAnimation->setStartValue(m_pressAmount);
    m_pressAnimation->setEndValue(target);
    m_pressAnimation->start();
}

void StackCustomSortDoneButton::paintEvent(QPaintEvent *)
{
    const QRectF rect = capsuleRect();
    if (rect.isEmpty())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setOpacity(contentOpacity());
    const QPointF centre = rect.center();
    // Moves the origin to the capsule's centre and back, so that it shrinks towards its middle and
    // not towards the widget's corner.
    painter.translate(centre);
    painter.scale(scale(), scale());
    painter.translate(-centre);

    // The shadow: capsules that widen and thin out to its radius, dropped below the button.
    const double shadowAlpha = m_isDark ? 0.24 : 0.16;
    // Each of the five capsules carries a fifth of the alpha, 0.032 in the light look. All five
    // overlap near the button and only the widest reaches the outer edge, which makes the fade.
    for (int ring = int(shadowRadius); ring >= 1; --ring) {
        const double spread = ring;
        painter.fillPath(capsule(rect.translated(0, shadowDrop)
                                     .adjusted(-spread, -spread, spread, spread)),
                         QColor::fromRgbF(0, 0, 0, float(shadowAlpha / shadowRadius)));
    }
    painter.fillPath(capsule(rect), fillColor());
    QColor border = labelColor();
    border.setAlphaF(float(border.alphaF() * borderOpacity));
    painter.setPen(QPen(border, 1));
    painter.setBrush(Qt::NoBrush);
    // Half a point in, so the 1-point stroke falls wholly inside the capsule.
    painter.drawPath(capsule(rect.adjusted(0.5, 0.5, -0.5, -0.5)));

    const QRectF labelArea = rect.adjusted(labelPadding, 0, -labelPadding, 0);
    painter.setClipRect(rect);
    const QFont font = Fonts::system(labelPoints, QFont::DemiBold);
    const QFontMetricsF metrics(font);
    // The check mark keeps its size and the title gives way: a 124-point capsule leaves 124 - 28 -
    // 13 - 5 = 78 for the text. The lower bound keeps a very narrow capsule from asking for a
    // negative width.
    const QString title = metrics.elidedText(text(), Qt::ElideRight,
                                             std::max(labelArea.width() - checkSide - checkGap, 0.0));
    const double width = checkSide + checkGap + metrics.horizontalAdvance(title);
    const double left = labelArea.center().x() - width / 2;
    const QRectF check(left, centre.y() - checkSide / 2, checkSide, checkSide);
    SymbolGlyphs::drawCheckmark(painter, check, labelColor(), 2);
    painter.setFont(font);
    painter.setPen(labelColor());
    // `width` also counts the check mark and its gap, so the title has 18 points to spare and is
    // not cut by rounding.
    painter.drawText(QRectF(check.right() + checkGap, rect.top(), width, rect.height()),
                     Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, title);
}

bool StackCustomSortDoneButton::hitButton(const QPoint &pos) const
{
    // Tests the capsule at full size, so the shrinking of a press cannot pull the edge away from
    // under the pointer.
    return capsule(capsuleRect()).contains(pos);
}

bool StackCustomSortDoneButton::event(QEvent *event)
{
    switch (event->type()) {
    case QEvent::HoverEnter:
    case QEvent::HoverMove:
    case QEvent::HoverLeave: {
        // The pointer enters the widget through the shadow's margin, so moves are tested as well:
        // the hover starts and ends at the capsule's edge.
        const bool hovered = event->type() != QEvent::HoverLeave &&
                             hitButton(static_cast<QHoverEvent *>(event)->position().toPoint());
        if (assignIfChanged(m_hovered, hovered))
            update();
        break;
    }
    default: break;
    }
    return QAbstractButton::event(event);
}

void StackCustomSortDoneButton::changeEvent(QEvent *event)
{
    QAbstractButton::changeEvent(event);
    if (event->type() == QEvent::EnabledChange) {
        updateCursor();
        update();
    }
}

void StackCustomSortDoneButton::updateCursor()
{
    m_cursor->setCursor(QCursor(isEnabled() ? Qt::PointingHandCursor : Qt::ArrowCursor));
}
