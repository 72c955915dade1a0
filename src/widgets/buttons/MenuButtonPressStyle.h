#pragma once

#include <QtCore/QObject>

class PressedLook;
class QAbstractButton;
class QPainter;
class Scheduler;

// The pressed look of a menu-like button (the note popover's rows and icon buttons): it follows
// the button's own down state (a press dragged off the button lets go of it) and eases the
// button to 65 % opacity and 98.5 % size over 0.08 s; with Reduce Motion it dims at once and
// does not shrink. The button calls apply() first in its paint event.
class MenuButtonPressStyle final : public QObject
{
    Q_OBJECT

public:
    MenuButtonPressStyle(QAbstractButton &button, Scheduler &scheduler);

    bool isPressed() const;
    double opacity() const;
    double scale() const;
    // First in the button's paint event: the press look over the button's whole rect, and a
    // disabled button dimmed to 45 %.
    void apply(QPainter &painter) const;

private:
    static constexpr double disabledOpacity = 0.45;

    QAbstractButton &m_button;
    PressedLook *m_look;
};
