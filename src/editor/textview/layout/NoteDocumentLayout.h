#pragma once

#include <QtCore/QList>
#include <QtCore/QRectF>
#include <QtGui/QAbstractTextDocumentLayout>
#include <QtGui/QColor>
#include <QtGui/QTextLayout>
#include <functional>
#include <map>
#include <optional>
#include <vector>

class QTextBlock;

// The layout of a note's text: its blocks one below the other, each laid out by QTextLayout
// with the block's margins, indents, alignment, tabs and line height, as Qt's own layout does
// for a flat document. Text flows around floating objects: every exclusion band touches one
// edge of the text, so each line is cut to the one free interval beside the bands it meets
// over its real height, or drops below them. Lines sit relative to their block's bounding
// rectangle, where QTextEdit's caret and cursor moves expect them.
//
// A long text is laid out lazily: the first stretch at once, the rest a slice per turn of the
// event loop, so a huge note opens and the program keeps answering. Until its turn a block is
// placed by an estimate of its height, and laid out on its own as soon as it is drawn, hit or
// asked for its rectangle (where the caret goes).
class NoteDocumentLayout final : public QAbstractTextDocumentLayout
{
    Q_OBJECT

public:
    explicit NoteDocumentLayout(QTextDocument *document);

    // Bands in text-container coordinates (the root frame's inner top-left is the origin).
    // Only the text from a margin above the highest old or new band on is laid out again.
    void setExclusionBands(const QList<QRectF> &bands);
    const QList<QRectF> &exclusionBands() const { return m_bands; }

    // How links show: in this colour, underlined. Only their look: the text keeps its own.
    void setLinkColor(const QColor &color) { m_linkColor = color; }
    const QColor &linkColor() const { return m_linkColor; }

    // Display-only text colours over ranges of characters (a result fading in), each under its
    // owner's key, drawn over the text's own; never part of the document or its history.
    void setDisplayForeground(quint64 key, qsizetype location, qsizetype length,
                              const QColor &color);
    void removeDisplayForeground(quint64 key);
    bool hasDisplayForeground(quint64 key) const { return m_displayForegrounds.contains(key); }

    // Display-only room: extra width after single characters (before a colour code's swatch),
    // never part of the document, its history or its stored text. The blocks whose room changed
    // are laid out again.
    struct CharacterRoom
    {
        qsizetype position = 0;
        double width = 0;

        bool operator==(const CharacterRoom &) const = default;
    };
    void setCharacterRoom(const QList<CharacterRoom> &room);
    const QList<CharacterRoom> &characterRoom() const { return m_characterRoom; }

    // The next change of the document, made as one edit of several places, touches only these
    // blocks (sorted numbers) and keeps their count: the blocks between keep their lines.
    void expectChangeOnlyIn(QList<int> blocks) { m_changeOnlyIn = std::move(blocks); }

    // Extra room above the document's first line, for glyphs that rise above their ascender;
    // none unless set.
    std::function<double()> firstLineHeadroom;

    // The bottom of the last line, in document coordinates.
    double textBottom() const;
    // The characters laid out inside a rectangle of document coordinates: of each line that
    // meets it, the run from its left to its right edge, in text order. Blocks still waiting
    // for their turn are laid out first.
    QString textInRect(const QRectF &rect) const;
    // True while blocks wait for their turn to be laid out in order.
    bool isLayingOut() const
    {
        ensureEstimated();
        return m_laidOutCount < int(m_boxes.size());
    }
    // Lays out every waiting block now.
    void finishLayout();

    // While deferred, a change lays out nothing at once: a block is laid out when asked for, the
    // whole text when its size is asked for or the deferral ends. A view that takes its text,
    // fonts, margins and title before it shows so lays its text out once.
    void deferLayout();
    void endDeferredLayout();
    // For its lifetime a deferred layout answers the document's size from its estimates: the
    // text view asks for it around setting a new page width, before the text is laid out once.
    class SizeByEstimate
    {
    public:
        explicit SizeByEstimate(NoteDocumentLayout &layout) : m_layout(layout)
        {
            ++m_layout.m_sizeByEstimate;
        }
        ~SizeByEstimate() { --m_layout.m_sizeByEstimate; }
        SizeByEstimate(const SizeByEstimate &) = delete;
        SizeByEstimate &operator=(const SizeByEstimate &) = delete;

    private:
        NoteDocumentLayout &m_layout;
    };

    // Characters laid out at once after a change (more than a tall note shows), and in each
    // later slice.
    static constexpr qsizetype immediateBudget = 10'000;
    static constexpr qsizetype sliceBudget = 20'000;

    void draw(QPainter *painter, const PaintContext &context) override;
    int hitTest(const QPointF &point, Qt::HitTestAccuracy accuracy) const override;
    int pageCount() const override { return 1; }
    QSizeF documentSize() const override;
    QRectF frameBoundingRect(QTextFrame *frame) const override;
    QRectF blockBoundingRect(const QTextBlock &block) const override;

protected:
    void documentChanged(int from, int charsRemoved, int charsAdded) override;
    // Inline objects take their size from the handler registered for their object type; a
    // handler that is also an InlineObjectDescent sets how far the object reaches below the
    // baseline.
    void resizeInlineObject(QTextInlineObject item, int positionInDocument,
                            const QTextFormat &format) override;

private:
    // The room of the block's characters as formats of its layout (NoteDocumentLayout+Swatches).
    void applyCharacterRoom(const QTextBlock &block) const;
    void shiftCharacterRoom(int from, int removed, int added);
    // The look of the block's links, then the selections drawn over them.
    QList<QTextLayout::FormatRange> linksIn(const QTextBlock &block) const;

