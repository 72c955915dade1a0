#pragma once

#include "library/cardbody/CardNode.h"
#include "library/minis/MiniTextFit.h"

#include <QtGui/QColor>
#include <QtGui/QFont>
#include <functional>

// One line of a mini, its text read again at every layout so it can follow the mini's state (an
// amount being dragged, a running clock): shrunk down to `minimumScale` of its font when it does
// not fit, then cut at its end.
class MiniFittedLineNode final : public CardNode
{
public:
    using Text = std::function<QString()>;
    enum class Width { natural, filling };
    // A figure (a count, a clock unit) shrinks to half its size before it is cut.
    static constexpr double figureMinimumScale = 0.5;

    MiniFittedLineNode(Text text, QFont font, QColor color, double minimumScale,
                       Width width = Width::natural);

    QSizeF layout(double offeredWidth) override;
    void paint(QPainter &painter) const override;

    // The line as drawn at the last layout, and its font.
    QString shownText() const { return m_fitted.lines.value(0); }
    const QFont &shownFont() const { return m_fitted.font; }

private:
    Text m_text;
    QFont m_font;
    QColor m_color;
    double m_minimumScale;
    Width m_width;
    MiniFittedText m_fitted;
};
