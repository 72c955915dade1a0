/*
 * Lays out a document's blocks as one column whose lines keep clear of exclusion bands, and paints
 * and hit-tests the result. m_boxes holds a spacing, top and height per block: those before
 * m_laidOutCount are laid out in order, the later ones keep estimated heights until a slice
 * reaches them or a query needs their lines. Edits enter through documentChanged(), which replaces
 * the touched boxes, and the layout passes end in finishRelayout(), which reports repaint and size
 * and posts the next slice. While layout is deferred, changes only mark it stale, and
 * ensureStarted() catches up when the real layout is asked for.
 */
#include "editor/textview/layout/NoteDocumentLayout.h"

#include "editor/floating/FloatingWrapBands.h"
#include "editor/formatting/TextFormats.h"
#include "editor/inline/InlineObjectDescent.h"
#include "model/values/AssignIfChanged.h"

#include <QtCore/QTimer>
#include <QtGui/QFontMetricsF>
#include <QtGui/QGuiApplication>
#include <QtGui/QPainter>
#include <QtGui/QScreen>
#include <QtGui/QTextBlock>
#include <QtGui/QTextDocument>
#include <QtGui/QTextFrame>
#include <QtGui/QTextLayout>
#include <QtGui/QTextObjectInterface>
#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Qt's text engine measures in 1/64 units; positions are rounded to them as Qt's own layout
// rounds them, so both place lines alike.
double fixed(double value)
{
    // For example 10.01 becomes 641/64 = 10.015625.
    return std::round(value * 64) / 64;
}

// The resolution at which Qt's text layout scales nothing.
int unscaledDpi()
{
    if (QCoreApplication::testAttribute(Qt::AA_Use96Dpi))
        return 96;
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        return qRound(screen->logicalDotsPerInchY());
    return 100;
}

// Turns a leading or trailing alignment into a fixed side. In right-to-left text AlignLeft becomes
// AlignRight; the AlignAbsolute flag then marks the side as settled, so it isn't swapped a second
// time.
Qt::Alignment visualAlignment(Qt::LayoutDirection direction, Qt::Alignment alignment)
{
    if (!(alignment & Qt::AlignHorizontal_Mask))
        alignment |= Qt::AlignLeft;
    if (!(alignment & Qt::AlignAbsolute) && (alignment & (Qt::AlignLeft | Qt::AlignRight))) {
        if (direction == Qt::RightToLeft)
            alignment ^= (Qt::AlignLeft | Qt::AlignRight);
        alignment |= Qt::AlignAbsolute;
    }
    return alignment;
}

// How far a line moves the next one down, and how far it sits above its slot.
struct LineAdvance
{
    double advance = 0;
    double raise = 0;
};

// The raise only shifts where the line is drawn; the next line follows from the advance alone. A
// negative raise moves the line down in its slot.
LineAdvance lineAdvance(const QTextBlockFormat &format, const QTextLine &line, double scale)
{
    const double natural = std::ceil(line.ascent() + line.descent() + line.leading());
    const double height = fixed(format.lineHeight(natural, scale));
    switch (format.lineHeightType()) {
    case QTextBlockFormat::FixedHeight:
        // Puts the baseline at four fifths of the slot: a height of 20 with an ascent of 12 and no
        // leading gives a raise of 12 - 16 = -4, so the baseline lies 16 below the slot's top.
        return {height, fixed(line.ascent() + std::max(line.leading(), 0.0)) - height * 4 / 5};
    case QTextBlockFormat::MinimumHeight:
        return {height, fixed(line.height()) - height};
    default:
        return {height, 0};
    }
}

// QRectF's own == is fuzzy; a band that moved at all must be laid out.
bool sameBands(const QList<QRectF> &a, const QList<QRectF> &b)
{
    return std::ranges::equal(a, b, [](const QRectF &x, const QRectF &y) {
        return x.x() == y.x() && x.y() == y.y() && x.width() == y.width() &&
               x.height() == y.height();
    });
}

// Lines of an earlier width or text would be taken for the block's by Qt's cursor moves.
void clearLines(const QTextBlock &block)
{
    if (QTextLayout *layout = block.layout(); layout && layout->lineCount() > 0)
        layout->clearLayout();
}

bool meets(const QRectF &band, double top, double height)
{
    // Both comparisons are strict, so touching is not meeting: a line starting at 20 is free of a
    // band that ends at 20. fitLine() relies on this when it moves a line to a band's bottom.
    return band.top() < top + height && top < band.bottom();
}

} // namespace

NoteDocumentLayout::NoteDocumentLayout(QTextDocument *document)
    : QAbstractTextDocumentLayout(document)
{
    // Boxes exist from here on, so queries have something to answer from; the signals sent now
    // have no receivers yet.
    layoutAll();
}

