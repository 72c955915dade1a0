#pragma once

#include <QtWidgets/QAbstractButton>

class FloatingGearSpin;
class HoverFade;
class MenuButtonPressStyle;
class Scheduler;

// The square button at the end of a hold row that leaves the popover for another window: the
// house ("Open Library") and the gear ("Open Settings"). Muted ink, strong ink and a faint fill
// while the pointer is over it, eased in and out over 0.12 s; the gear then turns 26° with a
// slight overshoot. With Reduce Motion the hover look comes at once and the gear stays still.
// Pressed, it wears the menu buttons' press style. Used by CloseAndHoldGroup.
class PopoverIconButton final : public QAbstractButton
{
    Q_OBJECT

public:
    static constexpr int width = 46;
    static constexpr double hoverTurnDegrees = 26;
    static constexpr double hoverSeconds = 0.12;

    PopoverIconButton(const QString &symbolName, const QString &title, bool turnsOnHover,
                      Scheduler &scheduler, QWidget *parent = nullptr);

    void setDark(bool dark);
    bool isHovered() const;
    // 0 at rest, 1 fully hovered: how far ink and fill have gone towards the hovered look.
    double hoverAmount() const;
    double turnDegrees() const;
    const MenuButtonPressStyle &pressStyle() const { return *m_press; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_symbolName;
    MenuButtonPressStyle *m_press;
    HoverFade *m_hover;
    // Only the gear turns: an eased, slightly overshooting turn.
    FloatingGearSpin *m_turn = nullptr;
    bool m_dark = false;
};
