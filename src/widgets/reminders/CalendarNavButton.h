#pragma once

#include "widgets/buttons/HoverButton.h"

// A 28-point square symbol button of the month calendar's header: the symbol in the secondary
// text colour on a rounded rectangle that brightens at once under the pointer. Clicks count on
// a rounded rectangle of radius 8, a little inside the drawn corners. Assistive tools hear the
// label, not the symbol's name. It never takes the keyboard.
class CalendarNavButton final : public HoverButton
{
    Q_OBJECT
public:
    static constexpr int side = 28;

    CalendarNavButton(const QString &symbol, const QString &label, QWidget *parent = nullptr);

    QColor fillColor() const;
    QSize sizeHint() const override { return {side, side}; }

protected:
    void paintEvent(QPaintEvent *event) override;
    bool hitButton(const QPoint &pos) const override;

private:
    QString m_symbol;
};