void NoteDocumentLayout::setExclusionBands(const QList<QRectF> &bands)
{
    // Bands that are empty or not finite are dropped before the comparison, so a change among
    // those alone lays out nothing.
    QList<QRectF> usable;
    for (const QRectF &band : bands) {
        if (std::isfinite(band.x()) && std::isfinite(band.y()) && std::isfinite(band.width()) &&
            std::isfinite(band.height()) && band.width() > 0 && band.height() > 0)
            usable.append(band);
    }
    if (sameBands(usable, m_bands))
        return;
    const QList<QRectF> previous = m_documentBands;
    // m_bands keeps the bands relative to the root frame's content, so placeAllByEstimate() can
    // place them again when the frame's margins change.
    m_bands = usable;
    m_documentBands = bandsInDocument(m_bands);
    if (m_deferred) {
        placeAllByEstimateWhenAsked();
        return;
    }
    if (m_boxes.empty())
        return;
    // Old bands count as much as new ones: lines that a removed band had cut must get their width
    // back.
    double highest = std::numeric_limits<double>::infinity();
    for (const QRectF &band : previous + m_documentBands)
        highest = std::min(highest, band.top());
    const double from = std::max(highest - FloatingWrapBands::contentMargin, rootFrame().top);
    const int first = blockIndexAt(from);
    // No text changed, so the changed run is passed as empty (it ends at first - 1) and each block
    // is judged only by its place and the bands near it.
    relayoutFrom(first, first - 1, previous);
    finishRelayout(m_boxes[size_t(first)].top);
}

double NoteDocumentLayout::textBottom() const
{
    // Starts a deferred layout, but blocks still waiting for their slice count with their
    // estimated heights.
    ensureStarted();
    return m_boxes.empty() ? rootFrame().top : m_boxes.back().bottom();
}

NoteDocumentLayout::Frame NoteDocumentLayout::rootFrame() const
{
    // Asked for every block placed: read again only when the frame's format is another or the
    // document changed (a new page size is a change; a cleared document may hand out an index
    // again).
    const QTextFrame *root = document()->rootFrame();
    if (m_rootFrame && m_rootFrame->formatIndex == root->formatIndex())
        return m_rootFrame->frame;
    // A negative page width means the text doesn't wrap, and the right edge then lies a million
    // units out. A page 400 wide with margins of 10 and no border or padding gives 10 to 390.
    const double pageWidth = document()->pageSize().width();
    const QTextFrameFormat format = root->frameFormat();
    const double inner = format.border() + format.padding();
    Frame frame;
    frame.left = fixed(format.leftMargin() + inner);
    frame.top = fixed(format.topMargin() + inner);
    frame.bottomMargin = fixed(format.bottomMargin() + inner);
    frame.wraps = pageWidth >= 0;
    frame.right =
        frame.wraps ? fixed(pageWidth - format.rightMargin() - inner) : frame.left + 1'000'000;
    m_rootFrame = ReadFrame{root->formatIndex(), frame};
    return frame;
}

double NoteDocumentLayout::verticalScale() const
{
    const QPaintDevice *device = paintDevice();
    // A device of 192 dpi against an unscaled 96 gives 2; without a device nothing is scaled.
    return device ? double(device->logicalDpiY()) / unscaledDpi() : 1;
}

double NoteDocumentLayout::blockSpacing(const QTextBlock &block) const
{
    const QTextBlock previous = block.previous();
    const double top = block.blockFormat().topMargin();
    // Neighbouring margins collapse to the larger one: 6 below the previous block and 10 above
    // this one give 10, not 16. A block's bottom margin thus lives in the next block's spacing,
    // which has to be read again when that margin changes.
    const double margin =
        previous.isValid() ? std::max(top, previous.blockFormat().bottomMargin()) : top;
    return margin > 0 ? fixed(margin * verticalScale()) : 0;
}

double NoteDocumentLayout::trailingSpacing() const
{
    // No later block takes up the last block's bottom margin, so placedSize() adds it on its own.
    const double margin = document()->lastBlock().blockFormat().bottomMargin();
    return margin > 0 ? fixed(margin * verticalScale()) : 0;
}

QList<QRectF> NoteDocumentLayout::bandsInDocument(const QList<QRectF> &bands) const
{
    const Frame frame = rootFrame();
    QList<QRectF> placed;
    placed.reserve(bands.size());
    for (const QRectF &band : bands)
        placed.append(band.translated(frame.left, frame.top));
    return placed;
}

bool NoteDocumentLayout::meetsBands(const QList<QRectF> &bands, double top, double height) const
{
    return std::ranges::any_of(bands, [&](const QRectF &band) { return meets(band, top, height); });
}

// Narrows left and right to the free part beside the bands at this height, each band cutting what
// the earlier ones left. Returns false when no width remains; the edges are changed even then, so
// callers pass copies.
bool NoteDocumentLayout::cutToBands(double top, double height, double &left, double &right) const
{
    for (const QRectF &band : m_documentBands) {
        if (!meets(band, top, height))
            continue;
        // A band touches one edge; one that touches neither leaves the wider side.
        if (band.left() <= left)
            left = std::max(left, band.right());
        else if (band.right() >= right)
            right = std::min(right, band.left());
        else if (band.left() - left >= right - band.right())
            right = band.left();
        else
            left = band.right();
    }
    return right > left;
}

// The next height worth trying for a line that found no room: the nearest bottom among the bands
// in its way. With no band in the way it steps down by the line's height, at least 1, so the
// caller's loop always moves on.
double NoteDocumentLayout::bandBottomBelow(double top, double height, double left,
                                           double right) const
{
    double bottom = std::numeric_limits<double>::infinity();
    for (const QRectF &band : m_documentBands) {
        if (meets(band, top, height) && band.left() < right && left < band.right())
            bottom = std::min(bottom, band.bottom());
    }
    return std::isfinite(bottom) ? bottom : top + std::max(height, 1.0);
}

