/*
 * Lays the text out line by line in the idea's font and returns the widest line with the summed
 * line heights; one shared instance without state serves all callers.
 */
#include "objects/mindmap/MindMapTextMeasurer.h"

#include "objects/mindmap/FloatingMindMapView.h"

#include <QtGui/QTextLayout>
#include <QtGui/QTextOption>

namespace {

class LayoutMeasurer final : public MindMapTextMeasurer
{
public:
    QSizeF measure(const QString &text, bool root, double wrapWidth) const override
    {
        QTextLayout layout(text,
                           root ? FloatingMindMapView::rootIdeaFont() : FloatingMindMapView::ideaFont());
        QTextOption option;
        // A word wider than the wrap width is broken inside, so it cannot run past it.
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout.setTextOption(option);
        layout.setCacheEnabled(false);
        double width = 0;
        double height = 0;
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            // The width must be set before the line is measured. The natural width lets short text
            // come out narrower than `wrapWidth`.
            line.setLineWidth(wrapWidth);
            line.setLeadingIncluded(true);
            width = std::max(width, line.naturalTextWidth());
            height += line.height();
        }
        layout.endLayout();
        return {width, height};
    }
};

} // namespace

const MindMapTextMeasurer &MindMapTextMeasurer::standard()
{
    static const LayoutMeasurer measurer;
    return measurer;
}
