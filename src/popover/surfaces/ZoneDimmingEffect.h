#pragma once

#include <QtWidgets/QGraphicsEffect>

// Draws one of the popover's two hover zones at full strength or dimmed: the inactive zone is
// faded to 0.61 and, in dark appearance, also multiplied by grey 0.54. `amount` runs from 0
// (active) to 1 (inactive) so the shell can ease between them over 0.12 s; it sets 0 or 1 at
// once under reduce motion. At full strength it is no effect at all: Qt paints an effect inside
// another with a second painter on the same window, which fails.
class ZoneDimmingEffect : public QGraphicsEffect
{
    Q_OBJECT

public:
    static constexpr double inactiveOpacity = 0.61;
    static constexpr double inactiveDarkMultiply = 0.54;

    explicit ZoneDimmingEffect(QObject *parent = nullptr);

    void setAmount(double amount);
    double amount() const { return m_amount; }
    void setDark(bool dark);
    bool isDark() const { return m_dark; }

protected:
    void draw(QPainter *painter) override;

private:
    double m_amount = 0;
    bool m_dark = false;
};