// Lays out the block's lines with its top at y and returns its height, which includes the headroom
// and any gaps where lines moved below a band. The caller stores top and height in the block's
// box.
double NoteDocumentLayout::layoutBlock(const QTextBlock &block, double y, const Frame &frame) const
{
    QTextLayout *layout = block.layout();
    layout->setPosition(QPointF(frame.left, y));
    // A hidden block takes no height and keeps no lines; its box stays, so that box indexes go on
    // matching block numbers.
    if (!block.isVisible()) {
        layout->clearLayout();
        return 0;
    }
    const QTextBlockFormat format = block.blockFormat();
    const Qt::LayoutDirection direction = block.textDirection();
    const bool leftToRight = direction != Qt::RightToLeft;
    QTextOption option = document()->defaultTextOption();
    option.setTextDirection(direction);
    option.setTabs(format.tabPositions());
    option.setAlignment(visualAlignment(direction, format.hasProperty(QTextFormat::BlockAlignment)
                                                       ? format.alignment()
                                                       : option.alignment()));
    // Without wrapping, lines break only where the text itself breaks them.
    if (format.nonBreakableLines() || !frame.wraps)
        option.setWrapMode(QTextOption::ManualWrap);
    layout->setTextOption(option);

    const double scale = verticalScale();
    // The indent lies on the side where the text starts, so it is taken from the right edge in
    // right-to-left blocks.
    const double indent = fixed(format.indent() * document()->indentWidth() * scale);
    const double extentLeft = fixed(frame.left + format.leftMargin() + (leftToRight ? indent : 0));
    const double extentRight =
        fixed(frame.right - format.rightMargin() - (leftToRight ? 0 : indent));
    const LineSpan extent{extentLeft, extentRight};
    double lineTop = y;
    bool firstLine = true;
    // The document's first line makes room for glyphs that rise above their ascender.
    const double headroom =
        block.position() == 0 && firstLineHeadroom ? std::max(0.0, firstLineHeadroom()) : 0;
    lineTop += headroom;
    applyCharacterRoom(block);
    // A short text keeps its shaped glyphs for the paint that follows, which would shape every
    // line again; a long one would keep a copy of its glyphs the size of its text.
    layout->setCacheEnabled(document()->characterCount() <= immediateBudget);
    layout->beginLayout();
    for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine()) {
        // Must come before the height is read: both fitLine() and lineAdvance() count on the
        // leading being part of it.
        line.setLeadingIncluded(true);
        const double textIndent = firstLine ? fixed(format.textIndent()) : 0;
        firstLine = false;
        const LineSpan span = fitLine(line, lineTop, extent, textIndent, leftToRight);
        const LineAdvance advance = lineAdvance(format, line, scale);
        // Line positions are relative to the layout's own position, so a block can later be moved
        // by setPosition() alone, without laying out its lines again.
        line.setPosition(QPointF(span.left - frame.left, lineTop - y - advance.raise));
        lineTop = fixed(lineTop + advance.advance);
    }
    layout->endLayout();
    return lineTop - y;
}

NoteDocumentLayout::LineSpan NoteDocumentLayout::fitLine(QTextLine &line, double &lineTop,
                                                         LineSpan extent, double textIndent,
                                                         bool leftToRight) const
{
    const auto indented = [&](LineSpan span) {
        return leftToRight ? LineSpan{span.left + textIndent, span.right}
                           : LineSpan{span.left, span.right - textIndent};
    };
    const LineSpan full = indented(extent);
    // A page narrower than the margins, before the view has its width, still lays out.
    const double fullWidth = std::max(full.right - full.left, 0.0);
    line.setLineWidth(fullWidth);
    if (m_documentBands.isEmpty())
        return full;
    // The free interval is taken over the line's real height; a line that grows taller in it is
    // checked again, a few times at most.
    constexpr int heightChecks = 3;
    constexpr int attemptLimit = 10'000;
    double height = line.height();
    for (int attempt = 0, checks = 0; attempt < attemptLimit; ++attempt) {
        // Each try starts from the whole extent again, since other bands may be in the way at the
        // new height.
        LineSpan free = extent;
        if (cutToBands(lineTop, height, free.left, free.right)) {
            const bool cutLeft = free.left > extent.left;
            const bool cutRight = free.right < extent.right;
            // An indent never carries text into a band.
            LineSpan span = indented(free);
            if (cutLeft)
                span.left = std::max(span.left, free.left);
            if (cutRight)
                span.right = std::min(span.right, free.right);
            const double width = span.right - span.left;
            if (width > 0) {
                line.setLineWidth(width);
                // Text wider than a cut line, such as one long word, moves on below the band. An
                // uncut line is accepted even when it overflows, as no lower place would be wider.
                const bool fits = !(cutLeft || cutRight) || line.naturalTextWidth() <= width;
                // The first three times the line grows taller it is checked again with its new
                // height; the fourth time it is accepted as it is.
                if (fits && (line.height() <= height || ++checks > heightChecks))
                    return span;
                if (fits) {
                    height = line.height();
                    continue;
                }
            }
        }
        lineTop = bandBottomBelow(lineTop, height, extent.left, extent.right);
        // The narrow try may have changed the line's height, so it is measured afresh at full
        // width before the next place is judged.
        line.setLineWidth(fullWidth);
        height = line.height();
    }
    // After the last attempt the line takes the full extent, whatever bands are there, so layout
    // comes to an end.
    return full;
}

