/*
 * Measures and paints one button of the reminder offer in three kinds that differ in font,
 * padding, corner and colours. Sizes build outwards: the text plus padding is the control, and the
 * control plus the ring's margin is the widget. The checked state stands in for focus and decides
 * the colours and the ring when painting.
 */
#include "capture/jotbar/JotReminderConfirmControl.h"

#include "platform/desktop/fonts/Fonts.h"
#include "widgets/jot/JotSchemeColors.h"
#include "widgets/painting/ColorMixing.h"
#include "widgets/shapes/ContinuousRoundedRect.h"

#include <QtGui/QFontMetricsF>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <cmath>

namespace {

using Kind = JotReminderConfirmControl::Kind;

constexpr double chipRadius = 6.2475;
// The ring is stroked on its outline, half of it outside.
constexpr double ringMargin =
    JotReminderConfirmControl::ringOutset + JotReminderConfirmControl::ringWidth / 2;

// Padding on one side: width is left or right, height is top or bottom, so callers double both.
QSizeF paddingOf(Kind kind)
{
    switch (kind) {
    case Kind::chip:
        return {8.0325, 3.57};
    case Kind::justAdd:
        return {9.8175, 5.355};
    case Kind::addReminder:
        return {11.6025, 5.355};
    }
    return {};
}

} // namespace

JotReminderConfirmControl::JotReminderConfirmControl(Kind kind, const QString &text,
                                                     const JotBarAccentPalette &palette,
                                                     bool dark, QWidget *parent)
    : QAbstractButton(parent), m_kind(kind), m_palette(palette), m_dark(dark)
{
    setText(text);
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::ArrowCursor);
    // Checked stands for focused: assistive tools read it as the selected action.
    setCheckable(true);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void JotReminderConfirmControl::setColors(const JotBarAccentPalette &palette, bool dark)
{
    // Colours do not enter into any size, so a change needs a repaint but no new layout.
    if (palette == m_palette && dark == m_dark)
        return;
    m_palette = palette;
    m_dark = dark;
    update();
}

void JotReminderConfirmControl::setFocused(bool focused)
{
    // The button repaints itself when its checked state changes. A click does not alter that
    // state, because nextCheckState() is overridden to do nothing; the ring moves only when this
    // is called.
    setChecked(focused);
}

QFont JotReminderConfirmControl::textFont() const
{
    switch (m_kind) {
    case Kind::chip:
        return Fonts::system(10.71, QFont::Medium);
    case Kind::justAdd:
        return Fonts::system(11.6025);
    case Kind::addReminder:
        return Fonts::system(11.6025, QFont::DemiBold);
    }
    return {};
}

QSizeF JotReminderConfirmControl::controlSize() const
{
    // A chip whose text is 24 wide becomes 24 + 2 * 8.0325 = 40.065 wide. The height comes from
    // the font, not from the text, so controls of one kind are equally tall.
    const QFontMetricsF metrics(textFont());
    const QSizeF padding = paddingOf(m_kind);
    return {metrics.horizontalAdvance(text()) + 2 * padding.width(),
            metrics.height() + 2 * padding.height()};
}

QSize JotReminderConfirmControl::sizeHint() const
{
    const QSizeF control = controlSize();
    // The margin is 2.6775 + 0.8925 = 3.57 on each side, kept whether or not the ring shows, so
    // gaining focus does not move the neighbours. A control 40.065 wide asks for 47.205, rounded
    // up to 48.
    return {int(std::ceil(control.width() + 2 * ringMargin)),
            int(std::ceil(control.height() + 2 * ringMargin))};
}

QRectF JotReminderConfirmControl::controlRect() const
{
    // Centred in the widget, so what rounding up added is shared between both sides.
    const QSizeF control = controlSize();
    return {(width() - control.width()) / 2, (height() - control.height()) / 2, control.width(),
            control.height()};
}

double JotReminderConfirmControl::cornerRadius(const QRectF &control) const
{
    // Half the height gives the two buttons fully round ends; chips keep a fixed radius.
    return m_kind == Kind::chip ? chipRadius : control.height() / 2;
}

void JotReminderConfirmControl::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF control = controlRect();
    const bool focused = isFocused();
    QColor fill;
    QColor ink;
    switch (m_kind) {
    case Kind::chip:
        fill = focused ? m_palette.accentSoftFill.toQColor()
                       : ColorMixing::withOpacity(JotSchemeColors::primary(m_dark), 0.08);
        ink = focused ? m_palette.accent.toQColor() : JotSchemeColors::secondary(m_dark);
        break;
    case Kind::justAdd:
        fill = focused ? m_palette.accentSoftFill.toQColor() : QColor(Qt::transparent);
        ink = focused ? m_palette.accent.toQColor() : JotSchemeColors::secondary(m_dark);
        break;
    case Kind::addReminder:
        // This kind is filled with the accent in either state, so the ring alone shows its focus.
        fill = m_palette.accent.toQColor();
        ink = m_palette.accentText.toQColor();
        break;
    }
    const double radius = cornerRadius(control);
    painter.fillPath(continuousRoundedRect(control, radius), fill);
    painter.setFont(textFont());
    painter.setPen(ink);
    painter.drawText(control, Qt::AlignCenter | Qt::TextSingleLine, text());
    if (!focused)
        return;
    // The control's own shape grown by the outset, its corners with it.
    const QRectF ring = control.adjusted(-ringOutset, -ringOutset, ringOutset, ringOutset);
    // Adding the outset to the radius keeps the gap even around the corners: a chip's 6.2475
    // becomes 8.925. The stroke covers 1.785 to 3.57 outside the control, which just fills the
    // margin.
    painter.strokePath(continuousRoundedRect(ring, radius + ringOutset),
                       QPen(m_palette.accent.toQColor(), ringWidth));
}
