#include "popover/actions/PopoverIconButton.h"

#include "platform/desktop/AccessibilitySettings.h"
#include "popover/surfaces/PopoverSurfaces.h"
#include "widgets/buttons/PressedLook.h"
#include "widgets/glyphs/SymbolRegistry.h"

#include <QtGui/QPainter>

namespace {
constexpr double symbolSide = 15;
} // namespace

PopoverIconButton::PopoverIconButton(const QString &symbolName, const QString &title,
                                     bool turnsOnHover, QWidget *parent)
    : QAbstractButton(parent), m_symbolName(symbolName), m_turnsOnHover(turnsOnHover)
{
    setToolTip(title);
    setAccessibleName(title);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_Hover);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
}

void PopoverIconButton::setDark(bool dark)
{
    m_dark = dark;
    update();
}

double PopoverIconButton::turnDegrees() const
{
    return m_turnsOnHover && m_hovered && !AccessibilitySettings::reduceMotion()
               ? hoverTurnDegrees
               : 0;
}

QSize PopoverIconButton::sizeHint() const
{
    return {width, 33};
}

void PopoverIconButton::enterEvent(QEnterEvent *event)
{
    m_hovered = true;
    update();
    QAbstractButton::enterEvent(event);
}

void PopoverIconButton::leaveEvent(QEvent *event)
{
    m_hovered = false;
    update();
    QAbstractButton::leaveEvent(event);
}

void PopoverIconButton::paintEvent(QPaintEvent * /*event*/)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (!isEnabled())
        painter.setOpacity(0.45);
    else if (isDown())
        painter.setOpacity(PressedLook::pressedOpacity);
    const bool lit = m_hovered && isEnabled();
    if (lit) {
        QColor fill = palette().color(QPalette::WindowText);
        fill.setAlphaF(0.08);
        painter.fillRect(rect(), fill);
    }
    const QPointF centre = QRectF(rect()).center();
    painter.translate(centre);
    painter.rotate(turnDegrees());
    SymbolRegistry::draw(painter, m_symbolName,
                         QRectF(-symbolSide / 2, -symbolSide / 2, symbolSide, symbolSide),
                         lit ? PopoverSurfaces::strongInk(m_dark)
                             : PopoverSurfaces::mutedInk(m_dark));
}