void NoteDocumentLayout::deferLayout()
{
    // Only the flag is set: what is already laid out stays valid until the next change.
    m_deferred = true;
}

void NoteDocumentLayout::endDeferredLayout()
{
    m_deferred = false;
    ensureStarted();
}

// Turns a waiting layout into a real one; queries that need actual lines or the actual size call
// it first. It lays out one immediate budget, and the rest follows in slices.
void NoteDocumentLayout::ensureStarted() const
{
    ensureEstimated();
    if (!m_stale)
        return;
    // Once the whole text is asked for, later changes are laid out as they come.
    auto *self = const_cast<NoteDocumentLayout *>(this);
    // Cleared before any work, because finishRelayout() sends signals and a receiver that asks for
    // the size comes back here.
    self->m_stale = false;
    self->m_deferred = false;
    self->layOutInOrder(immediateBudget);
    self->finishRelayout(0);
}

// Starts over with estimates for all blocks. The width and frame kept here are what
// documentChanged() later compares to tell whether the boxes still hold.
void NoteDocumentLayout::placeAllByEstimate()
{
    m_documentBands = bandsInDocument(m_bands);
    m_laidOutWidth = document()->pageSize().width();
    m_laidOutFrame = rootFrame();
    m_boxes.assign(size_t(document()->blockCount()), BlockBox{});
    m_laidOutCount = 0;
    m_estimatesWaiting = false;
    estimateBoxes(0, int(m_boxes.size()) - 1);
}

// Notes that everything must be placed again without doing it yet. In a run of deferred changes
// the first one clears the lines and the following ones return early.
void NoteDocumentLayout::placeAllByEstimateWhenAsked()
{
    m_stale = true;
    // Nothing is laid out while the estimates wait.
    if (std::exchange(m_estimatesWaiting, true))
        return;
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next())
        clearLines(block);
}

void NoteDocumentLayout::ensureEstimated() const
{
    // Brings in the estimates only; m_stale stays set, so the real layout keeps waiting.
    if (m_estimatesWaiting)
        const_cast<NoteDocumentLayout *>(this)->placeAllByEstimate();
}

void NoteDocumentLayout::layoutAll()
{
    placeAllByEstimate();
    if (m_deferred) {
        m_stale = true;
        return;
    }
    layOutInOrder(immediateBudget);
    finishRelayout(0);
}

// Lays out all the remaining blocks in this call instead of one slice per turn, for callers that
// need final positions.
void NoteDocumentLayout::finishLayout()
{
    ensureStarted();
    if (!isLayingOut())
        return;
    // Read before the pass, as the blocks above this one keep their places and need no repaint.
    const double changedTop = m_boxes[size_t(m_laidOutCount)].top;
    layOutInOrder(std::numeric_limits<qsizetype>::max());
    finishRelayout(changedTop);
}

// Gives the boxes from first to last estimated heights, skipping those already laid out, and then
// places everything from first to the end.
void NoteDocumentLayout::estimateBoxes(int first, int last)
{
    if (first > last)
        return;
    const QFont font = document()->defaultFont();
    // The metrics are measured again only when the default font or the paint device is another.
    if (m_estimatedFont != font || m_estimatedDevice != paintDevice()) {
        const QFontMetricsF metrics(font, paintDevice());
        m_estimatedLineHeight = std::ceil(metrics.lineSpacing());
        m_estimatedCharacterWidth = metrics.averageCharWidth();
        m_estimatedFont = font;
        m_estimatedDevice = paintDevice();
    }
    const Frame frame = rootFrame();
    int index = first;
    for (QTextBlock block = document()->findBlockByNumber(first); block.isValid() && index <= last;
         block = block.next(), ++index) {
        BlockBox &box = m_boxes[size_t(index)];
        if (box.laidOut)
            continue;
        box.spacing = blockSpacing(block);
        box.height = estimatedHeight(block, frame);
        clearLines(block);
    }
    placeFrom(first);
}

double NoteDocumentLayout::estimatedHeight(const QTextBlock &block, const Frame &frame) const
{
    // A block of 120 characters, each 7 wide on average, needs 840 units; at a width of 300 that
    // is 2.8, so 3 lines, and at 18 a line the estimate is 54. An empty block still counts as one
    // line, and the width is at least 1 so that the division holds.
    if (!block.isVisible())
        return 0;
    const double width = std::max(frame.right - frame.left, 1.0);
    const double lines =
        std::max(1.0, std::ceil(block.length() * m_estimatedCharacterWidth / width));
    return lines * m_estimatedLineHeight;
}

// Stacks the boxes from index to the end, each below the one before it. Heights and spacings must
// be set already. Only the boxes move; placedLayout() brings a block's QTextLayout to its box when
// it is used.
void NoteDocumentLayout::placeFrom(int index) const
{
    const int count = int(m_boxes.size());
    if (index >= count)
        return;
    double bottom = index == 0 ? rootFrame().top : m_boxes[size_t(index) - 1].bottom();
    for (int i = std::max(index, 0); i < count; ++i) {
        BlockBox &box = m_boxes[size_t(i)];
        box.top = bottom + box.spacing;
        bottom = box.bottom();
    }
}

