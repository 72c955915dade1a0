/*
 * Turns a display text into one cached text layout and answers painting, baseline and pointer
 * questions from it. Layout comes first: it picks the text to show, asks the context's layout
 * cache for the lines, and hands the links' rectangles on those lines to the interaction. Until
 * then there is nothing to paint and no rectangle has been recorded. Pointer calls go straight to
 * the interaction, and a release that yields a URL is opened through the context.
 */
#include "library/cardbody/CardTextBlockNode.h"

#include "library/cardbody/CardBodyContext.h"
#include "library/cardbody/CardTextLayouts.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QFontMetricsF>
#include <QtGui/QPainter>
#include <QtGui/QTextLayout>
#include <algorithm>
#include <cmath>

namespace {

using PreviewSegmentText::DisplayText;

// Wide enough for any card text on one line, well inside what a text line can measure.
constexpr double unboundedWidth = 1e6;

// An index outside the text or a character without a link gives an empty URL, which is not valid,
// so activation does nothing with it.
QUrl linkOf(const AttributedText &text, qsizetype index)
{
    if (index < 0 || index >= text.length())
        return {};
    const std::optional<QString> link = text.attributesAt(index).get<QString>(TextAttribute::Link);
    return link ? QUrl(*link) : QUrl();
}

CardTextLayouts::Laid laidOut(const DisplayText &text,
                              const QList<QTextLayout::FormatRange> &formats,
                              const CardTextBlockNode::Style &style, double width,
                              CardTextLayouts &layouts)
{
    // Breaks become characters of the same length, so offsets stay the text's own.
    QString shown = text.text.text();
    // A text layout breaks lines at U+2028 but not at a plain newline, hence the swap for wrapped
    // text. For one line, every character that could break it must go, U+2028 included.
    if (style.oneLine) {
        for (const char16_t lineBreak : {u'\n', u'\r', u'\u2028', u'\u2029'})
            shown.replace(QChar(lineBreak), QLatin1Char(' '));
    } else {
        shown.replace(QLatin1Char('\n'), QChar::LineSeparator);
    }
    return layouts.laidOut({std::move(shown), formats, style.font, width,
                            style.lineSpacing, style.maximumLines});
}

// The text's start that fits the width with "…" after it, its marked runs cut with it.
DisplayText cutToOneLine(const DisplayText &text, const CardTextBlockNode::Style &style,
                         double width, CardTextLayouts &layouts)
{
    // The result dies with this statement, but the cache holds its own share of the layout. The
    // reference therefore stays good as long as nothing below lets the cache drop entries.
    const QTextLayout &whole =
        *laidOut(text, cardTextRunFormats(text), style, unboundedWidth, layouts).layout;
    if (whole.lineCount() == 0)
        return text;
    const QString ellipsis(QChar(0x2026));
    const double room = width - QFontMetricsF(style.font).horizontalAdvance(ellipsis);
    const QTextLine line = whole.lineAt(0);
    // The nearest cursor position can lie past the room, so the loop steps back: with width 100
    // and an ellipsis of 12 the room is 88, and a position at 90 moves to the one before it. Whole
    // cursor positions keep a surrogate pair from being split. When nothing fits, kept is 0 and
    // only the ellipsis is left.
    int kept = line.xToCursor(std::max(room, 0.0), QTextLine::CursorBetweenCharacters);
    while (kept > 0 && line.cursorToX(kept) > room)
        kept = whole.previousCursorPosition(kept);
    DisplayText cut{text.text.mid(0, kept), text.literal, {}};
    cut.text.append(ellipsis, {});
    // Runs past the cut go, and one that crosses it is shortened: with kept at 9, a run from 5 to
    // 12 stays at 5 with length 4. The ellipsis belongs to no run.
    for (const PreviewSegmentText::MarkedRun &run : text.markedRuns) {
        if (run.location < kept)
            cut.markedRuns.append(
                {run.location, std::min<qsizetype>(run.end(), kept) - run.location, run.mark});
    }
    return cut;
}

} // namespace

// The formats read the members, not the parameters, which have been moved from by then. This
// relies on m_text and m_style being declared before m_formats.
CardTextBlockNode::CardTextBlockNode(PreviewSegmentText::DisplayText text, Style style,
                                     FanTextLinkInteraction interaction, CardBodyContext &context)
    : m_text(std::move(text)), m_style(std::move(style)), m_interaction(std::move(interaction)),
      m_context(context),
      m_formats(m_style.runFormats ? *m_style.runFormats : cardTextRunFormats(m_text))
{}

