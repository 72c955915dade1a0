/*
 * Draws line numbers by asking the editor's layout, on each paint, which logical lines meet the
 * dirty area. visibleLabels() finds the first block from the scroll position, takes its number
 * from the shared line index and counts on from there; paintEvent() then sets each number
 * right-aligned from prepared digits. The index must follow the same document as the editor, or
 * the numbers won't match the text.
 */
#include "objects/code/LineGutterView.h"

#include "model/codeblocks/CodeTextLineMetrics.h"
#include "objects/code/LogicalLineIndex.h"
#include "platform/desktop/fonts/Fonts.h"

#include <QtGui/QAbstractTextDocumentLayout>
#include <QtGui/QPainter>
#include <QtGui/QPaintEvent>
#include <QtGui/QTextBlock>
#include <QtGui/QTextCursor>
#include <QtGui/QTextDocument>
#include <QtGui/QTextLayout>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QTextEdit>
#include <cmath>

namespace {

// Right edge gap of the numbers.
constexpr double numberTrailingGap = 6;

} // namespace

LineGutterView::LineGutterView(QTextEdit *textView, const LogicalLineIndex *lines)
    : QWidget(textView)
    , m_textView(textView)
    , m_lines(lines)
    , m_dimColor(textView->palette().color(QPalette::PlaceholderText))
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
}

void LineGutterView::setGutterWidth(double width)
{
    m_gutterWidth = width;
    update();
}

void LineGutterView::setDimColor(const QColor &color)
{
    m_dimColor = color;
    update();
}

double LineGutterView::numberFontPoints(std::optional<double> editorPoints)
{
    // 13 gives 11, while 10 gives 9 because 8 is below the floor. A size of zero or less counts as
    // no size and gives 11.
    return editorPoints && *editorPoints > 0 ? std::max(9.0, *editorPoints - 2) : 11.0;
}

QFont LineGutterView::numberFont() const
{
    std::optional<double> points;
    if (m_textView)
        points = Fonts::points(m_textView->font());
    return Fonts::system(numberFontPoints(points));
}

double LineGutterView::digitsWidth(const QFont &font, int digits)
{
    const QFontMetricsF metrics(font);
    double cell = 0;
    for (char16_t digit = u'0'; digit <= u'9'; ++digit)
        cell = std::max(cell, metrics.horizontalAdvance(QChar(digit)));
    return cell * digits;
}

QList<LineGutterView::Label> LineGutterView::visibleLabels(const QRect &area) const
{
    QList<Label> labels;
    if (!m_textView)
        return labels;
    QAbstractTextDocumentLayout *layout = m_textView->document()->documentLayout();
    const int scroll = m_textView->verticalScrollBar()->value();
    // The top is clamped to 0 so that an area starting above the viewport still hits the first
    // visible text.
    const QTextCursor hit = m_textView->cursorForPosition(QPoint(0, std::max(0, area.top())));
    const QTextBlock first = hit.block();
    qint64 number = m_lines->linesBefore(first) + 1;
    for (QTextBlock block = first; block.isValid() && block.layout(); block = block.next()) {
        const QString text = block.text();
        qsizetype start = 0;
        if (block == first) {
            // The hit may fall on a wrapped row or on a later logical line of the block. Going
            // back to the start of that logical line puts the number on its first row: in three
            // lines parted by U+2028, a hit in the third adds 2 to the block's number.
            start = CodeTextLineMetrics::lineAt(text, hit.positionInBlock()).contentRange.location;
            number += CodeTextLineMetrics::linesBefore(text, start);
        }
        // Block rectangles are in document coordinates; subtracting the scroll value turns them
        // into gutter coordinates.
        const double blockTop = layout->blockBoundingRect(block).top() - scroll;
        for (;;) {
            const QTextLine line = block.layout()->lineForTextPosition(int(start));
            if (!line.isValid())
                return labels;
            const double top = blockTop + line.y();
            if (top > area.bottom())
                return labels;
            labels.append({number++, QRectF(0, top, m_gutterWidth, line.height())});
            const auto logical = CodeTextLineMetrics::lineAt(text, start);
            // No terminator means this was the block's last logical line, so the walk moves on to
            // the next block. Otherwise it continues just past the terminator.
            if (logical.terminatorRange.length == 0)
                break;
            start = logical.end();
        }
    }
    return labels;
}

const QStaticText &LineGutterView::digitText(const QFont &font, int digit)
{
    // An empty first entry means the cache was never filled. A font change refills all ten digits,
    // since prepared texts hold glyphs laid out for one font.
    if (font != m_digitFont || m_digitTexts[0].text().isEmpty()) {
        m_digitFont = font;
        for (int i = 0; i < 10; ++i) {
            m_digitTexts[i] = QStaticText(QString(QChar(u'0' + i)));
            m_digitTexts[i].setTextFormat(Qt::PlainText);
            m_digitTexts[i].prepare(QTransform(), font);
        }
    }
    return m_digitTexts[digit];
}

void LineGutterView::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    QColor separator = m_dimColor;
    separator.setAlphaF(0.12f);
    painter.setPen(QPen(separator, 1));
    const QRect area = event->rect();
    // Half a pixel inside the edge, a pen of width 1 covers just the last column: 39 to 40 for a
    // width of 40. QRect::bottom() is the last row inside the rectangle, hence the 1 added.
    painter.drawLine(QPointF(m_gutterWidth - 0.5, area.top()),
                     QPointF(m_gutterWidth - 0.5, area.bottom() + 1));

    const QFont font = numberFont();
    const QFontMetricsF metrics(font);
    const double cell = digitsWidth(font, 1);
    painter.setFont(font);
    painter.setPen(m_dimColor);
    for (const Label &label : visibleLabels(area)) {
        const QString digits = QString::number(label.number);
        const double labelHeight = metrics.height();
        // Centres the number in its row: a row of 20 and a label of 14 shift it down by 3. A row
        // shorter than the label gives no shift, never a negative one.
        const double y = label.lineRect.top()
                       + (std::max(label.lineRect.height(), labelHeight) - labelHeight) / 2;
        // With a width of 40 and cells of 7, a three-digit number starts at 40 - 6 - 21 = 13.
        double x = m_gutterWidth - numberTrailingGap - cell * digits.size();
        // Each digit is centred in a cell of the widest digit, so columns line up.
        for (QChar digit : digits) {
            const double advance = metrics.horizontalAdvance(digit);
            painter.drawStaticText(QPointF(x + (cell - advance) / 2, y),
                                   digitText(font, digit.unicode() - u'0'));
            x += cell;
        }
    }
}