// Extends the laid-out run from m_laidOutCount until the budget of characters is spent. The budget
// is checked before a block and a block is never split, so a budget of 100 still lays out a block
// of 500 whole.
void NoteDocumentLayout::layOutInOrder(qsizetype budget)
{
    const Frame frame = rootFrame();
    const int count = int(m_boxes.size());
    int index = m_laidOutCount;
    for (QTextBlock block = document()->findBlockByNumber(index);
         block.isValid() && index < count && budget > 0; block = block.next(), ++index) {
        BlockBox &box = m_boxes[size_t(index)];
        box.spacing = blockSpacing(block);
        const double top =
            (index == 0 ? frame.top : m_boxes[size_t(index) - 1].bottom()) + box.spacing;
        // A block laid out early keeps its lines unless a band may cut them where it lands.
        const double reachTop = std::min(top, box.top);
        const double reach = std::max(top, box.top) - reachTop + box.height;
        if (box.laidOut && !meetsBands(m_documentBands, reachTop, reach)) {
            block.layout()->setPosition(QPointF(frame.left, top));
        } else {
            box.height = layoutBlock(block, top, frame);
            box.laidOut = true;
            budget -= block.length();
        }
        box.top = top;
    }
    m_laidOutCount = index;
    placeFrom(index);
}

void NoteDocumentLayout::postContinuation()
{
    // One continuation at a time, however many changes ask for it. The zero timer lets waiting
    // events run between slices.
    if (m_continuationPosted || !isLayingOut())
        return;
    m_continuationPosted = true;
    QTimer::singleShot(0, this, &NoteDocumentLayout::continueLayout);
}

void NoteDocumentLayout::continueLayout()
{
    // Cleared first, so that finishRelayout() below can post the next slice.
    m_continuationPosted = false;
    if (!isLayingOut())
        return;
    const double changedTop = m_boxes[size_t(m_laidOutCount)].top;
    layOutInOrder(sliceBudget);
    finishRelayout(changedTop);
}

// Lays out one block ahead of its turn, at its estimated top, so that it can be painted or
// measured. The blocks above it may still change; layOutInOrder() later moves it or lays it out
// again.
void NoteDocumentLayout::ensureLaidOut(int index) const
{
    ensureEstimated();
    if (index < m_laidOutCount || index >= int(m_boxes.size()))
        return;
    BlockBox &box = m_boxes[size_t(index)];
    if (box.laidOut)
        return;
    const double height = layoutBlock(document()->findBlockByNumber(index), box.top, rootFrame());
    const double moved = height - box.height;
    box.height = height;
    box.laidOut = true;
    // The real height replaces the estimate, so the blocks below move by the difference.
    if (moved != 0)
        placeFrom(index + 1);
}

// The way to a block's lines for painting and hit tests: it lays the block out if needed and sets
// the layout's position to the box's top.
QTextLayout *NoteDocumentLayout::placedLayout(const QTextBlock &block, int index) const
{
    ensureLaidOut(index);
    QTextLayout *layout = block.layout();
    const QPointF position(rootFrame().left, m_boxes[size_t(index)].top);
    if (layout->position() != position)
        layout->setPosition(position);
    return layout;
}

// Goes down the laid-out run from first. Blocks up to lastChanged are laid out anew, or only those
// listed in changed, which must be in ascending order; the others are kept, moved or laid out
// again depending on their place and the bands. Boxes for the changed blocks must exist before the
// call.
void NoteDocumentLayout::relayoutFrom(int first, int lastChanged,
                                      const QList<QRectF> &previousBands, const QList<int> *changed)
{
    const Frame frame = rootFrame();
    const bool bandsMoved = !sameBands(previousBands, m_documentBands);
    // Below the lowest edge of old and new bands, no band can change a line.
    double lowestBand = frame.top;
    for (const QRectF &band : previousBands + m_documentBands)
        lowestBand = std::max(lowestBand, band.bottom());
    int index = first;
    for (QTextBlock block = document()->findBlockByNumber(first); block.isValid();
         block = block.next(), ++index) {
        if (index >= m_laidOutCount) {
            // The rest waits for its turn in order; it only moves along.
            placeFrom(index);
            return;
        }
        BlockBox &box = m_boxes[size_t(index)];
        box.spacing = blockSpacing(block);
        const double top =
            (index == 0 ? frame.top : m_boxes[size_t(index) - 1].bottom()) + box.spacing;
        if (index > lastChanged
            || (changed && !std::binary_search(changed->begin(), changed->end(), index))) {
            const double reachTop = std::min(top, box.top);
            const double reach = std::max(top, box.top) - reachTop + box.height;
            const bool nearBands = meetsBands(previousBands, reachTop, reach) ||
                                   meetsBands(m_documentBands, reachTop, reach);
            // Same place and no band change that reaches it, so the lines are still right.
            if (top == box.top && !(bandsMoved && nearBands)) {
                // Everything below is where it was once no band can change it.
                if (index > lastChanged && (!bandsMoved || top >= lowestBand))
                    break;
                continue;
            }
            // Away from bands a line's width doesn't depend on its height on the page. If an edit
            // above adds 18, a block at 100 just moves to 118.
            if (!nearBands) {
                block.layout()->setPosition(QPointF(frame.left, top));
                box.top = top;
                continue;
            }
        }
        box.top = top;
        box.height = layoutBlock(block, top, frame);
        box.laidOut = true;
    }
}