CardTextBlockNode::~CardTextBlockNode() = default;

QSizeF CardTextBlockNode::layout(double offeredWidth)
{
    const double width = std::max(offeredWidth, 0.0);
    CardTextLayouts &layouts = m_context.textLayouts();
    m_shown = m_text;
    CardTextLayouts::Laid laid = laidOut(m_shown, m_formats, m_style, width, layouts);
    // More than one line at this width means the text does not fit. The cut text needs formats of
    // its own, as those of the whole text reach past its end.
    if (m_style.oneLine && laid.layout->lineCount() > 1) {
        m_shown = cutToOneLine(m_text, m_style, width, layouts);
        laid = laidOut(m_shown, cardTextRunFormats(m_shown), m_style, width, layouts);
    }
    m_layout = laid.layout;
    // The regions are computed from m_shown and m_layout, so both must be set before this.
    m_interaction.setRegions(linkRegions());
    // Rounding up can pass the offered width, so the smaller wins: a widest line of 80.3 reports
    // 81 when 200 is offered, but 80.5 when 80.5 is offered.
    return {m_style.fillsWidth ? width : std::min(std::ceil(laid.widest), width),
            std::ceil(laid.height)};
}

// A link that wraps gives one region per line it touches, all with the same link index: a run from
// 10 to 30 over lines broken at 20 gives the pieces 10 to 20 and 20 to 30.
QList<FanTextLinkInteraction::Region> CardTextBlockNode::linkRegions() const
{
    QList<FanTextLinkInteraction::Region> regions;
    for (qsizetype link = 0; link < m_shown.markedRuns.size(); ++link) {
        const PreviewSegmentText::MarkedRun &run = m_shown.markedRuns[link];
        const QUrl url = linkOf(m_shown.text, run.location);
        for (int i = 0; i < m_layout->lineCount(); ++i) {
            const QTextLine line = m_layout->lineAt(i);
            const qsizetype from = std::max<qsizetype>(run.location, line.textStart());
            const qsizetype to =
                std::min<qsizetype>(run.end(), line.textStart() + line.textLength());
            if (to <= from)
                continue;
            // In right-to-left text the start of a piece lies to the right of its end, so the
            // rectangle is built from the smaller x and the absolute distance.
            const double left = line.cursorToX(int(from));
            const double right = line.cursorToX(int(to));
            regions.append({QRectF(std::min(left, right), line.y(), std::abs(right - left),
                                   line.ascent() + line.descent()),
                            url, link});
        }
    }
    return regions;
}

void CardTextBlockNode::paint(QPainter &painter) const
{
    if (!m_layout)
        return;
    // The pen is put back afterwards, as paintKeepsPainter promises.
    painter.save();
    painter.setPen(m_style.color);
    m_layout->draw(&painter, QPointF());
    painter.restore();
}

double CardTextBlockNode::firstBaseline() const
{
    if (!m_layout || m_layout->lineCount() == 0)
        return 0;
    const QTextLine first = m_layout->lineAt(0);
    return first.y() + first.ascent();
}

bool CardTextBlockNode::hits(QPointF point) const
{
    return m_interaction.regionAt(point) != nullptr;
}

Qt::CursorShape CardTextBlockNode::cursorAt(QPointF point) const
{
    return m_interaction.cursorAt(point);
}

void CardTextBlockNode::pointerLeft()
{
    m_interaction.left();
}

void CardTextBlockNode::pointerPressed(QPointF point)
{
    m_interaction.pressed(point);
}

void CardTextBlockNode::pointerReleased(QPointF point, bool inside)
{
    if (const std::optional<QUrl> url = m_interaction.released(point, inside))
        m_context.openLink(*url);
}

// The whole text, even when the drawn line is cut.
QString CardTextBlockNode::accessibleName() const
{
    return m_text.text.text();
}

QString CardTextBlockNode::accessibleHint() const
{
    return QCoreApplication::translate("FanCard", "Opens the link");
}

// There is no point to choose a link by, so the first recorded region decides. Before a layout, or
// without links, nothing opens.
void CardTextBlockNode::accessibleActivate()
{
    const QList<FanTextLinkInteraction::Region> &regions = m_interaction.regions();
    if (!regions.isEmpty() && regions.first().url.isValid())
        m_context.openLink(regions.first().url);
}
