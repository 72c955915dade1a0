/*
 * Draws one button by hand and keeps its hover state. Enter, leave and enabled changes update
 * m_hovered, Qt's own button class keeps the pressed state, and currentBackground combines the two
 * for painting. Size hints and painting use the same insets, so a labelled button given its hinted
 * width shows its full label, and a narrower one shortens it with an ellipsis.
 */
#include "objects/tables/toolbar/ToolbarButton.h"

#include "objects/tables/toolbar/TableSymbols.h"
#include "platform/desktop/fonts/Fonts.h"
#include "widgets/painting/RoundedFillStamp.h"

#include <QtGui/QFontMetricsF>
#include <QtGui/QGuiApplication>
#include <QtGui/QPainter>
#include <cmath>

namespace {

constexpr double buttonCornerRadius = 6;
constexpr double symbolPoints = 13;
constexpr double labelPoints = 12;
constexpr double labelledSymbolSide = 14;
constexpr double iconOnlySymbolSide = 16;
constexpr double buttonEdgeInset = 8;
constexpr double labelGap = 4;

QFont labelFont()
{
    return Fonts::system(labelPoints, QFont::Medium);
}

} // namespace

ToolbarButton::ToolbarButton(QString symbolName, const QString &label, const QString &toolTip,
                             Kind kind, QWidget *parent)
    : QAbstractButton(parent), m_symbolName(std::move(symbolName)),
      m_label(label.isEmpty() ? std::nullopt : std::optional(label)), m_kind(kind),
      m_tint(QGuiApplication::palette().color(QPalette::WindowText)),
      m_hoverBackground(QColor::fromRgbF(1, 1, 1, 0.06f))
{
    // A click leaves the keyboard where it is, so an open cell editor is not committed merely by
    // losing focus to the button.
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::PointingHandCursor);
    // Without a tool tip the label serves as one. The accessible name goes the other way: the
    // label first, the tool tip for an icon-only button.
    const QString shownTip = !toolTip.isEmpty() ? toolTip : m_label.value_or(QString());
    setToolTip(shownTip);
    setAccessibleName(m_label ? *m_label : toolTip);
    setAccessibleDescription(toolTip);
}

void ToolbarButton::setTint(const QColor &tint)
{
    m_tint = tint;
    update();
}

void ToolbarButton::setHoverBackground(const QColor &color)
{
    m_hoverBackground = color;
    update();
}

QColor ToolbarButton::currentBackground() const
{
    // Pressed comes before hovered. The colour channels move towards white, 0.5 becoming 0.8,
    // while the alpha stays, so the highlight remains as translucent as the hover colour.
    if (isDown()) {
        // 60 % of the way to white.
        const auto toWhite = [](float channel) {
            return channel + (1.0f - channel) * 0.6f;
        };
        return QColor::fromRgbF(toWhite(m_hoverBackground.redF()),
                                toWhite(m_hoverBackground.greenF()),
                                toWhite(m_hoverBackground.blueF()), m_hoverBackground.alphaF());
    }
    return m_hovered ? m_hoverBackground : QColor(Qt::transparent);
}

QSize ToolbarButton::sizeHint() const
{
    if (!m_label)
        return {int(iconOnlyWidth), int(height)};
    // Rounded up so the label is not shortened at this width: a text of 50.2 gives 8 + 14 + 4 +
    // 50.2 + 8 = 84.2, hence 85.
    const double text = QFontMetricsF(labelFont()).horizontalAdvance(*m_label);
    return {
        int(std::ceil(buttonEdgeInset + labelledSymbolSide + labelGap + text + buttonEdgeInset)),
        int(height)};
}

QSize ToolbarButton::minimumSizeHint() const
{
    if (!m_label)
        return sizeHint();
    return {int(std::ceil(buttonEdgeInset + labelledSymbolSide + labelGap + buttonEdgeInset)),
            int(height)};
}

void ToolbarButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setOpacity(alpha());
    const QRectF bounds = rect();
    if (const QColor background = currentBackground(); background.alpha() > 0) {
        RoundedFillStamp::fillSmooth(painter, bounds, buttonCornerRadius, background);
    }
    const double side = m_label ? labelledSymbolSide : iconOnlySymbolSide;
    const QRectF symbol =
        m_label ? QRectF(buttonEdgeInset, (bounds.height() - side) / 2, side, side)
                : QRectF((bounds.width() - side) / 2, (bounds.height() - side) / 2, side, side);
    // The pixmap is smaller than its box: 13 in the icon-only box of 16, and 13 × 14 / 16 = 11.375
    // in the labelled box of 14.
    const QPixmap image = TableSymbols::pixmap(
        m_symbolName, m_tint, symbolPoints * side / iconOnlySymbolSide, devicePixelRatioF());
    if (!image.isNull()) {
        // Centred by the pixmap's real size, which rounding up to whole pixels can make larger
        // than requested.
        const QSizeF size = image.deviceIndependentSize();
        painter.drawPixmap(QPointF(symbol.center().x() - size.width() / 2,
                                   symbol.center().y() - size.height() / 2),
                           image);
    }
    if (m_label) {
        painter.setFont(labelFont());
        painter.setPen(m_tint);
        // At the minimum width of 34 nothing is left for the text; the clamp keeps the width from
        // going negative below that.
        const QRectF text(
            symbol.right() + labelGap, 0,
            std::max(bounds.width() - symbol.right() - labelGap - buttonEdgeInset, 0.0),
            bounds.height());
        painter.drawText(
            text, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
            QFontMetricsF(labelFont()).elidedText(*m_label, Qt::ElideRight, text.width()));
    }
}

void ToolbarButton::enterEvent(QEnterEvent *event)
{
    QAbstractButton::enterEvent(event);
    if (isEnabled() && !std::exchange(m_hovered, true))
        update();
}

void ToolbarButton::leaveEvent(QEvent *event)
{
    QAbstractButton::leaveEvent(event);
    if (std::exchange(m_hovered, false))
        update();
}

void ToolbarButton::changeEvent(QEvent *event)
{
    QAbstractButton::changeEvent(event);
    if (event->type() != QEvent::EnabledChange)
        return;
    if (!isEnabled()) {
        // The pointer may still be over the button, so the hover is dropped without waiting for a
        // leave event. setDown emits no click. A button enabled again under the pointer lights up
        // at its next enter event.
        m_hovered = false;
        setDown(false);
        unsetCursor();
    } else {
        setCursor(Qt::PointingHandCursor);
    }
    update();
}