QSizeF NoteDocumentLayout::placedSize() const
{
    ensureEstimated();
    const double pageWidth = document()->pageSize().width();
    const double bottom = m_boxes.empty() ? rootFrame().top : m_boxes.back().bottom();
    return QSizeF(std::max(pageWidth, 0.0), bottom + trailingSpacing() + rootFrame().bottomMargin);
}

// The common end of a layout pass: repaints everything from changedTop down, reports the size if
// it changed and posts the next slice if blocks are waiting.
void NoteDocumentLayout::finishRelayout(double changedTop)
{
    const QSizeF size = placedSize();
    Q_EMIT update(QRectF(0, changedTop, 1e9, 1e9));
    if (assignIfChanged(m_size, size))
        Q_EMIT documentSizeChanged(m_size);
    postContinuation();
}

void NoteDocumentLayout::documentChanged(int from, int charsRemoved, int charsAdded)
{
    m_rootFrame.reset();
    // Holds for this one change only, so it is taken out here even when a branch below doesn't use
    // it.
    const QList<int> onlyIn = std::exchange(m_changeOnlyIn, {});
    // Must run before any block is laid out, as layoutBlock() looks up the character room by the
    // new positions.
    shiftCharacterRoom(from, charsRemoved, charsAdded);
    // A long text is laid out a slice per turn anyway; placing all of it again by estimates
    // with every slice of its loading would cost more than the deferral saves.
    if (m_deferred && document()->characterCount() > immediateBudget)
        m_deferred = m_stale = false;
    if (m_deferred) {
        placeAllByEstimateWhenAsked();
        return;
    }
    const int count = document()->blockCount();
    // Another width or frame moves every line, and waiting estimates mean the boxes don't match
    // the document, so there is nothing to patch.
    if (m_estimatesWaiting || m_boxes.empty() || document()->pageSize().width() != m_laidOutWidth ||
        !(rootFrame() == m_laidOutFrame)) {
        layoutAll();
        return;
    }
    const QTextBlock firstBlock = document()->findBlock(std::max(from, 0));
    const QTextBlock lastBlock = document()->findBlock(from + charsAdded);
    const int first = firstBlock.isValid() ? firstBlock.blockNumber() : count - 1;
    const int last = lastBlock.isValid() ? lastBlock.blockNumber() : count - 1;
    // Pressing Return in block 4 of 10 gives 11 blocks, so grown is 1, first is 4, last is 5 and
    // oldLast is 4: old box 4 gives way to new boxes 4 and 5. Joining block 5 to block 4 gives
    // grown -1 and last 4, so old boxes 4 and 5 give way to one.
    const int grown = count - int(m_boxes.size());
    const int oldLast = last - grown;
    // Block numbers that don't fit the old boxes can't be patched, so everything is laid out
    // again. An oldLast of first - 1 is allowed and means that no old box is replaced.
    if (first > last || oldLast < first - 1 || oldLast >= int(m_boxes.size())) {
        layoutAll();
        return;
    }
    // Several places edited as one: the blocks between them stay as they were, only moved.
    if (grown == 0 && last < m_laidOutCount && !onlyIn.isEmpty() && onlyIn.first() == first
        && onlyIn.last() == last) {
        relayoutFrom(first, last, m_documentBands, &onlyIn);
        // The repaint starts at the bottom of the block before, so the spacing above the changed
        // block is covered too.
        finishRelayout(first == 0 ? 0 : m_boxes[size_t(first) - 1].bottom());
        return;
    }
    m_boxes.erase(m_boxes.begin() + first, m_boxes.begin() + oldLast + 1);
    m_boxes.insert(m_boxes.begin() + first, size_t(last - first + 1), BlockBox{});
    // The laid-out run ends before the change unless the change lies wholly inside it, and
    // a long insertion waits its turn like a fresh text.
    if (oldLast >= m_laidOutCount || charsAdded > immediateBudget)
        m_laidOutCount = std::min(m_laidOutCount, first);
    else
        m_laidOutCount += grown;
    // Only new boxes beyond the run need estimates; relayoutFrom() gives those inside it their
    // real heights.
    estimateBoxes(std::max(first, m_laidOutCount), last);
    relayoutFrom(first, last, m_documentBands);
    // A change that reaches past the run is laid out now rather than at the next slice, as far as
    // the budget goes.
    if (m_laidOutCount <= last)
        layOutInOrder(immediateBudget);
    finishRelayout(first == 0 ? 0 : m_boxes[size_t(first) - 1].bottom());
}

// The first block whose bottom lies below y. With bottoms at 40 and 90, y 40 gives the second
// block, and so does a y in the spacing above it. Below the text it is the last block; without
// boxes it is 0, so callers check for that.
int NoteDocumentLayout::blockIndexAt(double y) const
{
    ensureEstimated();
    const auto found = std::ranges::upper_bound(m_boxes, y, std::less<>{}, &BlockBox::bottom);
    if (found == m_boxes.end())
        return std::max(0, int(m_boxes.size()) - 1);
    return int(found - m_boxes.begin());
}

