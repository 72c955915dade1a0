#pragma once

#include "library/cardbody/CardNode.h"
#include "library/minis/MiniTextFit.h"

#include <QtGui/QColor>

// One line of a mini's figure (a count, a clock unit): at its font while it fits, shrunk down to
// half its size when it does not, then cut at its end. As wide as the shrunk text.
class MiniShrinkingLineNode final : public CardNode
{
public:
    MiniShrinkingLineNode(QString text, QFont font, QColor color);

    QSizeF layout(double offeredWidth) override;
    void paint(QPainter &painter) const override;

    // The font and line as fitted at the last layout.
    const MiniFittedText &fitted() const { return m_fitted; }

    static constexpr double smallestScale = 0.5;

private:
    QString m_text;
    QFont m_font;
    QColor m_color;
    MiniFittedText m_fitted;
};
