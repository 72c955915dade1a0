#pragma once

#include <QtCore/QList>
#include <QtGui/QAbstractTextDocumentLayout>

class QTextLayout;

// The layout of a code editor's document: its blocks are stacked one under the other in the
// document's margin, each laid out with the document's text option and wrapped to its page
// width (none: no wrapping). An edit lays out only the blocks it touched; the blocks after them
// move by the change in height, read from a running sum, so a keystroke costs the same in a
// long text as in a short one. It draws only the blocks in the clip, with the selections and
// the caret (also inside an input method's composition), and hit-tests by line. Frames, tables,
// inline objects and block formats are not laid out: rich text keeps the standard layout.
class CodeDocumentLayout final : public QAbstractTextDocumentLayout
{
public:
    explicit CodeDocumentLayout(QTextDocument *document);

    void draw(QPainter *painter, const PaintContext &context) override;
    int hitTest(const QPointF &point, Qt::HitTestAccuracy accuracy) const override;
    int pageCount() const override { return 1; }
    QSizeF documentSize() const override;
    QRectF frameBoundingRect(QTextFrame *frame) const override;
    QRectF blockBoundingRect(const QTextBlock &block) const override;

protected:
    void documentChanged(int from, int charsRemoved, int charsAdded) override;

private:
    struct BlockMetrics
    {
        double height = 0;
        double width = 0; // the widest line's natural width
    };

    void layoutAll();
    BlockMetrics layoutBlock(const QTextBlock &block) const;
    // Sums the heights from the block on, and the widest line of all.
    void restack(int fromBlock);
    // The number of the block at the y (clamped to the blocks).
    int blockAt(double y) const;
    double margin() const;
    double lineWidth() const;
    QRectF blockRect(int number) const;
    void drawBlock(QPainter *painter, const PaintContext &context, const QTextBlock &block) const;

    QList<BlockMetrics> m_blocks;
    QList<double> m_tops; // of each block, below the top margin
    double m_height = 0;
    double m_widest = 0;
    QSizeF m_reportedSize;
};