// Cuts the document's selections to this block and makes them relative to it: 12 to 30 in a block
// from 10 to 20 becomes start 2, length 8. The block's separator counts as part of it.
QList<QTextLayout::FormatRange> NoteDocumentLayout::selectionsIn(const QTextBlock &block,
                                                                 const QList<Selection> &selections)
{
    const QTextLayout *layout = block.layout();
    const int blockStart = block.position();
    const int blockEnd = blockStart + block.length();
    QList<QTextLayout::FormatRange> ranges;
    for (const Selection &selection : selections) {
        int start = selection.cursor.selectionStart();
        int end = selection.cursor.selectionEnd();
        if (start == end && selection.format.boolProperty(QTextFormat::FullWidthSelection)) {
            // A caret's full-width selection marks its whole line.
            if (start < blockStart || start >= blockEnd)
                continue;
            const QTextLine line = layout->lineForTextPosition(start - blockStart);
            if (!line.isValid())
                continue;
            start = blockStart + line.textStart();
            // An empty line still gets a range of one, or it would show no highlight.
            end = start + std::max(line.textLength(), 1);
        }
        start = std::max(start, blockStart);
        end = std::min(end, blockEnd);
        if (start < end)
            ranges.append({start - blockStart, end - start, selection.format});
    }
    return ranges;
}

// The look of links is added at paint time and not stored in the text, so a new link colour needs
// no layout. Without a valid colour, links keep their own format.
QList<QTextLayout::FormatRange> NoteDocumentLayout::linksIn(const QTextBlock &block) const
{
    QList<QTextLayout::FormatRange> ranges;
    if (!m_linkColor.isValid())
        return ranges;
    QTextCharFormat look;
    look.setForeground(m_linkColor);
    look.setFontUnderline(true);
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        const QTextFragment fragment = it.fragment();
        const QTextCharFormat format = fragment.charFormat();
        // Redacted links draw as their boxes.
        if (!format.isAnchor() || format.anchorHref().isEmpty() ||
            TextFormats::has(format, TextAttribute::Blackout))
            continue;
        ranges.append({fragment.position() - block.position(), fragment.length(), look});
    }
    return ranges;
}

void NoteDocumentLayout::setDisplayForeground(quint64 key, qsizetype location, qsizetype length,
                                              const QColor &color)
{
    // The key names the entry, so setting it again replaces the range and colour. The range is in
    // document positions and only affects painting.
    m_displayForegrounds[key] = {location, length, color};
    Q_EMIT update();
}

void NoteDocumentLayout::removeDisplayForeground(quint64 key)
{
    if (m_displayForegrounds.erase(key))
        Q_EMIT update();
}

QList<QTextLayout::FormatRange> NoteDocumentLayout::displayForegroundsIn(const QTextBlock &block) const
{
    QList<QTextLayout::FormatRange> ranges;
    const qsizetype blockStart = block.position();
    const qsizetype blockEnd = blockStart + block.length();
    for (const auto &[key, look] : m_displayForegrounds) {
        // The same cut to the block as for selections; ranges that end before it or start after it
        // drop out.
        const qsizetype from = std::max(look.location, blockStart);
        const qsizetype to = std::min(look.location + look.length, blockEnd);
        if (from >= to)
            continue;
        QTextCharFormat format;
        format.setForeground(look.color);
        ranges.append({int(from - blockStart), int(to - from), format});
    }
    return ranges;
}

void NoteDocumentLayout::draw(QPainter *painter, const PaintContext &context)
{
    ensureStarted();
    if (m_boxes.empty())
        return;
    const QRectF clip = context.clip;
    const Frame frame = rootFrame();
    bool widthOk = false;
    // The width comes from a property set on this object from outside, with 1 as the fallback.
    int cursorWidth = property("cursorWidth").toInt(&widthOk);
    if (!widthOk)
        cursorWidth = 1;
    painter->save();
    painter->setPen(context.palette.color(QPalette::Text));
    // Without a valid clip the whole text is painted from its first block.
    int index = clip.isValid() ? blockIndexAt(clip.top()) : 0;
    for (QTextBlock block = document()->findBlockByNumber(index);
         block.isValid() && index < int(m_boxes.size()); block = block.next(), ++index) {
        const BlockBox &box = m_boxes[size_t(index)];
        if (clip.isValid() && box.top > clip.bottom())
            break;
        if (!block.isVisible())
            continue;
        // May lay the block out now and change its height. box refers to the entry itself, so the
        // background below fills the real height and not the estimate.
        QTextLayout *layout = placedLayout(block, index);
        const QBrush background = block.blockFormat().background();
        if (background.style() != Qt::NoBrush)
            painter->fillRect(QRectF(frame.left, box.top, frame.right - frame.left, box.height),
                              background);
        // The order matters where ranges overlap: selections come last and so are drawn over links
        // and display colours.
        layout->draw(painter, QPointF(),
                     linksIn(block) + displayForegroundsIn(block) +
                         selectionsIn(block, context.selections),
                     clip);
        const int cursor = context.cursorPosition - block.position();
        if (cursor >= 0 && cursor < block.length())
            layout->drawCursor(painter, QPointF(), cursor, cursorWidth);
    }
    painter->restore();
}

