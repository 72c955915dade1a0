/*
 * Draws a row of equal-width segments and reports which one the user picks. Painting and
 * hit-testing both take their geometry from segmentRect(), which keeps them in step. Picking does
 * not change the selection: mouseReleaseEvent() only emits chosen, and the owner answers with
 * setSelectedIndex(). Hover is kept in m_hovered and affects painting alone.
 */
#include "settings/controls/AdaptiveSegmentedControl.h"

#include "model/values/AssignIfChanged.h"
#include "platform/desktop/fonts/Fonts.h"
#include "settings/cards/PrefsAppearance.h"

#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <cmath>

namespace {

constexpr double segmentedInset = 3;
constexpr double segmentedSpacing = 4;
constexpr double segmentedSegmentHeight = 26;
constexpr double segmentedTrackRadius = 9;
constexpr double segmentedSegmentRadius = 7;
constexpr double segmentedSmallestLabelScale = 0.78;

} // namespace

AdaptiveSegmentedControl::AdaptiveSegmentedControl(QStringList labels, QWidget *parent)
    : QWidget(parent), m_labels(std::move(labels)), m_font(Fonts::system(12, QFont::Medium))
{
    // Without tracking, move events come only while a button is held, and hover would not show.
    setMouseTracking(true);
    setAttribute(Qt::WA_Hover);
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

void AdaptiveSegmentedControl::setSelectedIndex(std::optional<int> index)
{
    if (assignIfChanged(m_selected, index))
        update();
}

void AdaptiveSegmentedControl::setTint(const QColor &tint)
{
    if (assignIfChanged(m_tint, tint))
        update();
}

void AdaptiveSegmentedControl::setLabelFont(double points, QFont::Weight weight)
{
    m_font = Fonts::system(points, weight);
    // The size hint is measured with this font, so the layout has to ask for it again.
    updateGeometry();
    update();
}

// Every segment gets the width of the widest label plus 16. Three labels, the widest at 50 points,
// give 2 * 3 + 3 * 66 + 2 * 4 = 212 by 26 + 2 * 3 = 32; with no labels both sides are 6.
QSize AdaptiveSegmentedControl::sizeHint() const
{
    const QFontMetricsF metrics(m_font);
    double widest = 0;
    for (const QString &label : m_labels)
        widest = std::max(widest, metrics.horizontalAdvance(label) + 16);
    const qsizetype count = m_labels.size();
    const double width =
        2 * segmentedInset + double(count) * widest + double(std::max<qsizetype>(0, count - 1)) * segmentedSpacing;
    return QSize(int(std::ceil(width)), int(count ? segmentedSegmentHeight + 2 * segmentedInset : 2 * segmentedInset));
}

// The width left after insets and gaps is shared equally. At a width of 212 three labels get (212
// - 6 - 8) / 3 = 66 each, so segment 1 runs from 73 to 139 and segment 2 starts at 143.
QRectF AdaptiveSegmentedControl::segmentRect(int index) const
{
    const qsizetype count = m_labels.size();
    const double usable = width() - 2 * segmentedInset - double(count - 1) * segmentedSpacing;
    const double each = count ? usable / double(count) : 0;
    return QRectF(segmentedInset + index * (each + segmentedSpacing), (height() - segmentedSegmentHeight) / 2, each,
                  segmentedSegmentHeight);
}

// A point in the inset or in the 4-point gap between segments belongs to none, so it neither
// hovers nor chooses.
std::optional<int> AdaptiveSegmentedControl::segmentAt(QPointF point) const
{
    for (int index = 0; index < m_labels.size(); ++index) {
        if (segmentRect(index).contains(point))
            return index;
    }
    return std::nullopt;
}

void AdaptiveSegmentedControl::mouseMoveEvent(QMouseEvent *event)
{
    const std::optional<int> under = segmentAt(event->position());
    if (assignIfChanged(m_hovered, under))
        update();
    QWidget::mouseMoveEvent(event);
}

void AdaptiveSegmentedControl::leaveEvent(QEvent *event)
{
    // Once the pointer is outside no further move event clears the hover, so the wash would stay.
    m_hovered.reset();
    update();
    QWidget::leaveEvent(event);
}

void AdaptiveSegmentedControl::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && isEnabled()) {
        const std::optional<int> index = segmentAt(event->position());
        // The segment under the pointer at release counts; releasing on the selected one or
        // outside them all emits nothing.
        if (index && index != m_selected)
            Q_EMIT chosen(*index);
    }
    QWidget::mouseReleaseEvent(event);
}

void AdaptiveSegmentedControl::paintEvent(QPaintEvent *)
{
    const bool dark = PrefsAppearance::isDark(*this);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // A quarter point is half the pen width, so the outline lies fully inside the widget.
    const QRectF track = QRectF(rect()).adjusted(0.25, 0.25, -0.25, -0.25);
    painter.setPen(QPen(dark ? QColor::fromRgbF(1, 1, 1, 0.06f) : QColor::fromRgbF(0, 0, 0, 0.08f),
                        0.5));
    painter.setBrush(dark ? QColor::fromRgbF(1, 1, 1, 0.04f) : QColor::fromRgbF(0, 0, 0, 0.045f));
    painter.drawRoundedRect(track, segmentedTrackRadius, segmentedTrackRadius);

    const QColor primary = palette().text().color();
    for (int index = 0; index < m_labels.size(); ++index) {
        const QRectF segment = segmentRect(index);
        const bool selected = m_selected == index;
        if (selected) {
            QColor fill = m_tint;
            fill.setAlphaF(0.22f);
            QColor stroke = m_tint;
            stroke.setAlphaF(0.55f);
            painter.setBrush(fill);
            painter.setPen(QPen(stroke, 0.7));
            painter.drawRoundedRect(segment, segmentedSegmentRadius, segmentedSegmentRadius);
        } else if (m_hovered == index) {
            QColor wash = primary;
            wash.setAlphaF(0.04f);
            painter.setBrush(wash);
            painter.setPen(Qt::NoPen);
            painter.drawRoundedRect(segment, segmentedSegmentRadius, segmentedSegmentRadius);
        }
        // A long title shrinks to 78 % before it is cut.
        QFont font = m_font;
        // In a segment 66 wide there is room for 62: a label of 70 is scaled by 62 / 70, about
        // 0.89, while one of 100 would need 0.62, stops at 0.78 and is elided.
        const double natural = QFontMetricsF(font).horizontalAdvance(m_labels.at(index));
        if (natural > segment.width() - 4)
            Fonts::setPoints(font, Fonts::points(m_font) *
                                       std::max(segmentedSmallestLabelScale,
                                                (segment.width() - 4) / natural));
        painter.setFont(font);
        painter.setPen(selected ? primary : palette().placeholderText().color());
        painter.drawText(segment, Qt::AlignCenter,
                         QFontMetricsF(font).elidedText(m_labels.at(index), Qt::ElideRight,
                                                        segment.width() - 4));
    }
}
