/*
 * Paints a key to the graph's line styles, or the name of a node while the shared hover object
 * holds one. The hover's changed signal and setSwitches() only ask for a repaint, and paintEvent()
 * then reads the current state afresh. rows() turns the two switches into entries, rowsWidth()
 * measures them, and shownTexts() chooses between node, fallback and rows. paintEvent() draws in
 * that same order of choice, so the two have to change together.
 */
#include "capture/keywords/graph/KeywordGraphLegend.h"

#include "capture/keywords/KeywordColors.h"
#include "capture/keywords/graph/KeywordGraphHover.h"
#include "platform/desktop/fonts/Fonts.h"
#include "widgets/painting/ColorMixing.h"

#include <QtGui/QFontMetricsF>
#include <QtGui/QPainter>

namespace {

constexpr double legendSidePadding = 18;
constexpr double legendRowGap = 18;
constexpr double legendSampleGap = 6;
constexpr double legendSampleWidth = 20;
constexpr double legendSampleHeight = 10;

QFont legendFont()
{
    return Fonts::system(11.5);
}

QString legendHint()
{
    return KeywordGraphLegend::tr("Double-click to open");
}

QString legendSeparator()
{
    return QStringLiteral(" · ");
}

} // namespace

KeywordGraphLegend::KeywordGraphLegend(KeywordGraphHover &hover, QWidget *parent)
    : QWidget(parent), m_hover(hover)
{
    setFixedHeight(legendHeight);
    setAttribute(Qt::WA_TransparentForMouseEvents, false);
    setToolTip(tr("Solid lines connect keywords in the same paragraph. Dashed lines connect "
                  "keywords in the same note. Dotted endpoints lead to notes."));
    // QWidget::update has several overloads, and qOverload<>() picks the one without parameters
    // that this signal can call.
    connect(&m_hover, &KeywordGraphHover::changed, this, qOverload<>(&QWidget::update));
}

void KeywordGraphLegend::setSwitches(bool showsNotes, bool showsSameNoteLinks)
{
    // The pane calls this on each refresh of the web view, so an unchanged pair must not cost a
    // repaint.
    if (showsNotes == m_showsNotes && showsSameNoteLinks == m_showsSameNoteLinks)
        return;
    m_showsNotes = showsNotes;
    m_showsSameNoteLinks = showsSameNoteLinks;
    update();
}

QList<KeywordGraphLegend::Row> KeywordGraphLegend::rows() const
{
    // The paragraph row is there whatever the switches say, so the list is never empty.
    QList<Row> shown{{Sample::paragraph, tr("Same paragraph")}};
    if (m_showsSameNoteLinks)
        shown.append({Sample::sameNote, tr("Same note")});
    if (m_showsNotes)
        shown.append({Sample::noteLink, tr("Note link")});
    return shown;
}

double KeywordGraphLegend::rowsWidth() const
{
    const QFontMetricsF metrics(legendFont());
    double total = 0;
    // A gap goes before each row except the first. Three rows with texts 90, 60 and 50 wide take 3
    // * (20 + 6) + 200 + 2 * 18 = 314.
    for (const Row &row : rows())
        total += (total > 0 ? legendRowGap : 0) + legendSampleWidth + legendSampleGap +
                 metrics.horizontalAdvance(row.text);
    return total;
}

QStringList KeywordGraphLegend::shownTexts() const
{
    if (const std::optional<KeywordGraphModel::Node> &node = m_hover.node())
        return {node->label, legendHint()};
    // Both side paddings are kept free: a bar 300 wide has 300 - 36 = 264 for the rows, and rows
    // of exactly 264 still show.
    if (rowsWidth() > width() - 2 * legendSidePadding)
        return {tr("Keyword connections")};
    QStringList texts;
    for (const Row &row : rows())
        texts.append(row.text);
    return texts;
}

void KeywordGraphLegend::drawSample(QPainter &painter, Sample sample, QPointF at) const
{
    const QColor line = sample == Sample::noteLink
                            ? KeywordColors::accent()
                            : ColorMixing::withOpacity(KeywordColors::primary(palette()), 0.4);
    QPen pen(line, 1.2, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    // Qt counts dash lengths in pen widths, so 3 / 1.2 = 2.5 widths gives dashes and gaps 3 long.
    if (sample == Sample::sameNote)
        pen.setDashPattern({3 / 1.2, 3 / 1.2});
    painter.setPen(pen);
    const double y = at.y() + legendSampleHeight / 2;
    painter.drawLine(QPointF(at.x(), y), QPointF(at.x() + legendSampleWidth - 1, y));
    if (sample == Sample::noteLink) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(line);
        // The dot sits on the line's end. From x 18 the line runs to 37 and the dot, of radius 2,
        // reaches 39, one into the gap of 6 before the text.
        painter.drawEllipse(QPointF(at.x() + legendSampleWidth - 1, y), 2, 2);
        painter.setBrush(Qt::NoBrush);
    }
}

void KeywordGraphLegend::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The library's toolbar frost, opaque enough to read over the graph without a compositor.
    painter.fillRect(rect(), ColorMixing::withOpacity(palette().color(QPalette::Window), 0.94));
    painter.fillRect(QRect(0, 0, width(), 1), KeywordColors::hairline(palette()));
    const QFont font = legendFont();
    const QFontMetricsF metrics(font);
    painter.setFont(font);
    const QColor secondary = KeywordColors::secondary(palette());
    const double middle = height() / 2.0;
    double x = legendSidePadding;
    // Draws words at x and moves x past them, so that calls follow one another along the bar.
    // drawText() takes a baseline: with ascent 11, descent 3 and middle 18 it is 22, and the text
    // spans 11 to 25, centred on 18.
    const auto text = [&](const QString &words, const QColor &color) {
        painter.setPen(color);
        painter.drawText(QPointF(x, middle + (metrics.ascent() - metrics.descent()) / 2), words);
        x += metrics.horizontalAdvance(words);
    };
    if (const std::optional<KeywordGraphModel::Node> &node = m_hover.node()) {
        QFont medium = font;
        medium.setWeight(QFont::Medium);
        // The separator and hint are measured first and keep their full width; the label is elided
        // to what remains. With width 500 and a tail of 130 it gets 500 - 36 - 130 = 334, and a
        // bar too narrow for the tail gives it 0 instead of a negative width.
        const double tail = metrics.horizontalAdvance(legendSeparator() + legendHint());
        const QString label = QFontMetricsF(medium).elidedText(
            node->label, Qt::ElideRight, std::max(0.0, width() - 2 * legendSidePadding - tail));
        painter.setFont(medium);
        text(label, KeywordColors::primary(palette()));
        painter.setFont(font);
        text(legendSeparator() + legendHint(), secondary);
        return;
    }
    const QStringList shown = shownTexts();
    // One text alone does not mean the fallback, since the paragraph row can also stand alone, so
    // the text itself is compared.
    if (shown.size() == 1 && shown.first() == tr("Keyword connections")) {
        text(shown.first(), secondary);
        return;
    }
    for (const Row &row : rows()) {
        drawSample(painter, row.sample, QPointF(x, middle - legendSampleHeight / 2));
        x += legendSampleWidth + legendSampleGap;
        text(row.text, secondary);
        x += legendRowGap;
    }
}
