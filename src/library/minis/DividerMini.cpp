/*
 * Draws a divider object as a thin horizontal rule in a strip of fixed height. The node copies the
 * two fractions from the preview, takes the strip's width at layout, and turns both into the
 * line's rectangle when it paints. Layout must therefore run before paint.
 */
#include "library/minis/DividerMini.h"

#include "library/cardbody/CardLayoutNodes.h"
#include "library/minis/MiniViewColors.h"
#include "library/minis/StructuredCardMiniView.h"
#include "model/previews/minis/DividerMiniGeometry.h"
#include "model/previews/minis/MiniColors.h"

#include <QtGui/QLinearGradient>
#include <QtGui/QPainter>

namespace {

// A thin rule across the strip at the divider's place in the note, fading out at both ends.
class DividerMiniNode final : public CardNode
{
public:
    DividerMiniNode(const StructuredCardPreview &preview, const Rgb &lineColor)
        : m_widthFraction(preview.dividerWidthFraction),
          m_centerFraction(preview.dividerCenterFraction), m_lineColor(lineColor)
    {}

    QSizeF layout(double offeredWidth) override
    {
        m_stripWidth = offeredWidth;
        // Only the height is fixed; the strip takes the full width offered, even where the rule
        // itself is shorter.
        return {offeredWidth, DividerMiniGeometry::stripHeight};
    }

    void paint(QPainter &painter) const override
    {
        const QRectF line =
            DividerMiniGeometry::lineRect(m_widthFraction, m_centerFraction,
                                          QSizeF(m_stripWidth, DividerMiniGeometry::stripHeight));
        // The gradient runs from end to end of the line, not of the strip, so the stops are
        // fractions of the rule's own length. A rule 100 long reaches full colour after 6 and
        // starts to fade at 94.
        QLinearGradient fade(line.left(), 0, line.right(), 0);
        const QColor color = m_lineColor.toQColor();
        const QColor clear = m_lineColor.withAlpha(0).toQColor();
        fade.setStops({{0, clear}, {0.06, color}, {0.94, color}, {1, clear}});
        painter.fillRect(line, fade);
    }

private:
    std::optional<double> m_widthFraction;
    double m_centerFraction;
    Rgb m_lineColor;
    double m_stripWidth = 0;
};

} // namespace

std::unique_ptr<CardNode> DividerMini::make(const StructuredCardMiniView &mini,
                                            CardBodyContext &context)
{
    Q_UNUSED(context)
    const Rgb lineColor = MiniColors::miniAccent(miniColorInputs(mini)).withAlpha(0.2);
    return std::make_unique<CardInsetNode>(
        std::make_unique<DividerMiniNode>(mini.preview, lineColor), QMarginsF(0, 3, 0, 3));
}
