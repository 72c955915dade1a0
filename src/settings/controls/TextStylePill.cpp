/*
 * Paints a small checkable button bearing one letter in a given font. Its on state is drawn in the
 * tint, its off state in neutral colours with a faint wash under the pointer. Entering and leaving
 * go through setHovering, which runs an animation whose value lands in m_hoverWash, and paintEvent
 * reads it from there.
 */
#include "settings/controls/TextStylePill.h"

#include "platform/desktop/AccessibilitySettings.h"
#include "settings/cards/PrefsAppearance.h"
#include "settings/cards/PrefsPalette.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QVariantAnimation>
#include <QtGui/QPainter>

namespace {

constexpr QSize textStylePillSize{30, 26};
constexpr double textStylePillRadius = 7;
constexpr int textStylePillHoverMs = 120;

QString accessibleStyleName(const QString &label)
{
    // Compares the raw label, so callers must pass "B" and "I" untranslated. Any other label is
    // named as underline.
    if (label == u"B")
        return QCoreApplication::translate("TextStylePill", "Bold");
    if (label == u"I")
        return QCoreApplication::translate("TextStylePill", "Italic");
    return QCoreApplication::translate("TextStylePill", "Underline");
}

} // namespace

TextStylePill::TextStylePill(const QString &label, const QFont &font, bool underline,
                             QWidget *parent)
    : QAbstractButton(parent), m_font(font), m_underline(underline),
      m_hoverFade(new QVariantAnimation(this))
{
    setText(label);
    setAccessibleName(accessibleStyleName(label));
    setCheckable(true);
    setFixedSize(textStylePillSize);
    setCursor(Qt::PointingHandCursor);
    // Sets the flag either way: an underline already in the caller's font is removed when the
    // argument is false.
    m_font.setUnderline(underline);
    m_hoverFade->setDuration(textStylePillHoverMs);
    m_hoverFade->setEasingCurve(QEasingCurve::InOutQuad);
    connect(m_hoverFade, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
        m_hoverWash = value.toDouble();
        update();
    });
    connect(this, &QAbstractButton::clicked, this, [this] { Q_EMIT toggledByUser(!isOn()); });
}

void TextStylePill::setOn(bool on)
{
    // Changing the state from code does not emit clicked, so the owner's own update is not
    // reported back as a user's action.
    setChecked(on);
    update();
}

void TextStylePill::setTint(const QColor &tint)
{
    m_tint = tint;
    update();
}

QSize TextStylePill::sizeHint() const
{
    return textStylePillSize;
}

void TextStylePill::enterEvent(QEnterEvent *event)
{
    QAbstractButton::enterEvent(event);
    setHovering(true);
}

void TextStylePill::leaveEvent(QEvent *event)
{
    QAbstractButton::leaveEvent(event);
    setHovering(false);
}

void TextStylePill::setHovering(bool hovering)
{
    const double target = hovering ? 1 : 0;
    m_hoverFade->stop();
    // With reduced motion the wash jumps to its end value. The animation was stopped above, so no
    // late step can overwrite it.
    if (AccessibilitySettings::reduceMotion()) {
        m_hoverWash = target;
        update();
        return;
    }
    // Starts from the present wash and not from 0 or 1, so a quick leave does not flash. Leaving
    // at 0.4 fades from 0.4 to 0, still over the full 120 ms.
    m_hoverFade->setStartValue(m_hoverWash);
    m_hoverFade->setEndValue(target);
    m_hoverFade->start();
}

bool TextStylePill::hitButton(const QPoint &pos) const
{
    // The corners count too.
    return rect().contains(pos);
}

void TextStylePill::paintEvent(QPaintEvent *)
{
    const bool dark = PrefsAppearance::isDark(*this);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Half of the 0.7 outline, which keeps the stroke within the widget.
    const QRectF shape = QRectF(rect()).adjusted(0.35, 0.35, -0.35, -0.35);
    const QColor primary = palette().color(QPalette::WindowText);
    QColor fill = m_tint;
    QColor stroke = m_tint;
    if (isOn()) {
        fill.setAlphaF(0.22f);
        stroke.setAlphaF(0.55f);
    } else {
        fill = PrefsPalette::controlFill.resolved(dark);
        stroke = PrefsPalette::controlStroke.resolved(dark);
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawRoundedRect(shape, textStylePillRadius, textStylePillRadius);
    // Only the off state takes the wash. It reaches an opacity of 0.04 at most and is at 0.02
    // halfway through the fade.
    if (!isOn() && m_hoverWash > 0) {
        QColor wash = primary;
        wash.setAlphaF(float(0.04 * m_hoverWash));
        painter.setBrush(wash);
        painter.drawRoundedRect(shape, textStylePillRadius, textStylePillRadius);
    }
    // The outline comes after the fill and the wash so that neither covers it, and without a
    // brush, since the last one would fill the shape again.
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(stroke, 0.7));
    painter.drawRoundedRect(shape, textStylePillRadius, textStylePillRadius);

    painter.setFont(m_font);
    painter.setPen(isOn() ? primary : palette().color(QPalette::PlaceholderText));
    painter.drawText(rect(), Qt::AlignCenter, text());
}
