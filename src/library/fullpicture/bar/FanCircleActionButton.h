#pragma once

#include "library/fullpicture/bar/FanStyledButton.h"
#include "model/fan/FanBarMetrics.h"

#include <functional>

// A round icon button of the bar: the named symbol in the control foreground on a
// FanCircleButtonStyle, calling `action` on click. Assistive tools read its label.
class FanCircleActionButton : public FanStyledButton
{
    Q_OBJECT

public:
    FanCircleActionButton(const QString &glyph, const QString &accessibilityLabel,
                          std::function<void()> action, double iconSize, Scheduler &scheduler,
                          QWidget *parent = nullptr,
                          double diameter = FanBarMetrics::circleButtonDiameter);

    const QString &glyph() const { return m_glyph; }
    void setAction(std::function<void()> action) { m_action = std::move(action); }

protected:
    void paintLabel(QPainter &painter, const FanButtonStyle::Label &label) override;

private:
    QString m_glyph;
    double m_iconSize;
    std::function<void()> m_action;
};
