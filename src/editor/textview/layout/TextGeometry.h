#pragma once

#include <QtCore/QList>
#include <QtCore/QRectF>
#include <optional>

class MirvoTextView;
class QPointF;
struct TextRange;

// Where one text view's text lies in its viewport: the rects of a range's lines, the
// character under a point and whether a point hits the selection. Asks the view's layout
// each time, so it keeps nothing. Owned by the view.
class TextGeometry
{
public:
    explicit TextGeometry(MirvoTextView &view);
    // The view's own, for callers that hold the view but not its class.
    static TextGeometry &of(const MirvoTextView &view);
    TextGeometry(const TextGeometry &) = delete;
    TextGeometry &operator=(const TextGeometry &) = delete;

    // One rect per line the range touches in viewport coordinates, white space at its ends
    // left out: where pills and reminder capsules are drawn.
    QList<QRectF> trimmedLineRects(const TextRange &range) const;
    // The same, white space kept: one rect per line the range touches.
    QList<QRectF> rangeRects(const TextRange &range) const;
    // The character whose glyph lies under a point of the viewport.
    std::optional<qsizetype> characterIndexAt(const QPointF &point) const;
    // Whether a viewport point lies in one of the rectangles enclosing the selected text;
    // false without a selection.
    bool eventHitsSelection(const QPointF &viewportPoint) const;

private:
    enum class LineEnds { trimmed, kept };
    QList<QRectF> lineRects(const TextRange &range, LineEnds ends) const;

    MirvoTextView &m_view;
};