    // Where a block was put: the top of its layout, the height its lines advance (estimated
    // until it is laid out) and the space above it.
    struct BlockBox
    {
        double top = 0;
        double height = 0;
        double spacing = 0;
        bool laidOut = false;
        double bottom() const { return top + height; }
    };
    struct LineSpan
    {
        double left = 0;
        double right = 0;
    };
    struct Frame
    {
        double left = 0;
        double top = 0;
        double right = 0;
        double bottomMargin = 0;
        bool wraps = true;

        bool operator==(const Frame &) const = default;
    };

    Frame rootFrame() const;
    double verticalScale() const;
    double blockSpacing(const QTextBlock &block) const;
    double trailingSpacing() const;
    // Lays out one block with its layout's top at y; returns the height its lines advance.
    double layoutBlock(const QTextBlock &block, double y, const Frame &frame) const;
    // Sets the line's width to the block's extent with its first-line indent, cut to the free
    // interval beside the bands it meets; moves lineTop below bands that leave no room.
    LineSpan fitLine(QTextLine &line, double &lineTop, LineSpan extent, double textIndent,
                     bool leftToRight) const;
    // The free interval [left, right] for a line over [top, top + height), or nothing.
    bool cutToBands(double top, double height, double &left, double &right) const;
    double bandBottomBelow(double top, double height, double left, double right) const;
    bool meetsBands(const QList<QRectF> &bands, double top, double height) const;
    QList<QRectF> bandsInDocument(const QList<QRectF> &bands) const;

    // The selections of the paint context that fall in a block, in the block's positions.
    static QList<QTextLayout::FormatRange> selectionsIn(const QTextBlock &block,
                                                        const QList<Selection> &selections);

    void layoutAll();
    // Every block waits for its turn, placed by its estimate. While deferred, that is all a
    // change does: a block is laid out on its own only when asked for (where the caret goes).
    void placeAllByEstimate();
    // While deferred, a change only clears the blocks' lines and marks the estimates out of
    // date: a view's load changes its document many times before anything is asked of it.
    void placeAllByEstimateWhenAsked();
    void ensureEstimated() const;
    // The layout in order of what changed while deferred, if anything did.
    void ensureStarted() const;
    // Spacing and estimated heights of the blocks from `first` to `last` not yet laid out.
    void estimateBoxes(int first, int last);
    double estimatedHeight(const QTextBlock &block, const Frame &frame) const;
    // The tops of the blocks from `index` on, each below the one before.
    void placeFrom(int index) const;
    // Lays out waiting blocks in order until about `budget` characters are done.
    void layOutInOrder(qsizetype budget);
    void continueLayout();
    void postContinuation();
    // A waiting block laid out where its estimate put it; the ones below move by the difference.
    void ensureLaidOut(int index) const;
    // The block's layout, laid out and at its box's top.
    QTextLayout *placedLayout(const QTextBlock &block, int index) const;
    // Lays out again the blocks from `first` to `lastChanged` (of them only those in `changed`,
    // when given) and every later block whose lines meet a band (before or after), moving the
    // others; stops where nothing moves.
    void relayoutFrom(int first, int lastChanged, const QList<QRectF> &previousBands,
                      const QList<int> *changed = nullptr);
    void finishRelayout(double changedTop);
    // The size the boxes take where they are placed, laid out or estimated.
    QSizeF placedSize() const;
    int blockIndexAt(double y) const;

    mutable std::vector<BlockBox> m_boxes;
    // Blocks before this one are laid out in order.
    int m_laidOutCount = 0;
    bool m_continuationPosted = false;
    bool m_deferred = false;
    bool m_stale = false;
    bool m_estimatesWaiting = false;
    int m_sizeByEstimate = 0;
    double m_estimatedLineHeight = 0;
    double m_estimatedCharacterWidth = 0;
    // What the two were measured for: measuring costs a font lookup each estimate.
    std::optional<QFont> m_estimatedFont;
    const QPaintDevice *m_estimatedDevice = nullptr;
    QList<QRectF> m_bands;
    QList<CharacterRoom> m_characterRoom; // ordered by position
    QColor m_linkColor;
    struct DisplayForeground
    {
        qsizetype location = 0;
        qsizetype length = 0;
        QColor color;
    };
    std::map<quint64, DisplayForeground> m_displayForegrounds;
    QList<QTextLayout::FormatRange> displayForegroundsIn(const QTextBlock &block) const;
    QList<QRectF> m_documentBands;
    QList<int> m_changeOnlyIn;
    QSizeF m_size;
    double m_laidOutWidth = -1;
    Frame m_laidOutFrame;
    // The root frame as last read, with the format it was read from.
    struct ReadFrame
    {
        int formatIndex = -1;
        Frame frame;
    };
    mutable std::optional<ReadFrame> m_rootFrame;
};