int NoteDocumentLayout::hitTest(const QPointF &point, Qt::HitTestAccuracy accuracy) const
{
    ensureEstimated();
    if (m_boxes.empty())
        return -1;
    const int index = blockIndexAt(point.y());
    const QTextBlock block = document()->findBlockByNumber(index);
    const QTextLayout *layout = block.isValid() ? placedLayout(block, index) : nullptr;
    // A hidden block has no lines to test; a fuzzy hit then takes its start.
    if (!block.isValid() || !layout || layout->lineCount() == 0)
        return accuracy == Qt::ExactHit ? -1 : std::max(block.position(), 0);
    const QPointF local = point - layout->position();
    // Starts from the last line, so a point below the lines falls to it. The loop looks only at
    // bottoms, so a point above the first line goes to that one.
    QTextLine line = layout->lineAt(layout->lineCount() - 1);
    for (int i = 0; i < layout->lineCount(); ++i) {
        const QTextLine candidate = layout->lineAt(i);
        if (local.y() < candidate.y() + candidate.height()) {
            line = candidate;
            break;
        }
    }
    if (accuracy == Qt::ExactHit && !line.naturalTextRect().contains(local))
        return -1;
    return block.position() + line.xToCursor(local.x());
}

QString NoteDocumentLayout::textInRect(const QRectF &rect) const
{
    ensureEstimated();
    QString found;
    if (m_boxes.empty() || rect.isEmpty())
        return found;
    // Lines are joined without separators, and the walk ends at the first block that starts below
    // the rectangle.
    for (int index = blockIndexAt(rect.top()); index < int(m_boxes.size()); ++index) {
        if (m_boxes[size_t(index)].top > rect.bottom())
            break;
        const QTextBlock block = document()->findBlockByNumber(index);
        const QTextLayout *layout =
            block.isValid() && block.isVisible() ? placedLayout(block, index) : nullptr;
        if (!layout)
            continue;
        const QString text = block.text();
        const QPointF origin = layout->position();
        for (int i = 0; i < layout->lineCount(); ++i) {
            const QTextLine line = layout->lineAt(i);
            if (!line.naturalTextRect().translated(origin).intersects(rect))
                continue;
            const int start = line.textStart();
            const int end = start + line.textLength();
            // The left edge takes in the character it cuts, while the right edge goes to the
            // nearest gap between characters. Clamping the end to from keeps the length from going
            // negative, which mid() would read as the rest of the text.
            const int from = std::clamp(
                line.xToCursor(rect.left() - origin.x(), QTextLine::CursorOnCharacter), start, end);
            const int to = std::clamp(
                line.xToCursor(rect.right() - origin.x(), QTextLine::CursorBetweenCharacters), from,
                end);
            found += QStringView(text).mid(from, to - from);
        }
    }
    return found;
}

QSizeF NoteDocumentLayout::documentSize() const
{
    // Answers from the estimates so that asking for the size doesn't end the deferral.
    if (m_deferred && m_sizeByEstimate > 0)
        return placedSize();
    ensureStarted();
    return m_size;
}

QRectF NoteDocumentLayout::frameBoundingRect(QTextFrame *frame) const
{
    if (!frame || frame == document()->rootFrame())
        return QRectF(QPointF(), documentSize());
    // Any other frame is spanned by its first and last block, which are laid out for this if
    // needed.
    const QRectF first = blockBoundingRect(document()->findBlock(frame->firstPosition()));
    const QRectF last = blockBoundingRect(document()->findBlock(frame->lastPosition()));
    return first.united(last);
}

QRectF NoteDocumentLayout::blockBoundingRect(const QTextBlock &block) const
{
    ensureEstimated();
    const int index = block.isValid() ? block.blockNumber() : -1;
    if (index < 0 || index >= int(m_boxes.size()) || !block.isVisible())
        return {};
    // Makes this block's height real before the box is read; its top may still rest on estimates
    // above. The rectangle spans the full frame width and leaves out the spacing.
    placedLayout(block, index);
    const Frame frame = rootFrame();
    const BlockBox &box = m_boxes[size_t(index)];
    return QRectF(frame.left, box.top, frame.right - frame.left, box.height);
}

void NoteDocumentLayout::resizeInlineObject(QTextInlineObject item, int positionInDocument,
                                            const QTextFormat &format)
{
    QTextObjectInterface *handler = handlerForObject(format.objectType());
    if (!handler)
        return;
    const QSizeF size = handler->intrinsicSize(document(), positionInDocument, format);
    auto *sitsLow = dynamic_cast<InlineObjectDescent *>(handler);
    // The descent is the part below the baseline, kept between 0 and the object's height so the
    // ascent can't be negative. An object 20 high with a descent of 4 gets an ascent of 16;
    // handlers without the interface sit on the baseline.
    const double descent =
        sitsLow ? std::clamp(sitsLow->descent(document(), positionInDocument, format), 0.0,
                             size.height())
                : 0;
    item.setWidth(size.width());
    item.setAscent(size.height() - descent);
    item.setDescent(descent);
}
