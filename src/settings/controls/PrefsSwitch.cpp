/*
 * Draws an on/off switch whose position comes from m_on, not from Qt's own checked state. A click
 * emits toggledByUser with the opposite of m_on and leaves m_on as it is; the knob moves when
 * setOn is called with the new value. setOn does not emit toggledByUser, so setting a stored value
 * does not echo back as a user action.
 */
#include "settings/controls/PrefsSwitch.h"

#include "model/values/AssignIfChanged.h"
#include "settings/cards/PrefsAppearance.h"

#include <QtGui/QPainter>

namespace {

constexpr int prefsSwitchSwitchWidth = 32;
constexpr int prefsSwitchSwitchHeight = 18;
constexpr double prefsSwitchKnobInset = 2;

} // namespace

PrefsSwitch::PrefsSwitch(const QString &label, QWidget *parent)
    : QAbstractButton(parent), m_tint(Qt::gray)
{
    setAccessibleName(label);
    setCheckable(true);
    setCursor(Qt::PointingHandCursor);
    // Reachable with the Tab key, but a mouse click does not take the focus from another control.
    setFocusPolicy(Qt::TabFocus);
    // Computed from m_on because Qt has already flipped the checked state when clicked arrives.
    // With the switch off, a click sends true.
    connect(this, &QAbstractButton::clicked, this, [this] { Q_EMIT toggledByUser(!m_on); });
}

void PrefsSwitch::setOn(bool on)
{
    if (!assignIfChanged(m_on, on))
        return;
    setChecked(on);
    update();
}

void PrefsSwitch::setTint(const QColor &tint)
{
    if (assignIfChanged(m_tint, tint))
        update();
}

QSize PrefsSwitch::sizeHint() const
{
    return QSize(prefsSwitchSwitchWidth, prefsSwitchSwitchHeight);
}

void PrefsSwitch::paintEvent(QPaintEvent *)
{
    const bool dark = PrefsAppearance::isDark(*this);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Centred at its fixed size, so a widget stretched by a layout does not distort the track.
    const QRectF track =
        QRectF((width() - prefsSwitchSwitchWidth) / 2.0, (height() - prefsSwitchSwitchHeight) / 2.0, prefsSwitchSwitchWidth,
               prefsSwitchSwitchHeight);
    QColor fill = m_on ? m_tint : (dark ? QColor(255, 255, 255, 40) : QColor(0, 0, 0, 30));
    // A disabled switch keeps its position but loses its colour.
    if (!isEnabled() && m_on)
        fill = QColor::fromHsvF(0, 0, float(fill.valueF()), fill.alphaF());
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawRoundedRect(track, prefsSwitchSwitchHeight / 2.0, prefsSwitchSwitchHeight / 2.0);
    const double knob = prefsSwitchSwitchHeight - 2 * prefsSwitchKnobInset;
    // The knob is 18 - 2 * 2 = 14 wide, so in the 32-wide track it starts at 2 when off and at 32
    // - 2 - 14 = 16 when on.
    const double x = m_on ? track.right() - prefsSwitchKnobInset - knob : track.left() + prefsSwitchKnobInset;
    painter.setBrush(Qt::white);
    painter.setPen(QPen(QColor(0, 0, 0, 40), 0.5));
    painter.drawEllipse(QRectF(x, track.top() + prefsSwitchKnobInset, knob, knob));
}
