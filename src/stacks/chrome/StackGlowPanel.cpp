#include "stacks/chrome/StackGlowPanel.h"

StackGlowPanel::StackGlowPanel(QWidget *parent) : StackChromePanel(parent) {}

StackGlowPanel::~StackGlowPanel() = default;

void StackGlowPanel::place(const Rect &, const QList<Rect> &columnRects)
{
    m_columnRects = columnRects;
}

void StackGlowPanel::setColors(const QColor &color, bool isDark)
{
    m_color = color;
    m_isDark = isDark;
}

void StackGlowPanel::present(bool, bool) {}

void StackGlowPanel::applyStrength(bool, double strokeOpacity, double shadowOpacity)
{
    m_strokeOpacity = strokeOpacity;
    m_shadowOpacity = shadowOpacity;
}

void StackGlowPanel::fadeOut(double) {}

void StackGlowPanel::playConfirmPulse(bool, std::function<void()> confirmed,
                                      std::function<void()> ended)
{
    if (confirmed)
        confirmed();
    if (ended)
        ended();
}
