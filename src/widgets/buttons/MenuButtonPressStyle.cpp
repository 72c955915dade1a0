/*
 * Connects a button's pressed and released signals to a PressedLook, which eases the values and
 * asks the button to repaint. The button's paint code then draws through apply.
 */
#include "widgets/buttons/MenuButtonPressStyle.h"

#include "widgets/buttons/PressedLook.h"

#include <QtGui/QPainter>
#include <QtWidgets/QAbstractButton>

MenuButtonPressStyle::MenuButtonPressStyle(QAbstractButton &button, Scheduler &scheduler)
    : QObject(&button), m_button(button),
      m_look(new PressedLook(scheduler, [&button] { button.update(); }, this))
{
    // Reads the down state rather than trusting which signal came, so one handler serves both.
    const auto follow = [this, &button] { m_look->setPressed(button.isDown()); };
    connect(&button, &QAbstractButton::pressed, this, follow);
    connect(&button, &QAbstractButton::released, this, follow);
}

bool MenuButtonPressStyle::isPressed() const
{
    return m_look->isPressed();
}

double MenuButtonPressStyle::opacity() const
{
    return m_look->opacity();
}

double MenuButtonPressStyle::scale() const
{
    return m_look->scale();
}

void MenuButtonPressStyle::apply(QPainter &painter) const
{
    m_look->apply(painter, QRectF(m_button.rect()));
    // Multiplies with the press dimming: fully pressed and disabled gives 0.65 × 0.45, about 0.29.
    if (!m_button.isEnabled())
        painter.setOpacity(painter.opacity() * disabledOpacity);
}
